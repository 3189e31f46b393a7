#pragma once

#include "form1.h"
#include "value_feed.h"

#include <QTest>

#include <memory>

// The bench as the program opens it: loaded, fed, shown and activated.
struct BenchWindow {
    Form1 form;
    ValueFeed feed { form };

    bool open()
    {
        if (!form.Form_Load())
            return false;
        form.show();
        return QTest::qWaitForWindowActive(&form);
    }
};

inline std::unique_ptr<BenchWindow> openBench()
{
    auto bench = std::make_unique<BenchWindow>();
    if (!bench->open())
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
    Form1& form() { return bench->form; }

    std::unique_ptr<BenchWindow> bench;
};

inline QByteArray describe(const TwipsRect& r)
{
    return QByteArray::number(r.left) + ", " + QByteArray::number(r.top) + " " + QByteArray::number(r.width) + " x "
        + QByteArray::number(r.height);
}
