#pragma once

// What the value benchmarks do around the values they time, on every
// platform: let the window be activated, and let its repaints happen.
#include <QCoreApplication>
#include <QWidget>

inline void flushRepaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shown and past its first activation, which sets the period to 500 ms.
inline void showActive(QWidget& window)
{
    window.show();
    while (!window.isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    flushRepaints();
}
