#include "window_font.h"

#include <QStringList>

QFont windowFont()
{
    // Debian lacks MS Sans Serif. Naming its stand-ins directly spares a
    // font-fallback search at start-up.
    QFont font;
    font.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
