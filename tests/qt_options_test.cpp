// Qt's options that the bench's command line takes as Qt's, each with its
// value (qt_edges::optionTakesValue): a plain QApplication on X, given all of
// them, must take each out of argv with its value. An option whose value Qt
// leaves is one the list no longer needs; one Qt adds is not seen here.
#include "qt_start_edges.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Option {
    const char* name;
    std::string value;
};

} // namespace

int main(int, char* argv[])
{
    const std::vector<Option> options = { { "display", qgetenv("DISPLAY").toStdString() },
        { "geometry", "300x200" },
        { "icon", "icone.png" },
        { "name", "banc" },
        { "platform", "xcb" },
        { "platformpluginpath", "/nonexistent" },
        { "platformtheme", "aucun" },
        { "plugin", "aucun" },
        { "qmljsdebugger", "port:0" },
        { "qwindowgeometry", "300x200" },
        { "qwindowicon", "icone.png" },
        { "qwindowtitle", "Titre" },
        { "session", "aucune" },
        { "style", "Fusion" },
        { "stylesheet", "/dev/null" },
        { "title", "Titre" },
        { "visual", "TrueColor" } };
    std::vector<std::string> arguments { argv[0] };
    for (const Option& option : options) {
        if (!qt_edges::optionTakesValue(option.name)) {
            std::fprintf(stderr, "-%s is not in the list\n", option.name);
            return 1;
        }
        arguments.insert(arguments.end(), { std::string("-") + option.name, option.value });
    }
    arguments.emplace_back("left-to-the-program");
    std::vector<char*> qtArgv;
    for (std::string& argument : arguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgv.size()) - 1;
    const QApplication app(qtArgc, qtArgv.data());
    if (qtArgc != 2) {
        std::fputs("Qt left these of its options' arguments to the program:", stderr);
        for (int i = 1; i < qtArgc - 1; ++i)
            std::fprintf(stderr, " %s", qtArgv[i]);
        std::fputs("\n", stderr);
        return 1;
    }
    std::printf("Qt took the %zu options of the list, each with its value\n", options.size());
    return 0;
}
