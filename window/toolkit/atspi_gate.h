#pragma once

// What an assistive tool sends the bench over AT-SPI passes a gate before
// Qt's own adaptor reads it. The gate serves only what the allow-list names
// for the kind of object the call is for (atspi_gate_list.h), with the
// arguments of that member, and refuses everything else with a D-Bus error:
// Qt's adaptor reads the arguments it expects without looking, edits the
// value text of an object that has no editable text, and reads a property
// as a member of the same name. Arguments the list checks are checked there
// (a point on some screen, a range inside the text, an inserted text whose
// length is its own and that a box takes, a value that is a number); the
// calls that pass go on to Qt's adaptor unchanged.
//
// Call once, before the event loop starts (the bridge joins the bus from it):
// the gate takes the adaptor's place on the bus before the adaptor is
// registered, so no call reaches the adaptor without passing it. Elsewhere
// than on Linux there is no such bus and this does nothing.
void guardAccessibilityBus();
