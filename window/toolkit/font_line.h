#pragma once

#include <QFont>

// How many whole pixels a line of `font` lacks, as Qt lays it out, to hold
// the font's own ascent and descent.
int lineShortfall(const QFont& font);
