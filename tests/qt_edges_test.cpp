// Each behaviour of Qt's own line edit that window/toolkit/qt_edges.h stands
// in front of, shown on a plain line edit: a case that fails means this Qt no
// longer behaves so, and the function it names can go.
#include "toolkit/qt_edges.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<QAccessible::Event> told;
QObject* watched = nullptr;

void record(QAccessibleEvent* event)
{
    if (event->object() == watched)
        told.push_back(event->type());
}

bool wasTold(QAccessible::Event type) { return std::find(told.begin(), told.end(), type) != told.end(); }

// A line edit that would take the paste over, were QLineEdit::paste virtual.
class PasteTaker : public QLineEdit {
public:
    void paste() { tookPaste = true; }
    bool tookPaste = false;
};

// Two plain line edits in a shown window, the first with the focus.
struct TwoBoxes {
    TwoBoxes()
    {
        first->setText(QStringLiteral("300"));
        second->move(0, 40);
        window.show();
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

int caretLeftAfterPainting(QLineEdit& edit)
{
    edit.grab();
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

// Whether the line edit, painted, shows its text from its start with the
// caret at its end.
bool paintsUnscrolled(QLineEdit& edit)
{
    edit.end(false);
    const int atEnd = caretLeftAfterPainting(edit);
    edit.home(false);
    const int atStart = caretLeftAfterPainting(edit);
    const qreal advance = QFontMetricsF(edit.font()).horizontalAdvance(edit.text());
    return std::abs(atEnd - atStart - advance) < 1;
}

// The room a line edit needs to show its text unscrolled: its advance, to the
// nearest pixel.
int roomNeeded(const QLineEdit& edit) { return qRound(QFontMetricsF(edit.font()).horizontalAdvance(edit.text())); }

} // namespace

class QtEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { told.clear(); }
    void pasteEntryIsKnownOnlyByItsLabel();
    void lengthLimitKeepsWhatFitsOfAPaste();
    void textRoomIsTheWidthQtScrollsBeyond();
    void scrollSettlesOnlyAtTheSecondPaint();
    void focusLeavingTellsTheDeselection();
    void clickWhereTheCaretStandsTellsNoCaret();
    void attributeRunsAreEmpty();
};

// pasteEntry: the entry calls QLineEdit::paste, which a subclass cannot take
// over; Qt 6.4 gives it no name but its label.
void QtEdgesTest::pasteEntryIsKnownOnlyByItsLabel()
{
    PasteTaker edit;
    QGuiApplication::clipboard()->setText(QStringLiteral("9x9"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QAction* paste = qt_edges::pasteEntry(*menu);
    QVERIFY(paste);
    QCOMPARE(paste->objectName(), QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QStringLiteral("edit-paste") : QString());
    paste->trigger();
    QCOMPARE(edit.text(), QStringLiteral("9x9"));
    QVERIFY(!edit.tookPaste);
}

// refuseLongerPastesWhole: a paste longer than the limit is cut, not refused.
void QtEdgesTest::lengthLimitKeepsWhatFitsOfAPaste()
{
    QLineEdit edit;
    edit.setMaxLength(5);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("12345"));
}

// textRoom: a line edit whose room is its text's advance shows the text
// unscrolled, one with a pixel less scrolls it.
void QtEdgesTest::textRoomIsTheWidthQtScrollsBeyond()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("-2147483648"));
    edit.show();
    const int besidesRoom = edit.width() - qt_edges::textRoom(edit);
    edit.resize(roomNeeded(edit) + besidesRoom, edit.height());
    QVERIFY(paintsUnscrolled(edit));
    edit.resize(roomNeeded(edit) + besidesRoom - 1, edit.height());
    QVERIFY(!paintsUnscrolled(edit));
}

// settleScroll: after a text scrolled to its end, a shorter one that still
// overflows, with the caret at its start, shows its start only at the second
// paint.
void QtEdgesTest::scrollSettlesOnlyAtTheSecondPaint()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("0"));
    edit.show();
    edit.home(false);
    const int unscrolled = caretLeftAfterPainting(edit);
    edit.setText(QString(40, '9'));
    caretLeftAfterPainting(edit);
    edit.setText(QStringLiteral("-2147483648"));
    edit.resize(roomNeeded(edit) / 2, edit.height());
    edit.home(false);
    QVERIFY(caretLeftAfterPainting(edit) != unscrolled);
    QCOMPARE(caretLeftAfterPainting(edit), unscrolled);
}

// deselectUntold: the focus leaving for another control drops the selection
// and tells a screen reader so.
void QtEdgesTest::focusLeavingTellsTheDeselection()
{
    QTRY_VERIFY(QAccessible::isActive()); // run with the bridge up (with_atspi_bridge.sh)
    TwoBoxes boxes;
    QVERIFY(QTest::qWaitForWindowActive(&boxes.window));
    boxes.first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(boxes.first->hasFocus());
    boxes.first->selectAll();
    watched = boxes.first;
    const auto previous = QAccessible::installUpdateHandler(record);
    boxes.second->setFocus(Qt::TabFocusReason);
    QAccessible::installUpdateHandler(previous);
    QVERIFY(!boxes.first->hasSelectedText());
    QVERIFY(wasTold(QAccessible::TextSelectionChanged));
}

// tellCaretAfterClick: a click into a line edit that leaves the caret where it
// stood tells nothing of it.
void QtEdgesTest::clickWhereTheCaretStandsTellsNoCaret()
{
    QTRY_VERIFY(QAccessible::isActive());
    TwoBoxes boxes;
    QVERIFY(QTest::qWaitForWindowActive(&boxes.window));
    boxes.first->setCursorPosition(0);
    boxes.second->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(boxes.second->hasFocus());
    watched = boxes.first;
    const auto previous = QAccessible::installUpdateHandler(record);
    QTest::mouseClick(boxes.first, Qt::LeftButton, {}, QPoint(3, boxes.first->height() / 2));
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    QVERIFY(boxes.first->hasFocus());
    QCOMPARE(boxes.first->cursorPosition(), 0);
    QVERIFY(!wasTold(QAccessible::TextCaretMoved));
}

// wholeTextRun: the run of attributes at any offset ends where it starts.
void QtEdgesTest::attributeRunsAreEmpty()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("300"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    QVERIFY(text);
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(offset, offset));
    }
}

QTEST_MAIN(QtEdgesTest)
#include "qt_edges_test.moc"
