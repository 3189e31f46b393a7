#pragma once

class QString;

// What an assistive tool sends the bench over AT-SPI passes a gate before
// Qt's own adaptor reads it. The gate lets through what libatspi sends, as
// Qt answers it, but the calls whose answer from Qt is a fault, which it
// answers itself (atspi_gate_list.h); it refuses with a D-Bus error any call
// libatspi never makes, whose arguments Qt's adaptor would read without
// looking.
//
// Call once, before the event loop starts: the gate takes the adaptor's
// place on the bus as soon as the bridge has registered it. Where it finds
// no adaptor, it stands aside and says so in one line on stderr: the bench
// stays served by Qt's adaptor. Elsewhere than on Linux there is no such bus
// and this does nothing.
void guardAccessibilityBus();

// The same, looking for the adaptor at that path of that connection of
// Qt's, for a test of where it is not.
void guardAccessibilityBusAt(const QString& connection, const QString& adaptorPath);
