#include "qt_edges.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace qt_edges {

// Unhinted, the engine keeps the font's own ascent and descent.
int lineShortfall(const QFont& font)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return std::max(0, qCeil(QFontMetricsF(unhinted).height()) - qCeil(QFontMetricsF(font).height()));
}

} // namespace qt_edges
