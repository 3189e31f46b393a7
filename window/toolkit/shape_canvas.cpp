#include "shape_canvas.h"

#include "form.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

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
        member0, [this](const Shape& shape, const TwipsRect& before) { shapeChanged(shape, before); });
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

ShapeCanvas::HeldRepaints::HeldRepaints(ShapeCanvas& canvas)
    : m_canvas(canvas)
{
    ++m_canvas.m_holds;
}

ShapeCanvas::HeldRepaints::~HeldRepaints()
{
    if (--m_canvas.m_holds == 0)
        m_canvas.releaseRepaints();
}

void ShapeCanvas::shapeChanged(const Shape& shape, const TwipsRect& before)
{
    const bool moved = before != shape.twips();
    if (m_holds == 0 || !moved) {
        repaintArea(before, shape.twips());
        return;
    }
    const auto same = [&](const Moved& each) { return each.shape == &shape; };
    if (std::none_of(m_moved.begin(), m_moved.end(), same))
        m_moved.push_back({ &shape, before });
}

void ShapeCanvas::releaseRepaints()
{
    const Scale scale(*this);
    QRegion area;
    for (const Moved& each : m_moved)
        if (each.before != each.shape->twips()) // back where it was, it shows nothing new
            area += changedArea(scale, each.before, each.shape->twips());
    m_moved.clear();
    if (!area.isEmpty())
        update(area);
}

void ShapeCanvas::repaintArea(const TwipsRect& before, const TwipsRect& after)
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

// The canvas lies under every control, so most of what it is asked to
// repaint holds no shape: each rectangle of the area gets the form's back
// colour, then the shapes that reach it, each fill cut to the rectangle first
// (a value's area is a narrow band and the value box, far apart). The cut lies
// two pixels outside the rectangle, so its rounding to device pixels never
// reaches a pixel painted; where two cuts overlap they paint the same opaque
// colours.
void ShapeCanvas::paintEvent(QPaintEvent* event)
{
    const Scale scale(*this);
    struct Drawn {
        const Shape* shape;
        QRectF area;
        QRect touched;
    };
    QVarLengthArray<Drawn, 4> drawn; // the outline and its fill, on the stack
    for (const Shape& shape : m_shapes) {
        const QRectF area = scale.snapped(shape.twips());
        if (shape.isVisible() && area.width() > 0 && area.height() > 0)
            drawn.push_back({ &shape, area, area.toAlignedRect() });
    }
    const Ink ink { palette().color(QPalette::WindowText), scale.border() };
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.fillRect(part, m_form.BackColor());
        const QRectF bounds = QRectF(part).adjusted(-2, -2, 2, 2);
        for (const Drawn& each : drawn) {
            if (part.intersects(each.touched))
                paintShape(painter, *each.shape, each.area, bounds, ink);
        }
    }
}

void ShapeCanvas::paintShape(
    QPainter& painter, const Shape& shape, const QRectF& area, const QRectF& bounds, const Ink& ink) const
{
    const auto fill = [&](const QRectF& part, const QColor& colour) {
        const QRectF shown = part.intersected(bounds);
        if (!shown.isEmpty())
            painter.fillRect(shown, colour);
    };
    // A one-pixel border inside the shape. An opaque shape is its border's
    // colour with its own inside: two fills where five would draw the same.
    const double border = ink.border;
    if (shape.backStyle() == Shape::BackStyle::Opaque) {
        fill(area, ink.colour);
        const QRectF inside = area.adjusted(border, border, -border, -border);
        if (inside.width() > 0 && inside.height() > 0)
            fill(inside, shape.BackColor());
        return;
    }
    fill(QRectF(area.left(), area.top(), area.width(), border), ink.colour);
    fill(QRectF(area.left(), area.bottom() - border, area.width(), border), ink.colour);
    fill(QRectF(area.left(), area.top(), border, area.height()), ink.colour);
    fill(QRectF(area.right() - border, area.top(), border, area.height()), ink.colour);
}
