/*
 * Turns a send result into the crossed bound and the sweep value to follow.
 */
#include "sweep_rule.h"

namespace gauge {

SweepOutcome sweepOutcome(std::int16_t sendResult, const GaugeScale& scale, std::int32_t sweep, Step step) noexcept
{
    const std::int16_t upper = scale.upper();
    const std::int32_t next = step == Step::One && sweep <= upper ? sweep + 1 : sweep;
    // next is unused here, so a sweep equal to upper also stays put.
    if (sendResult > 0)
        return { sweep, Crossed::Upper, upper };
    if (sendResult < 0)
        return { next, Crossed::Lower, scale.lower() };
    return { next, Crossed::None, 0 };
}

} // namespace gauge
