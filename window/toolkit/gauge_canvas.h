#pragma once

#include "shape.h"

#include <QWidget>

#include <deque>
#include <vector>

// Draws the Barre shape array over the window, member 0 first, each later
// member over the earlier ones. It covers the window's client area so that
// shape coordinates are window coordinates, lets the mouse through, and
// repaints only the area a shape change touches. Lying under every control,
// it also paints the window's back colour, so the window itself has nothing
// left to paint. To assistive technology the
// outline and its fill are one progress bar (see accessibility.h).
class GaugeCanvas : public QWidget {
    Q_OBJECT

public:
    GaugeCanvas(QWidget* window, const QColor& backColor);

    Shape& addShape(const TwipsRect& twips);
    // Creates member `index` of the array as a copy of member 0, hidden.
    Shape& Load(int index);
    Shape& Barre(int index) { return m_shapes.at(index); }
    const Shape& Barre(int index) const { return m_shapes.at(index); }

    // The percentage the caption shows for the last value drawn, for screen
    // readers; it drops to 0 whenever the fill (member 1) is emptied.
    void setShownPercentage(int percentage);
    int shownPercentage() const { return m_shownPercentage; }

    // The outline's area, in device-independent pixels of this widget.
    QRect outlineRect() const;

    // While one lives, shape changes repaint nothing; at its end each shape
    // repaints only where it differs from what it showed at the start, so a
    // fill moved in two steps repaints the one band it moved by.
    class HeldRepaints {
    public:
        explicit HeldRepaints(GaugeCanvas& canvas);
        ~HeldRepaints();
        HeldRepaints(const HeldRepaints&) = delete;
        HeldRepaints& operator=(const HeldRepaints&) = delete;

    private:
        GaugeCanvas& m_canvas;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void shapeChanged(const TwipsRect& before, const TwipsRect& after);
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

    void holdRepaints();
    void releaseRepaints();

    // What a shape showed when repaints were held.
    struct Shown {
        TwipsRect twips;
        bool visible;
        QColor colour;
        Shape::BackStyle style;
    };

    QColor m_backColor;
    std::deque<Shape> m_shapes; // a deque keeps references to members valid
    std::vector<Shown> m_held;
    bool m_holding = false;
    int m_shownPercentage = 0;
};
