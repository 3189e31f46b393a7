#pragma once

#include "currency.h"

#include <cstdint>

namespace gauge {

// The range of the gauge and its twips-per-unit coefficient. The bounds and
// the coefficient are separate facts: storing bounds does not recompute the
// coefficient.
struct GaugeScale {
    std::int16_t ValeurMin = 0;
    std::int16_t ValeurMax = 0;
    Currency ValueBarreCoef; // never negative

    std::int16_t lower() const { return ValeurMin < ValeurMax ? ValeurMin : ValeurMax; }
    std::int16_t upper() const { return ValeurMin < ValeurMax ? ValeurMax : ValeurMin; }
    // Inverted gauges fill from the right end of the outline.
    bool inverted() const { return ValeurMax < ValeurMin; }
};

// Recomputes ValueBarreCoef = |outlineWidth / (ValeurMax - ValeurMin)| from
// the current bounds. All or nothing: on an overflow of the 16-bit difference
// or a zero difference (0 / 0 included) the coefficient is left untouched and
// the result is false.
bool ValueBarreCoefCalcul(GaugeScale& scale, float outlineWidth);

} // namespace gauge
