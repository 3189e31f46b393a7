#include "form1.h"
#include "value_feed.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));
    // Qt's own texts, such as a text box's context menu, in French like the window.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French),
            QStringLiteral("qtbase"),
            QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    Form1 form;
    if (!form.Form_Load())
        return EXIT_FAILURE; // the coefficient could not be computed
    ValueFeed feed(form);
    form.show();
    return app.exec();
}
