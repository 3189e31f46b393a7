// Fuzzes Currency against 128-bit integer arithmetic and exact long doubles.
#include "arithmetic_error.h"
#include "currency.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

__extension__ typedef __int128 Int128;

std::optional<std::int64_t> fitted(Int128 value)
{
    if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Floor division, then ties settled by comparing twice the remainder.
Int128 roundedQuotient(Int128 value, Int128 divisor)
{
    Int128 floor = value / divisor;
    if (value % divisor != 0 && value < 0)
        --floor;
    const Int128 twiceRest = 2 * (value - floor * divisor);
    if (twiceRest > divisor || (twiceRest == divisor && floor % 2 != 0))
        ++floor;
    return floor;
}

template <typename F>
std::optional<gauge::Currency> attempt(F f)
{
    try {
        return f();
    } catch (const gauge::OverflowError&) {
        return std::nullopt;
    }
}

void checkProduct(std::int64_t a, std::int64_t b)
{
    const auto expected = fitted(roundedQuotient(Int128(a) * b, 10000));
    const auto actual = attempt([&] { return gauge::Currency::fromCount(a) * gauge::Currency::fromCount(b); });
    if (expected.has_value() != actual.has_value() || (expected && *expected != actual->count()))
        abort();
}

// A double times 10000 is exact in a long double (53 + 10 bits of mantissa).
void checkFromDouble(double value)
{
    std::optional<std::int64_t> expected;
    if (std::isfinite(value) && std::fabs(value) < 1e16) {
        const long double product = static_cast<long double>(value) * 10000.0L;
        expected = fitted(static_cast<Int128>(std::nearbyintl(product)));
    }
    const auto actual = attempt([&] { return gauge::Currency::fromDouble(value); });
    if (expected.has_value() != actual.has_value() || (expected && *expected != actual->count()))
        abort();
}

// |count - 10000 * f| scaled by 2^shift, exact in 128 bits.
Int128 scaledDistance(std::int64_t count, float f, int shift)
{
    int exponent = 0;
    const float fraction = std::frexp(f, &exponent);
    const auto mantissa = static_cast<Int128>(std::ldexp(fraction, 24));
    const int power = exponent - 24 + shift; // f * 2^shift = mantissa * 2^power
    // shift keeps power at 1 or more, so both sides stay whole numbers.
    const Int128 scaledF = mantissa * 10000 * (Int128(1) << power);
    const Int128 distance = Int128(count) * (Int128(1) << shift) - scaledF;
    return distance < 0 ? -distance : distance;
}

void checkToSingle(std::int64_t count)
{
    const float actual = gauge::Currency::fromCount(count).toSingle();
    if (count == 0) {
        if (actual != 0)
            abort();
        return;
    }
    const float neighbours[] = { std::nextafter(actual, -INFINITY), std::nextafter(actual, INFINITY) };
    int exponent = 0;
    std::frexp(std::fabs(actual), &exponent);
    const int shift = std::max(0, 26 - exponent); // fine enough for every candidate's low bits
    const Int128 own = scaledDistance(count, actual, shift);
    for (const float other : neighbours) {
        const Int128 theirs = scaledDistance(count, other, shift);
        std::uint32_t bits;
        std::memcpy(&bits, &actual, sizeof bits);
        if (theirs < own || (theirs == own && (bits & 1u) != 0))
            abort();
    }
}

void checkFormat(std::int64_t count)
{
    const Int128 magnitude = count < 0 ? -Int128(count) : Int128(count);
    const auto whole = static_cast<std::int64_t>((2 * magnitude + 10000) / 20000);
    const std::string expected = (count < 0 && whole != 0 ? "-" : "") + std::to_string(whole);
    if (gauge::Currency::fromCount(count).formatWhole() != expected)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 16)
        return 0;
    std::int64_t a, b;
    double d;
    std::memcpy(&a, data, 8);
    std::memcpy(&b, data + 8, 8);
    std::memcpy(&d, data, 8);
    // Small operands too, where the product fits and ties happen.
    const auto small = [](std::int64_t v) { return v % 100000000; };
    checkProduct(a, b);
    checkProduct(small(a), small(b));
    checkFromDouble(d);
    checkFromDouble(static_cast<double>(small(a)) / 65536.0);
    // Counts whose quotient stays inside the floats a Currency can produce.
    checkToSingle(a >> (b & 15));
    checkToSingle(small(a));
    checkFormat(a);
    checkFormat(small(b));
    return 0;
}
