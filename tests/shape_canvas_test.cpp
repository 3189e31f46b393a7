// The shape canvas on a form of its own: what a change repaints, and that
// the screen then shows what a full repaint draws.
#include "toolkit/form.h"
#include "toolkit/shape_canvas.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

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
    void aMoveRepaintsTheBandItsEdgeSwept();
    void aMoveAndResizeInOneChangeRepaintsOnlyTheEdgeThatMoved();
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

// The fill's right edge moves from x 108 to 128: only that band is painted,
// with the border on either side, not the whole fill nor the outline.
void ShapeCanvasTest::aMoveRepaintsTheBandItsEdgeSwept()
{
    const QRegion painted = paintedBy([&] { m_fill->setTwipsWidth(1800); });
    const QRect band = painted.boundingRect();
    QVERIFY2(band.left() >= 100 && band.right() <= 136 && band.left() <= 108 && band.right() >= 128,
        qPrintable(QStringLiteral("painted x %1..%2").arg(band.left()).arg(band.right())));
    const QByteArray difference = differsFromAFullRepaint();
    QVERIFY2(difference.isEmpty(), difference);
}

// As an inverted fill grows, its left edge moves and its right one stays: set
// in one change, the band at the left edge (x 108 to 88) is all that is
// painted; set in two, the right edge would have jumped out and back.
void ShapeCanvasTest::aMoveAndResizeInOneChangeRepaintsOnlyTheEdgeThatMoved()
{
    m_fill->setTwipsLeft(1620);
    m_fill->setTwipsWidth(3900);
    QCoreApplication::processEvents();
    const QRegion painted = paintedBy([&] { m_fill->setTwips({ 1320, 120, 4200, 600 }); });
    const QRect band = painted.boundingRect();
    QVERIFY2(band.left() >= 80 && band.right() <= 116 && band.left() <= 88 && band.right() >= 108,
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
