// CPU spent by a 20 ms sweep, summed over every thread of the process, for
// one of three subjects swept alike on the same size of window:
//   bench  the bench itself, "Départ Auto" then the slider at 20 ms;
//   peer   a QProgressBar and a line edit, both set on every tick;
//   floor  the least a Qt program can do for the same visible work: a line
//          edit's text replaced, a few-pixel strip of a gauge-sized widget
//          repainted, a small label's caption replaced.
// Prints the nanoseconds of CPU over the measured seconds (3 by default).
//   sweep_cpu bench|peer|floor [seconds]
#include "bench_program.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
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

constexpr QSize windowSize(1238, 227); // 18570 x 3405 twips at 15 twips a pixel
constexpr QRect outlineRect(8, 16, 1209, 33); // 18135 x 495 twips at 120, 240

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

// A gauge-sized widget that paints a green strip per value.
class StripGauge : public QWidget {
public:
    using QWidget::QWidget;
    void advance()
    {
        m_fill = (m_fill + 6) % width();
        update(QRect(m_fill, 0, 6, height()));
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::green); }

private:
    int m_fill = 0;
};

class TimedSubject : public Subject {
public:
    TimedSubject()
    {
        m_window.resize(windowSize);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(++m_value); });
    }
    QWidget& window() override { return m_window; }
    void startSweep() override { m_timer.start(); }

protected:
    virtual void tick(int value) = 0;
    QWidget m_window;
    QLineEdit m_box { &m_window };

private:
    QTimer m_timer;
    int m_value = 90;
};

class PeerSubject : public TimedSubject {
public:
    PeerSubject()
    {
        m_bar.setGeometry(outlineRect);
        m_bar.setRange(100, 300);
        m_box.setGeometry(224, 88, 65, 41);
    }

protected:
    void tick(int value) override
    {
        m_box.setText(QString::number(value));
        m_bar.setValue(value);
    }

private:
    QProgressBar m_bar { &m_window };
};

class FloorSubject : public TimedSubject {
public:
    FloorSubject()
    {
        m_gauge.setGeometry(outlineRect);
        m_box.setGeometry(224, 88, 65, 41);
        m_caption.setGeometry(599, 24, 30, 13);
    }

protected:
    void tick(int value) override
    {
        m_box.setText(QString::number(value));
        m_gauge.advance();
        m_caption.setText(QString::number(value % 101) + QLatin1Char('%'));
    }

private:
    StripGauge m_gauge { &m_window };
    QLabel m_caption { &m_window };
};

std::unique_ptr<Subject> makeSubject(const QString& name)
{
    if (name == QLatin1String("bench"))
        return std::make_unique<BenchSubject>();
    if (name == QLatin1String("peer"))
        return std::make_unique<PeerSubject>();
    if (name == QLatin1String("floor"))
        return std::make_unique<FloorSubject>();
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
