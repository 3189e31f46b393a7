#include "bench_window.h"
#include "form1_design.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QtMath>

#include <utility>
#include <vector>

// The application's style, but for a text cursor of no width: a box's looks
// then compare, wherever its cursor would be drawn.
class NoCursorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class InputsTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls the init slot it finds by name, and this one takes the place of the base
        // class's, so the base setup runs only because it is called here. It comes before the
        // click since the click already needs the form.
        BenchTestCase::init();
        QTest::mouseClick(form().Depart().at(1), Qt::LeftButton); // manual: the value box takes keys
    }

    void keyFilterKeepsDigitsMinusAndBackspace_data();
    void keyFilterKeepsDigitsMinusAndBackspace();
    void clipboardShortcutsAreDropped();
    void editingKeysStillWork();
    void textFromOutsideTheKeyboardIsNotFiltered();
    void inputMethodCommitsGoThroughTheFilter_data();
    void inputMethodCommitsGoThroughTheFilter();
    void replacingCommitLandsWhereALineEditPutsIt_data();
    void replacingCommitLandsWhereALineEditPutsIt();
    void commitKeepsTheSelectionItAsksFor();
    void preEditTextNeverShows();
    void backspaceErasesWhateverKeyCarriesIt_data();
    void backspaceErasesWhateverKeyCarriesIt();
    void severalCharactersInOneKeyGoThroughTheFilter();
    void pasteIsTakenWholeOrRefusedWhole();
    void everyPasteRoadJudgesTheTextFirst_data();
    void everyPasteRoadJudgesTheTextFirst();
    void pastesLeaveNoUndoHistoryBehind();
    void dropFollowsThePasteRulesAndSaysWhatItDid_data();
    void dropFollowsThePasteRulesAndSaysWhatItDid();
    void assistiveTextFollowsThePasteRules();
    void refusedGoStaysVisibleUntilCorrected();
    void goStoresBothBoundsAndTheCoefficient_data();
    void goStoresBothBoundsAndTheCoefficient();
    void boundThatDoesNotFitStoresNothing_data();
    void boundThatDoesNotFitStoresNothing();
    void colourOptionsRecolourTheCurrentFill();
    void everyOptionTakesAClickAtTheFarEndOfItsRectangle();

private:
    // Gives the number used in the tables' box columns its widget: 0 is Valeur, 1 is MinMax(0), 2
    // is MinMax(1). The boxNames arrays follow the same order, so a change here must be made there
    // too. The index isn't checked and has to stay within 0 to 2.
    TextBox* box(int index) const
    {
        TextBox* const boxes[]
            = { &bench->form().Valeur(), bench->form().MinMax().at(0), bench->form().MinMax().at(1) };
        return boxes[index];
    }
    // A key as X11 delivers it: Ctrl+V types the character 22, and so on.
    static void typeCode(QWidget* target, Qt::Key key, char16_t code, Qt::KeyboardModifiers modifiers = {})
    {
        // The text is passed explicitly because a key's code and its text are separate parts of
        // the event, and these tests need pairs such as Key_H with character 8.
        QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(code)), modifiers);
    }
};

void InputsTest::keyFilterKeepsDigitsMinusAndBackspace_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // A \b in typed stands for a press of Backspace: "123\b\b4" grows to 123, shrinks to 1 and
    // ends as 14. The accented row splits its literal in two because a hex escape takes as many
    // hex digits as follow it, so "\xa9" directly before "9" would be read as one longer escape.
    const struct {
        const char* name;
        const char* typed;
        const char* result;
    } rows[] = {
        { "digits", "0123456789", "0123456789" },
        { "letters dropped", "1a2B3z", "123" },
        { "decimal point dropped", "4.5", "45" },
        { "blank dropped", "1 2", "12" },
        { "accented letters dropped",
            "\xc3\xa9"
            "9\xc3\xa0",
            "9" },
        { "other symbols dropped", "+1/2*3,4:5", "12345" },
        { "minus anywhere, any number of times", "-1-2--", "-1-2--" },
        { "backspace erases", "123\b\b4", "14" },
        { "enter and tab codes dropped", "7\r8\t9", "789" },
    };
    const char* const boxNames[] = { "Valeur", "MinMax(0)", "MinMax(1)" };
    for (int b = 0; b < 3; ++b)
        for (const auto& row : rows)
            QTest::addRow("%s, %s", boxNames[b], row.name) << b << QString::fromUtf8(row.typed) << row.result;
}

void InputsTest::keyFilterKeepsDigitsMinusAndBackspace()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    // The fetched number hides the member function of the same name, hence this->.
    TextBox* target = this->box(box);
    target->clear();
    target->setFocus();
    for (const QChar c : typed) {
        // Control characters are sent with the key that normally carries them, so the box meets
        // both the key code and its text. The rest go out as Key_unknown with only their text,
        // which leaves the filter nothing but the character to judge and also works for letters
        // such as é.
        if (c == '\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (c == '\r')
            typeCode(target, Qt::Key_Return, u'\r');
        else if (c == '\t')
            typeCode(target, Qt::Key_Tab, u'\t');
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {});
    }
    QCOMPARE(target->text(), result);
}

void InputsTest::clipboardShortcutsAreDropped()
{
    // The text is selected and the clipboard filled with another word beforehand, so each shortcut
    // would leave a trace if it got through: a copy would turn the clipboard into 123, and a cut
    // would also empty the box.
    for (int b = 0; b < 3; ++b) {
        TextBox* target = box(b);
        target->setText("123");
        target->setFocus();
        target->selectAll();
        QGuiApplication::clipboard()->setText("clipboard");
        typeCode(target, Qt::Key_C, 3, Qt::ControlModifier);
        typeCode(target, Qt::Key_X, 24, Qt::ControlModifier);
        QCOMPARE(target->text(), QStringLiteral("123"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clipboard"));
        // Drops the selection and puts the cursor at the end, so a paste that got through would
        // show as extra text after 123.
        target->end(false);
        typeCode(target, Qt::Key_V, 22, Qt::ControlModifier);
        QCOMPARE(target->text(), QStringLiteral("123"));
    }
}

void InputsTest::editingKeysStillWork()
{
    TextBox* target = box(1);
    target->setText("1234");
    target->setFocus();
    target->end(false);
    // Two steps left from the end of 1234 put the cursor between 2 and 3, so the 5 typed next
    // gives 12534. A filter that swallowed the arrow keys would give 12345 instead.
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), QStringLiteral("12534"));
    QTest::keyClick(target, Qt::Key_Home);
    // The character 0x7f is neither a digit nor a minus, so a filter looking at the text alone
    // would drop this key. Delete has to act as an editing key: with the cursor at the start it
    // turns 12534 into 2534.
    typeCode(target, Qt::Key_Delete, 0x7f); // Delete carries the text "\x7f"
    QCOMPARE(target->text(), QStringLiteral("2534"));
    // Delete left the cursor at 0, so Shift+End selects the whole 2534. The minus typed next must
    // replace that selection, which shows that filtered typing still overwrites selected text.
    QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(target->selectedText(), QStringLiteral("2534"));
    QTest::keyClick(target, Qt::Key_Minus);
    QCOMPARE(target->text(), QStringLiteral("-"));
    QTest::keyClick(target, Qt::Key_Home);
    QTest::keyClick(target, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(target->selectedText(), QStringLiteral("-"));
}

void InputsTest::textFromOutsideTheKeyboardIsNotFiltered()
{
    TextBox* target = box(0);
    target->clear();
    // insert() is a direct call with no key event behind it. The x must survive, so the filter has
    // to sit on key and input method events and not on changes of the text.
    target->insert("9x9"); // what a menu paste does
    QCOMPARE(target->text(), QStringLiteral("9x9"));
}

void InputsTest::inputMethodCommitsGoThroughTheFilter_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replaceFrom");
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("result");
    // The box holds 12 with the cursor at the end before each commit. replaceFrom counts from the
    // cursor and replaceLength is the number of characters removed there, so -1 and 1 name the 2.
    // A backspace in the commit can reach past it into older text: "3\b\b4" makes 123, then 12,
    // then 1, then 14. In the last row the é is dropped but the replacement still happens, leaving
    // 1.
    const struct {
        const char* name;
        QString commit;
        int replaceFrom;
        int replaceLength;
        const char* result;
    } rows[] = {
        { "dead keys: circumflex and acute", QStringLiteral("ê"), 0, 0, "12" },
        { "accents between digits", QStringLiteral("1ê2é3"), 0, 0, "12123" },
        { "emoji", QStringLiteral("😀5"), 0, 0, "125" },
        { "control characters", QStringLiteral("\r\t\x7f\x16\x03"), 0, 0, "12" },
        { "backspace erases", QStringLiteral("3\b\b4"), 0, 0, "14" },
        { "empty commit", QString(), 0, 0, "12" },
        { "replacing the digit before the cursor", QStringLiteral("7"), -1, 1, "17" },
        { "replacement with a dropped commit", QStringLiteral("é"), -1, 1, "1" },
    };
    const char* const boxNames[] = { "Valeur", "MinMax(0)", "MinMax(1)" };
    for (int b = 0; b < 3; ++b)
        for (const auto& row : rows)
            QTest::addRow("%s, %s", boxNames[b], row.name)
                << b << row.commit << row.replaceFrom << row.replaceLength << QString::fromUtf8(row.result);
}

// Dead keys, compose and input methods type through QInputMethodEvent.
void InputsTest::inputMethodCommitsGoThroughTheFilter()
{
    QFETCH(int, box);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, result);
    TextBox* target = this->box(box);
    target->setText("12");
    target->setFocus();
    // The event is built without pre-edit text and carries a commit alone, as when a composition
    // ends. No key event accompanies it, so a filter placed only on key presses would never see
    // this text.
    QInputMethodEvent composed;
    composed.setCommitString(commit, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(target, &composed);
    QCOMPARE(target->text(), result);
}

namespace {

// A snapshot of what a user sees of a line edit, taken by value, so the box and the reference can
// be compared after both have been changed.
struct Editing {
    QString text;
    int cursor;
    int selectionStart;
    QString selected;
};

Editing editingOf(const QLineEdit& edit)
{
    return { edit.text(), edit.cursorPosition(), edit.selectionStart(), edit.selectedText() };
}

// Brings an edit to a known state; the order of the calls matters. setText moves the cursor and
// setCursorPosition clears a selection, so the selection is set last. In the selection point x is
// the start and y the length, and a length of 0 means none. Setting a selection also moves the
// cursor to its end: { 1, 2 } leaves it at 3, whatever cursor was passed, so rows with a selection
// give the matching cursor.
void prepare(QLineEdit& edit, const QString& text, int cursor, QPoint selection)
{
    edit.setText(text);
    edit.setCursorPosition(cursor);
    if (selection.y() > 0)
        edit.setSelection(selection.x(), selection.y());
}

// start is relative to the cursor and may be negative, while length counts the characters removed
// from there before the commit goes in.
void sendCommit(QWidget* target, const QString& commit, int start, int length)
{
    QInputMethodEvent event;
    event.setCommitString(commit, start, length);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// Predictive and virtual keyboards commit text that replaces a range around
// the cursor. The box ends as a plain line edit given what the filter keeps;
// a range reaching outside the text is cut to it, where the line edit would
// pad the text with blanks or remove characters nobody named.
void InputsTest::replacingCommitLandsWhereALineEditPutsIt_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QPoint>("selection"); // start, length
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("filtered"); // what the plain line edit is given
    QTest::addColumn<int>("lineEditStart");
    QTest::addColumn<int>("lineEditLength");
    QTest::addColumn<QString>("expected");
    // commit, start and length go to the box; filtered, lineEditStart and lineEditLength describe
    // the same edit for a plain line edit, with filtering and clipping already worked out by hand.
    // They differ when a backspace eats older text: in 123 with the cursor at 3, "\b8" over -1, 1
    // removes the 3, then the 2, then adds 8, which equals "8" over -2, 2 and gives 18.
    const struct {
        const char* name;
        const char* before;
        // Ranges are cut to the text: with the cursor at 1 in 123, start -3 and length 3 cover
        // positions -2 to 1, of which 0 to 1 exists, so the line edit gets -1, 1 and 7 replaces
        // the 1, giving 723. A range lying wholly before the start becomes an insertion at 0, as
        // in 712.
        int cursor;
        // A selection is removed before the range is applied, and the range counts from the cursor
        // left by that removal. With 23 selected in 1234 the text becomes 14 with the cursor at 1,
        // so -1, 1 removes the 1 and the 9 gives 94.
        QPoint selection;
        QString commit;
        int start, length;
        const char* filtered;
        int lineEditStart, lineEditLength;
        const char* expected;
    } rows[] = {
        { "replacing before the cursor", "123", 3, {}, QStringLiteral("7"), -2, 1, "7", -2, 1, "173" },
        { "replacing after the cursor", "123", 0, {}, QStringLiteral("7"), 1, 1, "7", 1, 1, "173" },
        { "inserting before the cursor", "5", 1, {}, QStringLiteral("0"), -1, 0, "0", -1, 0, "05" },
        { "over a selection", "0", 1, { 0, 1 }, QStringLiteral("000"), -1, 1, "000", 0, 0, "000" },
        { "inside a selection's place", "1234", 3, { 1, 2 }, QStringLiteral("9"), -1, 1, "9", -1, 1, "94" },
        { "dropped characters around", "345", 3, {}, QStringLiteral("a1é2"), -1, 1, "12", -1, 1, "3412" },
        { "dropped character before", "123", 1, {}, QStringLiteral("x7"), 0, 1, "7", 0, 1, "173" },
        { "whole text replaced", "300", 1, {}, QStringLiteral("-25"), -1, 3, "-25", -1, 3, "-25" },
        { "removal only", "123", 3, {}, QString(), -2, 1, "", -2, 1, "13" },
        { "removal of a dropped commit", "123", 0, {}, QStringLiteral("é"), 1, 2, "", 1, 2, "1" },
        { "backspace in the commit", "123", 3, {}, QStringLiteral("7\b8"), -2, 1, "8", -2, 1, "183" },
        { "backspace first in the commit", "123", 3, {}, QStringLiteral("\b8"), -1, 1, "8", -2, 2, "18" },
        { "backspace first, after the cursor", "123", 0, {}, QStringLiteral("\b7"), 2, 1, "7", 1, 2, "17" },
        { "past the end", "12", 2, {}, QStringLiteral("7"), 5, 0, "7", 0, 0, "127" },
        { "reaching past the end", "12", 1, {}, QStringLiteral("7"), 0, 5, "7", 0, 1, "17" },
        { "starting past the end", "12", 2, {}, QStringLiteral("7"), 1, 3, "7", 0, 0, "127" },
        { "before the start", "12", 2, {}, QStringLiteral("7"), -5, 1, "7", -2, 0, "712" },
        { "removal before the start", "12", 2, {}, QString(), -5, 1, "", -2, 0, "12" },
        { "overlapping the start", "123", 1, {}, QStringLiteral("7"), -3, 3, "7", -1, 1, "723" },
    };
    const char* const boxNames[] = { "Valeur", "MinMax(0)", "MinMax(1)" };
    for (int b = 0; b < 3; ++b)
        for (const auto& r : rows)
            QTest::addRow("%s, %s", boxNames[b], r.name)
                << b << r.before << r.cursor << r.selection << r.commit << r.start << r.length
                << QString::fromUtf8(r.filtered) << r.lineEditStart << r.lineEditLength << r.expected;
}

void InputsTest::replacingCommitLandsWhereALineEditPutsIt()
{
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QPoint, selection);
    QFETCH(QString, commit);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, filtered);
    QFETCH(int, lineEditStart);
    QFETCH(int, lineEditLength);
    QFETCH(QString, expected);
    // The reference is checked against the expected text before the box is touched, so a row whose
    // hand-made line edit values are wrong fails there and isn't mistaken for a fault of the box.
    QLineEdit lineEdit;
    prepare(lineEdit, before, cursor, selection);
    sendCommit(&lineEdit, filtered, lineEditStart, lineEditLength);
    QCOMPARE(lineEdit.text(), expected);
    TextBox* target = this->box(box);
    target->setFocus();
    // Done after setFocus, so that the commit meets exactly this cursor and selection.
    prepare(*target, before, cursor, selection);
    sendCommit(target, commit, start, length);
    const Editing seen = editingOf(*target);
    const Editing oracle = editingOf(lineEdit);
    // The text alone wouldn't show a cursor left in the wrong place after filtering, so cursor and
    // selected text are compared as well. Their expected values come from the line edit and aren't
    // in the table.
    QCOMPARE(seen.text, oracle.text);
    QCOMPARE(seen.cursor, oracle.cursor);
    QCOMPARE(seen.selected, oracle.selected);
}

// An input method sets the selection after its commit, in the text the
// commit made.
void InputsTest::commitKeepsTheSelectionItAsksFor()
{
    using Attribute = QInputMethodEvent::Attribute;
    // Start 1 and length 2 count in the finished text. Replacing the 3 of 123 by 45 gives 1245, so
    // the selection is 24 and the cursor ends at 3.
    const QList<Attribute> selection = { Attribute(QInputMethodEvent::Selection, 1, 2, QVariant()) };
    QLineEdit lineEdit;
    TextBox* target = box(2);
    target->setFocus();
    // Both commits are longer than the 45 they leave behind, one through a dropped letter and one
    // through a backspace. Applying the selection before the text is final, or shifting it by the
    // length of the raw commit, would select something else.
    for (const QString& commit : { QStringLiteral("4x5"), QStringLiteral("46\b5") }) {
        prepare(lineEdit, "123", 3, {});
        QInputMethodEvent filtered(QString(), selection);
        filtered.setCommitString("45", -1, 1);
        QCoreApplication::sendEvent(&lineEdit, &filtered);
        prepare(*target, "123", 3, {});
        QInputMethodEvent event(QString(), selection);
        event.setCommitString(commit, -1, 1);
        QCoreApplication::sendEvent(target, &event);
        QCOMPARE(target->text(), QStringLiteral("1245"));
        QCOMPARE(target->selectedText(), lineEdit.selectedText());
        QCOMPARE(target->selectionStart(), 1);
        QCOMPARE(target->cursorPosition(), lineEdit.cursorPosition());
    }
}

// What an input method is composing is not typed yet: nothing of it shows, and
// the box looks the same while the composition goes on.
void InputsTest::preEditTextNeverShows()
{
    TextBox* target = box(1);
    // Qt 6.8 for Windows can scroll the text a pixel aside once the box has
    // handled an input-method event, the cursor with it: the looks are
    // compared without the cursor, inside the frame, up to that one pixel. A
    // pre-edit text would add a character.
    NoCursorStyle noCursor;
    target->setStyle(&noCursor);
    const auto ownStyle = qScopeGuard([target] { target->setStyle(nullptr); });
    target->setText("12");
    target->setFocus();
    // Under Wine the window can lose its activation and get it back later.
    QTRY_VERIFY(target->hasFocus() && target->window()->isActiveWindow());
    const QImage before = target->grab().toImage();
    const int frame = qCeil(3 * target->devicePixelRatioF());
    const QRect inside = before.rect().adjusted(frame, frame, -frame, -frame);
    const auto looksAsBefore = [&] {
        const QImage now = target->grab().toImage().copy(inside);
        for (const int aside : { 0, -1, 1 })
            if (now == before.copy(inside.translated(aside, 0)))
                return true;
        return false;
    };
    QInputMethodEvent composing(QStringLiteral("^"), {});
    QCoreApplication::sendEvent(target, &composing);
    QVERIFY2(looksAsBefore(), "the pre-edit text shows");
    QCOMPARE(target->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("12"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ê"));
    QCoreApplication::sendEvent(target, &composed);
    QCOMPARE(target->text(), QStringLiteral("12"));
    QVERIFY2(looksAsBefore(), "the refused commit shows");
}

void InputsTest::severalCharactersInOneKeyGoThroughTheFilter()
{
    for (int b = 0; b < 3; ++b) {
        TextBox* target = box(b);
        target->clear();
        target->setFocus();
        // One key event may carry several characters, and each is judged in turn: "1a2é3" leaves
        // 123. The next event, "4\b-", goes to 1234, back to 123 and on to 123-, so a backspace
        // inside the text acts at its own place in the order. The last event has no character to
        // keep and must change nothing.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("1a2é3"), {});
        QCOMPARE(target->text(), QStringLiteral("123"));
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("4\b-"), {});
        QCOMPARE(target->text(), QStringLiteral("123-"));
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("x\ty"), {});
        QCOMPARE(target->text(), QStringLiteral("123-"));
    }
}

// X11 gives Ctrl+H the text of a backspace; a key carrying that character
// alone erases as Backspace does, before the cursor or the selection.
void InputsTest::backspaceErasesWhateverKeyCarriesIt_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("selection");
    QTest::addColumn<QString>("expected");
    // Without a selection the cursor is at the end of 12345, so the 5 goes. The selection { 1, 3 }
    // covers 234, and erasing it as a whole leaves 15. Key and modifiers travel through the table
    // as int and are cast back in the test.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint selection;
        const char* expected;
    } rows[] = {
        { "Backspace", Qt::Key_Backspace, {}, {}, "1234" },
        { "Ctrl+H", Qt::Key_H, Qt::ControlModifier, {}, "1234" },
        { "Ctrl+H on a selection", Qt::Key_H, Qt::ControlModifier, { 1, 3 }, "15" },
        { "Backspace on a selection", Qt::Key_Backspace, {}, { 1, 3 }, "15" },
        { "a key with no name", Qt::Key_unknown, {}, {}, "1234" },
    };
    const char* const boxNames[] = { "Valeur", "MinMax(0)", "MinMax(1)" };
    for (int b = 0; b < 3; ++b)
        for (const auto& r : rows)
            QTest::addRow("%s, %s", boxNames[b], r.name)
                << b << int(r.key) << int(r.modifiers) << r.selection << QString(r.expected);
}

void InputsTest::backspaceErasesWhateverKeyCarriesIt()
{
    QFETCH(int, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, selection);
    QFETCH(QString, expected);
    TextBox* target = this->box(box);
    target->setFocus();
    prepare(*target, "12345", 5, selection);
    // Each row sends character 8, including the key with no name, so the erasing must follow from
    // the text the key carries and not from its code.
    typeCode(target, Qt::Key(key), 8, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(target->text(), expected);
}

void InputsTest::pasteIsTakenWholeOrRefusedWhole()
{
    TextBox& value = form().Valeur();
    value.setFocus();
    value.selectAll();
    // 40001 characters, a length the box takes. The zeros don't change the number, so GO reads 7
    // and writes the box anew as 7.
    QGuiApplication::clipboard()->setText(QString(40000, '0') + "7");
    value.paste();
    QCOMPARE(value.text().size(), 40001);
    QVERIFY(!value.isRefused());
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QCOMPARE(value.text(), QStringLiteral("7"));

    // Longer than a box takes: the box keeps its text, marked red until edited.
    QGuiApplication::clipboard()->setText(QString(TextBox::maxTextLength, '1'));
    // With nothing selected the 7 stays and counts towards the length: 1 + maxTextLength is one
    // character over the limit, although the pasted text alone would fit.
    value.end(false);
    value.paste();
    QCOMPARE(value.text(), QStringLiteral("7"));
    QVERIFY(value.isRefused());
    QCOMPARE(value.palette().color(QPalette::Text), QColor(Qt::red));
    // The key is added after the 7 and takes the mark off, so both the flag and the text colour
    // have to go back.
    QTest::keyClick(&value, Qt::Key_5);
    QCOMPARE(value.text(), QStringLiteral("75"));
    QVERIFY(!value.isRefused());
    QVERIFY(value.palette().color(QPalette::Text) != QColor(Qt::red));
}

// The paste roads a box has besides QLineEdit::paste (its menu's entry,
// Shift+Insert) judge the clipboard's text before the line edit sees it: a
// text too long or holding U+0000 or half a character is refused whole.
void InputsTest::everyPasteRoadJudgesTheTextFirst_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected"); // empty: refused, "12" kept
    // This character takes two UTF-16 units in a QString, so left(1) further down yields a lone
    // surrogate, the half character that must be refused.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    for (const bool byMenu : { true, false }) {
        const char* road = byMenu ? "menu" : "Shift+Insert";
        QTest::addRow("%s, unfiltered", road) << byMenu << "9x9"
                                              << "129x9";
        QTest::addRow("%s, a character beyond 16 bits", road) << byMenu << emoji << QString("12" + emoji);
        QTest::addRow("%s, U+0000", road) << byMenu << QStringLiteral("3\u00003") << QString();
        QTest::addRow("%s, half a character", road) << byMenu << emoji.left(1) << QString();
        // Together with the 12 already in the box this makes maxTextLength + 1 characters.
        QTest::addRow("%s, one too many", road) << byMenu << QString(TextBox::maxTextLength - 1, '3') << QString();
    }
}

void InputsTest::everyPasteRoadJudgesTheTextFirst()
{
    QFETCH(bool, byMenu);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    TextBox* max = form().MinMax().at(1);
    max->setText("12");
    max->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    if (byMenu) {
        // Sending the event opens the box's own context menu. The menu doesn't block, so sendEvent
        // returns while it is open and it can be found as a child of the box.
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(2, 2), max->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(max, &menuAsked);
        auto* menu = max->findChild<QMenu*>();
        QVERIFY(menu);
        const auto actions = menu->actions();
        // The action's text may carry its shortcut after the label, so only the beginning is
        // compared. The label goes through QLineEdit's translation so the search also matches
        // where Qt's texts are translated.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        // Triggering the action from code doesn't close the menu, and an open popup would stay in
        // the way of the key sent afterwards.
        menu->close();
    } else {
        QTest::keyClick(max, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(max->text(), expected.isEmpty() ? QStringLiteral("12") : expected);
    QCOMPARE(max->isRefused(), expected.isEmpty());
    QTest::keyClick(max, Qt::Key_5); // an edit takes the mark off
}

// Each character a paste brings is a step of the line edit's undo history; a
// large paste starts the history afresh instead of piling up.
void InputsTest::pastesLeaveNoUndoHistoryBehind()
{
    for (int b = 0; b < 3; ++b) {
        TextBox* target = box(b);
        target->setFocus();
        // Creates an undo step and checks that it is there; otherwise a missing history after the
        // paste would prove nothing.
        QTest::keyClick(target, Qt::Key_1);
        QVERIFY(target->isUndoAvailable());
        QGuiApplication::clipboard()->setText(QString(32767, '9'));
        // The paste replaces the selected text, so the result is exactly the 32767 nines and not
        // the old text with nines added.
        target->selectAll();
        target->paste();
        QCOMPARE(target->text(), QString(32767, '9'));
        QVERIFY(!target->isUndoAvailable());
        QCOMPARE(target->cursorPosition(), 32767);
        // The same text pasted over itself changes nothing but would pile up too.
        target->selectAll();
        target->paste();
        QCOMPARE(target->text(), QString(32767, '9'));
        QVERIFY(!target->isUndoAvailable());
        // Typing a short value keeps its undo.
        target->setText("12");
        // setText clears a line edit's undo history, so the undo found after this key must come
        // from the key itself.
        QTest::keyClick(target, Qt::Key_3);
        QVERIFY(target->isUndoAvailable());
    }
}

// Dropped text is taken as a paste, judged when it is dropped: its text is
// not asked for before (a source slow to answer would miss the moment to hear
// the box's answer). While it hovers the box says only whether it could take
// some text, and offers a copy, never a move: an X11 source learns the
// outcome then, before the drop, and a move promised and then refused would
// delete the only copy. The drop reports a copy, or IgnoreAction when nothing
// went in.
void InputsTest::dropFollowsThePasteRulesAndSaysWhatItDid_data()
{
    QTest::addColumn<int>("held"); // length of the text in MAX; 0 for "12"
    QTest::addColumn<int>("dropped"); // length of the text dropped; 0 for "9x9"
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("hoverTaken");
    QTest::addColumn<QString>("expected"); // MAX afterwards; empty for as it was
    QTest::addColumn<int>("reported");
    const int moveOrCopy = Qt::MoveAction | Qt::CopyAction;
    const int copy = Qt::CopyAction;
    const int ignore = Qt::IgnoreAction;
    const int longest = TextBox::maxTextLength;
    // The 12 in the box plus longest - 2 threes fill it exactly. One more three is refused, and so
    // are two characters dropped where longest - 1 are held.
    const QString full = "12" + QString(longest - 2, '3');
    QTest::newRow("unfiltered, move offered") << 0 << 0 << moveOrCopy << true << "129x9" << copy;
    QTest::newRow("unfiltered, copy offered") << 0 << 0 << copy << true << "129x9" << copy;
    QTest::newRow("just fits") << 0 << longest - 2 << moveOrCopy << true << full << copy;
    QTest::newRow("one too many") << 0 << longest - 1 << moveOrCopy << true << "" << ignore;
    QTest::newRow("far too long") << 0 << longest + 1 << copy << true << "" << ignore;
    QTest::newRow("room for one, two dropped") << longest - 1 << 2 << moveOrCopy << true << "" << ignore;
    // The hover is refused here because no character at all would fit. In the rows above there is
    // room for at least one, so the hover is accepted without looking at the text and the refusal
    // comes with the drop.
    QTest::newRow("no room left") << longest << 1 << moveOrCopy << false << "" << ignore;
    QTest::newRow("only a move offered") << 0 << 0 << int(Qt::MoveAction) << false << "" << ignore;
}

void InputsTest::dropFollowsThePasteRulesAndSaysWhatItDid()
{
    QFETCH(int, held);
    QFETCH(int, dropped);
    QFETCH(int, offered);
    QFETCH(bool, hoverTaken);
    QFETCH(QString, expected);
    QFETCH(int, reported);
    TextBox* max = form().MinMax().at(1);
    max->setText(held == 0 ? QStringLiteral("12") : QString(held, '1'));
    const QString before = max->text();
    QMimeData text;
    text.setText(dropped == 0 ? QStringLiteral("9x9") : QString(dropped, '3'));
    const auto actions = Qt::DropActions(offered);
    // A point near the right edge lies behind a short text, so the drop lands after the 12 and
    // gives 129x9.
    const QPoint end(max->width() - 4, max->height() / 2);
    // Shift is the usual way to ask for a move. Holding it through the whole drag checks that the
    // box answers with a copy even when a move is wanted and offered.
    QDragEnterEvent enter(end, actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(max, &enter);
    QDragMoveEvent move(end - QPoint(1, 0), actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(max, &move);
    QCOMPARE(enter.isAccepted(), hoverTaken);
    QCOMPARE(move.isAccepted(), hoverTaken);
    if (hoverTaken)
        QCOMPARE(int(move.dropAction()), int(Qt::CopyAction));
    QDropEvent drop(end, actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(max, &drop); // Qt delivers none after a refused drag
    QCOMPARE(max->text(), expected.isEmpty() ? before : expected);
    const bool taken = reported != Qt::IgnoreAction;
    // After a refused hover the answer to the drop isn't compared, but the text above and the mark
    // below still are: the box must stay as it was.
    if (hoverTaken) {
        QCOMPARE(drop.isAccepted(), taken);
        QCOMPARE(int(drop.dropAction()), reported);
    }
    // A drop that is one character too long marks the box, while a drag turned away during the
    // hover leaves it unmarked, as nothing was tried.
    QCOMPARE(max->isRefused(), hoverTaken && !taken); // a drop the box tried to take and refused
}

// What a screen reader or voice control writes into a box is a paste: taken
// whole and unfiltered up to the box's length, or refused whole and marked;
// a large one leaves no undo history. A box the operator cannot type into
// takes nothing.
void InputsTest::assistiveTextFollowsThePasteRules()
{
    TextBox* min = form().MinMax().at(0);
    QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(min)->editableTextInterface();
    QVERIFY(editable);
    // Positions are cut to the text. Starting from 9x9, inserting -5 at 1 gives 9-5x9, deleting
    // from 3 to 99 leaves 9-5, and inserting at 99 appends, giving 9-50.
    editable->replaceText(0, 3, "9x9");
    QCOMPARE(min->text(), QStringLiteral("9x9"));
    editable->insertText(1, "-5");
    QCOMPARE(min->text(), QStringLiteral("9-5x9"));
    editable->deleteText(3, 99);
    QCOMPARE(min->text(), QStringLiteral("9-5"));
    editable->insertText(99, "0");
    QCOMPARE(min->text(), QStringLiteral("9-50"));

    editable->replaceText(0, 4, QString(TextBox::maxTextLength + 1, '1'));
    QCOMPARE(min->text(), QStringLiteral("9-50"));
    QVERIFY(min->isRefused());
    // The 4 characters of 9-50 plus maxTextLength - 4 reach the limit exactly. This must be
    // accepted, and it also takes off the mark the refused replacement has just set.
    editable->insertText(0, QString(TextBox::maxTextLength - 4, '2'));
    QCOMPARE(min->text().size(), TextBox::maxTextLength);
    QVERIFY(!min->isRefused());
    QVERIFY(!min->isUndoAvailable());
    editable->replaceText(0, TextBox::maxTextLength, "7");
    QCOMPARE(min->text(), QStringLiteral("7"));

    // Valeur is disabled while a sweep runs.
    QTest::mouseClick(form().Depart().at(0), Qt::LeftButton);
    TextBox& value = form().Valeur();
    QVERIFY(!value.isEnabled());
    const QString before = value.text();
    // The accessibility interface reaches the widget by a direct call and not by input events,
    // which a disabled widget doesn't get. The refusal therefore has to be made in the code behind
    // this interface.
    QAccessible::queryAccessibleInterface(&value)->editableTextInterface()->replaceText(0, 99, "5");
    QCOMPARE(value.text(), before);
}

// The red message of a refused GO can be hidden by the next tick, so the
// refused box stays red until it is edited or a GO succeeds; a GO that
// succeeds takes back the refusal's message but not a range message.
void InputsTest::refusedGoStaysVisibleUntilCorrected()
{
    TextBox* min = form().MinMax().at(0);
    TextBox* max = form().MinMax().at(1);
    min->setText("99999");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("MIN hors de -32768..32767"));
    QVERIFY(min->isRefused());
    // Only the box whose bound didn't fit is marked.
    QVERIFY(!max->isRefused());

    min->setText("0");
    max->setText("50");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QCOMPARE(int(form().scale().ValeurMax), 50);
    QVERIFY(!form().VisuErreur().isVisible());
    QVERIFY(!min->isRefused());

    // During a sweep: the tick hides the message, the mark stays until edited.
    QTest::mouseClick(form().Depart().at(0), Qt::LeftButton);
    // The GO that follows is refused and leaves the stored maximum at 50, which is why the tick's
    // message names 50 and not the number in the box.
    max->setText("99999");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QVERIFY(max->isRefused());
    feed().Timer1_Timer(); // 90 is above 50
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 50"));
    QVERIFY(max->isRefused());
    max->setFocus();
    max->end(false);
    // Turns 99999 into 9999, which still fits as a bound, but the mark goes because the box was
    // edited; the text isn't judged again until the next GO.
    QTest::keyClick(max, Qt::Key_Backspace);
    QVERIFY(!max->isRefused());
    // This GO succeeds and clears its own kind of message only. The text on display came from
    // comparing a value with the former maximum of 50, so it stays although the maximum is now
    // 200.
    max->setText("200");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 50")); // the last value's message stays
    QVERIFY(form().VisuErreur().isVisible());
}

// The coefficients equal 181350000 divided by the size of the difference between the bounds, to
// the nearest whole number: 0 to 50 gives 3627000, -40 to 100 gives 181350000 / 140 = 1295357, and
// differences of 32768 and 32767 give 5534 and 5535. The scale counts as inverted when MAX is
// below MIN. A difference of 0, or one outside 16 bits such as 1 - -32768 = 32769, keeps the
// former 906750, yet both bounds are stored.
void InputsTest::goStoresBothBoundsAndTheCoefficient_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("storedMin");
    QTest::addColumn<int>("storedMax");
    QTest::addColumn<qint64>("coefficient");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("0..50") << "0"
                           << "50" << 0 << 50 << qint64(3627000) << false;
    QTest::newRow("equal bounds keep the coefficient") << "5"
                                                       << "5" << 5 << 5 << qint64(906750) << false;
    QTest::newRow("1 then minus reads 1, empty reads 0") << "1-"
                                                         << "" << 1 << 0 << qint64(181350000) << true;
    QTest::newRow("refused difference keeps the coefficient") << "-32768"
                                                              << "1" << -32768 << 1 << qint64(906750) << false;
    QTest::newRow("difference -32768 accepted") << "0"
                                                << "-32768" << 0 << -32768 << qint64(5534) << true;
    QTest::newRow("limits just inside") << "-32768"
                                        << "-1" << -32768 << -1 << qint64(5535) << false;
    QTest::newRow("hexadecimal that fits") << "&H7FFF"
                                           << "32766" << 32767 << 32766 << qint64(181350000) << true;
    QTest::newRow("blanks and exponent") << "  - 4 0"
                                         << "1D2" << -40 << 100 << qint64(1295357) << false;
}

void InputsTest::goStoresBothBoundsAndTheCoefficient()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    form().MinMax().at(0)->setText(min);
    form().MinMax().at(1)->setText(max);
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QFETCH(int, storedMin);
    QFETCH(int, storedMax);
    QFETCH(qint64, coefficient);
    QFETCH(bool, inverted);
    QCOMPARE(int(form().scale().ValeurMin), storedMin);
    QCOMPARE(int(form().scale().ValeurMax), storedMax);
    QCOMPARE(form().scale().ValueBarreCoef.count(), coefficient);
    QCOMPARE(form().scale().inverted(), inverted);
    // An accepted GO leaves the bound boxes as typed: "&H7FFF" isn't rewritten as 32767, unlike
    // the value box, whose text its own GO replaces by the number read.
    QCOMPARE(form().MinMax().at(0)->text(), min);
    QCOMPARE(form().MinMax().at(1)->text(), max);
    QVERIFY(!form().VisuErreur().isVisible());
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("0%"));
}

void InputsTest::boundThatDoesNotFitStoresNothing_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");
    const QString fiveThousandDigits(5000, '9');
    const struct {
        const char* name;
        QString min;
        QString max;
        const char* message;
    } rows[] = {
        { "MIN too big", "40000", "50", "MIN hors de -32768..32767" },
        { "MAX too small", "0", "-32769", "MAX hors de -32768..32767" },
        { "MAX just past, MIN stored first in the original", "10", "32768", "MAX hors de -32768..32767" },
        { "both: MIN named", "1e400", "99999", "MIN hors de -32768..32767" },
        { "four hex digits are not negative", "0", "&HFFFF", "MAX hors de -32768..32767" },
        { "octal past 16 bits", "&O177777", "0", "MIN hors de -32768..32767" },
        { "5000 digits", fiveThousandDigits, "0", "MIN hors de -32768..32767" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.min << r.max << r.message;
}

void InputsTest::boundThatDoesNotFitStoresNothing()
{
    QTest::mouseClick(form().Depart().at(1), Qt::LeftButton);
    // Gives the bar a position that a wrong GO would disturb. With the bounds 300 and 100, the
    // value 150 lies 50 of 200 above the lower one, which is 25%, and 50 times the coefficient of
    // 90.6750 gives the width of 4533.75.
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QFETCH(QString, min);
    QFETCH(QString, max);
    form().MinMax().at(0)->setText(min);
    form().MinMax().at(1)->setText(max);
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QFETCH(QString, message);
    // Both bounds must be as before, even in the row where MIN is a valid 10 and only MAX fails.
    // Both texts therefore have to be checked before either is stored.
    QCOMPARE(int(form().scale().ValeurMin), 300);
    QCOMPARE(int(form().scale().ValeurMax), 100);
    QCOMPARE(form().scale().ValueBarreCoef.count(), qint64(906750));
    QVERIFY(form().VisuErreur().isVisible());
    QCOMPARE(form().VisuErreur().text(), message);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
    QCOMPARE(form().Barre(1).twipsWidth(), 4533.75f);
    QCOMPARE(form().MinMax().at(0)->text(), min);
}

// Each option gives the fill the colour the design's table gives it: every
// option from the last to the first, then the last again.
void InputsTest::colourOptionsRecolourTheCurrentFill()
{
    namespace design = form1_design;
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    const QPoint insideFill(13721 / 15 + 20, 240 / 15 + 5);
    std::vector<int> order;
    for (int i = design::couleurCount - 1; i >= 0; --i)
        order.push_back(i);
    order.push_back(design::couleurCount - 1);
    for (const int i : order) {
        OptionButton* option = form().Couleur().at(i);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QCOMPARE(form().Barre(1).BackColor(), design::couleurs[i].fill);
        QCOMPARE(form().Barre(1).twipsWidth(), 4533.75f);
        QCOMPARE(form().Barre(1).twipsLeft(), 13721.25f);
        QCOMPARE(form().grab().toImage().pixelColor(insideFill), design::couleurs[i].fill);
    }
    // Arrow keys move the selection, and the colour follows.
    const int last = design::couleurCount - 1;
    form().Couleur().at(last)->setFocus();
    QTest::keyClick(form().Couleur().at(last), Qt::Key_Up);
    QVERIFY(form().Couleur().at(last - 1)->isChecked());
    QCOMPARE(form().Barre(1).BackColor(), design::couleurs[last - 1].fill);
    // Later values keep the chosen colour.
    form().Valeur().setText("300");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QCOMPARE(form().Barre(1).BackColor(), design::couleurs[last - 1].fill);
}

// A click on the window where the design puts the last pixel of an option's
// rectangle, far right of its caption, reaches the option and selects it.
void InputsTest::everyOptionTakesAClickAtTheFarEndOfItsRectangle()
{
    namespace design = form1_design;
    const double pixelsPerTwip = form().logicalDpiX() / 1440.0;
    const TwipsRect frame = design::frame1.twips;
    // From the last option to the first, so that each click changes the selection.
    for (int i = design::couleurCount - 1; i >= 0; --i) {
        const TwipsRect option = design::couleurOption(i);
        const QPoint farEnd(int((frame.left + option.left + option.width) * pixelsPerTwip) - 1,
            int((frame.top + option.top + option.height / 2) * pixelsPerTwip));
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, farEnd);
        const QString missed = QStringLiteral("a click at %1, %2 leaves Couleur(%3) unselected");
        QVERIFY2(form().Couleur().at(i)->isChecked(), qPrintable(missed.arg(farEnd.x()).arg(farEnd.y()).arg(i)));
        QCOMPARE(form().Barre(1).BackColor(), design::couleurs[i].fill);
    }
}

// QTEST_MAIN makes the application object the widgets need and runs the slots. The class with
// Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be included after
// the class; without it the meta-object would be missing at link time.
QTEST_MAIN(InputsTest)
#include "inputs_test.moc"
