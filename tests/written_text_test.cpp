// A text the program writes into a box too narrow for it shows its start, as a
// Windows edit control shows it; a text the operator types keeps the caret,
// and the view, where the operator is.
#include "bench_window.h"

#include <functional>

namespace {

QRect caretRect(const TextBox& box) { return box.inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

bool fits(const TextBox& box, const QString& text)
{
    return box.fontMetrics().horizontalAdvance(text) < box.contentsRect().width();
}

// The line edit works out how far its text is scrolled when it paints.
int caretLeftAfterPainting(TextBox& box)
{
    box.grab();
    return caretRect(box).left();
}

// Where the box's caret stands before the first character of a text that fits,
// which is never scrolled.
int unscrolledStart(TextBox& box)
{
    box.setText(QStringLiteral("0"));
    box.setCursorPosition(0);
    return caretLeftAfterPainting(box);
}

} // namespace

class WrittenTextTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void writtenValueShowsItsStart_data();
    void writtenValueShowsItsStart();
    void boundsShowTheirStartAtStartUp();
    void typedTextKeepsTheCaretAtTheOperator();
};

void WrittenTextTest::writtenValueShowsItsStart_data()
{
    QTest::addColumn<std::function<void(Form1&)>>("write");
    QTest::addColumn<QString>("shown");

    // Each starts from a box scrolled to the end of a long text.
    QTest::newRow("the lowest value sent") << std::function<void(Form1&)>([](Form1& f) {
        QTest::mouseClick(f.Depart().at(1), Qt::LeftButton);
        f.Valeur().setText(QStringLiteral("-2147483648"));
        caretLeftAfterPainting(f.Valeur());
        QTest::mouseClick(&f.GoJallvo(), Qt::LeftButton);
    }) << QStringLiteral("-2147483648");
    QTest::newRow("the sweep's value Manuel shows") << std::function<void(Form1&)>([](Form1& f) {
        f.setValeurBalayage(-2147483647);
        QTest::mouseClick(f.Depart().at(1), Qt::LeftButton);
    }) << QStringLiteral("-2147483647");
}

void WrittenTextTest::writtenValueShowsItsStart()
{
    QFETCH(std::function<void(Form1&)>, write);
    QFETCH(QString, shown);
    TextBox& valeur = form().Valeur();
    // Windows' narrow face fits the longest value in the box; twice as large,
    // no face does, and the box must show where the text starts.
    QFont larger = valeur.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    valeur.setFont(larger);
    valeur.setText(QString(40, '9'));
    caretLeftAfterPainting(valeur);
    write(form());
    QCOMPARE(valeur.text(), shown);
    QVERIFY2(!fits(valeur, shown), "the box holds the whole value: this test shows nothing");
    QCOMPARE(valeur.cursorPosition(), 0);
    const int caretLeft = caretLeftAfterPainting(valeur);
    QCOMPARE(caretLeft, unscrolledStart(valeur));
}

void WrittenTextTest::boundsShowTheirStartAtStartUp()
{
    QCOMPARE(form().MinMax().at(0)->cursorPosition(), 0);
    QCOMPARE(form().MinMax().at(1)->cursorPosition(), 0);
}

void WrittenTextTest::typedTextKeepsTheCaretAtTheOperator()
{
    QTest::mouseClick(form().Depart().at(1), Qt::LeftButton);
    TextBox& valeur = form().Valeur();
    valeur.setFocus(Qt::TabFocusReason); // selects the "0" Manuel wrote
    QTest::keyClicks(&valeur, "-2147483648");
    QCOMPARE(valeur.text(), QStringLiteral("-2147483648"));
    QCOMPARE(valeur.cursorPosition(), 11);
    caretLeftAfterPainting(valeur);
    QVERIFY(valeur.contentsRect().contains(caretRect(valeur).center())); // the end in view
}

QTEST_MAIN(WrittenTextTest)
#include "written_text_test.moc"
