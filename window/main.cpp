#include "form1.h"
#include "value_feed.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("jalvo-bench"));
    QApplication::setDesktopFileName(QStringLiteral("fr.zorvane.JalvoBench"));

    Form1 form;
    if (!form.Form_Load())
        return EXIT_FAILURE; // the coefficient could not be computed
    ValueFeed feed(form);
    form.show();
    return app.exec();
}
