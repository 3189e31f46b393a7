#pragma once

#include "twips_control.h"

#include <QSlider>

#include <cstdint>
#include <functional>

class QVariant;

// The step-period slider: a value that fits 16 bits (its range, the
// design's, is the period in ms), visibility, and a Change event raised
// whenever the value changes, also when code sets a different value (so it
// can nest inside the code that sets it).
class Slider : public TwipsControl<QSlider> {
public:
    Slider(QWidget* container, const TwipsRect& twips);

    void onChange(const std::function<void()>& handler);

    // A value another program hands the slider (an assistive tool's): taken
    // only while the operator could move the slider too, shown and enabled.
    // A number is brought to the nearest end of the range and rounded to a
    // whole one; NaN and anything that is not a number change nothing.
    void takeOutsideValue(const QVariant& value);
};
