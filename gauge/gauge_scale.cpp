/*
 * Derives the gauge's coefficient from its bounds and outline width, turning arithmetic errors
 * into a false result.
 */
#include "gauge_scale.h"

#include "checked.h"

#include <cmath>

namespace gauge {

namespace {

Currency coefficientFor(float outlineWidth, std::int16_t min, std::int16_t max)
{
    const auto difference = checked::sub<std::int16_t>(max, min);
    // The quotient stays a double: a single would store 2590.7144 for 18135 / 7.
    const double quotient = checked::divide(outlineWidth, difference);
    // Inverted bounds make the quotient negative: 18135 / -200 is kept as 90.675.
    return Currency::fromDouble(std::fabs(quotient));
}

} // namespace

bool ValueBarreCoefCalcul(GaugeScale& scale, float outlineWidth)
{
    try {
        // A throw comes before the assignment, so the old coefficient survives.
        scale.ValueBarreCoef = coefficientFor(outlineWidth, scale.ValeurMin, scale.ValeurMax);
        return true;
    } catch (const ArithmeticError&) {
        return false;
    }
}

} // namespace gauge
