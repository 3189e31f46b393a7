#pragma once

#include <cstdint>

// The entry boxes take digits, backspace and "-" (anywhere, any number of
// times); every other typed character is dropped by setting its code to 0.
void filterTypedKey(std::int16_t& KeyAscii);
