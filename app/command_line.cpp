#include "command_line.h"

#include "qt_french.h"
#include "qt_start_edges.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <string_view>

namespace {

// The argument after one of Qt's options with a value is that option's,
// even when it reads "-v". The options without a value need no list: they
// are not the help's, so they are left alone anyway.
bool takesQtValue(std::string_view argument)
{
    if (argument.substr(0, 2) == "--")
        argument.remove_prefix(2);
    else if (argument.substr(0, 1) == "-")
        argument.remove_prefix(1);
    else
        return false;
    return qt_edges::optionTakesValue(argument);
}

// An option's spellings as the help prints them: one dash before a letter,
// two before a word. "-abc" is no spelling of -a, -b and -c.
bool spells(std::string_view argument, const QCommandLineOption& option)
{
    const QStringList names = option.names();
    return std::any_of(names.begin(), names.end(), [argument](const QString& name) {
        const QString spelt = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return spelt == QLatin1String(argument.data(), qsizetype(argument.size()));
    });
}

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

class Answers {
public:
    // Qt's addHelpOption and addVersionOption texts are not all in its French
    // catalogue: the three options are the program's own.
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Afficher l'aide des options de la ligne de commande.") };
    const QCommandLineOption helpAll { QStringLiteral("help-all"),
        QStringLiteral("Afficher l'aide, options propres à Qt comprises.") };
    const QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Afficher les informations de version.") };

    // The arguments Qt leaves to the program, up to "--"; the help comes
    // before the version when both are asked.
    const QCommandLineOption* asked(int argc, char* argv[]) const
    {
        bool askedHelpAll = false;
        bool askedHelp = false;
        bool askedVersion = false;
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument == "--")
                break;
            if (takesQtValue(argument)) {
                ++i;
                continue;
            }
            askedHelpAll = askedHelpAll || spells(argument, helpAll);
            askedHelp = askedHelp || spells(argument, help);
            askedVersion = askedVersion || spells(argument, version);
        }
        return askedHelpAll ? &helpAll : askedHelp ? &help : askedVersion ? &version : nullptr;
    }

    [[noreturn]] void answer(const QCommandLineOption& option) const
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral(
            "Banc de test de l'indicateur à barre Jalvo : envoie des valeurs à la main ou par balayage."));
        parser.addOptions({ help, helpAll, version });
        if (&option == &helpAll)
            addQtOptions(parser);
        if (&option == &version)
            parser.showVersion();
        parser.showHelp(0);
    }
};

} // namespace

void answerCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return; // nothing to answer: start-up stays as fast as without a parser
    const Answers answers;
    const QCommandLineOption* asked = answers.asked(argc, argv);
    if (!asked)
        return;
    int ownArgc = argc; // QCoreApplication may take its own options out of argv
    QCoreApplication app(ownArgc, argv);
    useFrenchForQt(app);
    answers.answer(*asked);
}
