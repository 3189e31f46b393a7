#include "first_frame.h"

#include "process_usage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdlib>

namespace {

void reportAndExit()
{
    appendProcessUsage(qgetenv("JALVO_FIRST_FRAME").constData());
    std::_Exit(0);
}

// The expose event paints the window before it returns; the report runs from
// the event loop right after.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()
            && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(this, &reportAndExit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

QObject* watchForTheFirstFrame()
{
    QCoreApplication* app = QCoreApplication::instance();
    auto* watch = new FirstFrame(app);
    app->installEventFilter(watch);
    return watch;
}
