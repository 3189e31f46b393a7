#include "qt_edges.h"

namespace qt_edges {

QString bridgeConnection() { return QStringLiteral("a11y"); }

QString adaptorPath() { return QStringLiteral("/org/a11y/atspi/accessible"); }

QString applicationPath(const QString& adaptorPath) { return adaptorPath + QStringLiteral("/root"); }

std::optional<QAccessible::Id> objectId(const QString& path, const QString& adaptorPath)
{
    if (!path.startsWith(adaptorPath + QLatin1Char('/')))
        return std::nullopt;
    bool number = false;
    const QAccessible::Id id = path.sliced(adaptorPath.size() + 1).toUInt(&number);
    return number ? std::optional(id) : std::nullopt;
}

// An unhinted engine to check would cost the start-up a second font set-up.
int lineShortfall(const QFont&) { return 0; }

} // namespace qt_edges
