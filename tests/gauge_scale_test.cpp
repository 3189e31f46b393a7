/*
 * Checks that ValueBarreCoefCalcul stores the width divided by the size of the range, or returns
 * false and leaves the scale as it was. A separate test pins how a scale orders its bounds,
 * whichever way round they are given.
 */
#include "currency_printer.h"
#include "gauge_scale.h"

#include <gtest/gtest.h>

namespace {

struct CoefficientCase {
    const char* name;
    std::int16_t min, max;
    float width;
    bool computed;
    std::int64_t count; // the coefficient afterwards, in ten-thousandths
};

constexpr std::int64_t previous = 123456; // left in place by every failure

class Coefficient : public testing::TestWithParam<CoefficientCase> {};

TEST_P(Coefficient, IsRecomputedOrLeftUntouched)
{
    const auto& c = GetParam();
    // Starting from a non-zero coefficient tells a failure from a result of zero: zero_width must
    // store 0, equal_bounds must keep 123456.
    gauge::GaugeScale scale { c.min, c.max, gauge::Currency::fromCount(previous) };
    EXPECT_EQ(gauge::ValueBarreCoefCalcul(scale, c.width), c.computed);
    EXPECT_EQ(scale.ValueBarreCoef, gauge::Currency::fromCount(c.count));
    EXPECT_EQ(scale.ValeurMin, c.min);
    EXPECT_EQ(scale.ValeurMax, c.max);
}

// For 0..7 the double quotient gives 25907143; a float quotient, about 2590.71436, would give
// 25907144. For 0..96 the exact count 1889062.5 goes to the even 1889062. Maximum minus minimum
// must fit 16 bits, so swapping 0 and -32768 turns a success into a failure.
INSTANTIATE_TEST_SUITE_P(Table,
    Coefficient,
    testing::Values(CoefficientCase { "start_up_inverted", 300, 100, 18135, true, 906750 },
        CoefficientCase { "start_up_normal", 100, 300, 18135, true, 906750 },
        CoefficientCase { "across_zero", -100, 100, 18135, true, 906750 },
        CoefficientCase { "double_quotient_not_single", 0, 7, 18135, true, 25907143 },
        CoefficientCase { "tie_to_even", 0, 96, 18135, true, 1889062 },
        CoefficientCase { "difference_minus_32768_fits", 0, -32768, 18135, true, 5534 },
        CoefficientCase { "difference_32768_overflows", -32768, 0, 18135, false, previous },
        CoefficientCase { "difference_32769_overflows", -32768, 1, 18135, false, previous },
        CoefficientCase { "equal_bounds", 50, 50, 18135, false, previous },
        CoefficientCase { "zero_over_zero", 50, 50, 0, false, previous },
        CoefficientCase { "zero_width", 0, 10, 0, true, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// Equal bounds count as not inverted.
TEST(GaugeScale, OrientationAndBounds)
{
    const gauge::GaugeScale inverted { 300, 100, {} };
    EXPECT_TRUE(inverted.inverted());
    EXPECT_EQ(inverted.lower(), 100);
    EXPECT_EQ(inverted.upper(), 300);
    const gauge::GaugeScale equal { 5, 5, {} };
    EXPECT_FALSE(equal.inverted());
    EXPECT_EQ(equal.lower(), 5);
    EXPECT_EQ(equal.upper(), 5);
}

} // namespace
