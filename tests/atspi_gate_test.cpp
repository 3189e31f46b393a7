// The gate's allow-list against what Qt's AT-SPI adaptor says it serves, for
// every object the bench shows on the accessibility bus: a member the
// adaptor names that the list does not decide, or one the list names that
// the adaptor no longer has, fails here, so that a new Qt changes no
// verdict silently. Run with the bridge up (with_atspi_bridge.sh).
#include "bench_window.h"
#include "toolkit/atspi_gate_list.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QXmlStreamReader>

#include <set>

namespace {

using atspi_gate::Road;

const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

// A member as both sides name it: "interface road member(signature)".
QString member(const QString& interface, Road road, const QString& name, const QString& signature)
{
    static const char* const roads[] = { "method", "read", "write" };
    return QStringLiteral("%1 %2 %3(%4)").arg(interface, QLatin1String(roads[int(road)]), name, signature);
}

// What the adaptor's introspection names, but the bus's own interfaces
// (properties, introspection, ping), which the gate judges by what they reach.
std::set<QString> introspected(const QString& xml)
{
    std::set<QString> members;
    QXmlStreamReader reader(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
    QString interface;
    QString method;
    QString signature;
    while (!reader.atEnd()) {
        reader.readNext();
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = attributes.value(QLatin1String("name")).toString();
        if (reader.isStartElement() && reader.name() == QLatin1String("interface")) {
            interface = name;
        } else if (interface.startsWith(QLatin1String("org.freedesktop.DBus."))) {
            continue;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("method")) {
            method = name;
            signature.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("arg") && !method.isEmpty()
            && attributes.value(QLatin1String("direction")) == QLatin1String("in")) {
            signature += attributes.value(QLatin1String("type"));
        } else if (reader.isEndElement() && reader.name() == QLatin1String("method")) {
            members.insert(member(interface, Road::Method, method, signature));
            method.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("property")) {
            const QStringView access = attributes.value(QLatin1String("access"));
            if (access.contains(QLatin1String("read")))
                members.insert(member(interface, Road::Read, name, QStringLiteral("ss")));
            if (access.contains(QLatin1String("write")))
                members.insert(member(interface, Road::Write, name, QStringLiteral("ssv")));
        }
    }
    return members;
}

// What the list decides for a kind of object, among what introspection shows.
std::set<QString> decided(atspi_gate::Kind kind)
{
    std::set<QString> members;
    for (const atspi_gate::Entry& entry : atspi_gate::allowList())
        if ((entry.kinds & kind) && entry.introspected)
            members.insert(member(QLatin1String(entry.interface),
                entry.road,
                QLatin1String(entry.member),
                QLatin1String(entry.signature)));
    return members;
}

QStringList difference(const std::set<QString>& a, const std::set<QString>& b)
{
    QStringList missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

void collect(QAccessibleInterface* object, QList<QAccessibleInterface*>& objects)
{
    objects.append(object);
    for (int i = 0; i < object->childCount(); ++i)
        collect(object->child(i), objects);
}

QString pathOf(QAccessibleInterface* object)
{
    if (object->role() == QAccessible::Application)
        return accessiblePath + QStringLiteral("/root");
    return accessiblePath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

} // namespace

class AtspiGateTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void initTestCase() { QTRY_VERIFY(QAccessible::isActive()); }
    void listDecidesWhatTheAdaptorServes();
};

void AtspiGateTest::listDecidesWhatTheAdaptorServes()
{
    QDBusConnection bus(QStringLiteral("a11y"));
    QTRY_VERIFY(bus.isConnected());
    QDBusVirtualObject* gate = nullptr;
    QTRY_VERIFY((gate = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(accessiblePath))));
    QList<QAccessibleInterface*> objects;
    collect(QAccessible::queryAccessibleInterface(qApp), objects);
    QVERIFY(objects.size() > 10);
    unsigned kindsSeen = 0;
    QStringList faults; // all of them, so that a new Qt shows every difference at once
    for (QAccessibleInterface* object : objects) {
        const QString what = object->text(QAccessible::Name) + QStringLiteral(" (role ")
            + QString::number(object->role()) + QLatin1Char(')');
        const std::optional<atspi_gate::Kind> kind = atspi_gate::kindOf(*object);
        if (!kind) {
            faults.append(what + QStringLiteral(": no kind in the list"));
            continue;
        }
        kindsSeen |= *kind;
        const std::set<QString> served = introspected(gate->introspect(pathOf(object)));
        const std::set<QString> listed = decided(*kind);
        for (const QString& undecided : difference(served, listed))
            faults.append(what + QStringLiteral(": Qt serves, the list does not decide: ") + undecided);
        for (const QString& gone : difference(listed, served))
            faults.append(what + QStringLiteral(": the list names, Qt does not serve: ") + gone);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Every kind the list names is one the bench shows.
    unsigned kindsListed = 0;
    for (const atspi_gate::Entry& entry : atspi_gate::allowList())
        kindsListed |= entry.kinds;
    QCOMPARE(kindsSeen, kindsListed);
}

QTEST_MAIN(AtspiGateTest)
#include "atspi_gate_test.moc"
