/*
 * Runs SendToJalvo against a view that records what is set on it, then compares the record and the
 * returned code. The scale needs its coefficient computed first, since the fill width is the
 * value's distance from the lower bound times that coefficient. A value outside the range returns
 * -1 or +1 and a range that cannot be divided throws, in both cases with the view unchanged.
 */
#include "arithmetic_error.h"
#include "currency_printer.h"
#include "gauge_update.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The design layout of the outline, with a fill and a label that remember
// what was set on them.
class RecordingView : public gauge::GaugeView {
public:
    float outlineLeft() const override { return 120; }
    float outlineWidth() const override { return width; }
    float fillWidth() const override { return fill; }
    void setFillWidth(float twips) override { fill = twips; }
    void setFillLeft(float twips) override { left = twips; }
    void setCaption(const std::string& text, std::int64_t figure) override
    {
        caption = text;
        percentage = figure;
    }
    void bringCaptionToFront() override { ++raised; }

    float width = 18135;
    // No drawing in these tests produces -1 or "untouched", so finding them afterwards shows that
    // the setter was not called.
    float fill = -1;
    float left = -1;
    std::string caption = "untouched";
    std::int64_t percentage = -1;
    int raised = 0;
};

gauge::GaugeScale scaleFor(std::int16_t min, std::int16_t max, float width = 18135)
{
    gauge::GaugeScale scale { min, max, {} };
    gauge::ValueBarreCoefCalcul(scale, width);
    return scale;
}

struct DrawCase {
    std::int32_t value;
    std::int16_t result;
    // Halves round up: 105 is 5 / 200 = 2.5%, shown as 3%.
    std::string caption;
    std::int64_t percentage; // the figure handed beside the caption
    float width;
    // An inverted fill ends at the outline's right edge, 120 + 18135 = 18255, so for 150 its left
    // is 18255 - 4533.75 = 13721.25.
    float invertedLeft;
};

// The start-up range, 100..300 (coefficient 90.675).
const DrawCase startUpRange[] = {
    { 99, -1, "untouched", -1, -1, -1 },
    { 100, 0, "0%", 0, 0, 18255 },
    { 101, 0, "1%", 1, 90.675f, 18164.324f },
    { 105, 0, "3%", 3, 453.375f, 17801.625f },
    { 150, 0, "25%", 25, 4533.75f, 13721.25f },
    { 300, 0, "100%", 100, 18135, 120 },
    { 301, +1, "untouched", -1, -1, -1 },
};

TEST(SendToJalvo, StartUpRangeInBothOrientations)
{
    for (const bool inverted : { true, false }) {
        for (const auto& c : startUpRange) {
            SCOPED_TRACE(testing::Message() << "value " << c.value << (inverted ? " inverted" : " normal"));
            RecordingView view;
            const auto scale = inverted ? scaleFor(300, 100) : scaleFor(100, 300);
            EXPECT_EQ(gauge::SendToJalvo(c.value, scale, view), c.result);
            EXPECT_EQ(view.caption, c.caption);
            EXPECT_EQ(view.percentage, c.percentage);
            EXPECT_EQ(view.fill, c.width);
            const float expectedLeft = c.result != 0 ? -1 : inverted ? c.invertedLeft : 120;
            EXPECT_EQ(view.left, expectedLeft);
            EXPECT_EQ(view.raised, c.result == 0 ? 1 : 0);
        }
    }
}

TEST(SendToJalvo, PercentageRoundsTheCurrencyNotTheQuotient)
{
    RecordingView view;
    // 15000 / 30001 = 0.49998..., held as 0.5000 and shown as 1.
    EXPECT_EQ(gauge::SendToJalvo(150, scaleFor(0, 30001), view), 0);
    EXPECT_EQ(view.caption, "1%");
    EXPECT_EQ(view.percentage, 1);
}

TEST(SendToJalvo, SevenUnitRange)
{
    RecordingView view;
    const auto scale = scaleFor(0, 7);
    EXPECT_EQ(gauge::SendToJalvo(3, scale, view), 0);
    EXPECT_EQ(view.caption, "43%");
    EXPECT_EQ(view.fill, 7772.1431f);
    EXPECT_EQ(gauge::SendToJalvo(7, scale, view), 0);
    EXPECT_EQ(view.caption, "100%");
    // 7 * 2590.7143 is 18135.0001, which as a float is the same number as 18135.
    EXPECT_EQ(view.fill, 18135.0001f);
}

TEST(SendToJalvo, InvertedRightEdgeStaysOnTheOutline)
{
    const auto scale = scaleFor(1000, -1000);
    for (std::int32_t value = -1000; value <= 1000; value += 7) {
        RecordingView view;
        ASSERT_EQ(gauge::SendToJalvo(value, scale, view), 0);
        // Floats just below 18255 are about 0.002 apart, so a rounded left edge can be off by
        // almost 0.001. Adding in double brings in no further rounding.
        EXPECT_NEAR(double(view.left) + view.fill, 18255.0, 0.001) << "value " << value;
    }
}

TEST(SendToJalvo, LimitsThrowBeforeDrawing)
{
    // The equal-bounds scale is written out because ValueBarreCoefCalcul refuses 50..50. The other
    // two get a coefficient, since -32768 - 0 fits 16 bits, but upper minus lower is 32768, which
    // does not. The lower bound throws too, although its distance from itself is 0.
    struct {
        const char* name;
        gauge::GaugeScale scale;
        std::int32_t value;
        bool overflow; // else a division by zero
    } const cases[] = {
        { "value equal to two equal bounds", { 50, 50, gauge::Currency::fromInteger(9) }, 50, false },
        { "range of 32768 units, lower bound", scaleFor(0, -32768), -32768, true },
        { "range of 32768 units, upper bound", scaleFor(0, -32768), 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view;
        if (c.overflow)
            EXPECT_THROW(gauge::SendToJalvo(c.value, c.scale, view), gauge::OverflowError);
        else
            EXPECT_THROW(gauge::SendToJalvo(c.value, c.scale, view), gauge::DivisionByZeroError);
        EXPECT_EQ(view.caption, "untouched");
        EXPECT_EQ(view.fill, -1);
        EXPECT_EQ(view.left, -1);
        EXPECT_EQ(view.raised, 0);
    }
}

TEST(SendToJalvo, ZeroWidthOutlineDrawsAnEmptyFill)
{
    RecordingView view;
    view.width = 0;
    // The coefficient is 0, so the fill is empty, while the percentage comes from the range alone:
    // 5 / 10. The scale is inverted, yet with no width both edges meet at 120.
    const auto scale = scaleFor(10, 0, 0);
    EXPECT_EQ(gauge::SendToJalvo(5, scale, view), 0);
    EXPECT_EQ(view.caption, "50%");
    EXPECT_EQ(view.fill, 0);
    EXPECT_EQ(view.left, 120);
}

} // namespace
