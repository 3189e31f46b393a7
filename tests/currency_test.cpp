/*
 * Checks Currency, whose count holds ten-thousandths, through its conversions, its product and its
 * whole-number text. Expected values are mostly given as raw counts, so that no decimal rounding
 * in the test can hide an error. Ties go to the even count in fromDouble and in products, but away
 * from zero in formatWhole. Where a table row has no count, the operation must throw
 * OverflowError.
 */
#include "arithmetic_error.h"
#include "currency_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

struct FromDoubleCase {
    const char* name;
    double value;
    std::optional<std::int64_t> count; // nullopt: overflow
};

class CurrencyFromDouble : public testing::TestWithParam<FromDoubleCase> {};

TEST_P(CurrencyFromDouble, RoundsTiesToEvenOrOverflows)
{
    const auto& c = GetParam();
    if (c.count)
        EXPECT_EQ(gauge::Currency::fromDouble(c.value), gauge::Currency::fromCount(*c.count));
    else
        EXPECT_THROW(gauge::Currency::fromDouble(c.value), gauge::OverflowError);
}

// 188.90625 is exact in binary and scales to 1889062.5, a true tie that goes to the even 1889062;
// 0.09375 scales to 937.5 and goes up to 938. The 64-bit limit is about 922337203685477.58, so
// 922337203685477 still fits and the next whole number does not.
INSTANTIATE_TEST_SUITE_P(Table,
    CurrencyFromDouble,
    testing::Values(FromDoubleCase { "coefficient", 90.675, 906750 },
        FromDoubleCase { "below_tie_in_binary", 2.00005, 20000 },
        FromDoubleCase { "above_tie_in_binary", 2.00015, 20002 },
        FromDoubleCase { "exact_tie_to_even_down", 188.90625, 1889062 },
        FromDoubleCase { "negative_exact_tie", -188.90625, -1889062 },
        FromDoubleCase { "exact_tie_to_even_up", 0.09375, 938 },
        FromDoubleCase { "just_above_tie", 188.906250001, 1889063 },
        FromDoubleCase { "quotient_not_single", 18135.0 / 7.0, 25907143 },
        FromDoubleCase { "negative_zero", -0.0, 0 },
        FromDoubleCase { "largest_that_fits", 922337203685477.0, 9223372036854770000 },
        FromDoubleCase { "first_past_64_bits", 922337203685478.0, std::nullopt },
        FromDoubleCase { "infinity", INFINITY, std::nullopt },
        FromDoubleCase { "negative_infinity", -INFINITY, std::nullopt },
        FromDoubleCase { "nan", NAN, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

struct ProductCase {
    const char* name;
    // Raw counts, not amounts: 10000 stands for one.
    std::int64_t a, b;
    std::optional<std::int64_t> count;
};

class CurrencyProduct : public testing::TestWithParam<ProductCase> {};

// The product of two counts carries the scale twice, so the expected count is a * b / 10000,
// rounded once at the end: 3 * 5000 / 10000 is 1.5 and becomes 2.
TEST_P(CurrencyProduct, IsExactThenRoundedToEven)
{
    const auto& c = GetParam();
    const auto a = gauge::Currency::fromCount(c.a);
    const auto b = gauge::Currency::fromCount(c.b);
    if (c.count)
        EXPECT_EQ(a * b, gauge::Currency::fromCount(*c.count));
    else
        EXPECT_THROW(a * b, gauge::OverflowError);
}

// In max_times_one the raw product exceeds 64 bits although the result fits, so overflow must be
// judged after the division. The range is lopsided: int64Max / 2 + 1 is 2^62, and doubling it
// gives 2^63, which fits only when negative. That is also why the minimum times minus one
// overflows.
INSTANTIATE_TEST_SUITE_P(Table,
    CurrencyProduct,
    testing::Values(ProductCase { "three_sevenths_fill", 30000, 25907143, 77721429 },
        ProductCase { "full_span", 2000000, 906750, 181350000 },
        ProductCase { "bounds_0_7_full", 70000, 25907143, 181350001 },
        ProductCase { "half_ten_thousandth_to_even_down", 1, 5000, 0 },
        ProductCase { "one_and_a_half_to_even_up", 3, 5000, 2 },
        ProductCase { "negative_tie", -3, 5000, -2 },
        ProductCase { "max_times_one", int64Max, 10000, int64Max },
        ProductCase { "min_times_one", int64Min, 10000, int64Min },
        ProductCase { "max_times_two", int64Max, 20000, std::nullopt },
        ProductCase { "min_times_minus_one", int64Min, -10000, std::nullopt },
        // 3037000499 squared carries from the low halves' products into the high ones.
        ProductCase { "carry_between_halves", 3037000499, 3037000499, 922337203092625 },
        ProductCase { "quotient_past_64_bits", 0xFFFFFFFF, 0xFFFFFFFFFFFF, std::nullopt },
        ProductCase { "reaches_min_exactly", -(int64Max / 2 + 1), 20000, int64Min },
        ProductCase { "one_past_max", int64Max / 2 + 1, 20000, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

// Both 32-bit limits times 10000 stay well inside 64 bits, so the counts are exact.
TEST(CurrencyFromInteger, IsExactAtTheLimits)
{
    EXPECT_EQ(gauge::Currency::fromInteger(-2147483647 - 1).count(), -21474836480000);
    EXPECT_EQ(gauge::Currency::fromInteger(2147483647).count(), 21474836470000);
}

struct SingleCase {
    const char* name;
    std::int64_t count;
    float single;
};

class CurrencyToSingle : public testing::TestWithParam<SingleCase> {};

// Compared exactly, because EXPECT_FLOAT_EQ would accept a neighbouring float and miss a result
// rounded the wrong way.
TEST_P(CurrencyToSingle, IsTheNearestFloat)
{
    EXPECT_EQ(gauge::Currency::fromCount(GetParam().count).toSingle(), GetParam().single);
}

// In double_rounding_trap_up the amount is 1099511693312.0001, just above the midpoint between the
// floats 1099511627776 and 1099511758848. Doubles are about 0.00024 apart there, so the last digit
// would be lost and the tie would go down to the even mantissa instead of up.
INSTANTIATE_TEST_SUITE_P(Table,
    CurrencyToSingle,
    testing::Values(SingleCase { "fill_of_three_sevenths", 77721429, 7772.1431f },
        SingleCase { "coefficient", 906750, 90.675f },
        SingleCase { "full_outline_plus_rounding", 181350001, 18135.0001f },
        SingleCase { "zero", 0, 0.0f },
        // 16777217 lies halfway between two floats: the even mantissa wins.
        SingleCase { "tie_between_floats", 167772170000, 16777216.0f },
        SingleCase { "tie_between_floats_up", 167772190000, 16777220.0f },
        SingleCase { "negative", -77721429, -7772.1431f },
        // Just off a midpoint between floats: a double quotient would round
        // onto the midpoint, and then the wrong way.
        SingleCase { "double_rounding_trap_up", 10995116933120001, 1099511758848.0f },
        SingleCase { "double_rounding_trap_down", 10995118243839999, 1099511758848.0f },
        SingleCase { "double_rounding_trap_negative", -10995119554560001, -1099512020992.0f },
        SingleCase { "smallest_count", 1, 0.0001f },
        SingleCase { "largest_count", int64Max, 922337180385280.0f },
        SingleCase { "most_negative_count", int64Min, -922337180385280.0f }),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    std::int64_t count;
    const char* text;
};

class CurrencyFormat : public testing::TestWithParam<FormatCase> {};

// 2.5 separates this rule from ties to even: it must print 3, not 2.
TEST_P(CurrencyFormat, RoundsTiesAwayFromZero)
{
    EXPECT_EQ(gauge::Currency::fromCount(GetParam().count).formatWhole(), GetParam().text);
}

// A negative amount that rounds to zero prints without a sign: -4999 gives 0, while -5000 gives
// -1. The most negative count has no positive counterpart in 64 bits, so its digits cannot come
// from plainly negating it.
INSTANTIATE_TEST_SUITE_P(Table,
    CurrencyFormat,
    testing::Values(FormatCase { "zero", 0, "0" },
        FormatCase { "half", 5000, "1" },
        FormatCase { "one_and_a_half", 15000, "2" },
        FormatCase { "two_and_a_half", 25000, "3" },
        FormatCase { "minus_half", -5000, "-1" },
        FormatCase { "just_below_half", 4999, "0" },
        FormatCase { "just_above_minus_half", -4999, "0" },
        FormatCase { "three_sevenths", 428571, "43" },
        FormatCase { "hundred", 1000000, "100" },
        FormatCase { "most_negative", int64Min, "-922337203685478" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
