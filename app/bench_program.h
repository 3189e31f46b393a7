#pragma once

#include "form1.h"
#include "value_feed.h"

#include <memory>
#include <optional>

// The bench as the program starts it, written once for main, the tests and
// the benchmarks: Form1 created and loaded, then the value feed attached.
// It owns both; the feed goes first when it ends.
class BenchProgram {
public:
    // nullptr when Load fails: the program must end without a window.
    static std::unique_ptr<BenchProgram> load();

    Form1& form() { return m_form; }
    ValueFeed& feed() { return *m_feed; }
    void show() { m_form.show(); }

private:
    BenchProgram() = default;

    Form1 m_form;
    std::optional<ValueFeed> m_feed;
};
