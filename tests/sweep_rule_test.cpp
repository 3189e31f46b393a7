#include "arithmetic_error.h"
#include "gauge_update.h"
#include "sweep_rule.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using gauge::Crossed;

} // namespace

namespace gauge {

// Names the outcome in a failure message.
void PrintTo(const SweepOutcome& o, std::ostream* os)
{
    static const char* const names[] = { "none", "lower", "upper" };
    *os << "{ next " << o.nextSweep << ", crossed " << names[int(o.crossed)] << ", bound " << o.bound << " }";
}

} // namespace gauge

namespace {

using gauge::Crossed;

// A view that draws nowhere: only SendToJalvo's result matters here.
class NoView : public gauge::GaugeView {
public:
    float outlineLeft() const override { return 120; }
    float outlineWidth() const override { return 18135; }
    float fillWidth() const override { return m_fill; }
    void setFillWidth(float twips) override { m_fill = twips; }
    void setFillLeft(float) override {}
    void setCaption(const std::string&, std::int64_t) override {}
    void bringCaptionToFront() override {}

private:
    float m_fill = 0;
};

gauge::SweepOutcome outcomeOfSending(
    std::int16_t min, std::int16_t max, std::int32_t value, std::int32_t sweep, std::int16_t step)
{
    gauge::GaugeScale scale { min, max, {} };
    gauge::ValueBarreCoefCalcul(scale, 18135);
    NoView view;
    return gauge::sweepOutcome(gauge::SendToJalvo(value, scale, view), scale, sweep, step);
}

struct SweepCase {
    const char* name;
    std::int16_t min, max;
    std::int32_t value, sweep;
    std::int16_t step;
    gauge::SweepOutcome expected;
};

const SweepCase cases[] = {
    { "below the start-up range advances", 300, 100, 99, 99, 1, { 100, Crossed::Lower, 100 } },
    { "lower bound is drawn and advances", 300, 100, 100, 100, 1, { 101, Crossed::None, 0 } },
    { "upper bound is drawn and advances", 300, 100, 300, 300, 1, { 301, Crossed::None, 0 } },
    { "above the range halts", 300, 100, 301, 301, 1, { 301, Crossed::Upper, 300 } },
    { "the step, not the value, advances", 300, 100, 99, 7, 1, { 8, Crossed::Lower, 100 } },
    { "manual step 0 leaves the sweep", 300, 100, 200, 151, 0, { 151, Crossed::None, 0 } },
    { "manual step 0 below the range", 300, 100, -5, 151, 0, { 151, Crossed::Lower, 100 } },
    { "start above a narrow range never advances",
        0,
        50,
        gauge::sweepStart,
        gauge::sweepStart,
        1,
        { gauge::sweepStart, Crossed::Upper, 50 } },
    { "start inside the range is drawn",
        0,
        100,
        gauge::sweepStart,
        gauge::sweepStart,
        1,
        { gauge::sweepStart + 1, Crossed::None, 0 } },
    { "negative lower bound is reported", -10, -50, -60, -60, 1, { -59, Crossed::Lower, -50 } },
    { "negative upper bound is reported", -10, -50, 0, 0, 1, { 0, Crossed::Upper, -10 } },
};

TEST(SweepOutcome, AfterOneValue)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOfSending(c.min, c.max, c.value, c.sweep, c.step), c.expected);
    }
}

TEST(SweepOutcome, AdvancingPastThe32BitLimitThrows)
{
    const gauge::GaugeScale scale { 300, 100, {} };
    constexpr auto top = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW((void)gauge::sweepOutcome(0, scale, top, 1), gauge::OverflowError);
    EXPECT_THROW((void)gauge::sweepOutcome(-1, scale, top, 1), gauge::OverflowError);
    EXPECT_EQ(gauge::sweepOutcome(+1, scale, top, 1), (gauge::SweepOutcome { top, Crossed::Upper, 300 }));
}

} // namespace
