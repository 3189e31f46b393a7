#include "artwork.h"
#include "window_font.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor ink(0x30, 0x30, 0x30);
const QColor fillGreen(0x00, 0xc0, 0x00);
const QColor pointerRed(0xd0, 0x00, 0x00);

// A gauge outline in `outline`, two-thirds filled, with a pointer above the
// end of the fill and three ticks below.
void drawGauge(QPainter& painter, const QRectF& outline)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = outline.height() / 18;
    painter.setPen(QPen(ink, 2 * unit));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(outline, 2 * unit, 2 * unit);
    const QRectF fill = outline.adjusted(2 * unit, 2 * unit, -outline.width() * 0.4, -2 * unit);
    painter.fillRect(fill, fillGreen);

    QPainterPath pointer;
    pointer.moveTo(fill.right(), outline.top() - 4 * unit);
    pointer.lineTo(fill.right() - 3 * unit, outline.top() - 10 * unit);
    pointer.lineTo(fill.right() + 3 * unit, outline.top() - 10 * unit);
    painter.fillPath(pointer, pointerRed);

    painter.setPen(QPen(ink, 1.5 * unit));
    for (const qreal x : { outline.left() + 4 * unit, outline.center().x(), outline.right() - 4 * unit })
        painter.drawLine(QPointF(x, outline.bottom() + 3 * unit), QPointF(x, outline.bottom() + 7 * unit));
}

} // namespace

QPixmap decorativePicture(qreal devicePixelRatio)
{
    QPixmap picture(QSize(99, 97) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&picture);
    drawGauge(painter, QRectF(6, 30, 87, 36));
    // The window's face: one each platform is known to have.
    QFont caption = windowFont();
    caption.setPixelSize(11);
    caption.setBold(false);
    painter.setFont(caption);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 81, 99, 16), Qt::AlignCenter, QStringLiteral("JALVO"));
    return picture;
}

// The launcher's own picture, built into the program: looking it up in the
// icon theme searched hundreds of paths at each start.
QIcon benchIcon() { return QIcon(QPixmap(QStringLiteral(":/icons/fr.zorvane.JalvoBench-32.png"))); }
