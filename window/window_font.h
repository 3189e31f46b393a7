#pragma once

#include <QFont>

// The font every control uses unless it says otherwise: the window was
// designed for "MS Sans Serif" 8.25 pt bold. Each platform picks what it has.
QFont windowFont();
