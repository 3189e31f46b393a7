#include "atspi_gate.h"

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

// Farther than this from the origin is on no screen; Qt adds a window's
// position to a point it is given, which cannot overflow below it.
constexpr qint64 farthestPoint = 1 << 24;

// The arguments each method of Qt's adaptor reads, by D-Bus signature.
struct Method {
    const char* interface;
    const char* member;
    const char* signature;
};

constexpr Method methods[] = {
    { "org.freedesktop.DBus.Properties", "Get", "ss" },
    { "org.freedesktop.DBus.Properties", "Set", "ssv" },
    { "org.a11y.atspi.Accessible", "GetChildAtIndex", "i" },
    { "org.a11y.atspi.Action", "DoAction", "i" },
    { "org.a11y.atspi.Action", "GetDescription", "i" },
    { "org.a11y.atspi.Action", "GetKeyBinding", "i" },
    { "org.a11y.atspi.Action", "GetLocalizedName", "i" },
    { "org.a11y.atspi.Action", "GetName", "i" },
    { "org.a11y.atspi.Component", "Contains", "iiu" },
    { "org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu" },
    { "org.a11y.atspi.Component", "GetExtents", "u" },
    { "org.a11y.atspi.Component", "GetPosition", "u" },
    { "org.a11y.atspi.Component", "ScrollTo", "u" },
    { "org.a11y.atspi.Component", "ScrollToPoint", "uii" },
    { "org.a11y.atspi.EditableText", "CopyText", "ii" },
    { "org.a11y.atspi.EditableText", "CutText", "ii" },
    { "org.a11y.atspi.EditableText", "DeleteText", "ii" },
    { "org.a11y.atspi.EditableText", "InsertText", "isi" },
    { "org.a11y.atspi.EditableText", "PasteText", "i" },
    { "org.a11y.atspi.EditableText", "SetTextContents", "s" },
    { "org.a11y.atspi.Text", "AddSelection", "ii" },
    { "org.a11y.atspi.Text", "GetAttributeRun", "ib" },
    { "org.a11y.atspi.Text", "GetAttributeValue", "is" },
    { "org.a11y.atspi.Text", "GetAttributes", "i" },
    { "org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu" },
    { "org.a11y.atspi.Text", "GetCharacterAtOffset", "i" },
    { "org.a11y.atspi.Text", "GetCharacterExtents", "iu" },
    { "org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu" },
    { "org.a11y.atspi.Text", "GetRangeExtents", "iiu" },
    { "org.a11y.atspi.Text", "GetSelection", "i" },
    { "org.a11y.atspi.Text", "GetStringAtOffset", "iu" },
    { "org.a11y.atspi.Text", "GetText", "ii" },
    { "org.a11y.atspi.Text", "GetTextAfterOffset", "iu" },
    { "org.a11y.atspi.Text", "GetTextAtOffset", "iu" },
    { "org.a11y.atspi.Text", "GetTextBeforeOffset", "iu" },
    { "org.a11y.atspi.Text", "RemoveSelection", "i" },
    { "org.a11y.atspi.Text", "ScrollSubstringTo", "iiu" },
    { "org.a11y.atspi.Text", "ScrollSubstringToPoint", "iiuii" },
    { "org.a11y.atspi.Text", "SetCaretOffset", "i" },
    { "org.a11y.atspi.Text", "SetSelection", "iii" },
};

// nullptr for a method whose arguments the adaptor does not read.
const Method* methodOf(const QDBusMessage& message)
{
    for (const Method& method : methods)
        if (message.interface() == QLatin1String(method.interface) && message.member() == QLatin1String(method.member))
            return &method;
    return nullptr;
}

bool isMember(const QDBusMessage& message, const char* interface, const char* member)
{
    return message.interface() == QLatin1String(interface) && message.member() == QLatin1String(member);
}

// The text of the object a call is for, by the id at the end of its path;
// nullopt when it has none.
std::optional<int> characterCount(const QDBusMessage& message)
{
    bool number = false;
    const QAccessible::Id id = message.path().section(QLatin1Char('/'), -1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    if (!object || !object->isValid() || !object->textInterface())
        return std::nullopt;
    return object->textInterface()->characterCount();
}

// Qt's adaptor reads any variant set as a value with QVariant::toDouble: a
// text that is no number would count as 0, and a truth value as 1.
bool setsAValueOtherThanANumber(const QDBusMessage& message, const QList<QVariant>& arguments)
{
    if (!isMember(message, "org.freedesktop.DBus.Properties", "Set")
        || arguments.at(0).toString() != QLatin1String("org.a11y.atspi.Value"))
        return false;
    switch (qvariant_cast<QDBusVariant>(arguments.at(2)).variant().metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return false;
    default:
        return true;
    }
}

bool isOnSomeScreen(qint64 x, qint64 y) { return std::llabs(x) <= farthestPoint && std::llabs(y) <= farthestPoint; }

QDBusMessage refused(const QDBusMessage& message, const char* why)
{
    return message.createErrorReply(QDBusError::InvalidArgs, QString::fromLatin1(why));
}

// The reply that refuses the call, or nullopt to let it through.
std::optional<QDBusMessage> refusal(const QDBusMessage& message)
{
    const Method* method = methodOf(message);
    if (isMember(message, "org.freedesktop.DBus.Properties", "GetAll"))
        return refused(message, "properties are read one by one");
    if (!method)
        return std::nullopt;
    if (message.signature() != QLatin1String(method->signature))
        return refused(message, "these are not the arguments of this method");
    const QList<QVariant> arguments = message.arguments();
    if (isMember(message, "org.a11y.atspi.EditableText", "InsertText")
        && (arguments.at(2).toLongLong() != arguments.at(1).toString().size()
            || !outside_text::fits(0, 0, arguments.at(1).toString())))
        return message.createReply(false); // the length is not the text's, or no box takes it
    if (isMember(message, "org.a11y.atspi.EditableText", "SetTextContents")
        && !outside_text::fits(0, 0, arguments.at(0).toString()))
        return message.createReply(false);
    if (setsAValueOtherThanANumber(message, arguments))
        return refused(message, "a value is a number");
    if (isMember(message, "org.a11y.atspi.Text", "GetRangeExtents")) {
        const std::optional<int> count = characterCount(message);
        const qint64 start = arguments.at(0).toInt();
        const qint64 end = arguments.at(1).toInt() == -1 ? count.value_or(0) : arguments.at(1).toInt();
        if (!count || start < 0 || start > end || end > *count)
            return refused(message, "the range is not inside the text");
    }
    const bool atPoint = isMember(message, "org.a11y.atspi.Component", "Contains")
        || isMember(message, "org.a11y.atspi.Component", "GetAccessibleAtPoint")
        || isMember(message, "org.a11y.atspi.Text", "GetOffsetAtPoint");
    if (atPoint && !isOnSomeScreen(arguments.at(0).toInt(), arguments.at(1).toInt()))
        return refused(message, "the point is on no screen");
    return std::nullopt;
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
        if (const std::optional<QDBusMessage> reply = refusal(message))
            return connection.send(*reply);
        return adaptor->handleMessage(message, connection);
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
