// Loaded with LD_PRELOAD into a Qt program: once the program's first window
// has been exposed, and so painted and flushed, it appends to the file named
// by JALVO_FIRST_FRAME the CPU time the process has used so far, every thread
// and the dynamic loading before main included (microseconds), and its peak
// resident memory (KiB), then ends the process.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

void reportAndExit()
{
    timespec cpu {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    if (FILE* out = std::fopen(qgetenv("JALVO_FIRST_FRAME").constData(), "a")) {
        std::fprintf(out, "%lld %ld\n", cpu.tv_sec * 1000000LL + cpu.tv_nsec / 1000, usage.ru_maxrss);
        std::fclose(out);
    }
    _exit(0);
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

void watchForTheFirstFrame()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrame(app));
}

// Runs as the library is loaded, before the program's main.
const bool registered = [] {
    qAddPreRoutine(watchForTheFirstFrame);
    return true;
}();

} // namespace
