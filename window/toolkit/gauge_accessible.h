#pragma once

// Makes every GaugeCanvas a progress bar for assistive technology, whose
// value is the last value drawn. Safe to call more than once.
void installGaugeAccessibility();
