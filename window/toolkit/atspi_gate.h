#pragma once

// What an assistive tool sends the boxes over AT-SPI passes a gate before
// Qt's own adaptor reads it: a call whose arguments are not those its method
// takes, an InsertText whose length is not its text's, a range of extents
// outside the text, a point no screen holds, is refused there with an error
// (or false, for InsertText), and everything else goes on to Qt's adaptor
// unchanged. Qt's adaptor reads the arguments it expects without looking,
// resizes an inserted text to the length given (padding it with NULs or
// uninitialised memory, or cutting a character in half), and walks a range
// of extents one character at a time however long it is.
//
// Call once, before the event loop starts (the bridge joins the bus from it):
// the gate takes the adaptor's place on the bus before the adaptor is
// registered, so no call reaches the adaptor without passing it. Elsewhere
// than on Linux there is no such bus and this does nothing.
void guardAccessibilityBus();
