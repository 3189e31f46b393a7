#include "slider.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The value as a double when it holds a number: QVariant::toInt would wrap
// 2^31 and give 0 for NaN, and would read a text or a truth value as one.
std::optional<double> number(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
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
    const std::optional<double> given = number(value);
    if (!given)
        return;
    // Clamped first, in doubles: ±inf and 1e308 land on an end, and the
    // rounded result always fits an int.
    setValue(int(std::lround(std::clamp(*given, double(minimum()), double(maximum())))));
}
