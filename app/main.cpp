/*
 * Orders the start around what Qt reads when: scaling settings are checked before QApplication
 * exists, the platform's dpi after, and the bench is loaded and shown last.
 */
#include "bench_program.h"
#include "command_line.h"
#include "platform_failure.h"
#include "qt_french.h"
#include "qt_start_edges.h"
#include "scaling.h"

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <vector>

int main(int argc, char* argv[])
{
    setAsideUnusableScaling();
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setApplicationVersion(QStringLiteral(JALVO_VERSION));
    answerCommandLine(argc, argv);

    // The + 1 copies argv's closing null pointer too: a restart hands this array to execv, which
    // finds the end of the arguments by it.
    const std::vector<char*> originalArgv(argv, argv + argc + 1); // QApplication takes its own out of argv
    std::optional<PlatformFailureExit> withoutPlatform(std::in_place);
    QApplication app(argc, argv);
    withoutPlatform.reset();
    setAsideUnusablePlatformDpi(originalArgv.data());
    qt_edges::writeEachWarningOnce();
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));
    useFrenchForQt(app);

    const auto bench = BenchProgram::load();
    if (!bench)
        return EXIT_FAILURE;
    bench->show();
    return app.exec();
}
