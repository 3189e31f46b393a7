/*
 * The environment is settled and the command line answered before QApplication exists; the bench
 * is then loaded and shown, and the event loop's result becomes the exit code.
 */
#include "bench_program.h"
#include "command_line.h"
#include "platform_failure.h"
#include "qt_french.h"
#include "scaling.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[])
{
    setAsideUnusableScaling();
    // Name and version come before answerCommandLine, since --version prints them.
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setApplicationVersion(QStringLiteral(JALVO_VERSION));
    answerCommandLine(argc, argv);

    std::optional<PlatformFailureExit> withoutPlatform(std::in_place);
    QApplication app(argc, argv);
    withoutPlatform.reset();
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));
    useFrenchForQt(app);

    const auto bench = BenchProgram::load();
    if (!bench)
        return EXIT_FAILURE;
    bench->show();
    return app.exec();
}
