#include "currency.h"

#include "checked.h"

#include <bit>
#include <cmath>

namespace gauge {

namespace {

constexpr std::int64_t scale = 10000;

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// magnitude / divisor rounded to nearest, ties to even.
UInt128 divideTiesToEven(UInt128 magnitude, UInt128 divisor)
{
    const UInt128 quotient = magnitude / divisor;
    const UInt128 twiceRemainder = 2 * (magnitude % divisor);
    const bool up = twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0);
    return quotient + (up ? 1 : 0);
}

Int128 withSign(UInt128 magnitude, bool negative)
{
    const auto value = static_cast<Int128>(magnitude);
    return negative ? -value : value;
}

// The exact value * 10000, rounded to nearest with ties to even, for
// |value| < 2^50. A double is a 53-bit integer mantissa times 2^(exponent - 53),
// so the product is exact in 128 bits and only the division by that power of
// two (exponent <= 50 here) rounds.
Int128 scaleTiesToEven(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<UInt128>(std::ldexp(fraction, 53));
    const UInt128 product = mantissa * scale;
    const int shift = 53 - exponent;
    // Beyond 120 bits of shift the product is far below one half.
    const UInt128 rounded = shift > 120 ? 0 : divideTiesToEven(product, UInt128(1) << shift);
    return withSign(rounded, value < 0);
}

// Magnitude of a count as unsigned, valid for INT64_MIN too.
std::uint64_t magnitude(std::int64_t count)
{
    return count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
}

} // namespace

Currency Currency::fromInteger(std::int32_t value) { return Currency(static_cast<std::int64_t>(value) * scale); }

Currency Currency::fromDouble(double value)
{
    // Past 1e15 the count is surely beyond 64 bits (and the 128-bit product
    // would itself overflow); NaN fails the test too.
    if (!(std::fabs(value) < 1e15))
        throw OverflowError();
    return Currency(checked::narrow<std::int64_t>(scaleTiesToEven(value)));
}

Currency Currency::operator*(Currency other) const
{
    const Int128 product = static_cast<Int128>(m_count) * other.m_count;
    const auto magnitude = static_cast<UInt128>(product < 0 ? -product : product);
    return Currency(checked::narrow<std::int64_t>(withSign(divideTiesToEven(magnitude, scale), product < 0)));
}

float Currency::toSingle() const
{
    // A long double holds any count exactly, but count / 10000 is rounded to
    // 64 bits before the rounding to 24, and that double rounding can miss the
    // nearest single. So take the candidate and its two neighbours and keep
    // the one nearest to the exact quotient. 10000 * candidate is exact in a
    // long double, and the differences are exact by Sterbenz's lemma.
    const long double exact = static_cast<long double>(m_count);
    const float first = static_cast<float>(exact / scale);
    float best = first;
    long double bestDistance = std::fabs(exact - static_cast<long double>(first) * scale);
    for (const float candidate : { std::nextafter(first, -INFINITY), std::nextafter(first, INFINITY) }) {
        const long double distance = std::fabs(exact - static_cast<long double>(candidate) * scale);
        const bool evenMantissa = (std::bit_cast<std::uint32_t>(candidate) & 1u) == 0;
        if (distance < bestDistance || (distance == bestDistance && evenMantissa)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::string Currency::formatWhole() const
{
    const std::uint64_t whole = (magnitude(m_count) + scale / 2) / scale;
    return (m_count < 0 && whole != 0 ? "-" : "") + std::to_string(whole);
}

std::string Currency::toString() const
{
    const std::uint64_t absolute = magnitude(m_count);
    std::string decimals = std::to_string(absolute % scale);
    decimals.insert(0, 4 - decimals.size(), '0');
    return (m_count < 0 ? "-" : "") + std::to_string(absolute / scale) + "." + decimals;
}

} // namespace gauge
