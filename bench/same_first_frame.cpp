// The bench's first frame drawn by a plain Qt program: the controls the bench
// shows at start-up, in Qt's own classes at the same pixels (96 dpi), with
// the window's face, picture and icon, and nothing behind them (no twips, no
// rules, no hidden controls, no screen-reader layer, no translations). What
// any program pays for that visible work, the floor of the bench's start-up.
#include "artwork.h"
#include "colours.h"
#include "window_font.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// The gauge's outline on the window's grey.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colours::windowGrey);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(8, 16, 1209, 33).adjusted(0, 0, -1, -1));
    }
};

QGroupBox* frame(QWidget* window, const QRect& at, const QString& title)
{
    auto* box = new QGroupBox(title, window);
    box->setGeometry(at);
    box->setAutoFillBackground(true);
    return box;
}

void place(QWidget* control, const QRect& at) { control->setGeometry(at); }

void fillWindow(QWidget& window)
{
    auto* percentage = new QLabel(QStringLiteral("0%"), &window);
    percentage->setAutoFillBackground(true);
    place(percentage, { QPoint(599, 25), percentage->sizeHint() });
    place(new QPushButton(QStringLiteral("Départ Auto"), &window), { 8, 88, 97, 41 });
    place(new QPushButton(QStringLiteral("Manuel"), &window), { 120, 88, 97, 41 });
    auto* value = new QLineEdit(QStringLiteral("0"), &window);
    value->setEnabled(false);
    place(value, { 224, 88, 65, 41 });

    QGroupBox* bounds = frame(&window, { 456, 72, 145, 81 }, QStringLiteral("Min Max de l'entrée"));
    place(new QLineEdit(QStringLiteral("100"), bounds), { 8, 16, 73, 25 });
    place(new QLineEdit(QStringLiteral("300"), bounds), { 8, 48, 73, 25 });
    place(new QPushButton(QStringLiteral("GO"), bounds), { 96, 32, 33, 33 });

    QGroupBox* colours = frame(&window, { 608, 72, 145, 81 }, QStringLiteral("Couleur du Jalvo"));
    int top = 24;
    for (const QString& caption : { QStringLiteral("Vert"), QStringLiteral("Rouge"), QStringLiteral("Bleu") }) {
        place(new QRadioButton(caption, colours), { 8, top, 105, 17 });
        top += 16;
    }
    colours->findChild<QRadioButton*>()->setChecked(true);

    auto* picture = new QLabel(&window);
    picture->setPixmap(decorativePicture(window.devicePixelRatioF()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picture->setAutoFillBackground(true);
    place(picture, { 784, 80, 105, 105 });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Test Jalvo Zorvane (min300 max 100)"));
    window.setWindowIcon(benchIcon());
    window.setFont(windowFont());
    window.resize(1238, 227);
    fillWindow(window);
    window.show();
    return app.exec();
}
