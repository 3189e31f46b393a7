#pragma once

#include "twips.h"

#include <QColor>

#include <functional>

// A rectangle shape drawn by its canvas, with a one-pixel solid border and an
// optional opaque back colour. Geometry in twips, held exactly as set.
class Shape {
public:
    enum class BackStyle { Transparent, Opaque };

    // Called after every visible change with the shape and its area before
    // it: a move or a resize has a `before` of its own; a change of colour,
    // style or visibility gives the shape's area as it stands, the whole shape.
    using ChangeHandler = std::function<void(const Shape& shape, const TwipsRect& before)>;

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
    // A move and a resize in one change.
    void setTwips(const TwipsRect& twips);
    void setVisible(bool visible);
    void setBackColor(const QColor& colour);
    void setBackStyle(BackStyle style);

private:
    void changed() const { m_changed(*this, m_twips); }

    TwipsRect m_twips;
    bool m_visible = true;
    QColor m_backColor = Qt::white;
    BackStyle m_backStyle = BackStyle::Transparent;
    ChangeHandler m_changed;
};
