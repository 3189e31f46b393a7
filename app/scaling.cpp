#include "scale_factor.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace {

constexpr char variable[] = "QT_SCALE_FACTOR";

// Read as Qt reads it: a C-locale number, blanks around it allowed.
bool usable(const QByteArray& value)
{
    bool ok = false;
    const double factor = value.toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

} // namespace

void setAsideUnusableScaleFactor()
{
    if (!qEnvironmentVariableIsSet(variable))
        return;
    const QByteArray value = qgetenv(variable);
    if (usable(value))
        return;
    qunsetenv(variable);
    const QString message = QStringLiteral("jalvo-bench : QT_SCALE_FACTOR=%1 ignoré, ce n'est pas un nombre positif "
                                           "fini ; la fenêtre garde l'échelle de l'écran.\n")
                                .arg(QString::fromLocal8Bit(value));
    std::fputs(message.toLocal8Bit().constData(), stderr);
}
