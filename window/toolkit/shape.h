#pragma once

#include "twips.h"

#include <QColor>

#include <functional>

// A rectangle shape drawn by its canvas, with a one-pixel solid border and an
// optional opaque back colour. Geometry in twips, held exactly as set.
class Shape {
public:
    enum class BackStyle { Transparent, Opaque };

    // Called with the area before and after every visible change, so the
    // canvas repaints only that.
    using ChangeHandler = std::function<void(const TwipsRect& before, const TwipsRect& after)>;

    Shape(const TwipsRect& twips, ChangeHandler changed);

    // A new member made from this one: same geometry and border, hidden.
    Shape copy() const;

    float twipsLeft() const { return m_twips.left; }
    float twipsTop() const { return m_twips.top; }
    float twipsWidth() const { return m_twips.width; }
    float twipsHeight() const { return m_twips.height; }
    const TwipsRect& twips() const { return m_twips; }
    bool isVisible() const { return m_visible; }
    QColor BackColor() const { return m_backColor; }
    BackStyle backStyle() const { return m_backStyle; }

    void setTwipsLeft(float twips);
    void setTwipsTop(float twips);
    void setTwipsWidth(float twips);
    void setVisible(bool visible);
    void setBackColor(const QColor& colour);
    void setBackStyle(BackStyle style);

private:
    void setTwips(const TwipsRect& twips);
    void changed() const { m_changed(m_twips, m_twips); }

    TwipsRect m_twips;
    bool m_visible = true;
    QColor m_backColor = Qt::white;
    BackStyle m_backStyle = BackStyle::Transparent;
    ChangeHandler m_changed;
};
