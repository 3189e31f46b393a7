#pragma once

#include "shape.h"

#include <QWidget>

#include <deque>

class Form;

// The form's own surface, under all its controls: the form's back colour and
// a shape array drawn on it, member 0 first, each later member over the
// earlier ones (the toolkit's shapes have no window of their own). It covers
// the form's client area, so that shape coordinates are the form's, and lets
// the mouse through. A shape's change has Qt repaint what it changed: the
// bands its moved edges swept, or the whole shape when it appears, empties or
// changes colour; Qt paints the changes of one turn of the event loop
// together. The form has nothing left to paint.
//
// To assistive technology the canvas is the gauge: its member 0, the outline,
// and the fill are one progress bar from 0 to 100 (see accessibility.h), whose
// value is the percentage it was last given, as the caption shows it.
class ShapeCanvas : public QWidget {
    Q_OBJECT

public:
    ShapeCanvas(Form* form, const TwipsRect& member0);

    // Creates member `index` of the array as a copy of member 0, hidden.
    Shape& Load(int index);
    Shape& Barre(int index) { return m_shapes.at(index); }
    const Shape& Barre(int index) const { return m_shapes.at(index); }

    // A shape's area in device-independent pixels of the form.
    QRect shapeRect(int index) const;

    // Stores the percentage and tells a screen reader when it changed.
    void setValue(int percentage);
    int value() const { return m_value; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget's pixels as a paint or a change finds them.
    class Scale {
    public:
        explicit Scale(const QWidget& widget);
        QRectF snapped(const TwipsRect& twips) const;
        double border() const;

    private:
        double m_ratio;
        double m_pixelsPerTwip;
    };
    void shapeChanged(const TwipsRect& before, const TwipsRect& after);
    static QRegion changedArea(const Scale& scale, const TwipsRect& before, const TwipsRect& after);
    void paintShape(class QPainter& painter, const Shape& shape, const Scale& scale) const;

    const Form& m_form;
    std::deque<Shape> m_shapes; // a deque keeps references to members valid
    int m_value = 0;
};
