#pragma once

#include "twips.h"

#include <QWidget>

// A standard Qt control placed in twips. The twips geometry is the truth; the
// widget's pixel geometry follows from it whenever it changes.
template <typename Widget>
class TwipsControl : public Widget {
public:
    TwipsControl(QWidget* container, const TwipsRect& twips)
        : Widget(container)
        , m_twips(twips)
    {
        this->setGeometry(pixelGeometry());
    }

    const TwipsRect& twips() const { return m_twips; }
    float twipsLeft() const { return m_twips.left; }
    float twipsTop() const { return m_twips.top; }
    float twipsWidth() const { return m_twips.width; }
    float twipsHeight() const { return m_twips.height; }

    void setTwipsLeft(float twips) { setTwips({ twips, m_twips.top, m_twips.width, m_twips.height }); }
    void setTwipsTop(float twips) { setTwips({ m_twips.left, twips, m_twips.width, m_twips.height }); }
    void setTwipsWidth(float twips) { setTwips({ m_twips.left, m_twips.top, twips, m_twips.height }); }
    void setTwipsHeight(float twips) { setTwips({ m_twips.left, m_twips.top, m_twips.width, twips }); }

protected:
    void setTwips(const TwipsRect& twips)
    {
        m_twips = twips;
        // Placed again where it already is, a control would still have Qt
        // work out the window's opaque area anew at its next paint.
        const QRect pixels = pixelGeometry();
        if (pixels != this->geometry())
            this->setGeometry(pixels);
    }

private:
    QRect pixelGeometry() const { return toPixels(m_twips, pixelsPerTwip(this)); }

    TwipsRect m_twips;
};
