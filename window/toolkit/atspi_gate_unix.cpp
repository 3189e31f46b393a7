#include "atspi_gate.h"

#include "atspi_gate_list.h"
#include "outside_number.h"
#include "outside_text.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>

#include <cstdlib>
#include <optional>

namespace {

// Where Qt's bridge puts what it serves on the accessibility bus: its
// connection's name, the path of every accessible object (with the object's
// id after it), and where it registers itself, the adaptor's parent.
const QString busName = QStringLiteral("a11y");
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString bridgePath = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");

const QString rootPath = accessiblePath + QStringLiteral("/root");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

// Farther than this from the origin is on no screen; Qt adds a window's
// position to a point it is given, which cannot overflow below it.
constexpr qint64 farthestPoint = 1 << 24;

// The members the bus itself serves on every object, which QtDBus answers
// from the gate's introspection, not the adaptor's list.
bool isTheBusOwn(const QDBusMessage& message)
{
    const QString& interface = message.interface();
    return message.signature().isEmpty()
        && ((interface == QLatin1String("org.freedesktop.DBus.Introspectable")
                && message.member() == QLatin1String("Introspect"))
            || (interface == QLatin1String("org.freedesktop.DBus.Peer")
                && (message.member() == QLatin1String("Ping") || message.member() == QLatin1String("GetMachineId"))));
}

// The object a call is for, by its path: the application at the root, any
// other by the id at the end of its path.
QAccessibleInterface* objectOf(const QString& path)
{
    if (path == rootPath)
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (!path.startsWith(accessiblePath + QLatin1Char('/')))
        return nullptr;
    bool number = false;
    const QAccessible::Id id = path.sliced(accessiblePath.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

// A call as the adaptor will take it: a property read or written is the
// member Qt turns it into, of the interface the call names first.
struct Call {
    QString interface;
    atspi_gate::Road road;
    QString member;
};

// nullopt for a call on the properties that is no read nor write of one.
std::optional<Call> judged(const QDBusMessage& message)
{
    if (message.interface() != properties)
        return Call { message.interface(), atspi_gate::Road::Method, message.member() };
    const QList<QVariant> arguments = message.arguments();
    if (message.member() == QLatin1String("Get") && message.signature() == QLatin1String("ss"))
        return Call { arguments.at(0).toString(), atspi_gate::Road::Read, arguments.at(1).toString() };
    if (message.member() == QLatin1String("Set") && message.signature() == QLatin1String("ssv"))
        return Call { arguments.at(0).toString(), atspi_gate::Road::Write, arguments.at(1).toString() };
    return std::nullopt;
}

QVariant written(const QDBusMessage& message)
{
    return qvariant_cast<QDBusVariant>(message.arguments().at(2)).variant();
}

bool isOnSomeScreen(qint64 x, qint64 y) { return std::llabs(x) <= farthestPoint && std::llabs(y) <= farthestPoint; }

bool isRangeInText(const QList<QVariant>& arguments, QAccessibleInterface& object)
{
    if (!object.textInterface())
        return false;
    const qint64 count = object.textInterface()->characterCount();
    const qint64 start = arguments.at(0).toInt();
    const qint64 end = arguments.at(1).toInt() == -1 ? count : arguments.at(1).toInt();
    return start >= 0 && start <= end && end <= count;
}

QDBusMessage refused(const QDBusMessage& message, QDBusError::ErrorType type, const char* why)
{
    return message.createErrorReply(type, QString::fromLatin1(why));
}

// The reply to a call the entry serves when its arguments fail its check,
// or nullopt to let it through.
std::optional<QDBusMessage> checked(
    atspi_gate::Verdict verdict, const QDBusMessage& message, QAccessibleInterface& object)
{
    using atspi_gate::Verdict;
    const QList<QVariant> arguments = message.arguments();
    switch (verdict) {
    case Verdict::Served:
        return std::nullopt;
    case Verdict::PointOnScreen:
        if (isOnSomeScreen(arguments.at(0).toInt(), arguments.at(1).toInt()))
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "the point is on no screen");
    case Verdict::RangeInText:
        if (isRangeInText(arguments, object))
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "the range is not inside the text");
    case Verdict::WholeInsertion:
        // Qt's adaptor resizes the text to the length given.
        if (arguments.at(2).toLongLong() == arguments.at(1).toString().size()
            && outside_text::fits(0, 0, arguments.at(1).toString()))
            return std::nullopt;
        return message.createReply(false);
    case Verdict::WholeContents:
        if (outside_text::fits(0, 0, arguments.at(0).toString()))
            return std::nullopt;
        return message.createReply(false);
    case Verdict::Number:
        if (outsideNumber(written(message)))
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "a value is a number");
    case Verdict::Id:
        if (written(message).typeId() == QMetaType::Int)
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "an id is a 32-bit integer");
    case Verdict::Refused:
        break;
    }
    return refused(message, QDBusError::NotSupported, "this object does not serve this member");
}

// What the gate does with a call: answers it itself (a refusal), or lets
// it through, and then replies for Qt's adaptor where the adaptor sends none.
struct Judgement {
    std::optional<QDBusMessage> reply;
    bool repliedAfterQt = false;
};

Judgement judgement(const QDBusMessage& message)
{
    if (isTheBusOwn(message))
        return {};
    QAccessibleInterface* object = objectOf(message.path());
    const std::optional<atspi_gate::Kind> kind = object ? atspi_gate::kindOf(*object) : std::nullopt;
    if (!kind)
        return { refused(message, QDBusError::UnknownObject, "no object of the bench is there") };
    const std::optional<Call> call = judged(message);
    if (!call)
        return { refused(message, QDBusError::InvalidArgs, "a property is read or written by its interface and name") };
    const atspi_gate::Entry* entry = atspi_gate::entryFor(*kind, call->interface, call->road, call->member);
    if (!entry || entry->verdict == atspi_gate::Verdict::Refused)
        return { refused(message, QDBusError::NotSupported, "this object does not serve this member") };
    if (message.signature() != QLatin1String(entry->signature))
        return { refused(message, QDBusError::InvalidArgs, "these are not the arguments of this member") };
    return { checked(entry->verdict, message, *object), entry->verdict == atspi_gate::Verdict::Id };
}

// Stands at the adaptor's path, in the adaptor's place: it checks each call,
// answers those it refuses, and hands the others to the adaptor, which Qt's
// bridge holds as a child of itself.
class Gate : public QDBusVirtualObject {
public:
    using QDBusVirtualObject::QDBusVirtualObject;

    void standIn(QDBusVirtualObject* adaptor) { m_adaptor = adaptor; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QDBusVirtualObject* adaptor = this->adaptor();
        if (!adaptor)
            return false;
        const Judgement judgement = ::judgement(message);
        if (judgement.reply)
            return connection.send(*judgement.reply);
        const bool handled = adaptor->handleMessage(message, connection);
        if (handled && judgement.repliedAfterQt)
            connection.send(message.createReply());
        return handled;
    }

    QString introspect(const QString& path) const override
    {
        QDBusVirtualObject* adaptor = this->adaptor();
        return adaptor ? adaptor->introspect(path) : QString();
    }

private:
    // The bridge makes its adaptor just after the gate took its place.
    QDBusVirtualObject* adaptor() const
    {
        if (!m_adaptor)
            if (QObject* bridge = QDBusConnection(busName).objectRegisteredAt(bridgePath))
                m_adaptor = bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly);
        return m_adaptor;
    }

    mutable QPointer<QDBusVirtualObject> m_adaptor;
};

// The bridge tells its observers that accessibility is on once it is on the
// bus, before it registers its adaptor; a gate installed later finds the
// adaptor there and takes its place.
class GateKeeper : public QAccessible::ActivationObserver {
public:
    explicit GateKeeper(Gate* gate)
        : m_gate(gate)
    {
    }

    void accessibilityActiveChanged(bool active) override
    {
        QDBusConnection bus(busName);
        if (!active || !bus.isConnected())
            return;
        QObject* standing = bus.objectRegisteredAt(accessiblePath);
        if (!m_gate || standing == m_gate)
            return;
        if (auto* adaptor = qobject_cast<QDBusVirtualObject*>(standing)) {
            bus.unregisterObject(accessiblePath);
            m_gate->standIn(adaptor);
        }
        bus.registerVirtualObject(accessiblePath, m_gate, QDBusConnection::SubPath);
    }

private:
    QPointer<Gate> m_gate;
};

} // namespace

// The gate lives as long as the application, whose D-Bus connections it
// must not outlive; the observer, which Qt keeps to the end, is never freed.
void guardAccessibilityBus()
{
    static auto* const keeper = [] {
        auto* observer = new GateKeeper(new Gate(QCoreApplication::instance()));
        QAccessible::installActivationObserver(observer);
        observer->accessibilityActiveChanged(QAccessible::isActive());
        return observer;
    }();
    (void)keeper;
}
