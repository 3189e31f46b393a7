// The cost of drawing one value: one EnvoiValeur with the repaint it causes,
// next to the same visible work done by plain Qt on a window of the same size
// (see same_work.h): the peer, Qt's own progress bar and line edit, and the
// floor, the least Qt can do for it. The three run interleaved, repeated; the
// ratios of their medians close the output. Offscreen unless QT_QPA_PLATFORM
// names another platform (bench/feed_bench.sh also runs it under Xvfb).
#include "bench_program.h"
#include "same_work.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

template <typename Window>
void BM_SameWorkWithRepaint(benchmark::State& state)
{
    Window window;
    showActive(window);
    int value = 100;
    for (auto _ : state) {
        window.showValue(value);
        value = value == 300 ? 100 : value + 1;
        flushRepaints();
    }
}

// The wall-clock time and the CPU time of the whole process (Qt's threads
// included) of each value.
BENCHMARK(BM_EnvoiValeurWithRepaint)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SameWorkWithRepaint<same_work::PeerWindow>)
    ->Name("Peer_QProgressBarAndLineEdit")
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_SameWorkWithRepaint<same_work::FloorWindow>)
    ->Name("Floor_StripLabelAndLineEdit")
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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

// The console output, then ours over the floor and over the peer, from the
// medians of the repetitions (or the single runs without repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                m_medians[run.run_name.function_name] = { run.GetAdjustedRealTime(), run.GetAdjustedCPUTime() };
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto ours = m_medians.find("BM_EnvoiValeurWithRepaint");
        if (ours == m_medians.end())
            return;
        std::printf("\n%-36s %10s %10s\n", "one value, median", "real", "CPU");
        for (const auto& [name, other] : m_medians)
            if (name != ours->first && name.rfind("BM_Sweep", 0) != 0)
                std::printf("EnvoiValeur / %-22s %10.3f %10.3f\n",
                    name.substr(0, name.find('_')).c_str(),
                    ours->second.real / other.real,
                    ours->second.cpu / other.cpu);
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> m_medians;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
