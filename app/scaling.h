#pragma once

// Qt scales the whole window by any QT_SCALE_FACTOR it is given, and one that
// is not a positive finite number (-1, 0, nan, inf) breaks its painting: the
// first repaint crashes. Call before Qt starts: such a value is removed from
// the environment, and said on stderr, so the window keeps the screen's own
// scale.
void setAsideUnusableScaleFactor();
