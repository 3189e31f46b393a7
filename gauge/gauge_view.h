#pragma once

#include <cstdint>
#include <string>

namespace gauge {

// What the drawing of one value needs of the window: the outline, the fill
// bar and the percentage label, in twips. Values read back are the values the
// controls hold.
class GaugeView {
public:
    virtual ~GaugeView() = default;

    virtual float outlineLeft() const = 0;
    virtual float outlineWidth() const = 0;

    virtual float fillWidth() const = 0;
    virtual void setFillWidth(float twips) = 0;
    virtual void setFillLeft(float twips) = 0;

    // The caption, and the whole percentage it shows: the figure itself, so
    // that nothing reads it back out of the text.
    virtual void setCaption(const std::string& caption, std::int64_t percentage) = 0;
    virtual void bringCaptionToFront() = 0;
};

} // namespace gauge
