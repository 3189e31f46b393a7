// A plain Qt window with one widget of each kind the bench shows, for the
// differential test (atspi_peer_test.py) to call as it calls the bench: no
// accessible interface, gate or filter of the bench's, only Qt's defaults.
// What the widgets hold is given as one JSON object, read from the bench by
// the test:
//   atspi_peer '{"title": ..., "edit": {"name", "text", "tip"}, "button": {"name"},
//     "group": {"name", "tip", "options": [...], "checked"}, "label": {"text"},
//     "slider": {"name", "tip", "minimum", "maximum", "value", "step"},
//     "progress": {"name", "value"}}'
#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdio>

namespace {

template <typename Widget>
Widget* named(Widget* widget, const QJsonObject& given)
{
    widget->setAccessibleName(given[QLatin1String("name")].toString());
    widget->setToolTip(given[QLatin1String("tip")].toString());
    return widget;
}

QGroupBox* group(const QJsonObject& given)
{
    auto* box = named(new QGroupBox(given[QLatin1String("name")].toString()), given);
    box->setAccessibleName(QString());
    auto* layout = new QVBoxLayout(box);
    const QJsonArray options = given[QLatin1String("options")].toArray();
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i].toString());
        option->setChecked(i == given[QLatin1String("checked")].toInt());
        layout->addWidget(option);
    }
    return box;
}

QSlider* slider(const QJsonObject& given)
{
    auto* slider = named(new QSlider(Qt::Horizontal), given);
    slider->setRange(given[QLatin1String("minimum")].toInt(), given[QLatin1String("maximum")].toInt());
    slider->setValue(given[QLatin1String("value")].toInt());
    slider->setSingleStep(given[QLatin1String("step")].toInt());
    slider->hide();
    return slider;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QJsonObject given = QJsonDocument::fromJson(argc > 1 ? QByteArray(argv[1]) : QByteArray()).object();
    if (given.isEmpty()) {
        std::fputs("usage: atspi_peer JSON\n", stderr);
        return 2;
    }
    QMainWindow window; // a window, as the bench's form is
    window.setWindowTitle(given[QLatin1String("title")].toString());
    window.setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(window.centralWidget());

    auto* progress = named(new QProgressBar, given[QLatin1String("progress")].toObject());
    progress->setRange(0, 100);
    progress->setValue(given[QLatin1String("progress")][QLatin1String("value")].toInt());
    layout->addWidget(progress);
    layout->addWidget(new QLabel(given[QLatin1String("label")][QLatin1String("text")].toString()));
    auto* button = named(new QPushButton, given[QLatin1String("button")].toObject());
    button->setText(button->accessibleName());
    button->setAccessibleName(QString());
    layout->addWidget(button);
    auto* edit = named(new QLineEdit, given[QLatin1String("edit")].toObject());
    edit->setText(given[QLatin1String("edit")][QLatin1String("text")].toString());
    edit->setCursorPosition(0); // where the bench shows a text from
    layout->addWidget(edit);
    layout->addWidget(slider(given[QLatin1String("slider")].toObject()));
    layout->addWidget(group(given[QLatin1String("group")].toObject()));

    window.show();
    return application.exec();
}
