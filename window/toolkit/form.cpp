#include "form.h"

#include <QPaintEvent>
#include <QPainter>

Form::Form(QWidget* parent)
    : QWidget(parent)
    , m_backColor(palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted below
}

void Form::setBackColor(const QColor& colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_activated) {
        m_activated = true;
        Form_Activate();
    }
    return QWidget::event(event);
}

void Form::paintEvent(QPaintEvent* event) { QPainter(this).fillRect(event->rect(), m_backColor); }
