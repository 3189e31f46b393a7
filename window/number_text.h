#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as the boxes and labels show them and as the boxes are read.

// Decimal rendering of an integer: "-" first when negative, then the digits
// without leading zeros, no blank before.
QString decimalText(std::int64_t value);

// A bound box read as a 16-bit number; nullopt when it does not fit.
std::optional<std::int16_t> readBound(const QString& text);
// The value box read as a 32-bit number; nullopt when it does not fit.
std::optional<std::int32_t> readTypedValue(const QString& text);
