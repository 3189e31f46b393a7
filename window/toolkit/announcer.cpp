/*
 * Keeps a list of the control names within reach and compares it with a fresh one after each burst
 * of show, hide or enable events. Names that are new become this widget's accessible name, and a
 * show event is then raised for them.
 */
#include "announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setGeometry(0, 0, 0, 0);
    // The announcer is itself a child of the window, so findChildren returns it too; without focus
    // it is skipped below.
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        m_controls.append(control);
        control->installEventFilter(this);
    }
    // The starting point: controls within reach from the outset are not announced.
    m_available = available();
}

bool Announcer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        scheduleCheck();
        break;
    default:
        break;
    }
    // The filter only observes; the control still gets its event.
    return false;
}

// The names of the controls the operator can reach now, in creation order.
QStringList Announcer::available() const
{
    QStringList names;
    // isVisibleTo ignores whether the window itself is shown, so the list is already right before
    // the first show().
    for (QWidget* control : m_controls)
        if (control->isVisibleTo(parentWidget()) && control->isEnabled())
            names.append(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name));
    return names;
}

// One action changes several controls: they are compared once it is done.
void Announcer::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    // A zero delay runs the check once control is back in the event loop, after the current
    // handler has finished.
    QTimer::singleShot(0, this, &Announcer::announceNewlyAvailable);
}

void Announcer::announceNewlyAvailable()
{
    m_checkPending = false;
    const QStringList now = available();
    QStringList added;
    for (const QString& name : now)
        if (!m_available.contains(name))
            added.append(name);
    // Stored even when nothing was added, so a control that goes and later returns is announced
    // again.
    m_available = now;
    if (added.isEmpty())
        return;
    setAccessibleName((added.size() == 1 ? QStringLiteral("Disponible : ") : QStringLiteral("Disponibles : "))
        + added.join(QStringLiteral(", ")));
    // A notification is presented as it is shown.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
