#pragma once

#include <cstdint>

namespace gauge {

// Double to a signed integer, rounded to nearest with ties to even
// (2.5 -> 2, 3.5 -> 4). A result outside the target's range, an infinity or a
// NaN throws OverflowError.
std::int16_t roundToInt16(double value);
std::int32_t roundToInt32(double value);
std::int64_t roundToInt64(double value);

} // namespace gauge
