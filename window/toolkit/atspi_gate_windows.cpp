#include "atspi_gate.h"

// Windows has no AT-SPI bus: assistive tools reach the boxes through UI
// Automation, whose calls arrive at the boxes' own accessible interface.
void guardAccessibilityBus() {}

void guardAccessibilityBusAt(const QString&, const QString&) {}
