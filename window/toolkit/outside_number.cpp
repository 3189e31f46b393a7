/*
 * Sorts a QVariant by its stored type before converting it, then drops NaN.
 */
#include "outside_number.h"

#include <QVariant>

#include <cmath>

std::optional<double> outsideNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        break;
    default:
        return std::nullopt;
    }
    // Integers beyond 2^53 may round here: 9007199254740993 becomes 9007199254740992. An infinity
    // passes the check below.
    const double number = value.toDouble();
    if (std::isnan(number))
        return std::nullopt;
    return number;
}
