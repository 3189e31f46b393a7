#include "bench_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

class InputsTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void init()
    {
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
    void preEditTextNeverShows();
    void severalCharactersInOneKeyGoThroughTheFilter();
    void pasteIsTakenWholeOrRefusedWhole();
    void pastesLeaveNoUndoHistoryBehind();
    void refusedGoStaysVisibleUntilCorrected();
    void goStoresBothBoundsAndTheCoefficient_data();
    void goStoresBothBoundsAndTheCoefficient();
    void boundThatDoesNotFitStoresNothing_data();
    void boundThatDoesNotFitStoresNothing();
    void colourOptionsRecolourTheCurrentFill();

private:
    TextBox* box(int index) const
    {
        TextBox* const boxes[]
            = { &bench->form().Valeur(), bench->form().MinMax().at(0), bench->form().MinMax().at(1) };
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

void InputsTest::inputMethodCommitsGoThroughTheFilter_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replaceFrom");
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("result");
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
    QInputMethodEvent composed;
    composed.setCommitString(commit, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(target, &composed);
    QCOMPARE(target->text(), result);
}

// What an input method is composing is not typed yet: nothing of it shows, and
// the box looks the same while the composition goes on.
void InputsTest::preEditTextNeverShows()
{
    QApplication::setCursorFlashTime(0); // a steady cursor, so two looks compare
    TextBox* target = box(1);
    target->setText("12");
    target->setFocus();
    const QImage before = target->grab().toImage();
    QInputMethodEvent composing(QStringLiteral("^"), {});
    QCoreApplication::sendEvent(target, &composing);
    QCOMPARE(target->grab().toImage(), before);
    QCOMPARE(target->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("12"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ê"));
    QCoreApplication::sendEvent(target, &composed);
    QCOMPARE(target->text(), QStringLiteral("12"));
    QCOMPARE(target->grab().toImage(), before);
}

void InputsTest::severalCharactersInOneKeyGoThroughTheFilter()
{
    for (int b = 0; b < 3; ++b) {
        TextBox* target = box(b);
        target->clear();
        target->setFocus();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("1a2é3"), {});
        QCOMPARE(target->text(), QStringLiteral("123"));
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("4\b-"), {});
        QCOMPARE(target->text(), QStringLiteral("123-"));
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("x\ty"), {});
        QCOMPARE(target->text(), QStringLiteral("123-"));
    }
}

void InputsTest::pasteIsTakenWholeOrRefusedWhole()
{
    TextBox& value = form().Valeur();
    value.setFocus();
    value.selectAll();
    QGuiApplication::clipboard()->setText(QString(40000, '0') + "7");
    value.paste();
    QCOMPARE(value.text().size(), 40001);
    QVERIFY(!value.isRefused());
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QCOMPARE(value.text(), QStringLiteral("7"));

    // Longer than a box takes: the box keeps its text, marked red until edited.
    QGuiApplication::clipboard()->setText(QString(TextBox::maxTextLength, '1'));
    value.end(false);
    value.paste();
    QCOMPARE(value.text(), QStringLiteral("7"));
    QVERIFY(value.isRefused());
    QCOMPARE(value.palette().color(QPalette::Text), QColor(Qt::red));
    QTest::keyClick(&value, Qt::Key_5);
    QCOMPARE(value.text(), QStringLiteral("75"));
    QVERIFY(!value.isRefused());
    QVERIFY(value.palette().color(QPalette::Text) != QColor(Qt::red));
}

// Each character a paste brings is a step of the line edit's undo history; a
// large paste starts the history afresh instead of piling up.
void InputsTest::pastesLeaveNoUndoHistoryBehind()
{
    for (int b = 0; b < 3; ++b) {
        TextBox* target = box(b);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_1);
        QVERIFY(target->isUndoAvailable());
        QGuiApplication::clipboard()->setText(QString(32767, '9'));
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
        QTest::keyClick(target, Qt::Key_3);
        QVERIFY(target->isUndoAvailable());
    }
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
    QVERIFY(!max->isRefused());

    min->setText("0");
    max->setText("50");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QCOMPARE(int(form().scale().ValeurMax), 50);
    QVERIFY(!form().VisuErreur().isVisible());
    QVERIFY(!min->isRefused());

    // During a sweep: the tick hides the message, the mark stays until edited.
    QTest::mouseClick(form().Depart().at(0), Qt::LeftButton);
    max->setText("99999");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QVERIFY(max->isRefused());
    form().Timer1().timeout({}); // 90 is above 50
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 50"));
    QVERIFY(max->isRefused());
    max->setFocus();
    max->end(false);
    QTest::keyClick(max, Qt::Key_Backspace);
    QVERIFY(!max->isRefused());
    max->setText("200");
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 50")); // the last value's message stays
    QVERIFY(form().VisuErreur().isVisible());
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
    QTest::mouseClick(form().Depart().at(1), Qt::LeftButton);
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QFETCH(QString, min);
    QFETCH(QString, max);
    form().MinMax().at(0)->setText(min);
    form().MinMax().at(1)->setText(max);
    QTest::mouseClick(&form().MinMaxGO(), Qt::LeftButton);
    QFETCH(QString, message);
    QCOMPARE(int(form().scale().ValeurMin), 300);
    QCOMPARE(int(form().scale().ValeurMax), 100);
    QCOMPARE(form().scale().ValueBarreCoef.count(), qint64(906750));
    QVERIFY(form().VisuErreur().isVisible());
    QCOMPARE(form().VisuErreur().text(), message);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
    QCOMPARE(form().Barre(1).twipsWidth(), 4533.75f);
    QCOMPARE(form().MinMax().at(0)->text(), min);
}

void InputsTest::colourOptionsRecolourTheCurrentFill()
{
    form().Valeur().setText("150");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    const QColor colours[] = { QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255) };
    const QPoint insideFill(13721 / 15 + 20, 240 / 15 + 5);
    for (const int i : { 2, 1, 0, 2 }) {
        OptionButton* option = form().Couleur().at(i);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QCOMPARE(form().Barre(1).BackColor(), colours[i]);
        QCOMPARE(form().Barre(1).twipsWidth(), 4533.75f);
        QCOMPARE(form().Barre(1).twipsLeft(), 13721.25f);
        QCOMPARE(form().grab().toImage().pixelColor(insideFill), colours[i]);
    }
    // Arrow keys move the selection, and the colour follows.
    form().Couleur().at(2)->setFocus();
    QTest::keyClick(form().Couleur().at(2), Qt::Key_Up);
    QVERIFY(form().Couleur().at(1)->isChecked());
    QCOMPARE(form().Barre(1).BackColor(), colours[1]);
    // Later values keep the chosen colour.
    form().Valeur().setText("300");
    QTest::mouseClick(&form().GoJallvo(), Qt::LeftButton);
    QCOMPARE(form().Barre(1).BackColor(), colours[1]);
}

QTEST_MAIN(InputsTest)
#include "inputs_test.moc"
