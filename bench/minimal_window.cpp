// The floor every Qt program pays: one empty window the size of the bench's.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(1238, 227);
    window.show();
    return app.exec();
}
