/*
 * Converts between twips and pixels through one factor, taken from the horizontal logical DPI and
 * applied to both axes.
 */
#include "twips.h"

#include <QWidget>

#include <cmath>

double pixelsPerTwip(const QWidget* widget) { return pixelsPerTwip(widget->logicalDpiX()); }

double pixelsPerTwip(double logicalDpi)
{
    constexpr double twipsPerInch = 1440.0;
    return logicalDpi / twipsPerInch;
}

QRectF toPixelsF(const TwipsRect& twips, double pixelsPerTwip)
{
    return {
        twips.left * pixelsPerTwip, twips.top * pixelsPerTwip, twips.width * pixelsPerTwip, twips.height * pixelsPerTwip
    };
}

QRect toPixels(const TwipsRect& twips, double pixelsPerTwip)
{
    const QRectF exact = toPixelsF(twips, pixelsPerTwip);
    const QPoint topLeft(std::lround(exact.left()), std::lround(exact.top()));
    const QPoint end(std::lround(exact.right()), std::lround(exact.bottom()));
    // At 96 dpi, left 100 and width 100 give edges 6.67 and 13.33, rounded to 7 and 13: the width
    // is 6, and a neighbour at 200 starts at 13.
    return { topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()) };
}

// Does not undo the rounding in toPixels: at 96 dpi, 100 twips become 7 pixels, which give back
// 105.
float toTwips(int pixels, double pixelsPerTwip) { return static_cast<float>(pixels / pixelsPerTwip); }
