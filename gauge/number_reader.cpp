#include "number_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace gauge {

namespace {

bool isIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (!isIgnoredBlank(c))
            kept.push_back(c);
    return kept;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentMarker(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

int digitValue(char c, int base)
{
    const int value = isDigit(c) ? c - '0'
        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                 : base;
    return value < base ? value : -1;
}

double readPrefixedDigits(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        if (__builtin_mul_overflow(value, base, &value) || __builtin_add_overflow(value, digit, &value))
            return static_cast<double>(std::numeric_limits<std::uint64_t>::max());
    }
    return static_cast<double>(value);
}

// Copies the decimal number at the start of text into the form from_chars reads:
// "D" becomes "e", and an exponent marker with no digits after it is left out.
std::string decimalPrefix(std::string_view text)
{
    std::string number;
    std::size_t i = 0;
    auto takeDigits = [&] {
        while (i < text.size() && isDigit(text[i]))
            number.push_back(text[i++]);
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.push_back(text[i++]);
    takeDigits();
    if (i < text.size() && text[i] == '.') {
        number.push_back(text[i++]);
        takeDigits();
    }
    if (i < text.size() && isExponentMarker(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            number.push_back('e');
            number.append(text.substr(i + 1, j - i - 1));
            i = j;
            takeDigits();
        }
    }
    return number;
}

// The sign of the power of ten of a number's first significant digit, in the
// form decimalPrefix gives: whether an out-of-range number is huge or tiny.
bool isAtLeastOne(std::string_view number)
{
    const std::size_t marker = number.find('e');
    const std::string_view mantissa = number.substr(0, marker);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    const std::int64_t order = first < point ? static_cast<std::int64_t>(point - first) - 1
                                             : static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first);
    std::int64_t exponent = 0;
    if (marker != std::string_view::npos) {
        std::string_view digits = number.substr(marker + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || negative)
            digits.remove_prefix(1);
        // Beyond this no mantissa the reader can be given tips the balance.
        constexpr std::int64_t saturation = 1'000'000'000;
        for (const char c : digits)
            exponent = std::min<std::int64_t>(saturation, exponent * 10 + (c - '0'));
        if (negative)
            exponent = -exponent;
    }
    return order + exponent >= 0;
}

// from_chars reads "." whatever the user's locale, on every platform. It takes
// no "+" and leaves an out-of-range value unset: that becomes an infinity or
// zero, as strtod gives them.
double parseDecimal(std::string_view number)
{
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || negative))
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end == number.data())
        return 0.0;
    if (error == std::errc::result_out_of_range)
        value = isAtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace

double readNumber(std::string_view text)
{
    const std::string compact = withoutBlanks(text);
    const std::string_view rest(compact);
    if (rest.size() >= 2 && rest[0] == '&') {
        if (rest[1] == 'H' || rest[1] == 'h')
            return readPrefixedDigits(rest.substr(2), 16);
        if (rest[1] == 'O' || rest[1] == 'o')
            return readPrefixedDigits(rest.substr(2), 8);
    }
    return parseDecimal(decimalPrefix(rest));
}

} // namespace gauge
