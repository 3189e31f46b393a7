#include "message_label.h"

#include <QAccessible>
#include <QTimer>

// Qt itself presents the label as it is shown. A caption set in the same turn
// needs nothing more: the screen reader reads the caption once the handler
// has returned, so it already gets the new one.
void MessageLabel::showEvent(QShowEvent* event)
{
    Label::showEvent(event);
    m_appearing = true;
    QTimer::singleShot(0, this, [this] { m_appearing = false; });
}

void MessageLabel::captionChanged()
{
    if (!isVisible() || m_appearing)
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
