#include "form.h"

#include <QEvent>

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_activated) {
        m_activated = true;
        Form_Activate();
    }
    return QWidget::event(event);
}
