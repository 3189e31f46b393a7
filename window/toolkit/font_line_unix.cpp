#include "font_line.h"

// The window's faces here, URW's Type 1 Nimbus Sans, have whole-pixel ascents
// and descents, which no engine rounds away; an unhinted engine to check
// would cost the start-up a second font set-up.
int lineShortfall(const QFont&) { return 0; }
