#include "accessibility.h"

#include "announcer.h"
#include "gauge_canvas.h"
#include "message_label.h"
#include "text_box_accessible.h"

#include <QAccessibleWidget>

namespace {

// A progress bar from 0 to 100 whose value is the percentage the caption
// shows. Orca 43 speaks value / (maximum - minimum) and ignores the minimum,
// so the bounds themselves (300..100 at start) would be misread.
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
            return QString::number(canvas()->shownPercentage()) + QLatin1Char('%');
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return canvas()->shownPercentage(); }
    void setCurrentValue(const QVariant&) override {} // read only
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    GaugeCanvas* canvas() const { return static_cast<GaugeCanvas*>(widget()); }
};

// A widget whose name is a text it shows or says, in the notification role:
// Orca 43 presents a newly shown notification, not an alert.
template <typename Widget>
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Widget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Widget*>(widget())->text();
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
        return new NotificationAccessible<MessageLabel>(static_cast<MessageLabel*>(object));
    if (className == QLatin1String("Announcer"))
        return new NotificationAccessible<Announcer>(static_cast<Announcer*>(object));
    if (className == QLatin1String("QLineEdit"))
        return textBoxAccessible(object);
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

void announceNewControls(QWidget* window) { new Announcer(window); }
