#include "scaling.h"

#include "x_resources.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr double leastFactor = 1;
constexpr double greatestFactor = 6;
constexpr double designDpi = 96;

using Factors = std::optional<QList<double>>; // none when a part is no number

// Each read as Qt 6.4 reads it: C-locale numbers, blanks around allowed.
Factors scaleFactor(const QByteArray& value)
{
    bool ok = false;
    const double factor = value.toDouble(&ok);
    return ok ? Factors(QList<double> { factor }) : std::nullopt;
}

Factors screenFactors(const QByteArray& value)
{
    QList<double> factors;
    for (const QString& entry : QString::fromLocal8Bit(value).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        factors.append(entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1).toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return factors;
}

Factors fontDpi(const QByteArray& value)
{
    bool ok = false;
    const int dpi = value.toInt(&ok, 0); // as qEnvironmentVariableIntValue
    return ok ? Factors(QList<double> { dpi / designDpi }) : std::nullopt;
}

struct Setting {
    const char* name;
    Factors (*factors)(const QByteArray&);
    double unit; // of the setting, in factors
    const char* expected; // %1 to %2 in the setting's unit
};

constexpr const char* dpiExpected = "il faut une résolution de %1 à %2 ppp";

constexpr Setting settings[] = {
    { "QT_SCALE_FACTOR", scaleFactor, 1, "il faut un facteur de %1 à %2" },
    { "QT_SCREEN_SCALE_FACTORS", screenFactors, 1, "il faut des facteurs de %1 à %2" },
    { "QT_FONT_DPI", fontDpi, designDpi, dpiExpected },
};

// The X resource desktop settings daemons set, which gives Qt's logical dpi
// on X when QT_FONT_DPI does not.
constexpr Setting xftDpi { "Xft.dpi", fontDpi, designDpi, dpiExpected };

bool usable(double factor) { return factor >= leastFactor && factor <= greatestFactor; } // NaN is not

// The value as the line shows it: short, and without the control characters
// a terminal would obey.
QString shown(const QByteArray& value)
{
    constexpr qsizetype longest = 40;
    QString text = QString::fromLocal8Bit(value.left(longest));
    for (QChar& c : text) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return value.size() > longest ? text + QStringLiteral("...") : text;
}

void say(const char* name, const QByteArray& value, const QString& reason)
{
    const QString message = QStringLiteral("jalvo-bench : %1=%2 ignoré, %3 ; la fenêtre garde l'échelle de l'écran.\n")
                                .arg(QLatin1String(name), shown(value), reason);
    std::fputs(message.toLocal8Bit().constData(), stderr);
}

void setAside(const char* name, const QByteArray& value, const QString& reason)
{
    qunsetenv(name);
    say(name, value, reason);
}

QString outsideRange(const Setting& setting)
{
    return QString::fromUtf8(setting.expected).arg(leastFactor * setting.unit).arg(greatestFactor * setting.unit);
}

QString pastTheProduct()
{
    return QStringLiteral("avec les réglages gardés, la fenêtre serait agrandie plus de %1 fois").arg(greatestFactor);
}

// Xft.dpi obeys the same rule. It is set aside by QT_FONT_DPI at the
// design's 96, which Qt 6.4 takes before it.
void setAsideUnusableXftDpi(double kept)
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        return;
    const std::optional<QByteArray> value = xResource(xftDpi.name);
    const Factors factors = value ? xftDpi.factors(*value) : std::nullopt;
    if (!factors) // Qt takes no dpi from it either
        return;
    const double factor = factors->first();
    if (usable(factor) && usable(kept * factor))
        return;
    qputenv("QT_FONT_DPI", QByteArray::number(int(designDpi)));
    say(xftDpi.name, *value, usable(factor) ? pastTheProduct() : outsideRange(xftDpi));
}

} // namespace

void setAsideUnusableScaling()
{
    double kept = 1; // the product of the settings kept so far
    for (const Setting& setting : settings) {
        if (!qEnvironmentVariableIsSet(setting.name))
            continue;
        const QByteArray value = qgetenv(setting.name);
        const Factors factors = setting.factors(value);
        if (!factors || !std::all_of(factors->begin(), factors->end(), usable)) {
            setAside(setting.name, value, outsideRange(setting));
            continue;
        }
        const double largest = factors->isEmpty() ? 1 : *std::max_element(factors->begin(), factors->end());
        if (!usable(kept * largest)) {
            setAside(setting.name, value, pastTheProduct());
            continue;
        }
        kept *= largest;
    }
    setAsideUnusableXftDpi(kept);
}
