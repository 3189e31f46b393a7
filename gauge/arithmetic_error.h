#pragma once

#include <stdexcept>

namespace gauge {

// The two arithmetic errors of the bench. Every conversion and every 16/32-bit
// operation raises one of them instead of wrapping or producing infinities.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OverflowError : public ArithmeticError {
public:
    OverflowError()
        : ArithmeticError("overflow")
    {
    }
};

class DivisionByZeroError : public ArithmeticError {
public:
    DivisionByZeroError()
        : ArithmeticError("division by zero")
    {
    }
};

} // namespace gauge
