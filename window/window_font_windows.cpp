#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The window was drawn in MS Sans Serif 8.25 pt bold. Windows' MS Sans Serif
// is a bitmap face, with no sizes past 96 dpi's and no bold of its own, so
// its outline successor, Microsoft Sans Serif (on every Windows since 2000),
// stands in for it; Qt emboldens it as GDI did. Tahoma is not taken: Qt's
// FreeType engine (see qt.conf) draws its bold style from the regular file.
const QString windowsFace = QStringLiteral("Microsoft Sans Serif");

// Liberation Sans has Arial's widths, which fit every caption as Nimbus Sans
// does on Linux. It is built into the program for a Windows without the face
// above, and only loaded there.
QString shippedFace()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const int bold = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    return QFontDatabase::applicationFontFamilies(bold).value(0, QStringLiteral("Liberation Sans"));
}

QString windowFace() { return QFontDatabase::hasFamily(windowsFace) ? windowsFace : shippedFace(); }

} // namespace

QFont windowFont()
{
    static const QString face = windowFace();
    QFont font(face);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
