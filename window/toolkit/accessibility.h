#pragma once

class QWidget;

// Makes the bench's own controls readable by assistive technology: the gauge
// canvas is a progress bar from 0 to 100 whose value is the percentage its
// caption shows, the message label a notification, so that a screen reader
// presents each message as it appears, the text boxes line edits Orca reads
// whole, the slider a slider that a screen reader cannot move while it is
// hidden or disabled, and the window a window. Safe to call more than once.
void installAccessibility();

// From now on, tells a screen reader which of the window's focusable controls
// each action makes available (see announcer.h). Call once the controls exist.
void announceNewControls(QWidget* window);
