#pragma once

#include "arithmetic_error.h"

#include <cstdint>

// Integer arithmetic at a fixed width: a result that does not fit the width
// throws OverflowError. The compiler's builtins do the range check.
namespace gauge::checked {

template <typename Int, typename A, typename B>
Int sub(A a, B b)
{
    Int result;
    if (__builtin_sub_overflow(a, b, &result))
        throw OverflowError();
    return result;
}

template <typename Int, typename A, typename B>
Int add(A a, B b)
{
    Int result;
    if (__builtin_add_overflow(a, b, &result))
        throw OverflowError();
    return result;
}

template <typename Int, typename A, typename B>
Int mul(A a, B b)
{
    Int result;
    if (__builtin_mul_overflow(a, b, &result))
        throw OverflowError();
    return result;
}

// Narrows a wider integer; adding zero lets the builtin test the range.
template <typename Int, typename Wide>
Int narrow(Wide value)
{
    return add<Int>(value, 0);
}

// Double-precision quotient; a zero divisor is an error even for 0 / 0.
inline double divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        throw DivisionByZeroError();
    return dividend / divisor;
}

} // namespace gauge::checked
