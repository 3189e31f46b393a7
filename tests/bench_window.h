#pragma once

#include "bench_program.h"

#include <QTest>

#include <memory>

// The bench as the program opens it: loaded, fed, shown and activated.
inline std::unique_ptr<BenchProgram> openBench()
{
    auto bench = BenchProgram::load();
    if (!bench)
        return nullptr;
    bench->show();
    if (!QTest::qWaitForWindowActive(&bench->form()))
        return nullptr;
    return bench;
}

// A QtTest case with a freshly opened bench for every test function.
class BenchTestCase : public QObject {
    Q_OBJECT

protected slots:
    void init()
    {
        bench = openBench();
        QVERIFY(bench);
    }
    void cleanup() { bench.reset(); }

protected:
    Form1& form() { return bench->form(); }
    // A tick is the feed's Timer event, called as Timer1 calls it.
    ValueFeed& feed() { return bench->feed(); }

    std::unique_ptr<BenchProgram> bench;
};

inline QByteArray describe(const TwipsRect& r)
{
    return QByteArray::number(r.left) + ", " + QByteArray::number(r.top) + " " + QByteArray::number(r.width) + " x "
        + QByteArray::number(r.height);
}
