#include "scaling.h"

#include "qt_start_edges.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr double leastFactor = 1;
constexpr double greatestFactor = 6;
constexpr int designDpi = 96;

using Factors = std::optional<QList<double>>; // none when a part is no number

Factors scaleFactor(const QByteArray& value)
{
    const std::optional<double> factor = qt_edges::scaleFactor(value);
    return factor ? Factors(QList<double> { *factor }) : std::nullopt;
}

// Read by Qt's own reader of the variable.
Factors fontDpi(const QByteArray&)
{
    bool ok = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    return ok ? Factors(QList<double> { double(dpi) / designDpi }) : std::nullopt;
}

struct Setting {
    const char* name;
    Factors (*factors)(const QByteArray&);
    double unit; // of the setting, in factors
    const char* expected; // %1 to %2 in the setting's unit
};

constexpr Setting settings[] = {
    { "QT_SCALE_FACTOR", scaleFactor, 1, "il faut un facteur de %1 à %2" },
    { "QT_SCREEN_SCALE_FACTORS", qt_edges::screenScaleFactors, 1, "il faut des facteurs de %1 à %2" },
    { "QT_FONT_DPI", fontDpi, designDpi, "il faut une résolution de %1 à %2 ppp" },
};
constexpr const Setting& fontDpiSetting = settings[2];

// Against rounding in Qt's product of its factors.
bool usable(double factor) { return factor >= leastFactor - 1e-9 && factor <= greatestFactor + 1e-9; } // NaN is not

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

QString outsideRange(const Setting& setting)
{
    return QString::fromUtf8(setting.expected).arg(leastFactor * setting.unit).arg(greatestFactor * setting.unit);
}

QString pastTheProduct()
{
    return QStringLiteral("avec les réglages gardés, la fenêtre serait agrandie plus de %1 fois").arg(greatestFactor);
}

// The largest factor a setting kept gives; 1 without the setting.
double largestFactor(const Setting& setting)
{
    if (!qEnvironmentVariableIsSet(setting.name))
        return 1;
    const Factors factors = setting.factors(qgetenv(setting.name));
    return factors && !factors->isEmpty() ? *std::max_element(factors->begin(), factors->end()) : 1;
}

// Where the platform took its dpi from, as the line names it.
const char* platformDpiName() { return QGuiApplication::platformName() == QLatin1String("xcb") ? "Xft.dpi" : "dpi"; }

} // namespace

void setAsideUnusableScaling()
{
    double kept = 1; // the product of the settings kept so far
    for (const Setting& setting : settings) {
        if (!qEnvironmentVariableIsSet(setting.name))
            continue;
        const QByteArray value = qgetenv(setting.name);
        const Factors factors = setting.factors(value);
        const bool inRange = factors && std::all_of(factors->begin(), factors->end(), usable);
        if (inRange && usable(kept * largestFactor(setting))) {
            kept *= largestFactor(setting);
            continue;
        }
        qunsetenv(setting.name);
        say(setting.name, value, inRange ? pastTheProduct() : outsideRange(setting));
    }
}

// The settings of the environment are all usable by now. Without
// QT_FONT_DPI the dpi is the platform's; with it, Qt took it and the
// setting was checked.
void setAsideUnusablePlatformDpi(char* const originalArgv[])
{
    if (qEnvironmentVariableIsSet(fontDpiSetting.name))
        return;
    double kept = 1;
    for (const Setting& setting : settings)
        kept *= largestFactor(setting);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const double concluded = screen->logicalDotsPerInch() * screen->devicePixelRatio();
        if (usable(concluded / designDpi))
            continue;
        const double platformDpi = concluded / kept;
        say(platformDpiName(),
            QByteArray::number(qRound64(platformDpi)),
            usable(platformDpi / designDpi) ? pastTheProduct() : outsideRange(fontDpiSetting));
        qt_edges::restartWithFontDpi(designDpi, originalArgv);
        return; // not started again: the window keeps Qt's dpi
    }
}
