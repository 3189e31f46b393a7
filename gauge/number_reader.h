#pragma once

#include <string_view>

namespace gauge {

// The numeric prefix of a typed text, as a double. Total: any byte string
// gives a number, never an error.
//
// Blanks, tabs and line feeds anywhere are ignored. Then an optional sign,
// digits, an optional "." with digits and an optional exponent (E or D, an
// optional sign, digits) are read up to the first character that cannot
// continue the number; a text with no number gives 0. "1e400" gives an
// infinity, which the narrowing to an integer then reports as an overflow.
//
// "&H" and "&O" start hexadecimal and octal digits. We read them as the
// non-negative number the digits spell, with no two's-complement wrap, so
// "&HFFFF" is 65535: too big for a 16-bit bound rather than -1. Beyond 2^64
// the value saturates, which is out of every target range anyway.
double readNumber(std::string_view text);

} // namespace gauge
