#pragma once

// What one value of the bench shows, done by plain Qt on a window of the same
// size, for the benchmarks to set beside the bench:
//   PeerWindow   Qt's own controls: a QProgressBar set, a line edit's text
//                replaced;
//   FloorWindow  the least Qt can do for it: a line edit's text replaced, the
//                strip of a gauge-sized widget that the fill's end moved by
//                repainted, a small label's caption replaced.
// Their line edit is disabled, as the bench's value box is during a sweep.
#include "form1_design.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

namespace same_work {

// The start-up bounds: a value of 100 to 300 fills the gauge.
constexpr int lowest = 100;
constexpr int highest = 300;

class ValueWindow : public QWidget {
public:
    ValueWindow()
    {
        resize(pixels(form1_design::clientArea).size());
        m_box.setGeometry(pixels(form1_design::valeur.twips));
        m_box.setEnabled(false);
    }

    // The visible work of one value.
    virtual void showValue(int value) = 0;

protected:
    // Where the bench puts a control of its design.
    QRect pixels(const TwipsRect& twips) const { return toPixels(twips, pixelsPerTwip(this)); }

    QLineEdit m_box { this };
};

class PeerWindow : public ValueWindow {
public:
    PeerWindow()
    {
        m_bar.setGeometry(pixels(form1_design::outline));
        m_bar.setRange(lowest, highest);
    }

    void showValue(int value) override
    {
        m_box.setText(QString::number(value));
        m_bar.setValue(value);
    }

private:
    QProgressBar m_bar { this };
};

// A gauge-sized widget that repaints, green, the strip the fill's end moved by.
class StripGauge : public QWidget {
public:
    using QWidget::QWidget;

    void moveEnd(int value)
    {
        const int unit = width() / (highest - lowest); // whole pixels of the bench's step
        const int end = width() - (value * unit) % width();
        update(QRect(end, 0, unit + 1, height()));
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::green); }
};

class FloorWindow : public ValueWindow {
public:
    FloorWindow()
    {
        m_gauge.setGeometry(pixels(form1_design::outline));
        m_caption.setGeometry(captionRect());
    }

    void showValue(int value) override
    {
        m_box.setText(QString::number(value));
        m_gauge.moveEnd(value);
        m_caption.setText(QString::number((value - lowest) * 100 / (highest - lowest)) + QLatin1Char('%'));
    }

private:
    // The percentage label where Load puts it on the outline, at the size
    // it fits "25%" to.
    QRect captionRect() const
    {
        using namespace form1_design;
        constexpr QSize fitted(22, 16);
        const double perTwip = pixelsPerTwip(this);
        const float height = toTwips(fitted.height(), perTwip);
        return toPixels(
            { percentageLeft(outline), percentageTop(outline, height), toTwips(fitted.width(), perTwip), height },
            perTwip);
    }

    StripGauge m_gauge { this };
    QLabel m_caption { this };
};

} // namespace same_work
