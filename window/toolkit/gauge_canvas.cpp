#include "gauge_canvas.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <stdexcept>

GaugeCanvas::GaugeCanvas(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
}

Shape& GaugeCanvas::addShape(const TwipsRect& twips)
{
    return m_shapes.emplace_back(
        twips, [this](const TwipsRect& before, const TwipsRect& after) { shapeChanged(before, after); });
}

Shape& GaugeCanvas::Load(int index)
{
    if (index != static_cast<int>(m_shapes.size()))
        throw std::out_of_range("shape array members are loaded in order");
    return m_shapes.emplace_back(m_shapes.front().copy());
}

void GaugeCanvas::setShownPercentage(int percentage)
{
    if (percentage == m_shownPercentage)
        return;
    m_shownPercentage = percentage;
    QAccessibleValueChangeEvent changed(this, percentage);
    QAccessible::updateAccessibility(&changed);
}

void GaugeCanvas::shapeChanged(const TwipsRect& before, const TwipsRect& after)
{
    repaintArea(before, after);
    // An empty fill shows nothing, whatever the caption still says.
    if (m_shapes.size() > 1 && Barre(1).isVisible() && Barre(1).twipsWidth() <= 0)
        setShownPercentage(0);
}

QRect GaugeCanvas::outlineRect() const { return snappedPixels(m_shapes.front().twips()).toAlignedRect(); }

// Edges land on whole device pixels, so fills stay sharp at any scale.
QRectF GaugeCanvas::snappedPixels(const TwipsRect& twips) const
{
    const double ratio = devicePixelRatioF();
    const auto snap = [ratio](double pixels) { return std::round(pixels * ratio) / ratio; };
    const QRectF exact = toPixelsF(twips, pixelsPerTwip(this));
    return QRectF(QPointF(snap(exact.left()), snap(exact.top())), QPointF(snap(exact.right()), snap(exact.bottom())));
}

void GaugeCanvas::repaintArea(const TwipsRect& before, const TwipsRect& after)
{
    update(snappedPixels(before).united(snappedPixels(after)).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void GaugeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Shape& shape : m_shapes)
        if (shape.isVisible())
            paintShape(painter, shape);
}

void GaugeCanvas::paintShape(QPainter& painter, const Shape& shape) const
{
    const QRectF area = snappedPixels(shape.twips());
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (shape.backStyle() == Shape::BackStyle::Opaque)
        painter.fillRect(area, shape.BackColor());
    // A one-pixel border inside the shape, a whole number of device pixels thick.
    const double border = std::max(1.0, std::round(devicePixelRatioF())) / devicePixelRatioF();
    const QColor colour = palette().color(QPalette::WindowText);
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), border), colour);
    painter.fillRect(QRectF(area.left(), area.bottom() - border, area.width(), border), colour);
    painter.fillRect(QRectF(area.left(), area.top(), border, area.height()), colour);
    painter.fillRect(QRectF(area.right() - border, area.top(), border, area.height()), colour);
}
