#include "shape_canvas.h"

#include "form.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

ShapeCanvas::ShapeCanvas(Form* form, const TwipsRect& member0)
    : QWidget(form)
    , m_form(*form)
{
    // Every pixel is painted here: Qt paints nothing of the form under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(form->rect());
    form->installEventFilter(this);
    m_shapes.emplace_back(
        member0, [this](const Shape& shape, const TwipsRect& before) { shapeChanged(before, shape.twips()); });
}

// The form's frame is sizable: the canvas keeps covering its whole client
// area.
bool ShapeCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::Resize)
        setGeometry(m_form.rect());
    return false;
}

Shape& ShapeCanvas::Load(int index)
{
    if (index != static_cast<int>(m_shapes.size()))
        throw std::out_of_range("shape array members are loaded in order");
    return m_shapes.emplace_back(m_shapes.front().copy());
}

QRect ShapeCanvas::shapeRect(int index) const
{
    return Scale(*this).snapped(m_shapes.at(index).twips()).toAlignedRect();
}

void ShapeCanvas::setValue(int percentage)
{
    if (percentage == m_value)
        return;
    m_value = percentage;
    QAccessibleValueChangeEvent changed(this, percentage);
    QAccessible::updateAccessibility(&changed);
}

void ShapeCanvas::shapeChanged(const TwipsRect& before, const TwipsRect& after)
{
    const QRegion area = changedArea(Scale(*this), before, after);
    if (!area.isEmpty())
        update(area);
}

// Read once for each paint or change: the screen's ratio and dpi cost a
// lookup through the widget's screen at every call.
ShapeCanvas::Scale::Scale(const QWidget& widget)
    : m_ratio(widget.devicePixelRatioF())
    , m_pixelsPerTwip(pixelsPerTwip(&widget))
{
}

// Edges land on whole device pixels, so fills stay sharp at any scale. The
// far edges are summed in twips at the twips' own precision, single, before
// any conversion: an inverted fill's left edge is the single nearest the
// outline's end less its width, and what that rounding leaves over, below a
// single's resolution, must not pick the pixel of an edge that falls halfway
// between two (the outline's end, 1825.5 device pixels at scale 1.5).
QRectF ShapeCanvas::Scale::snapped(const TwipsRect& twips) const
{
    const auto snap = [this](float edge) { return std::round(edge * m_pixelsPerTwip * m_ratio) / m_ratio; };
    const float right = twips.left + twips.width;
    const float bottom = twips.top + twips.height;
    return QRectF(QPointF(snap(twips.left), snap(twips.top)), QPointF(snap(right), snap(bottom)));
}

// A border a whole number of device pixels thick, at least one.
double ShapeCanvas::Scale::border() const { return std::max(1.0, std::round(m_ratio)) / m_ratio; }

// Only the bands a moved edge swept over change: from its old to its new
// place, widened by the border drawn inside it, across both rectangles. A
// shape that appears, empties or changes colour repaints whole.
QRegion ShapeCanvas::changedArea(const Scale& scale, const TwipsRect& before, const TwipsRect& after)
{
    const QRectF old = scale.snapped(before);
    const QRectF now = scale.snapped(after);
    const auto padded = [](const QRectF& area) { return area.toAlignedRect().adjusted(-1, -1, 1, 1); };
    if (old.isEmpty() || before == after)
        return now.isEmpty() ? QRegion() : padded(now);
    if (now.isEmpty())
        return padded(old);
    const QRectF span = old.united(now);
    const double border = scale.border();
    QRegion area;
    const auto sweptColumns = [&](double from, double to) {
        if (from != to)
            area += padded(QRectF(
                QPointF(std::min(from, to) - border, span.top()), QPointF(std::max(from, to) + border, span.bottom())));
    };
    const auto sweptRows = [&](double from, double to) {
        if (from != to)
            area += padded(QRectF(
                QPointF(span.left(), std::min(from, to) - border), QPointF(span.right(), std::max(from, to) + border)));
    };
    sweptColumns(old.left(), now.left());
    sweptColumns(old.right(), now.right());
    sweptRows(old.top(), now.top());
    sweptRows(old.bottom(), now.bottom());
    return area;
}

// Qt clips the paint to the area it repaints.
void ShapeCanvas::paintEvent(QPaintEvent* event)
{
    const Scale scale(*this);
    QPainter painter(this);
    painter.fillRect(event->rect(), m_form.BackColor());
    for (const Shape& shape : m_shapes) {
        if (shape.isVisible())
            paintShape(painter, shape, scale);
    }
}

// A one-pixel border inside the shape. An opaque shape is its border's colour
// with its own inside: two fills where five would draw the same.
void ShapeCanvas::paintShape(QPainter& painter, const Shape& shape, const Scale& scale) const
{
    const QRectF area = scale.snapped(shape.twips());
    if (area.isEmpty())
        return;
    const QColor ink = palette().color(QPalette::WindowText);
    const double border = scale.border();
    if (shape.backStyle() == Shape::BackStyle::Opaque) {
        painter.fillRect(area, ink);
        const QRectF inside = area.adjusted(border, border, -border, -border);
        if (!inside.isEmpty())
            painter.fillRect(inside, shape.BackColor());
        return;
    }
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), border), ink);
    painter.fillRect(QRectF(area.left(), area.bottom() - border, area.width(), border), ink);
    painter.fillRect(QRectF(area.left(), area.top(), border, area.height()), ink);
    painter.fillRect(QRectF(area.right() - border, area.top(), border, area.height()), ink);
}
