#pragma once

// What one value of the bench shows, done by plain Qt on a window of the same
// size, for the benchmarks to set beside the bench:
//   PeerWindow   Qt's own controls: a QProgressBar set, a line edit's text
//                replaced;
//   FloorWindow  the least Qt can do for it: a line edit's text replaced, the
//                strip of a gauge-sized widget that the fill's end moved by
//                repainted, a small label's caption replaced.
// Their line edit is disabled, as the bench's value box is during a sweep.
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

namespace same_work {

constexpr QSize windowSize(1238, 227); // 18570 x 3405 twips at 15 twips a pixel
constexpr QRect outlineRect(8, 16, 1209, 33); // 18135 x 495 twips at 120, 240
constexpr QRect valueBoxRect(224, 88, 65, 41); // 975 x 615 twips at 3360, 1320
constexpr QRect captionRect(599, 25, 22, 16); // the percentage label, fitted to "25%"
constexpr int pixelsPerUnit = 6; // 90.675 twips, the fill's step with the start-up bounds

class ValueWindow : public QWidget {
public:
    ValueWindow()
    {
        resize(windowSize);
        m_box.setGeometry(valueBoxRect);
        m_box.setEnabled(false);
    }

    // The visible work of one value, 100 to 300 filling the gauge.
    virtual void showValue(int value) = 0;

protected:
    QLineEdit m_box { this };
};

class PeerWindow : public ValueWindow {
public:
    PeerWindow()
    {
        m_bar.setGeometry(outlineRect);
        m_bar.setRange(100, 300);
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
        const int end = width() - (value * pixelsPerUnit) % width();
        update(QRect(end, 0, pixelsPerUnit + 1, height()));
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::green); }
};

class FloorWindow : public ValueWindow {
public:
    FloorWindow()
    {
        m_gauge.setGeometry(outlineRect);
        m_caption.setGeometry(captionRect);
    }

    void showValue(int value) override
    {
        m_box.setText(QString::number(value));
        m_gauge.moveEnd(value);
        m_caption.setText(QString::number((value - 100) / 2) + QLatin1Char('%'));
    }

private:
    StripGauge m_gauge { this };
    QLabel m_caption { this };
};

} // namespace same_work
