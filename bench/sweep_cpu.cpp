// CPU spent by a 20 ms sweep, summed over every thread of the process, for
// one of three subjects swept alike on the same size of window:
//   bench  the bench itself, "Départ Auto" then the slider at 20 ms;
//   peer   a QProgressBar and a line edit, both set on every tick;
//   floor  the least a Qt program can do for the same visible work
//          (see same_work.h).
// Prints the nanoseconds of CPU over the measured seconds (3 by default).
//   sweep_cpu bench|peer|floor [seconds]
#include "bench_program.h"
#include "same_work.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The first field of each thread's schedstat is its time on a CPU in ns;
// the scheduler clock is far finer than the 10 ms tick of /proc/<pid>/stat.
long long processCpuNanoseconds()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

class Subject {
public:
    virtual ~Subject() = default;
    virtual QWidget& window() = 0;
    virtual void startSweep() = 0;
};

class BenchSubject : public Subject {
public:
    QWidget& window() override { return m_bench->form(); }
    void startSweep() override
    {
        m_bench->form().Depart().at(0)->click();
        m_bench->form().Slider1().setValue(20);
    }

private:
    std::unique_ptr<BenchProgram> m_bench = BenchProgram::load();
};

// A window of plain Qt shown one value per 20 ms tick, from 90 up.
class TimedSubject : public Subject {
public:
    explicit TimedSubject(std::unique_ptr<same_work::ValueWindow> window)
        : m_window(std::move(window))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_window->showValue(++m_value); });
    }
    QWidget& window() override { return *m_window; }
    void startSweep() override { m_timer.start(); }

private:
    std::unique_ptr<same_work::ValueWindow> m_window;
    QTimer m_timer;
    int m_value = 90;
};

std::unique_ptr<Subject> makeSubject(const QString& name)
{
    if (name == QLatin1String("bench"))
        return std::make_unique<BenchSubject>();
    if (name == QLatin1String("peer"))
        return std::make_unique<TimedSubject>(std::make_unique<same_work::PeerWindow>());
    if (name == QLatin1String("floor"))
        return std::make_unique<TimedSubject>(std::make_unique<same_work::FloorWindow>());
    return nullptr;
}

// Lets the event loop run, idle between events, for the given time.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const auto subject = makeSubject(args.value(1));
    if (!subject) {
        std::fputs("usage: sweep_cpu bench|peer|floor [seconds]\n", stderr);
        return 2;
    }
    const int seconds = args.value(2, QStringLiteral("3")).toInt();
    subject->window().show();
    runFor(500); // shown, activated and painted once
    subject->startSweep();
    runFor(200);
    const long long before = processCpuNanoseconds();
    runFor(seconds * 1000);
    std::printf("%lld\n", processCpuNanoseconds() - before);
    return 0;
}
