#include "accessibility.h"

#include "gauge_canvas.h"
#include "message_label.h"

#include <QAccessibleWidget>

namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(GaugeCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The outline, not the whole window the canvas spans.
    QRect rect() const override
    {
        const QRect outline = canvas()->outlineRect();
        return QRect(canvas()->mapToGlobal(outline.topLeft()), outline.size());
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        const auto value = canvas()->shownValue();
        return value ? QVariant(*value) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {} // read only
    QVariant maximumValue() const override { return int(canvas()->shownUpper()); }
    QVariant minimumValue() const override { return int(canvas()->shownLower()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    GaugeCanvas* canvas() const { return static_cast<GaugeCanvas*>(widget()); }
};

// A label whose name is its caption, in the alert role.
class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(MessageLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const MessageLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* benchFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("GaugeCanvas"))
        return new GaugeAccessible(static_cast<GaugeCanvas*>(object));
    if (className == QLatin1String("MessageLabel"))
        return new MessageAccessible(static_cast<MessageLabel*>(object));
    if (className == QLatin1String("Form1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(benchFactory);
        return true;
    }();
    (void)installed;
}
