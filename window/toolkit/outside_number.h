#pragma once

#include <optional>

class QVariant;

// A value another program hands the bench as a number (an assistive tool
// setting the slider's value): the number it holds, or nullopt when it holds
// none. Only integers and floating-point numbers are numbers; NaN, a text
// (even of digits) and a truth value are not, where QVariant::toDouble would
// read a text as 0 and a truth value as 1. The gate on the accessibility bus
// and the slider both ask this.
[[nodiscard]] std::optional<double> outsideNumber(const QVariant& value);
