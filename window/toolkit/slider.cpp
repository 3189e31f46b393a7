#include "slider.h"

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
