#include "standard_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QToolTip>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

namespace {

// Qt reports a desktop's high contrast on Linux from Qt 6.10 on; Qt 6.4 and
// 6.8 report none.
bool highContrast()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() == Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

} // namespace

// A platform theme (qt6ct, KDE's, GNOME's) hands Qt the desktop's palette:
// the style's own standard palette takes its place. It is the palette Qt
// gives where no theme sets one, so a light desktop's window is unchanged.
void useStandardLook()
{
    if (highContrast())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    const QPalette standard = QApplication::style()->standardPalette();
    QApplication::setPalette(standard);
    QToolTip::setPalette(standard);
}
