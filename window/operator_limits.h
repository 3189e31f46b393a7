#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class Form1;

// Where what an operator types or pastes meets the arithmetic limits of the
// bench. Each limit ends in a red message in VisuErreur, and leaves every
// stored value as it was: nothing is half-changed.

// A bound box read as a 16-bit number; nullopt when it does not fit.
std::optional<std::int16_t> readBound(const QString& text);
// The value box read as a 32-bit number; nullopt when it does not fit.
std::optional<std::int32_t> readTypedValue(const QString& text);

QString boundLimitMessage(const QString& boxName);
QString typedValueLimitMessage();

// SendToJalvo, with the gauge's own limits (a value equal to two equal
// bounds, a range wider than 32767 units) reported in red: nullopt then, and
// nothing drawn.
std::optional<std::int16_t> sendWithinLimits(Form1& form, std::int32_t value);
