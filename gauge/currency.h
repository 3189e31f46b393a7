#pragma once

#include <cstdint>
#include <string>

namespace gauge {

// Fixed-point number with four decimals: a signed 64-bit count of
// ten-thousandths. Every operation either gives the exact rule below or throws
// OverflowError; none wraps.
class Currency {
public:
    constexpr Currency() = default;

    // Exact: the count is the integer times 10000.
    static Currency fromInteger(std::int32_t value);
    // The number times 10000 rounded to nearest, ties to even; outside the
    // 64-bit range (or NaN) throws OverflowError.
    static Currency fromDouble(double value);
    static constexpr Currency fromCount(std::int64_t count) { return Currency(count); }

    constexpr std::int64_t count() const { return m_count; }

    // The exact product of the counts divided by 10000, rounded to nearest with
    // ties to even; a result outside the 64-bit range throws OverflowError.
    Currency operator*(Currency other) const;

    // The nearest single-precision float to count / 10000 (ties to even).
    float toSingle() const;

    // Rounded to a whole number with ties away from zero.
    std::int64_t roundWhole() const;
    // That whole number written in decimal: the "##0" pattern.
    std::string formatWhole() const;

    // Exact decimal form with four decimals, for diagnostics: "-2590.7143".
    std::string toString() const;

    friend constexpr bool operator==(Currency a, Currency b) { return a.m_count == b.m_count; }
    friend constexpr bool operator!=(Currency a, Currency b) { return a.m_count != b.m_count; }

private:
    constexpr explicit Currency(std::int64_t count)
        : m_count(count)
    {
    }

    std::int64_t m_count = 0;
};

} // namespace gauge
