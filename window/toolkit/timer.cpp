#include "timer.h"

#include <algorithm>

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    connect(&m_clock, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled) {
        m_clock.stop();
        return;
    }
    m_sinceLastTick.start();
    m_clock.start(m_interval);
}

// QTimer restarts its period when its interval changes; here the clock is
// armed once for what is left of the new interval, and the tick puts it back
// on the regular interval.
void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    if (!m_enabled)
        return;
    const qint64 left = m_interval - m_sinceLastTick.elapsed();
    m_clock.start(int(std::max<qint64>(left, 0)));
}

void Timer::tick()
{
    m_sinceLastTick.start();
    if (m_clock.interval() != m_interval)
        m_clock.start(m_interval);
    emit timeout(QPrivateSignal());
}
