#include "slider.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The number a value another program hands the slider holds, or nullopt.
// Only integers and floating-point numbers are numbers; NaN, a text (even of
// digits) and a truth value are not, where QVariant::toDouble would read a
// text as 0 and a truth value as 1.
std::optional<double> outsideNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        break;
    default:
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (std::isnan(number))
        return std::nullopt;
    return number;
}

} // namespace

Slider::Slider(QWidget* container, const TwipsRect& twips)
    : TwipsControl<QSlider>(container, twips)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::TicksBelow);
    setAutoFillBackground(true); // the face colour, not the window's grey
}

void Slider::onChange(const std::function<void()>& handler)
{
    connect(this, &QSlider::valueChanged, this, [handler] { handler(); });
}

void Slider::takeOutsideValue(const QVariant& value)
{
    if (!isEnabled() || !isVisibleTo(window()))
        return;
    const std::optional<double> given = outsideNumber(value);
    if (!given)
        return;
    // Clamped first, in doubles: ±inf and 1e308 land on an end, and the
    // rounded result always fits an int.
    setValue(int(std::lround(std::clamp(*given, double(minimum()), double(maximum())))));
}
