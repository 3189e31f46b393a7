// Loaded with LD_PRELOAD into a Qt program (bench/startup.sh): registered as
// the library is loaded, before the program's main.
#include "first_frame.h"

#include <QCoreApplication>

namespace {

const bool registered = [] {
    qAddPreRoutine([] { watchForTheFirstFrame(); });
    return true;
}();

} // namespace
