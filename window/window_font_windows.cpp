#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The window's face where Windows has it, then its outline successors.
// Windows' own MS Sans Serif is a bitmap face: it has no sizes past 96 dpi
// and no bold of its own, so the captions lose their bold on a scaled screen.
// Only a face that scales is taken.
const QStringList windowsFaces {
    QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")
};

// Liberation Sans (Arial's widths, as wide as Microsoft Sans Serif), built
// into the program for a Windows without any of the faces above.
QString shippedFace()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const int bold = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    return QFontDatabase::applicationFontFamilies(bold).value(0, QStringLiteral("Liberation Sans"));
}

QString windowFace()
{
    for (const QString& face : windowsFaces) {
        if (QFontDatabase::hasFamily(face) && QFontDatabase::isSmoothlyScalable(face))
            return face;
    }
    return shippedFace();
}

} // namespace

QFont windowFont()
{
    static const QString face = windowFace();
    QFont font(face);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
