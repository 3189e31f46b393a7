/*
 * Turns arithmetic errors into empty results, so that callers test an optional instead of catching
 * exceptions. Texts pass through readAs, which reads a number and then rounds it to the width
 * asked for.
 */
#include "operator_limits.h"

#include "arithmetic_error.h"
#include "form1.h"
#include "number_reader.h"
#include "rounding.h"

namespace {

template <typename Narrow>
auto readAs(const QString& text, Narrow narrow) -> std::optional<decltype(narrow(0.0))>
{
    try {
        return narrow(readNumber(text.toStdString()));
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// Equal bounds, such as 100 and 100, get their own message; otherwise the width of the range is
// taken as the cause.
QString gaugeLimitMessage(const gauge::GaugeScale& scale)
{
    return scale.lower() == scale.upper() ? QStringLiteral("Bornes égales : valeur non affichable")
                                          : QStringLiteral("Écart des bornes > 32767 : non affichable");
}

} // namespace

std::optional<std::int16_t> readBound(const QString& text) { return readAs(text, roundToInt16); }

std::optional<std::int32_t> readTypedValue(const QString& text) { return readAs(text, roundToInt32); }

// The box name leads, as in "MIN hors de -32768..32767".
QString boundLimitMessage(const QString& boxName) { return boxName + QStringLiteral(" hors de -32768..32767"); }

QString typedValueLimitMessage() { return QStringLiteral("Valeur hors de -2147483648..2147483647"); }

// SendToJalvo throws before it draws, so an empty result means that the gauge still shows the
// previous value.
std::optional<std::int16_t> sendWithinLimits(Form1& form, std::int32_t value)
{
    try {
        return form.SendToJalvo(value);
    } catch (const ArithmeticError&) {
        form.showMessage(gaugeLimitMessage(form.scale));
        return std::nullopt;
    }
}
