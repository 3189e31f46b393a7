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

// How far a value sent moves the sweep on: the timer sends the sweep's own
// value with a step of one, a manual send has a step of zero.
enum class Step : std::int16_t { Zero = 0, One = 1 };

// From SendToJalvo's result (+1 above, -1 below, 0 drawn): the message, and
// the sweep, which a step of one moves on while it is at most the upper bound
// (drawn or below the range) and which stays above it, which is what halts a
// sweep past the upper bound. A 16-bit bound plus one fits 32 bits, so
// nothing here can overflow.
[[nodiscard]] SweepOutcome sweepOutcome(
    std::int16_t sendResult, const GaugeScale& scale, std::int32_t sweep, Step step) noexcept;

} // namespace gauge
