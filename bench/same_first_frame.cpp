// The bench's first frame drawn by a plain Qt program: the controls the bench
// shows at start-up, in Qt's own classes at the same pixels (the design's
// twips converted once, as the bench converts them), with the window's face,
// picture and icon, and nothing behind them (no twips kept, no rules, no
// hidden controls, no screen-reader layer, no translations). What
// any program pays for that visible work, the floor of the bench's start-up.
#include "artwork.h"
#include "form1_design.h"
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

namespace design = form1_design;

// Where the bench puts a control of its design.
QRect pixels(const QWidget& window, const TwipsRect& twips) { return toPixels(twips, pixelsPerTwip(&window)); }

// The gauge's outline on the window's grey.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), design::windowGrey);
        painter.setPen(Qt::black);
        painter.drawRect(pixels(*this, design::outline).adjusted(0, 0, -1, -1));
    }
};

template <typename Control>
Control* placed(QWidget* container, const TwipsRect& twips, const QString& text)
{
    auto* control = new Control(text, container);
    control->setGeometry(pixels(*container, twips));
    return control;
}

template <typename Control>
Control* placed(QWidget* container, const design::Captioned& at)
{
    return placed<Control>(container, at.twips, at.caption.toString());
}

QGroupBox* frame(QWidget* window, const design::Captioned& at)
{
    auto* box = placed<QGroupBox>(window, at);
    box->setAutoFillBackground(true);
    return box;
}

// The percentage label where Load puts it, fitted to its caption.
void placePercentage(QWidget& window)
{
    auto* percentage = new QLabel(design::percentage.caption.toString(), &window);
    percentage->setAutoFillBackground(true);
    const double perTwip = pixelsPerTwip(&window);
    const QSize fitted = percentage->sizeHint();
    const float height = toTwips(fitted.height(), perTwip);
    percentage->setGeometry(toPixels({ design::percentageLeft(design::outline),
                                         design::percentageTop(design::outline, height),
                                         toTwips(fitted.width(), perTwip),
                                         height },
        perTwip));
}

void fillWindow(QWidget& window)
{
    placePercentage(window);
    placed<QPushButton>(&window, design::depart[0]);
    placed<QPushButton>(&window, design::depart[1]);
    placed<QLineEdit>(&window, design::valeur)->setEnabled(false);

    // The bounds as the window opens with them: MIN 300, MAX 100.
    QGroupBox* bounds = frame(&window, design::minMaxFrame);
    placed<QLineEdit>(bounds, design::minMax[0].twips, QString::number(design::startValeurMin));
    placed<QLineEdit>(bounds, design::minMax[1].twips, QString::number(design::startValeurMax));
    placed<QPushButton>(bounds, design::minMaxGO);

    QGroupBox* colours = frame(&window, design::frame1);
    for (int i = 0; i < design::couleurCount; ++i)
        placed<QRadioButton>(colours, design::couleurOption(i), design::couleurs[i].caption.toString());
    colours->findChild<QRadioButton*>()->setChecked(true);

    auto* picture = new QLabel(&window);
    picture->setPixmap(decorativePicture(window.devicePixelRatioF()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picture->setAutoFillBackground(true);
    picture->setGeometry(pixels(window, design::picture1));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(design::windowCaption.toString());
    window.setWindowIcon(benchIcon());
    window.setFont(windowFont());
    window.resize(pixels(window, design::clientArea).size());
    fillWindow(window);
    window.show();
    return app.exec();
}
