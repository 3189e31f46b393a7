#pragma once

#include "shape_canvas.h"

// The gauge as assistive technology finds it: its outline (member 0) and
// fill are one progress bar from 0 to 100 (see accessibility.h), whose value
// is the percentage it was last given, as the caption shows it.
class GaugeCanvas : public ShapeCanvas {
    Q_OBJECT

public:
    using ShapeCanvas::ShapeCanvas;

    // Stores the percentage and tells a screen reader when it changed.
    void setValue(int percentage);
    int value() const { return m_value; }

    // The outline's area, in device-independent pixels of the form.
    QRect outlineRect() const { return shapeRect(0); }

private:
    int m_value = 0;
};
