#pragma once

// The bench's number rules worked out again, for the random operator's
// model, in a form of their own: decimal texts read digit by digit, and
// every rounding decided by exact integer arithmetic on 128 bits, where the
// code it checks works in doubles, 64-bit words and limbs.

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace exact {

__extension__ typedef __int128 Wide;

// A double's exact value: mantissa / 2^shift, with shift >= 0 for the
// magnitudes the bench meets (below 2^53).
struct Dyadic {
    Wide mantissa;
    int shift;
};

inline Dyadic dyadic(double x)
{
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    return { static_cast<Wide>(std::ldexp(fraction, 53)), 53 - exponent };
}

// num / den rounded to the nearest integer, ties to even; num >= 0, den > 0.
inline Wide roundHalfEven(Wide num, Wide den)
{
    const Wide whole = num / den;
    const Wide twice = 2 * (num % den);
    return whole + ((twice > den || (twice == den && whole % 2 != 0)) ? 1 : 0);
}

// A Currency count from a double, by the rule: the exact value times 10000,
// to the nearest integer, ties to even. For 0 <= x < 2^50.
inline std::int64_t tenThousandthsOf(double x)
{
    if (x == 0)
        return 0;
    const Dyadic d = dyadic(x);
    if (d.shift > 120)
        return 0;
    return static_cast<std::int64_t>(roundHalfEven(d.mantissa * 10000, Wide(1) << d.shift));
}

// The single nearest num / den, ties to the even mantissa; num >= 0, den > 0,
// the quotient between 2^-20 and 2^30. A first guess from a double, then the
// guess and its two neighbours weighed exactly.
inline float nearestSingle(Wide num, Wide den)
{
    if (num == 0)
        return 0.0f;
    const float guess = static_cast<float>(static_cast<double>(num) / static_cast<double>(den));
    struct Weighed {
        float value;
        Wide gap; // |num / den - value| times den 2^shift
        int shift;
        bool even;
    };
    const auto weigh = [&](float c) {
        int exponent = 0;
        const auto mantissa = static_cast<Wide>(std::ldexp(std::frexp(c, &exponent), 24)); // c = mantissa / 2^shift
        const int shift = 24 - exponent;
        const Wide gap = (num << shift) - mantissa * den;
        return Weighed { c, gap < 0 ? -gap : gap, shift, mantissa % 2 == 0 };
    };
    // a nearer than b: gapA / 2^shiftA against gapB / 2^shiftB.
    const auto nearer = [](const Weighed& a, const Weighed& b) {
        const Wide left = a.gap << (b.shift > a.shift ? b.shift - a.shift : 0);
        const Wide right = b.gap << (a.shift > b.shift ? a.shift - b.shift : 0);
        return left < right || (left == right && a.even);
    };
    Weighed best = weigh(guess);
    for (const float c : { std::nextafter(guess, 0.0f), std::nextafter(guess, INFINITY) }) {
        const Weighed other = weigh(c);
        if (nearer(other, best))
            best = other;
    }
    return best.value;
}

namespace reading {

inline bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

inline int digitIn(QChar c, int base)
{
    const char16_t u = c.unicode();
    const int value = isDigit(c)   ? u - u'0'
        : (u >= u'a' && u <= u'f') ? u - u'a' + 10
        : (u >= u'A' && u <= u'F') ? u - u'A' + 10
                                   : 99;
    return value < base ? value : -1;
}

// The decimal digits of 2^-m after the point: 5^m on m places.
inline std::string halfPower(int m)
{
    std::string digits = "1";
    for (int i = 0; i < m; ++i) {
        int carry = 0;
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            const int product = (*d - '0') * 5 + carry;
            *d = char('0' + product % 10);
            carry = product / 10;
        }
        if (carry)
            digits.insert(digits.begin(), char('0' + carry));
    }
    return std::string(std::size_t(m) - digits.size(), '0') + digits;
}

inline std::string withoutTrailingZeros(std::string digits)
{
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// 0.5 - 2^-m and 0.5 + 2^-m, as the digits after the point.
inline std::string belowHalf(int m)
{
    std::string digits(std::size_t(m), '0');
    digits.front() = '5';
    const std::string less = halfPower(m);
    int borrow = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = (digits[i] - '0') - (less[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        digits[i] = char('0' + d + 10 * borrow);
    }
    return withoutTrailingZeros(digits);
}
inline std::string aboveHalf(int m)
{
    std::string digits = halfPower(m);
    digits.front() = '5'; // the power's first digit is 0, as 2^-m < 0.1
    return withoutTrailingZeros(digits);
}

// Whether whole.fraction, a few units in the last place from whole + 1/2,
// becomes that half as a double. The doubles next to k + 1/2 (k >= 1) lie
// 2^(e - 52) apart, 2^e <= k < 2^(e + 1); 0.5 has 2^-53 above it and 2^-54
// below. Exactly half-way the double takes the even mantissa, the half's.
// Digit strings without trailing zeros compare as the fractions they spell.
inline bool becomesTheHalf(std::int64_t whole, const std::string& fraction)
{
    int below = 55;
    int above = 54;
    if (whole > 0) {
        int e = 0;
        while ((whole >> (e + 1)) != 0)
            ++e;
        below = above = 53 - e;
    }
    return belowHalf(below) <= fraction && fraction <= aboveHalf(above);
}

} // namespace reading

// Reading a typed text as an integer, by the rule: blanks, tabs and line
// feeds left out, the numeric prefix taken as a double, that double rounded
// to the nearest integer with ties to even. "&H" and "&O" give the
// non-negative number their digits spell. nullopt: outside lowest..highest.
inline std::optional<std::int32_t> readInteger(const QString& text, std::int32_t lowest, std::int32_t highest)
{
    using namespace reading;
    QString kept = text;
    kept.remove(u' ').remove(u'\t').remove(u'\n');
    const qsizetype n = kept.size();
    const auto within = [&](std::int64_t value) -> std::optional<std::int32_t> {
        if (value < lowest || value > highest)
            return std::nullopt;
        return std::int32_t(value);
    };

    if (n >= 2 && kept[0] == u'&') {
        const QChar form = kept[1];
        const int base = form == u'H' || form == u'h' ? 16 : form == u'O' || form == u'o' ? 8 : 0;
        if (base != 0) {
            std::int64_t value = 0;
            for (qsizetype i = 2; i < n && digitIn(kept[i], base) >= 0; ++i) {
                value = value * base + digitIn(kept[i], base);
                if (value > highest)
                    return std::nullopt; // it only grows
            }
            return within(value);
        }
    }

    // Sign, digits, point and digits, exponent: the digits with the place of
    // the point among them.
    qsizetype i = 0;
    const bool negative = i < n && kept[i] == u'-';
    if (i < n && (kept[i] == u'+' || kept[i] == u'-'))
        ++i;
    std::string digits;
    std::int64_t point = 0;
    for (; i < n && isDigit(kept[i]); ++i, ++point)
        digits.push_back(char(kept[i].unicode()));
    if (i < n && kept[i] == u'.')
        for (++i; i < n && isDigit(kept[i]); ++i)
            digits.push_back(char(kept[i].unicode()));
    if (i < n && QString(QStringLiteral("EeDd")).contains(kept[i])) {
        qsizetype j = i + 1;
        const bool down = j < n && kept[j] == u'-';
        if (j < n && (kept[j] == u'+' || kept[j] == u'-'))
            ++j;
        std::int64_t exponent = 0; // past a million no text of the bench's length tips it
        for (; j < n && isDigit(kept[j]); ++j)
            exponent = std::min<std::int64_t>(exponent * 10 + (kept[j].unicode() - u'0'), 1'000'000);
        point += down ? -exponent : exponent;
    }

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return within(0); // no digit, or only zeros
    digits.erase(0, first);
    point -= std::int64_t(first);
    if (point > 10)
        return std::nullopt; // 10^10 or more
    if (point < 0)
        return within(0); // below 0.1
    if (digits.size() < std::size_t(point))
        digits.append(std::size_t(point) - digits.size(), '0');
    const std::int64_t whole = point == 0 ? 0 : std::stoll(digits.substr(0, std::size_t(point)));
    const std::string fraction = withoutTrailingZeros(digits.substr(std::size_t(point)));
    const bool half = fraction == "5" || becomesTheHalf(whole, fraction);
    const bool up = half ? whole % 2 != 0 : fraction > "5";
    const std::int64_t rounded = whole + (up ? 1 : 0);
    return within(negative ? -rounded : rounded);
}

} // namespace exact
