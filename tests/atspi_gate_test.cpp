// The gate's table of calls against what Qt's AT-SPI adaptor says it serves,
// over every object the bench shows on the accessibility bus: a member the
// adaptor names that the table does not decide, or one the table names that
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

// A call's signature as introspection gives it: a property's is that of
// the Properties call.
QString signatureOf(const atspi_gate::Call& call)
{
    static const char* const roads[] = { nullptr, "ss", "ssv" };
    return QLatin1String(call.road == Road::Method ? call.signature : roads[int(call.road)]);
}

// What the table of calls names, among what introspection shows: all of
// it, what libatspi sends and what it never does alike.
std::set<QString> decided()
{
    std::set<QString> members;
    for (const atspi_gate::Call& call : atspi_gate::calls())
        if (call.introspected)
            members.insert(
                member(QLatin1String(call.interface), call.road, QLatin1String(call.member), signatureOf(call)));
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
    void everyFaultIsACall();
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
    const std::set<QString> listed = decided();
    std::set<QString> servedSomewhere;
    QStringList faults; // all of them, so that a new Qt shows every difference at once
    for (QAccessibleInterface* object : objects) {
        const QString what = object->text(QAccessible::Name) + QStringLiteral(" (role ")
            + QString::number(object->role()) + QLatin1Char(')');
        const std::set<QString> served = introspected(gate->introspect(pathOf(object)));
        servedSomewhere.insert(served.begin(), served.end());
        for (const QString& undecided : difference(served, listed))
            faults.append(what + QStringLiteral(": Qt serves, the list does not decide: ") + undecided);
    }
    for (const QString& gone : difference(listed, servedSomewhere))
        faults.append(QStringLiteral("the list names, Qt serves on no object: ") + gone);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A fault is a call libatspi makes, of the road it makes it by.
void AtspiGateTest::everyFaultIsACall()
{
    for (const atspi_gate::Fault& fault : atspi_gate::faults()) {
        bool called = false;
        for (const atspi_gate::Call& call : atspi_gate::calls())
            called |= call.sentByLibatspi
                && atspi_gate::isOf(fault, QLatin1String(call.interface), call.road, QLatin1String(call.member));
        QVERIFY2(called, fault.fault);
    }
}

QTEST_MAIN(AtspiGateTest)
#include "atspi_gate_test.moc"
