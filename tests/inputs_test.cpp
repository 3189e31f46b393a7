#include "bench_window.h"

#include <QClipboard>
#include <QGuiApplication>

class InputsTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void init()
    {
        BenchTestCase::init();
        QTest::mouseClick(form().Depart()(1), Qt::LeftButton); // manual: the value box takes keys
    }

    void keyFilterKeepsDigitsMinusAndBackspace_data();
    void keyFilterKeepsDigitsMinusAndBackspace();
    void clipboardShortcutsAreDropped();
    void editingKeysStillWork();
    void textFromOutsideTheKeyboardIsNotFiltered();
    void goStoresBothBoundsAndTheCoefficient_data();
    void goStoresBothBoundsAndTheCoefficient();
    void boundThatDoesNotFitStoresNothing_data();
    void boundThatDoesNotFitStoresNothing();
    void colourOptionsRecolourTheCurrentFill();

private:
    TextBox* box(int index) const
    {
        TextBox* const boxes[] = { &bench->form.Valeur(), bench->form.MinMax()(0), bench->form.MinMax()(1) };
        return boxes[index];
    }
    // A key as X11 delivers it: Ctrl+V types the character 22, and so on.
    static void typeCode(QWidget* target, Qt::Key key, char16_t code, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(code)), modifiers);
    }
};

void InputsTest::keyFilterKeepsDigitsMinusAndBackspace_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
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
    TextBox* target = this->box(box);
    target->clear();
    target->setFocus();
    for (const QChar c : typed) {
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
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), QStringLiteral("12534"));
    QTest::keyClick(target, Qt::Key_Home);
    typeCode(target, Qt::Key_Delete, 0x7f); // Delete carries the text "\x7f"
    QCOMPARE(target->text(), QStringLiteral("2534"));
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
    target->insert("9x9"); // what a menu paste does
    QCOMPARE(target->text(), QStringLiteral("9x9"));
}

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
    form().MinMax()(0)->setText(min);
    form().MinMax()(1)->setText(max);
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QFETCH(int, storedMin);
    QFETCH(int, storedMax);
    QFETCH(qint64, coefficient);
    QFETCH(bool, inverted);
    QCOMPARE(int(form().scale.ValeurMin), storedMin);
    QCOMPARE(int(form().scale.ValeurMax), storedMax);
    QCOMPARE(form().scale.ValueBarreCoef.count(), coefficient);
    QCOMPARE(form().scale.inverted(), inverted);
    QCOMPARE(form().MinMax()(0)->text(), min);
    QCOMPARE(form().MinMax()(1)->text(), max);
    QVERIFY(!form().VisuErreur().isVisible());
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("0%"));
}

void InputsTest::boundThatDoesNotFitStoresNothing_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");
    QTest::newRow("MIN too big") << "40000"
                                 << "50"
                                 << "MIN hors de -32768..32767";
    QTest::newRow("MAX too small") << "0"
                                   << "-32769"
                                   << "MAX hors de -32768..32767";
    QTest::newRow("MAX just past, MIN stored first in the original") << "10"
                                                                     << "32768"
                                                                     << "MAX hors de -32768..32767";
    QTest::newRow("both: MIN named") << "1e400"
                                     << "99999"
                                     << "MIN hors de -32768..32767";
    QTest::newRow("four hex digits are not negative") << "0"
                                                      << "&HFFFF"
                                                      << "MAX hors de -32768..32767";
    QTest::newRow("octal past 16 bits") << "&O177777"
                                        << "0"
                                        << "MIN hors de -32768..32767";
    QTest::newRow("5000 digits") << QString(5000, '9') << "0"
                                 << "MIN hors de -32768..32767";
}

void InputsTest::boundThatDoesNotFitStoresNothing()
{
    QTest::mouseClick(form().Depart()(1), Qt::LeftButton);
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QFETCH(QString, min);
    QFETCH(QString, max);
    form().MinMax()(0)->setText(min);
    form().MinMax()(1)->setText(max);
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QFETCH(QString, message);
    QCOMPARE(int(form().scale.ValeurMin), 300);
    QCOMPARE(int(form().scale.ValeurMax), 100);
    QCOMPARE(form().scale.ValueBarreCoef.count(), qint64(906750));
    QVERIFY(form().VisuErreur().isVisible());
    QCOMPARE(form().VisuErreur().text(), message);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
    QCOMPARE(form().Barre(1).Width(), 4533.75f);
    QCOMPARE(form().MinMax()(0)->text(), min);
}

void InputsTest::colourOptionsRecolourTheCurrentFill()
{
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    const QColor colours[] = { QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255) };
    const QPoint insideFill(13721 / 15 + 20, 240 / 15 + 5);
    for (const int i : { 2, 1, 0, 2 }) {
        OptionButton* option = form().Couleur()(i);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QCOMPARE(form().Barre(1).BackColor(), colours[i]);
        QCOMPARE(form().Barre(1).Width(), 4533.75f);
        QCOMPARE(form().Barre(1).Left(), 13721.25f);
        QCOMPARE(form().grab().toImage().pixelColor(insideFill), colours[i]);
    }
    // Arrow keys move the selection, and the colour follows.
    form().Couleur()(2)->setFocus();
    QTest::keyClick(form().Couleur()(2), Qt::Key_Up);
    QVERIFY(form().Couleur()(1)->isChecked());
    QCOMPARE(form().Barre(1).BackColor(), colours[1]);
    // Later values keep the chosen colour.
    form().Valeur().setText("300");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QCOMPARE(form().Barre(1).BackColor(), colours[1]);
}

QTEST_MAIN(InputsTest)
#include "inputs_test.moc"
