#pragma once

#include <QIcon>
#include <QPixmap>

// The bench's own pictures, from the program itself, never looked up outside.

// The decorative picture of Picture1, 99 x 97 pixels: a gauge with its pointer.
QPixmap decorativePicture(qreal devicePixelRatio);

// The window icon: the launcher's 32 x 32 pixel icon, from the program's
// resources.
QIcon benchIcon();
