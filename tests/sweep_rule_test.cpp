/*
 * Checks how one value sent to the gauge decides the sweep's next value and which bound, if any,
 * is reported as crossed. The table cases run the real chain, from coefficient through SendToJalvo
 * to sweepOutcome, against a view that draws nothing. The limit cases hand sweepOutcome a result
 * directly, so they can pair any result with a sweep at the ends of 32 bits.
 */
#include "arithmetic_error.h"
#include "gauge_update.h"
#include "sweep_rule.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace gauge {

// Names the outcome in a failure message.
void PrintTo(const SweepOutcome& o, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must keep the order of Crossed.
    static const char* const names[] = { "none", "lower", "upper" };
    *os << "{ next " << o.nextSweep << ", crossed " << names[int(o.crossed)] << ", bound " << o.bound << " }";
}

} // namespace gauge

namespace {

using gauge::Crossed;
using enum gauge::Step;

// A view that draws nowhere: only SendToJalvo's result matters here.
class NoView : public gauge::GaugeView {
public:
    // The outline's left and width, in twips, are those the window gives Barre(0).
    float outlineLeft() const override { return 120; }
    float outlineWidth() const override { return 18135; }
    float fillWidth() const override { return m_fill; }
    // Kept so that fillWidth() reads back what was last set, as a real view would.
    void setFillWidth(float twips) override { m_fill = twips; }
    void setFillLeft(float) override {}
    void setCaption(const std::string&, std::int64_t) override {}
    void bringCaptionToFront() override {}

private:
    float m_fill = 0;
};

// The value sent and the sweep are separate arguments because only the value is tested against the
// bounds, while the step is added to the sweep.
gauge::SweepOutcome outcomeOfSending(
    std::int16_t min, std::int16_t max, std::int32_t value, std::int32_t sweep, gauge::Step step)
{
    gauge::GaugeScale scale { min, max, {} };
    // Fills in the coefficient left empty above, so it has to come before SendToJalvo.
    gauge::ValueBarreCoefCalcul(scale, 18135);
    NoView view;
    return gauge::sweepOutcome(gauge::SendToJalvo(value, scale, view), scale, sweep, step);
}

struct SweepCase {
    const char* name;
    // Either may be the larger. With 300 and 100, the lower bound is max; with 0 and 50, it is
    // min.
    std::int16_t min, max;
    std::int32_t value, sweep;
    gauge::Step step;
    gauge::SweepOutcome expected;
};

// A value below the range still advances, so a sweep climbs into it: 99 gives 100. At 300 the
// value is drawn and the sweep becomes 301, which then crosses the upper bound and stays at 301.
// Without a crossing the bound is 0.
const SweepCase cases[] = {
    { "below the start-up range advances", 300, 100, 99, 99, One, { 100, Crossed::Lower, 100 } },
    { "lower bound is drawn and advances", 300, 100, 100, 100, One, { 101, Crossed::None, 0 } },
    { "upper bound is drawn and advances", 300, 100, 300, 300, One, { 301, Crossed::None, 0 } },
    { "above the range halts", 300, 100, 301, 301, One, { 301, Crossed::Upper, 300 } },
    { "the step, not the value, advances", 300, 100, 99, 7, One, { 8, Crossed::Lower, 100 } },
    { "manual step 0 leaves the sweep", 300, 100, 200, 151, Zero, { 151, Crossed::None, 0 } },
    { "manual step 0 below the range", 300, 100, -5, 151, Zero, { 151, Crossed::Lower, 100 } },
    { "start above a narrow range never advances",
        0,
        50,
        gauge::sweepStart,
        gauge::sweepStart,
        One,
        { gauge::sweepStart, Crossed::Upper, 50 } },
    { "start inside the range is drawn",
        0,
        100,
        gauge::sweepStart,
        gauge::sweepStart,
        One,
        { gauge::sweepStart + 1, Crossed::None, 0 } },
    { "negative lower bound is reported", -10, -50, -60, -60, One, { -59, Crossed::Lower, -50 } },
    { "negative upper bound is reported", -10, -50, 0, 0, One, { 0, Crossed::Upper, -10 } },
};

TEST(SweepOutcome, AfterOneValue)
{
    for (const auto& c : cases) {
        // Names the case in a failure; EXPECT_EQ then lets the remaining cases run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOfSending(c.min, c.max, c.value, c.sweep, c.step), c.expected);
    }
}

// Only a sweep at most the upper bound moves on, so one more never leaves
// 32 bits, whatever the result handed in; a step of zero never moves it.
TEST(SweepOutcome, NeverPassesThe32BitLimit)
{
    // The coefficient can stay empty, since no value is sent here.
    const gauge::GaugeScale scale { 300, 100, {} };
    constexpr auto top = std::numeric_limits<std::int32_t>::max();
    constexpr auto bottom = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(gauge::sweepOutcome(0, scale, top, One), (gauge::SweepOutcome { top, Crossed::None, 0 }));
    // The result says below the range while the sweep is far above it: the sweep's own value must
    // be what stops the addition.
    EXPECT_EQ(gauge::sweepOutcome(-1, scale, top, One), (gauge::SweepOutcome { top, Crossed::Lower, 100 }));
    EXPECT_EQ(gauge::sweepOutcome(+1, scale, top, One), (gauge::SweepOutcome { top, Crossed::Upper, 300 }));
    EXPECT_EQ(gauge::sweepOutcome(-1, scale, bottom, One), (gauge::SweepOutcome { bottom + 1, Crossed::Lower, 100 }));
    EXPECT_EQ(gauge::sweepOutcome(0, scale, 32767, Zero), (gauge::SweepOutcome { 32767, Crossed::None, 0 }));
    // Settled at compile time; the call inside noexcept is never made.
    static_assert(noexcept(gauge::sweepOutcome(0, scale, top, One)));
}

} // namespace
