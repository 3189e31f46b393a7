/*
 * Keeps the gauge's percentage and announces a change of it, moving no shape itself.
 */
#include "gauge_canvas.h"

#include <QAccessible>

void GaugeCanvas::setValue(int percentage)
{
    if (percentage == m_value)
        return;
    m_value = percentage;
    QAccessibleValueChangeEvent changed(this, percentage);
    QAccessible::updateAccessibility(&changed);
}
