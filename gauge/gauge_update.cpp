#include "gauge_update.h"

#include "checked.h"

namespace gauge {

namespace {

// The percentage of the range from the lower bound, as a Currency.
Currency percentageOf(std::int32_t value, std::int16_t lower, std::int16_t upper)
{
    const auto offsetTimes100 = checked::mul<std::int32_t>(checked::sub<std::int32_t>(value, lower), 100);
    const auto span = checked::sub<std::int16_t>(upper, lower);
    return Currency::fromDouble(checked::divide(offsetTimes100, span));
}

void placeFill(std::int32_t offset, const GaugeScale& scale, GaugeView& view)
{
    view.setFillWidth((Currency::fromInteger(offset) * scale.ValueBarreCoef).toSingle());
    if (scale.inverted()) {
        // From the width as the control holds it, so the right edges meet.
        const double left = double(view.outlineLeft()) + view.outlineWidth() - view.fillWidth();
        view.setFillLeft(static_cast<float>(left));
    } else {
        view.setFillLeft(view.outlineLeft());
    }
}

} // namespace

std::int16_t SendToJalvo(std::int32_t ValeurJalvo, const GaugeScale& scale, GaugeView& view)
{
    const std::int16_t lower = scale.lower();
    const std::int16_t upper = scale.upper();
    if (ValeurJalvo > upper)
        return +1;
    if (ValeurJalvo < lower)
        return -1;

    const Currency percentage = percentageOf(ValeurJalvo, lower, upper);
    view.setCaption(percentage.formatWhole() + "%", percentage.roundWhole());
    view.bringCaptionToFront();
    placeFill(checked::sub<std::int32_t>(ValeurJalvo, lower), scale, view);
    return 0;
}

} // namespace gauge
