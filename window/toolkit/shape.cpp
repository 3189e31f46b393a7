/*
 * Holds a shape's state and calls its handler when a change shows. Setters ignore an equal value;
 * while hidden, a shape takes new values silently, and setVisible later reports it whole.
 */
#include "shape.h"

Shape::Shape(const TwipsRect& twips, ChangeHandler changed)
    : m_twips(twips)
    , m_changed(std::move(changed))
{
}

Shape Shape::copy() const
{
    // The handler is shared with the copy, but colour and style start again at white and
    // transparent.
    Shape member(m_twips, m_changed);
    member.m_visible = false;
    return member;
}

void Shape::setTwipsLeft(float twips) { setTwips({ twips, m_twips.top, m_twips.width, m_twips.height }); }

void Shape::setTwipsTop(float twips) { setTwips({ m_twips.left, twips, m_twips.width, m_twips.height }); }

void Shape::setTwipsWidth(float twips) { setTwips({ m_twips.left, m_twips.top, twips, m_twips.height }); }

void Shape::setTwips(const TwipsRect& twips)
{
    if (twips == m_twips)
        return;
    const TwipsRect before = m_twips;
    m_twips = twips;
    if (m_visible)
        m_changed(*this, before);
}

void Shape::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Called on hiding too, since the area left behind must be repainted.
    changed();
}

void Shape::setBackColor(const QColor& colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    if (m_visible)
        changed();
}

void Shape::setBackStyle(BackStyle style)
{
    if (style == m_backStyle)
        return;
    m_backStyle = style;
    if (m_visible)
        changed();
}
