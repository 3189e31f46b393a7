/*
 * Answers Qt's hit test from the widget's own full rectangle.
 */
#include "option_button.h"

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
