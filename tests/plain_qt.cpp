// A plain Qt program, the bench's peer in the tests: with --dpi it prints
// the dpi Qt concluded for each screen (its logical dpi times its device
// pixel ratio), one line each, and ends; without, it shows a line edit and
// runs until it is ended.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--dpi") == 0) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (const QScreen* screen : screens)
            std::printf("%.17g\n", screen->logicalDotsPerInch() * screen->devicePixelRatio());
        return 0;
    }
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("Qt seul"));
    edit.show();
    return app.exec();
}
