// The shape canvas on a form of its own: what a change repaints, and that
// the screen then shows what a full repaint draws.
#include "toolkit/form.h"
#include "toolkit/shape_canvas.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class PlainForm : public Form {
public:
    PlainForm()
    {
        setBackColor(QColor(224, 224, 224));
        resize(400, 80);
    }

private:
    void Form_Activate() override {}
};

// Everything the canvas paints, in the form's coordinates.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->pos());
        }
        return false;
    }
};

QImage onScreen(QWidget& form)
{
    QCoreApplication::processEvents();
    return form.screen()->grabWindow(form.winId()).toImage();
}

} // namespace

class ShapeCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aMoveRepaintsOnlyTheBandItsEdgeSwept_data();
    void aMoveRepaintsOnlyTheBandItsEdgeSwept();
    void aShapeSetWhereItIsRepaintsNothing();
    void colourAndVisibilityRepaintTheWholeShape();

private:
    // What the last step painted; the screen must then be what a full
    // repaint draws.
    QRegion paintedBy(const std::function<void()>& step);
    QByteArray differsFromAFullRepaint();

    std::unique_ptr<PlainForm> m_form;
    ShapeCanvas* m_canvas = nullptr;
    Shape* m_fill = nullptr;
    PaintSpy m_spy;
};

void ShapeCanvasTest::init()
{
    m_form = std::make_unique<PlainForm>();
    // 15 twips a pixel at 96 dpi: the outline at 8, 8, 360 x 40 pixels.
    m_canvas = new ShapeCanvas(m_form.get(), { 120, 120, 5400, 600 });
    m_fill = &m_canvas->Load(1);
    m_fill->setBackStyle(Shape::BackStyle::Opaque);
    m_fill->setBackColor(Qt::green);
    m_fill->setTwipsWidth(1500);
    m_fill->setVisible(true);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_canvas->installEventFilter(&m_spy);
    QCoreApplication::processEvents();
}

void ShapeCanvasTest::cleanup()
{
    m_form.reset();
    m_canvas = nullptr;
    m_fill = nullptr;
}

QRegion ShapeCanvasTest::paintedBy(const std::function<void()>& step)
{
    m_spy.painted = {};
    step();
    QCoreApplication::processEvents();
    return m_spy.painted;
}

QByteArray ShapeCanvasTest::differsFromAFullRepaint()
{
    const QImage shown = onScreen(*m_form);
    m_form->repaint();
    return shown == onScreen(*m_form) ? QByteArray() : QByteArray("the screen differs from a full repaint");
}

void ShapeCanvasTest::aMoveRepaintsOnlyTheBandItsEdgeSwept_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("newLeft");
    QTest::addColumn<float>("newWidth");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("newEdge");
    QTest::newRow("right edge, x 108 to 128") << 120.0f << 1500.0f << 120.0f << 1800.0f << 108 << 128;
    // As an inverted fill grows, its left edge moves and its right one, at
    // the outline's end, stays: moved in one change, it does not jump out
    // and back.
    QTest::newRow("left edge, x 108 to 88, and a resize") << 1620.0f << 3900.0f << 1320.0f << 4200.0f << 108 << 88;
}

// Only that band is painted, with the border on either side, not the whole
// fill nor the outline.
void ShapeCanvasTest::aMoveRepaintsOnlyTheBandItsEdgeSwept()
{
    QFETCH(float, left);
    QFETCH(float, width);
    QFETCH(float, newLeft);
    QFETCH(float, newWidth);
    QFETCH(int, edge);
    QFETCH(int, newEdge);
    m_fill->setTwips({ left, 120, width, 600 });
    QCoreApplication::processEvents();
    const QRegion painted = paintedBy([&] { m_fill->setTwips({ newLeft, 120, newWidth, 600 }); });
    const QRect band = painted.boundingRect();
    const int from = std::min(edge, newEdge);
    const int to = std::max(edge, newEdge);
    QVERIFY2(band.left() >= from - 8 && band.right() <= to + 8 && band.left() <= from && band.right() >= to,
        qPrintable(QStringLiteral("painted x %1..%2").arg(band.left()).arg(band.right())));
    const QByteArray difference = differsFromAFullRepaint();
    QVERIFY2(difference.isEmpty(), difference);
}

// A value drawn again leaves the fill where it is.
void ShapeCanvasTest::aShapeSetWhereItIsRepaintsNothing()
{
    const QRegion painted = paintedBy([&] {
        m_fill->setTwips(m_fill->twips());
        m_fill->setTwipsWidth(1500);
    });
    QVERIFY(painted.isEmpty());
}

// A new colour or a shape shown or hidden is not a move: it repaints the
// whole shape.
void ShapeCanvasTest::colourAndVisibilityRepaintTheWholeShape()
{
    const QRegion recoloured = paintedBy([&] { m_fill->setBackColor(Qt::blue); });
    QVERIFY(recoloured.contains(m_canvas->shapeRect(1)));
    const QRegion hidden = paintedBy([&] { m_fill->setVisible(false); });
    QVERIFY(hidden.contains(m_canvas->shapeRect(1)));
    const QRegion shown = paintedBy([&] {
        m_fill->setTwipsWidth(2250);
        m_fill->setVisible(true);
    });
    QVERIFY(shown.contains(m_canvas->shapeRect(1)));
    const QByteArray difference = differsFromAFullRepaint();
    QVERIFY2(difference.isEmpty(), difference);
}

QTEST_MAIN(ShapeCanvasTest)
#include "shape_canvas_test.moc"
