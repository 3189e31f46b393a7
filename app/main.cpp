#include "bench_program.h"
#include "command_line.h"
#include "qt_french.h"
#include "scale_factor.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    setAsideUnusableScaleFactor();
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setApplicationVersion(QStringLiteral(JALVO_VERSION));
    answerCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));
    useFrenchForQt(app);

    const auto bench = BenchProgram::load();
    if (!bench)
        return EXIT_FAILURE;
    bench->show();
    return app.exec();
}
