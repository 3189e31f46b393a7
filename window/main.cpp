#include "command_line.h"
#include "form1.h"
#include "qt_french.h"
#include "value_feed.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setApplicationVersion(QStringLiteral(JALVO_VERSION));
    answerCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));
    useFrenchForQt(app);

    Form1 form;
    if (!form.Form_Load())
        return EXIT_FAILURE; // the coefficient could not be computed
    ValueFeed feed(form);
    form.show();
    return app.exec();
}
