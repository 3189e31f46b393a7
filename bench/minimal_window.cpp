// The floor every Qt program pays: one empty window the size of the bench's.
// With --label it also holds one label, the floor of any window that shows
// text (font database, text layout).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(1238, 227);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Départ Auto"), &window);
    window.show();
    return app.exec();
}
