/*
 * Raises Form_Activate from the event handler and repaints only on a real colour change.
 */
#include "form.h"

#include "standard_look.h"

#include <QEvent>

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    useStandardLook();
    m_backColor = palette().color(QPalette::Window);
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
        // Set before the call, so a Show arriving during Form_Activate cannot raise it again.
        m_activated = true;
        Form_Activate();
    }
    return QWidget::event(event);
}
