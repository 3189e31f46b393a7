/*
 * Converts between integers and the text of boxes and labels. Both readers go through readAs,
 * which differs only in the rounding function it is given.
 */
#include "number_text.h"

#include "arithmetic_error.h"
#include "number_reader.h"
#include "rounding.h"

namespace {

// The result type follows the rounding function: roundToInt16 gives an optional 16-bit number.
template <typename Narrow>
auto readAs(const QString& text, Narrow narrow) -> std::optional<decltype(narrow(0.0))>
{
    try {
        return narrow(gauge::readNumber(text.toStdString()));
    } catch (const gauge::OverflowError&) {
        // Only an overflow becomes nullopt; another exception would reach the caller.
        return std::nullopt;
    }
}

} // namespace

// QString::number writes no group separators and ignores the locale.
QString decimalText(std::int64_t value) { return QString::number(value); }

std::optional<std::int16_t> readBound(const QString& text) { return readAs(text, gauge::roundToInt16); }

std::optional<std::int32_t> readTypedValue(const QString& text) { return readAs(text, gauge::roundToInt32); }
