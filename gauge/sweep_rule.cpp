#include "sweep_rule.h"

#include "checked.h"

namespace gauge {

SweepOutcome sweepOutcome(std::int16_t sendResult, const GaugeScale& scale, std::int32_t sweep, std::int16_t step)
{
    if (sendResult > 0)
        return { sweep, Crossed::Upper, scale.upper() };
    const auto next = checked::add<std::int32_t>(sweep, step);
    if (sendResult < 0)
        return { next, Crossed::Lower, scale.lower() };
    return { next, Crossed::None, 0 };
}

} // namespace gauge
