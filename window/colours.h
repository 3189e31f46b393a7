#pragma once

#include <QColor>

// The colours the bench's rules fix, each written once (COLORREF values in
// the comments, 0x00BBGGRR); the fill's are the colour options' own, in
// form1_design.h.
namespace colours {

inline const QColor messageRed(255, 0, 0); // 0x000000FF, the text of VisuErreur
inline const QColor windowGrey(224, 224, 224); // 0x00E0E0E0, the window's background

} // namespace colours
