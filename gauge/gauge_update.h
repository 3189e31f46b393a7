#pragma once

#include "gauge_scale.h"
#include "gauge_view.h"

#include <cstdint>

namespace gauge {

// Draws one value on the gauge, or reports which bound it crossed:
// +1 above the upper bound, -1 below the lower bound, 0 drawn (bounds
// included). Out of range, nothing is drawn.
//
// In range it throws before drawing anything when the arithmetic reaches its
// limits: OverflowError for a range wider than 32767 units,
// DivisionByZeroError for a value equal to two equal bounds.
std::int16_t SendToJalvo(std::int32_t ValeurJalvo, const GaugeScale& scale, GaugeView& view);

} // namespace gauge
