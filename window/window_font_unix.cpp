#include "window_font.h"

#include <QStringList>

QFont windowFont()
{
    // Debian lacks MS Sans Serif. Nimbus Sans (Helvetica's metrics) is about
    // as wide, so every caption fits the controls sized for it; DejaVu Sans,
    // wider, would cut " Pas de 1000 mS". Naming the faces directly spares a
    // font-fallback search at start-up. Debian ships Nimbus Sans twice, as
    // URW's Type 1 files ("urw") and as OpenType (CFF) ones ("UKWN"), which
    // draw other pixels: Qt 6.4 takes the Type 1 faces and Qt 6.8 the
    // OpenType ones, which cost half as much again to shape and draw a
    // value's captions (see docs/benchmarks.md). The foundry names the Type 1
    // faces on both.
    QFont font;
    font.setFamilies(
        { QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans") });
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
