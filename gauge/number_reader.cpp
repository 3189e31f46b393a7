#include "number_reader.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <locale.h>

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

// Copies the decimal number at the start of text into the form strtod reads:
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

// strtod in the "C" locale, so that no user locale turns "." into ",".
double parseDecimal(const std::string& number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, cLocale);
    return end == number.c_str() ? 0.0 : value;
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
