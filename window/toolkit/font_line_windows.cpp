#include "font_line.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

// Without subpixel positions, as the FreeType engine of qt.conf hints
// Windows' faces fully, Qt 6.8 rounds a font's ascent and descent each to
// whole pixels (Liberation Sans Bold at 11 px: 10 + 2 for 9.95 + 2.33), so a
// line is a pixel shorter than the font's and than Qt 6.4 made it. Unhinted,
// the engine keeps the font's own.
int lineShortfall(const QFont& font)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return std::max(0, qCeil(QFontMetricsF(unhinted).height()) - qCeil(QFontMetricsF(font).height()));
}
