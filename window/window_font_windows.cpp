#include "window_font.h"

#include <QStringList>

QFont windowFont()
{
    // Where the bitmap MS Sans Serif is missing, Microsoft Sans Serif is its
    // outline successor; Tahoma comes with every Windows since 2000 and Wine.
    QFont font;
    font.setFamilies(
        { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma") });
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
