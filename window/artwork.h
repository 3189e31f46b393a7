#pragma once

#include <QIcon>
#include <QPixmap>

// The bench's own pictures, drawn rather than decoded: reading the first image
// file makes Qt scan its image-format plugins, which costs more at start-up
// than drawing these few shapes.

// The decorative picture of Picture1, 99 x 97 pixels: a gauge with its pointer.
QPixmap decorativePicture(qreal devicePixelRatio);

// The window icon: the installed launcher icon (hicolor theme), or where the
// bench is not installed the same gauge drawn at 32 x 32 pixels.
QIcon benchIcon();
QIcon drawnIcon();
