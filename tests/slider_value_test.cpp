// What an assistive tool sets as the step-period slider's value, through its
// accessible interface (Value.CurrentValue over AT-SPI): a number reaches the
// period brought inside 20..1000, anything else leaves it as it was.
#include "bench_window.h"

#include <QAccessible>

#include <limits>

// Each row gives one QVariant to the slider's accessible value interface, then checks that the
// slider, the timer and the caption agree on the resulting period. The period starts at 500, which
// is neither end of the range, so a value that was ignored can be told from one that was clamped.
class SliderValueTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void aValueSetsThePeriodWithinItsRange_data();
    void aValueSetsThePeriodWithinItsRange();

private:
    // Qt keeps ownership of the accessible interface, so the pointer is used at once and not
    // deleted.
    QAccessibleValueInterface* sliderValue()
    {
        return QAccessible::queryAccessibleInterface(&form().Slider1())->valueInterface();
    }
};

void SliderValueTest::aValueSetsThePeriodWithinItsRange_data()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<int>("period"); // from 500 at start

    QTest::newRow("inside") << QVariant(300) << 300;
    QTest::newRow("the lower end") << QVariant(20) << 20;
    QTest::newRow("the upper end") << QVariant(1000) << 1000;
    QTest::newRow("just below") << QVariant(19) << 20;
    QTest::newRow("just above") << QVariant(1001) << 1000;
    QTest::newRow("0") << QVariant(0) << 20;
    QTest::newRow("a double inside") << QVariant(300.0) << 300;
    // Rounded, not cut off: truncation would give 300.
    QTest::newRow("a fraction, to the nearest") << QVariant(300.6) << 301;
    QTest::newRow("a fraction below the lower end") << QVariant(19.6) << 20;
    QTest::newRow("2^31, which toInt wraps") << QVariant(2147483648.0) << 1000;
    QTest::newRow("-2^31 - 1, which toInt wraps") << QVariant(-2147483649.0) << 20;
    QTest::newRow("1e308") << QVariant(1e308) << 1000;
    QTest::newRow("-1e308") << QVariant(-1e308) << 20;
    QTest::newRow("+inf") << QVariant(infinity) << 1000;
    QTest::newRow("-inf") << QVariant(-infinity) << 20;
    QTest::newRow("a float") << QVariant(700.0F) << 700;
    // The variant's own type matters: these bits read as signed 64-bit are -1, which would end at
    // 20 instead of 1000.
    QTest::newRow("the largest unsigned 64 bits") << QVariant(std::numeric_limits<qulonglong>::max()) << 1000;
    QTest::newRow("the least signed 64 bits") << QVariant(std::numeric_limits<qlonglong>::min()) << 20;
    QTest::newRow("the largest unsigned 32 bits") << QVariant(std::numeric_limits<uint>::max()) << 1000;
    // Not a number: nothing changes.
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 500;
    QTest::newRow("a float NaN") << QVariant(std::numeric_limits<float>::quiet_NaN()) << 500;
    // QVariant would convert this text to 300, so the type of the value has to decide, not whether
    // a conversion succeeds.
    QTest::newRow("a text of digits") << QVariant(QStringLiteral("300")) << 500;
    QTest::newRow("a text") << QVariant(QStringLiteral("abc")) << 500;
    // Converted to a number, true would be 1 and be brought up to 20.
    QTest::newRow("a truth value") << QVariant(true) << 500;
    // An invalid QVariant converts to 0, which would also end at 20.
    QTest::newRow("nothing") << QVariant() << 500;
}

void SliderValueTest::aValueSetsThePeriodWithinItsRange()
{
    QFETCH(QVariant, given);
    QFETCH(int, period);
    QTest::mouseClick(form().Depart().at(0), Qt::LeftButton); // the slider shows
    // The rows that expect 500 prove nothing unless the period is 500 before the value is set.
    QCOMPARE(form().Timer1().interval(), 500);

    sliderValue()->setCurrentValue(given);
    QCOMPARE(form().Slider1().value(), period);
    QCOMPARE(form().Timer1().interval(), period);
    QCOMPARE(form().PasEnMs().text(), QStringLiteral(" Pas de %1 mS").arg(period));
    // Read back through the same interface, so the tool is told the period in force and not the
    // value it sent.
    QCOMPARE(sliderValue()->currentValue().toInt(), period);
}

QTEST_MAIN(SliderValueTest)
#include "slider_value_test.moc"
