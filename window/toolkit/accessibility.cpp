#include "accessibility.h"

#include "announcer.h"
#include "form.h"
#include "message_label.h"
#include "shape_canvas.h"
#include "slider.h"
#include "text_box_accessible.h"

#include <QAccessibleWidget>

namespace {

// A widget's interface that answers for its value interface too, and gives
// its value as text in the words of valueText().
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return valueText();
        return QAccessibleWidget::text(t);
    }

private:
    virtual QString valueText() const = 0;
};

// A progress bar from 0 to 100 whose value is the percentage the gauge was
// given, the figure its caption shows. Orca 43 speaks value / (maximum -
// minimum) and ignores the minimum, so the bounds themselves (300..100 at
// start) would be misread.
class GaugeAccessible : public ValueAccessible {
public:
    explicit GaugeAccessible(ShapeCanvas* canvas)
        : ValueAccessible(canvas, QAccessible::ProgressBar)
    {
    }

    // The outline, not the whole form the canvas spans.
    QRect rect() const override
    {
        const QRect outline = canvas()->shapeRect(0);
        return QRect(canvas()->parentWidget()->mapToGlobal(outline.topLeft()), outline.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ValueAccessible::state();
        state.readOnly = true; // as Qt's progress bar says
        return state;
    }

    QVariant currentValue() const override { return canvas()->value(); }
    void setCurrentValue(const QVariant&) override {} // read only
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QString valueText() const override { return QString::number(canvas()->value()) + QLatin1Char('%'); }
    ShapeCanvas* canvas() const { return static_cast<ShapeCanvas*>(widget()); }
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

// The slider as Qt presents it, except that what assistive technology sets
// goes through the slider's own check (see Slider::takeOutsideValue).
class SliderAccessible : public ValueAccessible {
public:
    explicit SliderAccessible(Slider* slider)
        : ValueAccessible(slider, QAccessible::Slider)
    {
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->takeOutsideValue(value); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QString valueText() const override { return QString::number(slider()->value()); }
    Slider* slider() const { return static_cast<Slider*>(widget()); }
};

// Known by type: Qt asks with the most derived class name first, and the
// answer for it stands for the whole object.
QAccessibleInterface* benchFactory(const QString&, QObject* object)
{
    if (auto* gauge = qobject_cast<ShapeCanvas*>(object))
        return new GaugeAccessible(gauge);
    if (auto* message = qobject_cast<MessageLabel*>(object))
        return new NotificationAccessible<MessageLabel>(message);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new NotificationAccessible<Announcer>(announcer);
    if (auto* form = qobject_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* slider = dynamic_cast<Slider*>(object))
        return new SliderAccessible(slider);
    return textBoxAccessible(object);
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
