#pragma once

// Qt scales the whole window by three settings of the environment, which
// multiply: QT_SCALE_FACTOR, the screen's entry of QT_SCREEN_SCALE_FACTORS
// (factors in screen order, or "name=factor", separated by ";") and
// QT_FONT_DPI over 96. The window is usable from 1 to 6 times its design
// size (1238 x 227 px): below 1, Qt 6.4 draws its widgets only in part (a
// plain Qt window as well) and, by dpi, the captions shrink with the twips;
// above 6 it is wider than the widest screens made (7680 px), and far
// beyond Qt draws nothing at all. Call before Qt starts: a setting that is
// not a number within 1..6 (96..576 dpi), or that takes the product of the
// settings kept beyond 6, is removed from the environment and said on
// stderr, so the window keeps the screen's own scale. On X, the resource
// Xft.dpi, which Qt takes as the dpi when QT_FONT_DPI is not set, obeys the
// same rule, or is set aside with the same line by QT_FONT_DPI=96.
void setAsideUnusableScaling();
