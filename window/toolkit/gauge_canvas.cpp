#include "gauge_canvas.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <cmath>
#include <stdexcept>

GaugeCanvas::GaugeCanvas(QWidget* window, const QColor& backColor)
    : QWidget(window)
    , m_backColor(backColor)
{
    // Every pixel is painted here: Qt paints nothing of the window under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

// The window's frame is sizable: the canvas keeps covering its whole client
// area, whose back colour it paints.
bool GaugeCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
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

GaugeCanvas::HeldRepaints::HeldRepaints(GaugeCanvas& canvas)
    : m_canvas(canvas)
{
    m_canvas.holdRepaints();
}

GaugeCanvas::HeldRepaints::~HeldRepaints() { m_canvas.releaseRepaints(); }

void GaugeCanvas::holdRepaints()
{
    m_holding = true;
    m_held.clear();
    for (const Shape& shape : m_shapes)
        m_held.push_back({ shape.twips(), shape.isVisible(), shape.BackColor(), shape.backStyle() });
}

void GaugeCanvas::releaseRepaints()
{
    m_holding = false;
    const Scale scale(*this);
    QRegion area;
    for (std::size_t i = 0; i < m_shapes.size(); ++i) {
        const Shape& now = m_shapes[i];
        if (i >= m_held.size()) {
            if (now.isVisible())
                area += changedArea(scale, now.twips(), now.twips());
            continue;
        }
        const Shown& was = m_held[i];
        if (!was.visible && !now.isVisible())
            continue;
        if (was.visible != now.isVisible() || was.colour != now.BackColor() || was.style != now.backStyle())
            area += changedArea(scale, was.twips, was.twips) + changedArea(scale, now.twips(), now.twips());
        else if (!(was.twips == now.twips()))
            area += changedArea(scale, was.twips, now.twips());
    }
    m_held.clear();
    if (!area.isEmpty())
        update(area);
}

void GaugeCanvas::shapeChanged(const TwipsRect& before, const TwipsRect& after)
{
    if (!m_holding)
        repaintArea(before, after);
    // An empty fill shows nothing, whatever the caption still says.
    if (m_shapes.size() > 1 && Barre(1).isVisible() && Barre(1).twipsWidth() <= 0)
        setShownPercentage(0);
}

QRect GaugeCanvas::outlineRect() const { return Scale(*this).snapped(m_shapes.front().twips()).toAlignedRect(); }

// Read once for each paint or change: the screen's ratio and dpi cost a
// lookup through the widget's screen at every call.
GaugeCanvas::Scale::Scale(const QWidget& widget)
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
QRectF GaugeCanvas::Scale::snapped(const TwipsRect& twips) const
{
    const auto snap = [this](float edge) { return std::round(edge * m_pixelsPerTwip * m_ratio) / m_ratio; };
    const float right = twips.left + twips.width;
    const float bottom = twips.top + twips.height;
    return QRectF(QPointF(snap(twips.left), snap(twips.top)), QPointF(snap(right), snap(bottom)));
}

// A border a whole number of device pixels thick, at least one.
double GaugeCanvas::Scale::border() const { return std::max(1.0, std::round(m_ratio)) / m_ratio; }

// Only the bands a moved edge swept over change: from its old to its new
// place, widened by the border drawn inside it, across both rectangles. A
// shape that appears, empties or changes colour repaints whole.
QRegion GaugeCanvas::changedArea(const Scale& scale, const TwipsRect& before, const TwipsRect& after)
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

void GaugeCanvas::repaintArea(const TwipsRect& before, const TwipsRect& after)
{
    const QRegion area = changedArea(Scale(*this), before, after);
    if (!area.isEmpty())
        update(area);
}

// The canvas lies under every control, so most of what it is asked to
// repaint holds no shape: each rectangle of the area gets the back colour,
// then the shapes that reach it, each fill cut to the rectangle first (a
// value's area is a narrow band and the value box, far apart). The cut lies
// two pixels outside the rectangle, so its rounding to device pixels never
// reaches a pixel painted; where two cuts overlap they paint the same opaque
// colours.
void GaugeCanvas::paintEvent(QPaintEvent* event)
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
        painter.fillRect(part, m_backColor);
        const QRectF bounds = QRectF(part).adjusted(-2, -2, 2, 2);
        for (const Drawn& each : drawn) {
            if (part.intersects(each.touched))
                paintShape(painter, *each.shape, each.area, bounds, ink);
        }
    }
}

void GaugeCanvas::paintShape(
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
