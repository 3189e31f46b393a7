#include "standard_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

// On Windows Qt's palette is the system's colours, which are the standard
// light scheme's unless the user chose dark mode, which Qt 6.8 follows, or a
// high-contrast theme, which Qt keeps whatever scheme is asked for. Qt 6.8
// picks its windows11 style on Windows 11; windowsvista draws the controls
// through the system's own theme on 10 and 11 alike, so it is the style
// everywhere (asked for by -style, windows11 gives windowsvista too).
void useStandardLook()
{
    if (QApplication::style()->name().compare(QStringLiteral("windows11"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStringLiteral("windowsvista"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
}
