// One value drawn, the bench beside the peer and the floor of same_work.h,
// timed by a plain loop where Google Benchmark is not built (Windows, run
// under Wine by bench/windows_bench.sh), as feed_bench times them: each
// repetition shows each subject's window anew, the three in a shuffled order,
// and draws values for half a second. One line a subject and repetition:
// "EnvoiValeur|Peer|Floor <wall-clock microseconds per value>".
//   feed_loop [REPETITIONS]
#include "bench_program.h"
#include "event_loop.h"
#include "same_work.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The wall-clock microseconds of one value, showValue then its repaints, over
// half a second after a few untimed values; the clock read every 16 values.
template <typename ShowValue>
double timePerValue(ShowValue showValue)
{
    const auto draw = [&] {
        showValue();
        flushRepaints();
    };
    for (int i = 0; i < 16; ++i)
        draw();
    long long values = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point now = start;
    while (now - start < std::chrono::milliseconds(500)) {
        for (int i = 0; i < 16; ++i)
            draw();
        values += 16;
        now = Clock::now();
    }
    return std::chrono::duration<double, std::micro>(now - start).count() / static_cast<double>(values);
}

double timeEnvoiValeur()
{
    const auto bench = BenchProgram::load();
    Form1& form = bench->form();
    ValueFeed& feed = bench->feed();
    showActive(form);
    feed.Depart_Click(0);
    form.Timer1().setEnabled(false); // ticks come from the loop
    form.setValeurBalayage(100);
    return timePerValue([&] {
        if (form.ValeurBalayage() > 300)
            form.setValeurBalayage(100);
        feed.Timer1_Timer();
    });
}

template <typename Window>
double timeSameWork()
{
    Window window;
    showActive(window);
    int value = 100;
    return timePerValue([&] {
        window.showValue(value);
        value = value == 300 ? 100 : value + 1;
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int repetitions = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 25;
    std::vector<std::pair<const char*, double (*)()>> subjects { { "EnvoiValeur", timeEnvoiValeur },
        { "Peer", timeSameWork<same_work::PeerWindow> },
        { "Floor", timeSameWork<same_work::FloorWindow> } };
    std::mt19937 order(std::random_device {}());
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        std::shuffle(subjects.begin(), subjects.end(), order);
        for (const auto& [name, time] : subjects) {
            std::printf("%s %.3f\n", name, time());
            std::fflush(stdout);
        }
    }
    return 0;
}
