/*
 * Checks two conversions against tables: doubles rounded to 16- and 32-bit integers, and text read
 * as a number. The rounding rows share one test that loops over them, while each text row runs as
 * a test of its own. A rounding without a result in range must throw OverflowError, but text never
 * throws here: a magnitude too large reads as a signed infinity and one too small as zero.
 */
#include "arithmetic_error.h"
#include "number_reader.h"
#include "rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

struct RoundCase {
    double value;
    std::optional<std::int32_t> int16; // nullopt: overflow
    std::optional<std::int32_t> int32;
};

TEST(Rounding, TiesToEvenWithOverflowAtEachWidth)
{
    // Ties decide what fits: 32767.5 goes to the even 32768, one past 16 bits, while -32768.5 goes
    // to the even -32768 and still fits. 0.49999999999999994 is the largest double below one half;
    // adding 0.5 and truncating would wrongly give 1. The lowest 32-bit value is written as
    // -2147483647 - 1 because 2147483648 is no int literal.
    const RoundCase cases[] = {
        { 2.5, 2, 2 },
        { 3.5, 4, 4 },
        { -2.5, -2, -2 },
        { -3.5, -4, -4 },
        { 0.49999999999999994, 0, 0 },
        { 32767.4, 32767, 32767 },
        { 32767.5, std::nullopt, 32768 },
        { -32768.5, -32768, -32768 },
        { -32769.0, std::nullopt, -32769 },
        { 2147483647.5, std::nullopt, std::nullopt },
        { -2147483648.5, std::nullopt, -2147483647 - 1 },
        { -2147483649.0, std::nullopt, std::nullopt },
        { INFINITY, std::nullopt, std::nullopt },
        { -INFINITY, std::nullopt, std::nullopt },
        { NAN, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        // All rows share one test, so a failure needs the trace to tell which value it was.
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        if (c.int16)
            EXPECT_EQ(gauge::roundToInt16(c.value), *c.int16);
        else
            EXPECT_THROW(gauge::roundToInt16(c.value), gauge::OverflowError);
        if (c.int32)
            EXPECT_EQ(gauge::roundToInt32(c.value), *c.int32);
        else
            EXPECT_THROW(gauge::roundToInt32(c.value), gauge::OverflowError);
    }
}

struct ReadCase {
    const char* name;
    // A std::string, since some rows hold a NUL inside or are built by repetition.
    std::string text;
    double number;
};

class ReadNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheNumericPrefix)
{
    const double read = gauge::readNumber(GetParam().text);
    // EXPECT_DOUBLE_EQ accepts a few representable steps of difference, and infinity is one step
    // past the largest double. An expected infinity is therefore compared exactly, sign included.
    if (std::isinf(GetParam().number))
        EXPECT_EQ(read, GetParam().number);
    else
        EXPECT_DOUBLE_EQ(read, GetParam().number);
}

// Digits and exponent count together: a 1 with 400 zeros and e-800 is 1e-400, which reads as 0,
// though its digits alone would overflow. Octal 17 stops before the 8 and gives 1 * 8 + 7 = 15.
// Split literals keep a following digit out of the escape before it, and the explicit length 3
// keeps the text after a NUL. The names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table,
    ReadNumber,
    testing::Values(ReadCase { "empty", "", 0 },
        ReadCase { "leading_zeros", "007", 7 },
        ReadCase { "stops_at_second_minus", "12-3", 12 },
        ReadCase { "lone_minus", "-", 0 },
        ReadCase { "two_minus_signs", "--5", 0 },
        ReadCase { "negative", "-40", -40 },
        ReadCase { "blanks_anywhere", "  - 4 0", -40 },
        ReadCase { "tabs_and_line_feeds", "\t1\n2 3", 123 },
        ReadCase { "carriage_return_stops", "1\r2", 1 },
        ReadCase { "plus_sign", "+7", 7 },
        ReadCase { "decimal_point", "2.5", 2.5 },
        ReadCase { "comma_is_not_a_point", "1,5", 1 },
        ReadCase { "leading_point", ".5", 0.5 },
        ReadCase { "trailing_point", "5.", 5 },
        ReadCase { "lone_point", ".", 0 },
        ReadCase { "exponent_e", "1e3", 1000 },
        ReadCase { "exponent_d", "1D4", 10000 },
        ReadCase { "negative_exponent", "25d-1", 2.5 },
        ReadCase { "exponent_without_digits", "1e", 1 },
        ReadCase { "exponent_sign_without_digits", "1e+x", 1 },
        ReadCase { "exponent_blanks", "1 e 2", 100 },
        ReadCase { "huge_exponent", "1e400", INFINITY },
        ReadCase { "negative_huge_exponent", "-1e400", -INFINITY },
        ReadCase { "tiny_exponent", "1e-400", 0 },
        ReadCase { "letters", "abc", 0 },
        ReadCase { "trailing_letters", "42abc", 42 },
        ReadCase { "hexadecimal", "&HFF", 255 },
        ReadCase { "hexadecimal_lower_case", "&hff", 255 },
        ReadCase { "hexadecimal_sign_bit_16", "&H8000", 32768 },
        ReadCase { "hexadecimal_no_wrap", "&HFFFFFFFF", 4294967295.0 },
        ReadCase { "hexadecimal_stops_at_non_digit", "&H1G", 1 },
        ReadCase { "hexadecimal_without_digits", "&H", 0 },
        ReadCase { "octal", "&O177777", 65535 },
        ReadCase { "octal_stops_at_eight", "&O178", 15 },
        ReadCase { "hexadecimal_saturates", "&H" + std::string(40, 'F'), 18446744073709551615.0 },
        ReadCase { "ampersand_alone", "&", 0 },
        ReadCase { "control_characters",
            std::string("\x01\x02"
                        "5",
                3),
            0 },
        ReadCase { "nul_inside",
            std::string("4\0"
                        "2",
                3),
            4 },
        ReadCase { "invalid_utf8",
            "\xff\xfe"
            "12",
            0 },
        ReadCase { "five_thousand_digits", std::string(5000, '9'), INFINITY },
        ReadCase { "ten_thousand_zeros_then_one", std::string(10000, '0') + "1", 1 },
        ReadCase { "tiny_without_exponent", "0." + std::string(400, '0') + "1", 0 },
        ReadCase { "many_digits_tiny_exponent", "1" + std::string(400, '0') + "e-800", 0 },
        ReadCase { "many_zeros_huge_exponent", "0." + std::string(400, '0') + "1e800", INFINITY },
        ReadCase { "exponent_beyond_64_bits", "1e99999999999999999999999", INFINITY },
        ReadCase { "negative_exponent_beyond_64_bits", "-1e-99999999999999999999999", 0 },
        ReadCase { "rounds_up_to_overflow", "1.7976931348623159e308", INFINITY },
        ReadCase { "largest_double", "1.7976931348623157e308", 1.7976931348623157e308 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
