#include "command_line.h"

#include "qt_french.h"

#include <QCommandLineParser>
#include <QCoreApplication>

void answerCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return; // nothing to answer: start-up stays as fast as without a parser
    QCoreApplication app(argc, argv);
    useFrenchForQt(app);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Banc de test de l'indicateur à barre Jalvo : envoie des valeurs à la main ou par balayage."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments()); // unknown options are not an error here
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
}
