// Fuzzes the text reader against a reference written another way: blanks
// stripped first, the decimal prefix found by a table-driven scanner and
// converted by std::from_chars, the prefixed forms by strtoull.
#include "number_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

enum State { Start, Sign, Whole, Point, Fraction, Exp, ExpSign, ExpDigits, Stop };

int classOf(char c)
{
    if (c >= '0' && c <= '9')
        return 0;
    if (c == '+' || c == '-')
        return 1;
    if (c == '.')
        return 2;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D')
        return 3;
    return 4;
}

// next[state][class]: digit, sign, point, exponent marker, other.
constexpr State next[8][5] = {
    /* Start */ { Whole, Sign, Point, Stop, Stop },
    /* Sign */ { Whole, Stop, Point, Stop, Stop },
    /* Whole */ { Whole, Stop, Point, Exp, Stop },
    /* Point */ { Fraction, Stop, Stop, Exp, Stop },
    /* Fraction */ { Fraction, Stop, Stop, Exp, Stop },
    /* Exp */ { ExpDigits, ExpSign, Stop, Stop, Stop },
    /* ExpSign */ { ExpDigits, Stop, Stop, Stop, Stop },
    /* ExpDigits */ { ExpDigits, Stop, Stop, Stop, Stop },
};

double referenceDecimal(const std::string& text)
{
    std::string mantissa, exponent;
    bool negative = false;
    State state = Start;
    for (const char c : text) {
        const State to = next[state][classOf(c)];
        if (to == Stop)
            break;
        if (to == Sign)
            negative = c == '-';
        else if (to == Whole || to == Fraction || to == Point)
            mantissa.push_back(c);
        else if (to == ExpSign || to == ExpDigits)
            exponent.push_back(c);
        state = to;
    }
    if (mantissa.empty() || mantissa == ".")
        return 0;
    if (state == Exp || state == ExpSign)
        exponent.clear(); // a marker with no digits is not part of the number
    const std::string number = mantissa + (exponent.empty() ? "" : "e" + exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN(); // overflow or underflow: checked apart
    if (end != number.data() + number.size())
        abort();
    return negative ? -value : value;
}

double referencePrefixed(const std::string& digits, int base)
{
    const std::string valid
        = digits.substr(0, digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "01234567"));
    if (valid.empty())
        return 0;
    errno = 0;
    const unsigned long long value = std::strtoull(valid.c_str(), nullptr, base);
    return static_cast<double>(errno == ERANGE ? std::numeric_limits<std::uint64_t>::max() : value);
}

double reference(const std::string& raw)
{
    std::string text;
    for (const char c : raw)
        if (c != ' ' && c != '\t' && c != '\n')
            text.push_back(c);
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h'))
        return referencePrefixed(text.substr(2), 16);
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'O' || text[1] == 'o'))
        return referencePrefixed(text.substr(2), 8);
    return referenceDecimal(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double read = gauge::readNumber(text);
    const double expected = reference(text);
    if (std::isnan(expected)) {
        // Out of double's range: an infinity, or zero / a subnormal.
        if (!(std::isinf(read) || std::fabs(read) < std::numeric_limits<double>::min()))
            abort();
    } else if (!(read == expected && std::signbit(read) == std::signbit(expected))) {
        abort();
    }
    return 0;
}
