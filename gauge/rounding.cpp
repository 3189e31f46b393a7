#include "rounding.h"

#include "checked.h"

#include <cmath>

namespace gauge {

std::int64_t roundToInt64(double value)
{
    // nearbyint rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    const double whole = std::nearbyint(value);
    // 2^63 is the first double past the 64-bit range; NaN fails both tests.
    constexpr double limit = 9223372036854775808.0;
    if (!(whole >= -limit && whole < limit))
        throw OverflowError();
    return static_cast<std::int64_t>(whole);
}

std::int16_t roundToInt16(double value) { return checked::narrow<std::int16_t>(roundToInt64(value)); }

std::int32_t roundToInt32(double value) { return checked::narrow<std::int32_t>(roundToInt64(value)); }

} // namespace gauge
