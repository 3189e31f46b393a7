#pragma once

// Makes the bench's own controls readable by assistive technology: the gauge
// canvas is a progress bar whose value is the last value drawn, the message
// label an alert, so that a screen reader presents it as it appears, and the
// window a window. Safe to call more than once.
void installAccessibility();
