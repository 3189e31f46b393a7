#include "slider.h"

#include "outside_number.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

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
