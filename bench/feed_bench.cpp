// The cost of drawing one value: one EnvoiValeur with the repaint it causes,
// next to Qt's own QProgressBar::setValue with its repaint, at the same size,
// both on offscreen windows.
#include "form1.h"
#include "value_feed.h"

#include <QApplication>
#include <QProgressBar>

#include <benchmark/benchmark.h>

namespace {

void flushRepaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_EnvoiValeurWithRepaint(benchmark::State& state)
{
    Form1 form;
    form.Form_Load();
    ValueFeed feed(form);
    form.show();
    feed.Depart_Click(0);
    form.Timer1().stop(); // ticks come from the loop below
    form.ValeurBalayage = 100;
    flushRepaints();
    for (auto _ : state) {
        if (form.ValeurBalayage > 300)
            form.ValeurBalayage = 100;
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
    window.show();
    flushRepaints();
    int value = 0;
    for (auto _ : state) {
        bar.setValue(value);
        value = (value + 1) % 201;
        flushRepaints();
    }
}
BENCHMARK(BM_QProgressBarSetValueWithRepaint);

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
