#include "window_font.h"

#include <QStringList>

QFont windowFont()
{
    // Debian lacks MS Sans Serif. Nimbus Sans (Helvetica's metrics) is about
    // as wide, so every caption fits the controls sized for it; DejaVu Sans,
    // wider, would cut " Pas de 1000 mS". Naming the faces directly spares a
    // font-fallback search at start-up.
    QFont font;
    font.setFamilies({ QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans") });
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
