/*
 * Presents a gauge canvas to assistive technology as a progress bar. Qt asks the installed factory
 * for an interface by class name; the one it gets keeps no value of its own and reads value,
 * bounds and outline from the canvas at each query.
 */
#include "gauge_accessible.h"

#include "gauge_canvas.h"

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
        // Qt looks for the value interface through this cast; without it the bar would have no
        // value to read.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The outline, not the whole window the canvas spans.
    QRect rect() const override
    {
        const QRect outline = canvas()->outlineRect();
        // Only the corner is mapped to the screen; the size stays as it is.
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
        // With no shown value this is an invalid QVariant, which text() turns into an empty
        // string.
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

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object)
{
    // The name must stay that of the class: the static_cast below rests on it.
    if (className == QLatin1String("GaugeCanvas") && object && object->isWidgetType())
        return new GaugeAccessible(static_cast<GaugeCanvas*>(object));
    return nullptr;
}

} // namespace

void installGaugeAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    (void)installed;
}
