#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A timer that, once enabled, ticks every interval, the first time one
// interval after enabling. Enabling it while it is enabled changes nothing,
// and a new interval keeps the rhythm: the next tick comes one new interval
// after the last tick (or after enabling), at once if that moment has passed.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool isActive() const { return m_enabled; }
    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setTimerType(Qt::TimerType type) { m_clock.setTimerType(type); }
    Qt::TimerType timerType() const { return m_clock.timerType(); }
    // Milliseconds until the next tick; -1 while disabled.
    int remainingTime() const { return m_clock.remainingTime(); }

signals:
    void timeout(QPrivateSignal);

private:
    void tick();

    QTimer m_clock;
    QElapsedTimer m_sinceLastTick;
    int m_interval = 1000;
    bool m_enabled = false;
};
