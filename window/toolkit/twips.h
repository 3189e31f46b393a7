#pragma once

#include <QRect>
#include <QRectF>

class QWidget;

// A position and size in twips (1/1440 inch), held as single precision
// exactly as set: what is read back is what was set.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Device-independent pixels per twip for a widget: logicalDpi / 1440, so
// 15 twips a pixel at 96 dpi. High DPI is left to Qt's device-pixel ratio.
double pixelsPerTwip(const QWidget* widget);
double pixelsPerTwip(double logicalDpi);

QRectF toPixelsF(const TwipsRect& twips, double pixelsPerTwip);

// Whole pixels for a widget's geometry; both edges are rounded so that
// controls that touch in twips touch on screen.
QRect toPixels(const TwipsRect& twips, double pixelsPerTwip);

float toTwips(int pixels, double pixelsPerTwip);
