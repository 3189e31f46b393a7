// The floor every Qt program pays: one empty window the size of the bench's.
// With --button it also holds one push button, the floor of any window that
// shows text (font database, style).
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(1238, 227);
    if (QApplication::arguments().contains(QStringLiteral("--button")))
        new QPushButton(QStringLiteral("Départ Auto"), &window);
    window.show();
    return app.exec();
}
