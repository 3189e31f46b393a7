#include "qt_french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Qt's translations folder first, then the program's own, where a program
// folder carries the file (the Windows downloads do).
bool useFrenchForQt(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString folders[] = { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations") };
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_fr"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}
