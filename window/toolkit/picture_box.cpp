/*
 * Shows a pixmap in a sunken frame and marks the focus on top of it.
 */
#include "picture_box.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureBox::PictureBox(QWidget* container, const TwipsRect& twips, const QPixmap& picture)
    : TwipsControl<QLabel>(container, twips)
{
    setPixmap(picture);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    // A QLabel takes no focus by default; this gives it by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Drawn first, or the picture would cover the mark.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = contentsRect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}
