#pragma once

#include <QColor>

// The colours the bench's rules fix, each written once (COLORREF values in
// the comments, 0x00BBGGRR).
namespace colours {

inline const QColor fillGreen(0, 255, 0); // 0x0000FF00, the fill at start-up and "Vert"
inline const QColor fillRed(255, 0, 0); // 0x000000FF, "Rouge"
inline const QColor fillBlue(0, 0, 255); // 0x00FF0000, "Bleu"
inline const QColor messageRed(255, 0, 0); // 0x000000FF, the text of VisuErreur
inline const QColor windowGrey(224, 224, 224); // 0x00E0E0E0, the window's background

} // namespace colours
