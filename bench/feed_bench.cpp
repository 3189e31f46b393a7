// The cost of drawing one value: one EnvoiValeur with the repaint it causes,
// next to Qt's own QProgressBar::setValue with its repaint, at the same size,
// both on offscreen windows.
#include "bench_program.h"

#include <QApplication>
#include <QProgressBar>

#include <benchmark/benchmark.h>

namespace {

void flushRepaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shown and past its first activation, which sets the period to 500 ms.
void showActive(QWidget& window)
{
    window.show();
    while (!window.isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    flushRepaints();
}

void BM_EnvoiValeurWithRepaint(benchmark::State& state)
{
    const auto bench = BenchProgram::load();
    Form1& form = bench->form();
    ValueFeed& feed = bench->feed();
    showActive(form);
    feed.Depart_Click(0);
    form.Timer1().setEnabled(false); // ticks come from the loop below
    form.setValeurBalayage(100);
    for (auto _ : state) {
        if (form.ValeurBalayage() > 300)
            form.setValeurBalayage(100);
        feed.Timer1_Timer();
        flushRepaints();
    }
}
BENCHMARK(BM_EnvoiValeurWithRepaint);

void BM_QProgressBarSetValueWithRepaint(benchmark::State& state)
{
    QWidget window;
    QProgressBar bar(&window);
    // The outline's size on screen: 18135 x 495 twips at 15 twips a pixel.
    bar.setGeometry(8, 16, 1209, 33);
    bar.setRange(0, 200);
    window.resize(1238, 227);
    showActive(window);
    int value = 0;
    for (auto _ : state) {
        bar.setValue(value);
        value = (value + 1) % 201;
        flushRepaints();
    }
}
BENCHMARK(BM_QProgressBarSetValueWithRepaint);

// Wall-clock length of a sweep of 200 ticks with the slider at 20 ms: 4 s
// when the timer keeps its period.
void BM_SweepOf200TicksAt20ms(benchmark::State& state)
{
    const auto bench = BenchProgram::load();
    Form1& form = bench->form();
    ValueFeed& feed = bench->feed();
    showActive(form);
    form.VisuDuPas(20);
    for (auto _ : state) {
        feed.Depart_Click(0);
        form.setValeurBalayage(-32000); // stays below the range for the whole run
        const int end = form.ValeurBalayage() + 200;
        while (form.ValeurBalayage() < end)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        feed.Depart_Click(1);
    }
}
BENCHMARK(BM_SweepOf200TicksAt20ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
