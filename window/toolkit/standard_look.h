#pragma once

// The window's look is the design's, whatever the desktop sets: the colours of
// the system's standard light scheme, so that the outline's default border
// colour stays dark on the light-grey form, and on Windows one style on 10 and
// 11 alike. A high-contrast theme is a user's need, not a colour scheme:
// where Qt reports one, the look is Qt's. Each form calls this as it is made,
// before it has controls; a second call changes nothing.
void useStandardLook();
