#include "currency.h"

#include "arithmetic_error.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace gauge {

namespace {

constexpr std::int64_t scale = 10000;

// Every intermediate value below is an unsigned 64-bit integer or limbs of
// 32 bits: 32-bit targets have no 128-bit type, and a long double is a plain
// double on some of them.

// magnitude / divisor rounded to nearest, ties to even.
std::uint64_t divideTiesToEven(std::uint64_t magnitude, std::uint64_t divisor)
{
    const std::uint64_t quotient = magnitude / divisor;
    const std::uint64_t remainder = magnitude % divisor;
    // remainder < divisor, so divisor - remainder cannot wrap.
    const bool up = remainder > divisor - remainder || (remainder == divisor - remainder && quotient % 2 != 0);
    return quotient + (up ? 1 : 0);
}

// The signed count of a magnitude; past the 64-bit range is an overflow.
std::int64_t withSign(std::uint64_t magnitude, bool negative)
{
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    if (magnitude > largest + (negative ? 1 : 0))
        throw OverflowError();
    if (!negative)
        return static_cast<std::int64_t>(magnitude);
    return magnitude == largest + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
}

// The exact |value| * 10000, rounded to nearest with ties to even, for
// |value| < 2^50. A double is a 53-bit integer mantissa times
// 2^(exponent - 53), and 10000 = 625 * 2^4: mantissa * 625 < 2^63 is exact,
// and only the division by the remaining power of two (at least 2^-1 here)
// rounds.
std::uint64_t scaledMagnitude(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto product = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) * 625;
    const int shift = 53 - 4 - exponent;
    if (shift <= 0)
        return product << -shift;
    // Past 63 bits of shift the product is below one half.
    return shift > 63 ? 0 : divideTiesToEven(product, std::uint64_t(1) << shift);
}

// An unsigned 128-bit number as four 32-bit limbs, most significant first.
using Limbs = std::array<std::uint64_t, 4>;

constexpr std::uint64_t low32(std::uint64_t x) { return x & 0xffffffffu; }

// The exact product a * b, from the four products of their halves.
Limbs multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t lowLow = low32(a) * low32(b);
    const std::uint64_t lowHigh = low32(a) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * low32(b);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + low32(lowHigh) + low32(highLow);
    const std::uint64_t high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    return { high >> 32, low32(high), low32(middle), low32(lowLow) };
}

// limbs / divisor rounded to nearest, ties to even; a quotient past 64 bits
// is an overflow. Long division one limb at a time: the running remainder
// stays below the divisor, so each partial dividend fits 64 bits.
std::uint64_t divideTiesToEven(const Limbs& limbs, std::uint32_t divisor)
{
    Limbs quotient {};
    std::uint64_t remainder = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const std::uint64_t partial = (remainder << 32) | limbs[i];
        quotient[i] = partial / divisor;
        remainder = partial % divisor;
    }
    if (quotient[0] != 0 || quotient[1] != 0)
        throw OverflowError();
    const std::uint64_t whole = (quotient[2] << 32) | quotient[3];
    const bool up = 2 * remainder > divisor || (2 * remainder == divisor && whole % 2 != 0);
    if (up && whole == std::numeric_limits<std::uint64_t>::max())
        throw OverflowError();
    return whole + (up ? 1 : 0);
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
    // Past 1e15 the count is surely beyond 64 bits; NaN fails the test too.
    if (!(std::fabs(value) < 1e15))
        throw OverflowError();
    return Currency(withSign(scaledMagnitude(value), value < 0));
}

Currency Currency::operator*(Currency other) const
{
    const bool negative = (m_count < 0) != (other.m_count < 0);
    return Currency(
        withSign(divideTiesToEven(multiply(magnitude(m_count), magnitude(other.m_count)), scale), negative));
}

float Currency::toSingle() const
{
    // The quotient |count| / 10000 as a 25-bit integer times 2^-shift, and
    // whether the division left anything: one bit more than a single's
    // mantissa, rounded once, to even, so never twice.
    const std::uint64_t absolute = magnitude(m_count);
    if (absolute == 0)
        return 0.0f;
    int shift = 38 - std::bit_width(absolute);
    std::uint64_t bits = 0;
    bool inexact = false;
    for (;;) {
        const std::uint64_t dividend = shift >= 0 ? absolute << shift : absolute;
        const std::uint64_t divisor = shift >= 0 ? scale : scale << -shift;
        bits = dividend / divisor;
        inexact = dividend % divisor != 0;
        if (bits >= (std::uint64_t(1) << 25))
            --shift;
        else if (bits < (std::uint64_t(1) << 24))
            ++shift;
        else
            break;
    }
    const bool up = (bits & 1) != 0 && (inexact || (bits & 2) != 0);
    const float single = std::ldexp(static_cast<float>((bits >> 1) + (up ? 1 : 0)), 1 - shift);
    return m_count < 0 ? -single : single;
}

std::int64_t Currency::roundWhole() const
{
    // At most 2^63 / 10000 + 1: the magnitude and its sign fit.
    const auto whole = static_cast<std::int64_t>((magnitude(m_count) + scale / 2) / scale);
    return m_count < 0 ? -whole : whole;
}

std::string Currency::formatWhole() const { return std::to_string(roundWhole()); }

// The digits are appended to the sign, never the sign put before them: GCC 12
// warns falsely (-Wrestrict) on a C string inserted at the front of a
// std::string.
std::string Currency::toString() const
{
    const std::uint64_t absolute = magnitude(m_count);
    std::string decimals = std::to_string(absolute % scale);
    decimals.insert(0, 4 - decimals.size(), '0');
    std::string text(m_count < 0 ? 1 : 0, '-');
    text += std::to_string(absolute / scale);
    text += '.';
    text += decimals;
    return text;
}

} // namespace gauge
