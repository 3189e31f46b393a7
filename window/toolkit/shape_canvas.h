#pragma once

#include "shape.h"

#include <QWidget>

#include <deque>
#include <vector>

class Form;

// The form's own surface, under all its controls: the form's back colour and
// a shape array drawn on it, member 0 first, each later member over the
// earlier ones (the toolkit's shapes have no window of their own). It covers
// the form's client area, so that shape coordinates are the form's, lets the
// mouse through and repaints only the area a shape change touches. The form
// has nothing left to paint: one paint of the surface takes both the band a
// value moved the fill by and what lies under the value box.
class ShapeCanvas : public QWidget {
public:
    ShapeCanvas(Form* form, const TwipsRect& member0);

    // Creates member `index` of the array as a copy of member 0, hidden.
    Shape& Load(int index);
    Shape& Barre(int index) { return m_shapes.at(index); }
    const Shape& Barre(int index) const { return m_shapes.at(index); }

    // A shape's area in device-independent pixels of the form.
    QRect shapeRect(int index) const;

    // While one lives, moves and resizes repaint nothing; when the last one
    // ends, each moved shape repaints only where it differs from where it was
    // at the first, so a fill moved in two steps repaints the one band it
    // moved by. Other changes repaint at once.
    class HeldRepaints {
    public:
        explicit HeldRepaints(ShapeCanvas& canvas);
        ~HeldRepaints();
        HeldRepaints(const HeldRepaints&) = delete;
        HeldRepaints& operator=(const HeldRepaints&) = delete;

    private:
        ShapeCanvas& m_canvas;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void shapeChanged(const Shape& shape, const TwipsRect& before);
    void releaseRepaints();
    void repaintArea(const TwipsRect& before, const TwipsRect& after);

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
    static QRegion changedArea(const Scale& scale, const TwipsRect& before, const TwipsRect& after);
    // The outlines' colour and width.
    struct Ink {
        QColor colour;
        double border;
    };
    void paintShape(
        class QPainter& painter, const Shape& shape, const QRectF& area, const QRectF& bounds, const Ink& ink) const;

    // Where a shape moved while repaints were held was at the first hold.
    struct Moved {
        const Shape* shape;
        TwipsRect before;
    };

    const Form& m_form;
    std::deque<Shape> m_shapes; // a deque keeps references to members valid
    int m_holds = 0;
    std::vector<Moved> m_moved;
};
