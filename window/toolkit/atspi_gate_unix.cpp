#include "atspi_gate.h"

#include "atspi_gate_list.h"
#include "outside_text.h"
#include "qt_edges.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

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
// other by the id at the end of its path, the bench's or one Qt made.
QAccessibleInterface* objectOf(const QString& path, const QString& adaptorPath)
{
    if (path == qt_edges::applicationPath(adaptorPath))
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    const std::optional<QAccessible::Id> id = qt_edges::objectId(path, adaptorPath);
    QAccessibleInterface* object = id ? QAccessible::accessibleInterface(*id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

QVariant written(const QDBusMessage& message)
{
    return qvariant_cast<QDBusVariant>(message.arguments().at(2)).variant();
}

// A call as the adaptor will take it: a property read or written is the
// member Qt turns it into, of the interface the call names first; its
// signature is as the table of calls writes it.
struct Call {
    QString interface;
    atspi_gate::Road road;
    QString member;
    QString signature;
};

// nullopt for a call on the properties that is no read nor write of one.
std::optional<Call> judged(const QDBusMessage& message)
{
    if (message.interface() != properties)
        return Call { message.interface(), atspi_gate::Road::Method, message.member(), message.signature() };
    const QList<QVariant> arguments = message.arguments();
    if (message.member() == QLatin1String("Get") && message.signature() == QLatin1String("ss"))
        return Call { arguments.at(0).toString(), atspi_gate::Road::Read, arguments.at(1).toString(), {} };
    if (message.member() == QLatin1String("Set") && message.signature() == QLatin1String("ssv"))
        return Call { arguments.at(0).toString(),
            atspi_gate::Road::Write,
            arguments.at(1).toString(),
            QLatin1String(QDBusMetaType::typeToSignature(written(message).metaType())) };
    return std::nullopt;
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

// The gate's reply to a call that is a fault of Qt's, or nullopt to let it
// through.
std::optional<QDBusMessage> answered(
    atspi_gate::Answer answer, const QDBusMessage& message, QAccessibleInterface& object)
{
    using atspi_gate::Answer;
    const QList<QVariant> arguments = message.arguments();
    switch (answer) {
    case Answer::PointOnScreen:
        if (isOnSomeScreen(arguments.at(0).toInt(), arguments.at(1).toInt()))
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "the point is on no screen");
    case Answer::RangeInText:
        if (isRangeInText(arguments, object))
            return std::nullopt;
        return refused(message, QDBusError::InvalidArgs, "the range is not inside the text");
    case Answer::WholeInsertion:
        if (arguments.at(2).toLongLong() == arguments.at(1).toString().size()
            && outside_text::fits(0, 0, arguments.at(1).toString()))
            return std::nullopt;
        return message.createReply(false);
    case Answer::WholeContents:
        if (outside_text::fits(0, 0, arguments.at(0).toString()))
            return std::nullopt;
        return message.createReply(false);
    case Answer::Refused:
        return refused(message, QDBusError::NotSupported, "this member is not served");
    case Answer::OnEditableText:
        if (object.editableTextInterface())
            return std::nullopt;
        return refused(message, QDBusError::NotSupported, "this object has no editable text");
    case Answer::OnValue:
        if (object.valueInterface())
            return std::nullopt;
        return message.createReply();
    case Answer::RepliedAfterQt:
    case Answer::ByTheObject:
        break;
    }
    return std::nullopt;
}

// What the gate does with a call: answers it itself, or lets it through,
// and then replies for Qt's adaptor where the adaptor sends none.
struct Judgement {
    std::optional<QDBusMessage> reply;
    bool repliedAfterQt = false;
};

Judgement judgement(const QDBusMessage& message, const QString& adaptorPath)
{
    if (isTheBusOwn(message))
        return {};
    QAccessibleInterface* object = objectOf(message.path(), adaptorPath);
    if (!object)
        return { refused(message, QDBusError::UnknownObject, "no accessible object is there") };
    const std::optional<Call> call = judged(message);
    if (!call)
        return { refused(message, QDBusError::InvalidArgs, "a property is read or written by its interface and name") };
    if (!atspi_gate::isSent(call->interface, call->road, call->member, call->signature))
        return { refused(message, QDBusError::NotSupported, "libatspi makes no such call") };
    Judgement judgement;
    for (const atspi_gate::Fault& fault : atspi_gate::faults()) {
        if (!atspi_gate::isOf(fault, call->interface, call->road, call->member))
            continue;
        if ((judgement.reply = answered(fault.answer, message, *object)))
            return judgement;
        judgement.repliedAfterQt |= fault.answer == atspi_gate::Answer::RepliedAfterQt;
    }
    return judgement;
}

// Stands at the adaptor's path, in the adaptor's place: it checks each call,
// answers those it refuses, and hands the others to the adaptor.
class Gate : public QDBusVirtualObject {
public:
    Gate(QDBusVirtualObject* adaptor, const QString& adaptorPath)
        : QDBusVirtualObject(adaptor)
        , m_adaptor(adaptor)
        , m_adaptorPath(adaptorPath)
    {
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!m_adaptor)
            return false;
        const Judgement judgement = ::judgement(message, m_adaptorPath);
        if (judgement.reply)
            return connection.send(*judgement.reply);
        const bool handled = m_adaptor->handleMessage(message, connection);
        if (handled && judgement.repliedAfterQt)
            connection.send(message.createReply());
        return handled;
    }

    QString introspect(const QString& path) const override
    {
        return m_adaptor ? m_adaptor->introspect(path) : QString();
    }

private:
    QPointer<QDBusVirtualObject> m_adaptor;
    QString m_adaptorPath;
};

void standAside(const QString& why)
{
    const QString line = QStringLiteral("jalvo-bench : le filtre AT-SPI s'efface, %1 ; l'adaptateur de Qt sert "
                                        "seul les outils d'assistance\n")
                             .arg(why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// Takes the adaptor's place once the bridge has registered it: the bridge
// tells its observers that accessibility is on just before it registers its
// adaptor, so the gate looks right away (a bridge already running) and once
// the bridge's start is over. The calls that arrive while the bridge starts
// (it announces the bench to the registry and waits for the answer) reach
// Qt's adaptor, as in a plain Qt program. Whatever it finds, the bench stays
// served: the gate takes the place of Qt's adaptor only, and stands aside,
// saying so, when there is none where it looks.
class GateKeeper : public QAccessible::ActivationObserver {
public:
    GateKeeper(const QString& connection, const QString& adaptorPath)
        : m_connection(connection)
        , m_adaptorPath(adaptorPath)
    {
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active || m_done || takePlace())
            return;
        const auto look = [this] { lookOnceStarted(); };
        QMetaObject::invokeMethod(QCoreApplication::instance(), look, Qt::QueuedConnection);
    }

private:
    void lookOnceStarted()
    {
        if (m_done || takePlace())
            return;
        const QString where = QStringLiteral("l'adaptateur de Qt n'est pas à %1 sur la connexion %2");
        finish(where.arg(m_adaptorPath, m_connection));
    }

    // Whether the gate stands at the adaptor's path, or need not look again.
    bool takePlace()
    {
        QDBusConnection bus(m_connection);
        auto* adaptor = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(m_adaptorPath));
        if (!adaptor)
            return false;
        bus.unregisterObject(m_adaptorPath);
        if (bus.registerVirtualObject(m_adaptorPath, new Gate(adaptor, m_adaptorPath), QDBusConnection::SubPath))
            return finish({});
        bus.registerVirtualObject(m_adaptorPath, adaptor, QDBusConnection::SubPath);
        return finish(QStringLiteral("il n'a pu prendre la place de l'adaptateur de Qt"));
    }

    bool finish(const QString& whyAside)
    {
        m_done = true;
        if (!whyAside.isEmpty())
            standAside(whyAside);
        return true;
    }

    QString m_connection;
    QString m_adaptorPath;
    bool m_done = false;
};

} // namespace

void guardAccessibilityBusAt(const QString& connection, const QString& adaptorPath)
{
    // Qt calls its observers to the end: these are never freed.
    static auto* const keepers = new std::vector<GateKeeper*>;
    keepers->push_back(new GateKeeper(connection, adaptorPath));
    QAccessible::installActivationObserver(keepers->back());
    keepers->back()->accessibilityActiveChanged(QAccessible::isActive());
}

void guardAccessibilityBus()
{
    static const bool guarded = [] {
        guardAccessibilityBusAt(qt_edges::bridgeConnection(), qt_edges::adaptorPath());
        return true;
    }();
    (void)guarded;
}
