/*
 * Filters one typed character in place: accepted codes stay untouched, others become 0.
 */
#include "key_filter.h"

void filterTypedKey(std::int16_t& KeyAscii)
{
    constexpr std::int16_t backspace = 8;
    constexpr std::int16_t minus = '-';
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != backspace && KeyAscii != minus)
        KeyAscii = 0;
}
