#pragma once

#include "twips_control.h"

#include <QSlider>

#include <cstdint>
#include <functional>

// The step-period slider: a 32-bit value, visibility, and a Change event
// raised whenever the value changes, also when code sets a different value
// (so it can nest inside the code that sets it).
class Slider : public TwipsControl<QSlider> {
public:
    Slider(QWidget* container, const TwipsRect& twips);

    void onChange(const std::function<void()>& handler);
};
