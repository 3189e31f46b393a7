// What a screen reader is told as the operator works: the messages, the
// controls each mode brings, and the text boxes read whole.
#include "bench_window.h"
#include "toolkit/announcer.h"

#include <QAccessible>

#include <functional>

namespace {

// The accessibility events the bench sends, as a screen reader's bridge
// receives them.
struct Recorded {
    QObject* object;
    QAccessible::Event type;
};
std::vector<Recorded> recorded;

void record(QAccessibleEvent* event) { recorded.push_back({ event->object(), event->type() }); }

int count(QObject* object, QAccessible::Event type)
{
    return static_cast<int>(std::count_if(
        recorded.begin(), recorded.end(), [&](const Recorded& r) { return r.object == object && r.type == type; }));
}

} // namespace

class AccessibilityTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTRY_VERIFY(QAccessible::isActive()); // run with the bridge up (with_atspi_bridge.sh)
        QAccessible::installUpdateHandler(record);
    }
    void messageIsPresentedOncePerAppearance();
    void modeButtonsTellWhatTheyBrought();
    void textBoxIsReadWhole();
    void leavingABoxSaysNothingOfItsSelection();
    void clickIntoABoxTellsWhereTheCaretIs();

private:
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void sendTyped(const QString& text)
    {
        form().Valeur().setText(text);
        click(&form().GoJallvo());
        QCoreApplication::processEvents();
    }
    Announcer& announcer() { return *form().findChild<Announcer*>(); }
};

void AccessibilityTest::messageIsPresentedOncePerAppearance()
{
    QObject* message = &form().VisuErreur();
    click(form().Depart().at(1));
    recorded.clear();
    sendTyped("50");
    QCOMPARE(count(message, QAccessible::ObjectShow), 1);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name), QStringLiteral("Inférieur à 100"));
    sendTyped("50"); // the same message, still shown
    QCOMPARE(count(message, QAccessible::ObjectShow), 1);
    sendTyped("400"); // a new message in place of the shown one
    QCOMPARE(count(message, QAccessible::ObjectShow), 2);
    sendTyped("150"); // hides it
    sendTyped("400"); // shows it again
    QCOMPARE(count(message, QAccessible::ObjectShow), 3);

    // A halted sweep re-sends its value every tick: one presentation.
    click(form().Depart().at(0));
    form().setValeurBalayage(301);
    recorded.clear();
    for (int tick = 0; tick < 10; ++tick) {
        feed().Timer1_Timer();
        QCoreApplication::processEvents();
    }
    QCOMPARE(count(message, QAccessible::ObjectShow), 0); // still "Supérieur à 300" from before
    click(form().Depart().at(1)); // hides it
    click(form().Depart().at(0));
    form().setValeurBalayage(301);
    for (int tick = 0; tick < 10; ++tick) {
        feed().Timer1_Timer();
        QCoreApplication::processEvents();
    }
    QCOMPARE(count(message, QAccessible::ObjectShow), 1);
}

void AccessibilityTest::modeButtonsTellWhatTheyBrought()
{
    const struct {
        int depart;
        QString announced;
    } rows[] = {
        { 1, QStringLiteral("Disponibles : Valeur, Go Jallvo") },
        { 0, QStringLiteral("Disponible : Pas en ms") },
        { 1, QStringLiteral("Disponibles : Valeur, Go Jallvo") },
    };
    for (const auto& row : rows) {
        recorded.clear();
        click(form().Depart().at(row.depart));
        QCoreApplication::processEvents();
        QCOMPARE(announcer().text(), row.announced);
        QCOMPARE(count(&announcer(), QAccessible::ObjectShow), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&announcer())->role(), QAccessible::Notification);
    }
    recorded.clear();
    click(form().Depart().at(1)); // nothing new: nothing said
    QCoreApplication::processEvents();
    QCOMPARE(count(&announcer(), QAccessible::ObjectShow), 0);
}

void AccessibilityTest::textBoxIsReadWhole()
{
    TextBox* min = form().MinMax().at(0);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(min)->textInterface();
    QVERIFY(text);
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3)); // one run: the whole "300"
    }

    // Selections the operator makes in the box are reported.
    min->setFocus(Qt::OtherFocusReason);
    min->setCursorPosition(3);
    recorded.clear();
    QTest::keyClick(min, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(count(min, QAccessible::TextSelectionChanged) > 0);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 3));
}

// Tab selects a box's text; whichever way the focus then leaves, the box loses
// its selection without a selection event, which a screen reader still on the
// box would read as "Text unselected" before the next control.
void AccessibilityTest::leavingABoxSaysNothingOfItsSelection()
{
    const struct {
        const char* way;
        TextBox* box;
        std::function<void()> leave;
        QWidget* reached;
    } rows[] = {
        { "Tab",
            form().MinMax().at(0),
            [&] { QTest::keyClick(form().MinMax().at(0), Qt::Key_Tab); },
            form().MinMax().at(1) },
        { "Tab",
            form().MinMax().at(1),
            [&] { QTest::keyClick(form().MinMax().at(1), Qt::Key_Tab); },
            &form().MinMaxGO() },
        { "Shift+Tab",
            form().MinMax().at(1),
            [&] { QTest::keyClick(form().MinMax().at(1), Qt::Key_Backtab, Qt::ShiftModifier); },
            form().MinMax().at(0) },
        { "a click", form().MinMax().at(0), [&] { click(&form().MinMaxGO()); }, &form().MinMaxGO() },
    };
    for (const auto& row : rows) {
        row.box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(row.box->hasFocus());
        QCOMPARE(row.box->selectedText(), row.box->text()); // Tab into a box selects its text
        recorded.clear();
        row.leave();
        QTRY_VERIFY2(row.reached->hasFocus(), row.way);
        QVERIFY2(!row.box->hasSelectedText(), row.way);
        QVERIFY2(count(row.box, QAccessible::TextSelectionChanged) == 0, row.way);
        QVERIFY2(count(row.reached, QAccessible::Focus) > 0, row.way);
    }
}

// A screen reader that sees the click takes the box under the pointer as its
// focus by itself, and then reads the line at the caret the click placed,
// also where the click leaves the caret as it was (before a text the program
// wrote, or where an earlier click put it).
void AccessibilityTest::clickIntoABoxTellsWhereTheCaretIs()
{
    click(form().Depart().at(1)); // Valeur takes the focus
    const struct {
        const char* where;
        TextBox* box;
        QString name;
        QString value;
        int x; // from the box's left
    } rows[] = {
        { "MIN, before its text", form().MinMax().at(0), "MIN", "300", 3 },
        { "MAX, before its text", form().MinMax().at(1), "MAX", "100", 3 },
        { "MIN, after its text", form().MinMax().at(0), "MIN", "300", -3 },
        { "MIN, after its text again", form().MinMax().at(0), "MIN", "300", -3 },
        { "Valeur, before its text", &form().Valeur(), "Valeur", "0", 3 },
    };
    for (const auto& row : rows) {
        form().MinMaxGO().setFocus(Qt::TabFocusReason);
        recorded.clear();
        const QPoint point(row.x > 0 ? row.x : row.box->width() + row.x, row.box->height() / 2);
        QTest::mouseClick(row.box, Qt::LeftButton, {}, point);
        QVERIFY2(row.box->hasFocus(), row.where);
        QTRY_VERIFY2(count(row.box, QAccessible::TextCaretMoved) > 0, row.where);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(row.box);
        QCOMPARE(box->text(QAccessible::Name), row.name);
        QCOMPARE(box->text(QAccessible::Value), row.value);
        QCOMPARE(box->textInterface()->cursorPosition(), row.x > 0 ? 0 : int(row.value.size()));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
