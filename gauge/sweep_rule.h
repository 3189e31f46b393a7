#pragma once

#include "gauge_scale.h"

#include <cstdint>

namespace gauge {

// Where every automatic sweep starts.
inline constexpr std::int32_t sweepStart = 90;

// Which bound, if any, the value last sent crossed.
enum class Crossed { None, Lower, Upper };

// What one value sent to the gauge means for the sweep and for the message.
struct SweepOutcome {
    std::int32_t nextSweep; // ValeurBalayage once the value was sent
    Crossed crossed;
    std::int16_t bound; // the crossed bound; 0 when none was crossed

    friend bool operator==(const SweepOutcome&, const SweepOutcome&) = default;
};

// From SendToJalvo's result (+1 above, -1 below, 0 drawn): the sweep advances
// by `step` when the value was drawn or below the range and stays when above,
// which is what halts a sweep past the upper bound. The addition is 32-bit
// and throws OverflowError past the limit.
[[nodiscard]] SweepOutcome sweepOutcome(
    std::int16_t sendResult, const GaugeScale& scale, std::int32_t sweep, std::int16_t step);

} // namespace gauge
