#pragma once

// Qt scales the whole window by three settings of the environment, which
// multiply: QT_SCALE_FACTOR, the screen's entry of QT_SCREEN_SCALE_FACTORS
// (factors in screen order, or "name=factor", separated by ";") and
// QT_FONT_DPI over 96; without QT_FONT_DPI, by the platform's own dpi over
// 96 (on X, the resource Xft.dpi). The window is usable from 1 to 6 times
// its design size (1238 x 227 px): below 1, Qt draws its widgets only in
// part (a plain Qt window as well) and, by dpi, the captions shrink with the
// twips; above 6 it is wider than the widest screens made (7680 px), and far
// beyond Qt draws nothing at all. What is set aside is said on stderr, and
// the window keeps the screen's own scale.

// Call before Qt starts: a setting that is not a number within 1..6
// (96..576 dpi), or that takes the product of the settings kept beyond 6, is
// removed from the environment.
void setAsideUnusableScaling();

// Call once Qt has started its platform, with the arguments the program was
// given: when the dpi Qt concluded for a screen (its logical dpi times its
// device pixel ratio) is outside 96..576 and came from the platform, the
// program starts again at 96 dpi.
void setAsideUnusablePlatformDpi(char* const originalArgv[]);
