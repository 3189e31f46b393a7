#include "command_line.h"

#include "qt_french.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Qt's own options that the window honours, for --help-all. Qt's French
// catalogue has no text for the ones it lists itself, so they are written
// here; QApplication reads them from the command line (one dash or two).
void addQtOptions(QCommandLineParser& parser)
{
    parser.addOption({ QStringLiteral("platform"),
        QStringLiteral("Module de plateforme de Qt : xcb, wayland, offscreen..."),
        QStringLiteral("nom[:options]") });
    parser.addOption({ QStringLiteral("display"),
        QStringLiteral("Écran X11 où ouvrir la fenêtre, au lieu de $DISPLAY (plateforme xcb)."),
        QStringLiteral("écran") });
    parser.addOption({ QStringLiteral("style"),
        QStringLiteral("Style des contrôles : Fusion, Windows..."),
        QStringLiteral("style") });
}

} // namespace

void answerCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return; // nothing to answer: start-up stays as fast as without a parser
    QCoreApplication app(argc, argv);
    useFrenchForQt(app);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Banc de test de l'indicateur à barre Jalvo : envoie des valeurs à la main ou par balayage."));
    // Qt's addHelpOption and addVersionOption texts are not all in its French
    // catalogue: the three options are the program's own.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Afficher l'aide des options de la ligne de commande."));
    const QCommandLineOption helpAll(
        QStringLiteral("help-all"), QStringLiteral("Afficher l'aide, options propres à Qt comprises."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Afficher les informations de version."));
    parser.addOptions({ help, helpAll, version });
    parser.parse(QCoreApplication::arguments()); // unknown options are not an error here
    if (parser.isSet(helpAll))
        addQtOptions(parser);
    if (parser.isSet(help) || parser.isSet(helpAll))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
}
