// The whole bench driven from the keyboard alone, as with a screen reader,
// and what assistive technology reads back.
#include "bench_window.h"
#include "form1_design.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>

// Runs user journeys through the form by focus, keys and accessibility interfaces, then checks
// their effects on the timer, gauge, scale and message. The journeys expect a form in its starting
// state with focus on Depart(0), since several begin with a bare Tab or Space. The mouse appears
// only to set up a mode or to change it midway, not to perform the action under test.
class KeyboardTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void manualSendWithoutTheMouse();
    void sweepAndColourWithoutTheMouse();
    void newBoundsWithoutTheMouse();
    void enterClicksTheFocusedButton_data();
    void enterClicksTheFocusedButton();
    void enterInATextBoxClicksNothing();
    void hiddenOrDisabledButtonIgnoresEveryRoad_data();
    void hiddenOrDisabledButtonIgnoresEveryRoad();
    void hiddenSliderTakesNoValueFromAssistiveTechnology();

private:
    // Looks the focus up anew at each call, so a key pressed after Tab goes wherever Tab landed.
    // Some widget must hold the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

void KeyboardTest::manualSendWithoutTheMouse()
{
    QCOMPARE(QApplication::focusWidget(), form().Depart().at(0));
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // Manuel
    QVERIFY(form().Valeur().isEnabled());
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &form().Valeur());
    // End drops the selection that Tab made and puts the cursor last, so Backspace removes one
    // character, not the whole text.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    QTest::keyClicks(&form().Valeur(), "150");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &form().GoJallvo());
    press(Qt::Key_Space);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
    auto* gauge = QAccessible::queryAccessibleInterface(&form().gauge());
    QCOMPARE(gauge->valueInterface()->currentValue().toInt(), 25); // the caption's percentage

    // Out of range: the message is read back by its text.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    // Without End, the typed 0 would replace the selected 150. With it, the box reads 1500, beyond
    // the limit of 300.
    press(Qt::Key_End);
    QTest::keyClicks(&form().Valeur(), "0"); // 1500
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 300"));
    auto* message = QAccessible::queryAccessibleInterface(&form().VisuErreur());
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Supérieur à 300"));
}

void KeyboardTest::sweepAndColourWithoutTheMouse()
{
    press(Qt::Key_Space); // Départ Auto
    QVERIFY(form().Timer1().isActive());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab); // past Manuel to the slider
    QCOMPARE(QApplication::focusWidget(), &form().Slider1());
    // Home takes the slider to its lowest value, which must reach the timer as a 20 ms interval.
    press(Qt::Key_Home);
    QCOMPARE(form().Timer1().interval(), 20);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form().Couleur().at(0));
    // Entry 0 already has the focus, so the loop starts at 1: the first Down must paint
    // couleurs[1], the second couleurs[2], and so on to the last.
    for (int i = 1; i < form1_design::couleurCount; ++i) {
        press(Qt::Key_Down);
        QCOMPARE(form().Barre(1).BackColor(), form1_design::couleurs[i].fill);
    }
}

void KeyboardTest::newBoundsWithoutTheMouse()
{
    form().MinMax().at(0)->setFocus();
    // setFocus, unlike Tab, selects nothing. Two Backspaces from the end cut 300 down to 3, and
    // the typed text makes 3-5.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "-5"); // "3-5" reads as 3
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "1000"); // Tab selected the old text
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &form().MinMaxGO());
    press(Qt::Key_Space);
    QCOMPARE(int(form().scale().ValeurMin), 3);
    QCOMPARE(int(form().scale().ValeurMax), 1000);
}

void KeyboardTest::enterClicksTheFocusedButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    // The row index b is also the index into buttons[] in the test, so both lists must keep the
    // same order. Four buttons by three keys give 12 rows.
    const char* const names[] = { "Depart(0)", "Depart(1)", "GoJallvo", "MinMaxGO" };
    for (int b = 0; b < 4; ++b) {
        QTest::addRow("%s, Return", names[b]) << b << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", names[b]) << b << int(Qt::Key_Enter);
        QTest::addRow("%s, Space", names[b]) << b << int(Qt::Key_Space);
    }
}

void KeyboardTest::enterClicksTheFocusedButton()
{
    QFETCH(int, button);
    QFETCH(int, key);
    Form1& f = form();
    QPushButton* const buttons[] = { f.Depart().at(0), f.Depart().at(1), &f.GoJallvo(), &f.MinMaxGO() };
    // GoJallvo is hidden until Manuel is chosen, so it needs that mode and a value before it can
    // be focused and clicked.
    if (button == 2) {
        QTest::mouseClick(f.Depart().at(1), Qt::LeftButton);
        f.Valeur().setText("150");
    }
    if (button == 3) {
        f.MinMax().at(0)->setText("0");
        f.MinMax().at(1)->setText("50");
    }
    QPushButton* target = buttons[button];
    // Rules out a click won by being the default button: Enter must work through focus alone.
    QVERIFY(!target->isDefault());
    target->setFocus();
    // The keypad's Enter arrives with the keypad modifier, so the simulated key carries it too.
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // Each case checks what the click changed in the form, not merely that a click was emitted.
    switch (button) {
    case 0:
        QVERIFY(f.Timer1().isActive());
        break;
    case 1:
        QVERIFY(f.Valeur().isEnabled());
        break;
    case 2:
        QCOMPARE(f.BarrePourCent().text(), QStringLiteral("25%"));
        break;
    default:
        QCOMPARE(int(f.scale().ValeurMax), 50);
    }
}

// No button is a default button: Enter typed in a box is dropped there.
void KeyboardTest::enterInATextBoxClicksNothing()
{
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // Manuel
    form().Valeur().setText("150");
    form().Valeur().setFocus();
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    // Had either key clicked GoJallvo, 150 would have shown 25%, as in manualSendWithoutTheMouse.
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("0%"));
    QCOMPARE(form().Valeur().text(), QStringLiteral("150"));
    form().MinMax().at(0)->setText("0");
    form().MinMax().at(0)->setFocus();
    press(Qt::Key_Return);
    // The box says 0 but the scale still starts at 300, so Return did not apply the new bound.
    QCOMPARE(int(form().scale().ValeurMin), 300);
}

void KeyboardTest::hiddenOrDisabledButtonIgnoresEveryRoad_data()
{
    // The road is a switch as well as data: the test compares it with these exact strings to
    // choose its steps.
    QTest::addColumn<QString>("road");
    QTest::newRow("press action while hidden") << "hidden";
    QTest::newRow("press action, then hidden before the click lands") << "queued";
    QTest::newRow("press action, then disabled before the click lands") << "disabled";
}

// GoJallvo sends the box's value when clicked; the accessible press action
// lands its click a moment later.
void KeyboardTest::hiddenOrDisabledButtonIgnoresEveryRoad()
{
    QFETCH(QString, road);
    Form1& f = form();
    CommandButton& go = f.GoJallvo();
    // On the "hidden" road Manuel is never chosen, so GoJallvo is still out of sight when the
    // press action is sent.
    if (road != "hidden") {
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // Manuel shows GoJallvo
    }
    QCOMPARE(go.isVisible(), road != "hidden");
    // A valid value, so that a handler that wrongly ran would move the gauge to 25% and be
    // noticed.
    f.Valeur().setText("150");
    QSignalSpy clicks(&go, &QAbstractButton::clicked);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&go)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // These changes must come before the wait below, while the click is still pending.
    if (road == "queued")
        QTest::mouseClick(f.Depart().at(0), Qt::LeftButton); // Départ Auto hides GoJallvo
    if (road == "disabled")
        go.setEnabled(false);
    // The click reaches the button on every road; only its handler, which
    // runs before the spy hears the click, must ignore it.
    QVERIFY(clicks.wait());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.BarrePourCent().text(), QStringLiteral("0%"));
    // Ignoring the click means no error message either, and the typed value stays as it was.
    QVERIFY(!f.VisuErreur().isVisible());
    QCOMPARE(f.Valeur().text(), QStringLiteral("150"));
}

// The slider is hidden until "Départ Auto": a screen reader cannot change the
// period through it before, nor once it is disabled.
void KeyboardTest::hiddenSliderTakesNoValueFromAssistiveTechnology()
{
    Slider& slider = form().Slider1();
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&slider)->valueInterface();
    QVERIFY(value);
    // The slider and the timer both start at 500, so an unchanged interval shows that the 20 was
    // refused.
    QCOMPARE(value->currentValue().toInt(), 500);
    value->setCurrentValue(20);
    QCOMPARE(form().Timer1().interval(), 500);

    // Départ Auto shows the slider. The same interface and the same 20 now succeed, so visibility
    // alone made the difference.
    QTest::mouseClick(form().Depart().at(0), Qt::LeftButton);
    value->setCurrentValue(20);
    QCOMPARE(form().Timer1().interval(), 20);
    QCOMPARE(form().PasEnMs().text(), QStringLiteral(" Pas de 20 mS"));

    // Still visible but disabled: 700 must be refused and the interval stay at the 20 set before.
    slider.setEnabled(false);
    value->setCurrentValue(700);
    QCOMPARE(form().Timer1().interval(), 20);
}

// Supplies main with a QApplication, which widgets and focus need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
