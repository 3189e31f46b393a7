// The whole bench driven from the keyboard alone, as with a screen reader,
// and what assistive technology reads back.
#include "bench_window.h"

#include <QAccessible>
#include <QApplication>

class KeyboardTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void manualSendWithoutTheMouse();
    void sweepAndColourWithoutTheMouse();
    void newBoundsWithoutTheMouse();

private:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

void KeyboardTest::manualSendWithoutTheMouse()
{
    QCOMPARE(QApplication::focusWidget(), form().Depart()(0));
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // Manuel
    QVERIFY(form().Valeur().isEnabled());
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &form().Valeur());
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
    press(Qt::Key_Home);
    QCOMPARE(form().Timer1().interval(), 20);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form().Couleur()(0));
    press(Qt::Key_Down);
    QCOMPARE(form().Barre(1).BackColor(), QColor(255, 0, 0));
    press(Qt::Key_Down);
    QCOMPARE(form().Barre(1).BackColor(), QColor(0, 0, 255));
}

void KeyboardTest::newBoundsWithoutTheMouse()
{
    form().MinMax()(0)->setFocus();
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "-5"); // "3-5" reads as 3
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "1000"); // Tab selected the old text
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &form().MinMaxGO());
    press(Qt::Key_Space);
    QCOMPARE(int(form().scale.ValeurMin), 3);
    QCOMPARE(int(form().scale.ValeurMax), 1000);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
