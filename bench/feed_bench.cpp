// The cost of drawing one value: one EnvoiValeur with the repaint it causes,
// next to the same visible work done by plain Qt on a window of the same size
// (see same_work.h): the peer, Qt's own progress bar and line edit, and the
// floor, the least Qt can do for it. The three run interleaved, repeated; the
// ratios of their medians close the output. Offscreen unless QT_QPA_PLATFORM
// names another platform (bench/feed_bench.sh also runs it under Xvfb).
#include "bench_program.h"
#include "event_loop.h"
#include "same_work.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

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

// The quartiles and the least of the repetitions beside their median: on a
// shared machine a neighbour's load lengthens some repetitions, never
// shortens one, so the least is the figure least touched by it and the
// quartiles show how far the others spread.
double quantile(std::vector<double> values, double at)
{
    std::sort(values.begin(), values.end());
    const double place = at * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

// The wall-clock time and the CPU time of the whole process (Qt's threads
// included) of each value.
void timedPerValue(benchmark::internal::Benchmark* benchmark)
{
    benchmark->MeasureProcessCPUTime()
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return quantile(v, 0); })
        ->ComputeStatistics("q1", [](const std::vector<double>& v) { return quantile(v, 0.25); })
        ->ComputeStatistics("q3", [](const std::vector<double>& v) { return quantile(v, 0.75); });
}

BENCHMARK(BM_EnvoiValeurWithRepaint)->Apply(timedPerValue);
BENCHMARK(BM_SameWorkWithRepaint<same_work::PeerWindow>)->Name("Peer_QProgressBarAndLineEdit")->Apply(timedPerValue);
BENCHMARK(BM_SameWorkWithRepaint<same_work::FloorWindow>)->Name("Floor_StripLabelAndLineEdit")->Apply(timedPerValue);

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

// The console output, then each subject's median, least and interquartile
// range, and ours over the floor and over the peer, wall-clock: median over
// median and least over least (a single run gives the same figure for all).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            Spread& spread = m_spreads[run.run_name.function_name];
            const double time = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                spread = { time, time, time, time };
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                spread.median = time;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                spread.least = time;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "q1")
                spread.q1 = time;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "q3")
                spread.q3 = time;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto ours = m_spreads.find("BM_EnvoiValeurWithRepaint");
        if (ours == m_spreads.end())
            return;
        std::printf("\n%-28s %10s %10s %21s\n", "one value, wall clock (us)", "median", "least", "quartiles");
        for (const auto& [name, spread] : m_spreads)
            if (name.rfind("BM_Sweep", 0) != 0)
                std::printf("%-28s %10.2f %10.2f %10.2f %10.2f\n",
                    shortName(name).c_str(),
                    spread.median / 1000,
                    spread.least / 1000,
                    spread.q1 / 1000,
                    spread.q3 / 1000);
        std::printf("\n%-28s %10s %10s\n", "", "median", "least");
        for (const auto& [name, other] : m_spreads)
            if (name != ours->first && name.rfind("BM_Sweep", 0) != 0)
                std::printf("EnvoiValeur / %-14s %10.3f %10.3f\n",
                    shortName(name).c_str(),
                    ours->second.median / other.median,
                    ours->second.least / other.least);
    }

private:
    struct Spread {
        double median = 0;
        double least = 0;
        double q1 = 0;
        double q3 = 0;
    };

    static std::string shortName(const std::string& name)
    {
        return name == "BM_EnvoiValeurWithRepaint" ? "EnvoiValeur" : name.substr(0, name.find('_'));
    }

    std::map<std::string, Spread> m_spreads;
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
