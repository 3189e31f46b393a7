// The window's layout as the operator sees it in each mode: no two controls
// shown at once overlap, but where the design itself lays one over another,
// and every control lies inside its container.
#include "bench_window.h"
#include "form1_design.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A control of one container, in twips of that container's client area.
struct Placed {
    QByteArray name;
    TwipsRect twips;
    std::function<bool()> shown;
};

template <typename Control>
Placed placed(const QByteArray& name, const Control& control)
{
    return { name, control.twips(), [&control] { return control.isVisible(); } };
}

template <typename Control>
void addArray(std::vector<Placed>& into, const QByteArray& name, const Control& array)
{
    for (int i = 0; i < array.size(); ++i)
        into.push_back(placed(name + '(' + QByteArray::number(i) + ')', *array.at(i)));
}

std::vector<Placed> onTheWindow(const Form1& f)
{
    std::vector<Placed> controls { placed("Barre(0)", f.Barre(0)), placed("BarrePourCent", f.BarrePourCent()) };
    addArray(controls, "Depart", f.Depart());
    controls.insert(controls.end(),
        {
            placed("Valeur", f.Valeur()),
            placed("GoJallvo", f.GoJallvo()),
            placed("PasEnMs", f.PasEnMs()),
            placed("VisuErreur", f.VisuErreur()),
            placed("Slider1", f.Slider1()),
            placed("MinMaxFrame", f.MinMaxFrame()),
            placed("Frame1", f.Frame1()),
            placed("Picture1", f.Picture1()),
        });
    return controls;
}

std::vector<Placed> inMinMaxFrame(const Form1& f)
{
    std::vector<Placed> controls { placed("MinMaxGO", f.MinMaxGO()) };
    addArray(controls, "MinMax", f.MinMax());
    return controls;
}

std::vector<Placed> inFrame1(const Form1& f)
{
    std::vector<Placed> controls;
    addArray(controls, "Couleur", f.Couleur());
    return controls;
}

std::optional<TwipsRect> shared(const TwipsRect& a, const TwipsRect& b)
{
    const float left = std::max(a.left, b.left);
    const float top = std::max(a.top, b.top);
    const float right = std::min(a.left + a.width, b.left + b.width);
    const float bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return TwipsRect { left, top, right - left, bottom - top };
}

// An overlap, named by its two controls, in either order.
struct Overlap {
    QByteArray first;
    QByteArray second;
    TwipsRect area;

    bool between(const QByteArray& a, const QByteArray& b) const
    {
        return (first == a && second == b) || (first == b && second == a);
    }
    friend bool operator==(const Overlap& x, const Overlap& y)
    {
        return x.between(y.first, y.second) && x.area == y.area;
    }
};

QByteArray describe(const Overlap& o) { return o.first + " and " + o.second + " share " + ::describe(o.area); }

// The overlaps of the controls shown at this moment.
std::vector<Overlap> overlapsShown(const std::vector<Placed>& controls)
{
    std::vector<Overlap> found;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].shown() && controls[j].shown())
                if (const auto area = shared(controls[i].twips, controls[j].twips))
                    found.push_back({ controls[i].name, controls[j].name, *area });
    return found;
}

} // namespace

class LayoutTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void controlsOverlapOnlyWhereTheDesignLaysThem();
    void everyControlLiesInsideItsContainer();
    void everyControlIsLaidOut();

private:
    // The overlaps seen in every mode, each once.
    void overlapsInEveryMode(std::vector<Overlap>& seen);
};

void LayoutTest::overlapsInEveryMode(std::vector<Overlap>& seen)
{
    const auto look = [&] {
        for (const auto& controls : { onTheWindow(form()), inMinMaxFrame(form()), inFrame1(form()) })
            for (const Overlap& overlap : overlapsShown(controls))
                if (std::find(seen.begin(), seen.end(), overlap) == seen.end())
                    seen.push_back(overlap);
    };
    look(); // at start-up
    feed().Depart_Click(0);
    feed().Timer1_Timer(); // 90, below the range: the message under the slider
    QVERIFY2(form().Slider1().isVisible() && form().VisuErreur().isVisible(), "the sweep with its message");
    look();
    feed().Depart_Click(1);
    form().Valeur().setText(QStringLiteral("99"));
    feed().GoJallvo_Click();
    QVERIFY2(form().GoJallvo().isVisible() && form().VisuErreur().isVisible(), "a manual send with its message");
    look();
}

void LayoutTest::controlsOverlapOnlyWhereTheDesignLaysThem()
{
    // The design's own: Départ Auto over the period label, the message over
    // the slider, each colour option over the next (255 high, 240 apart), by
    // 15 twips each; the percentage label on the outline (its size follows
    // its caption, so it is only said to lie on the outline).
    std::vector<Overlap> designed {
        { "Depart(0)", "PasEnMs", { 120, 1920, 1425, 15 } },
        { "VisuErreur", "Slider1", { 2040, 2400, 4095, 15 } },
    };
    for (int i = 1; i < form().Couleur().size(); ++i)
        designed.push_back({ "Couleur(" + QByteArray::number(i - 1) + ')',
            "Couleur(" + QByteArray::number(i) + ')',
            { 120, 360 + 240.0f * i, 1575, 15 } });

    std::vector<Overlap> seen;
    overlapsInEveryMode(seen);
    if (QTest::currentTestFailed())
        return;
    QByteArray unexpected;
    for (const Overlap& overlap : seen) {
        const bool percentage
            = overlap.between("BarrePourCent", "Barre(0)") && overlap.area == form().BarrePourCent().twips();
        if (!percentage && std::find(designed.begin(), designed.end(), overlap) == designed.end())
            unexpected += describe(overlap) + "; ";
    }
    QVERIFY2(unexpected.isEmpty(), "overlaps the design does not have: " + unexpected);
    for (const Overlap& overlap : designed)
        QVERIFY2(std::find(seen.begin(), seen.end(), overlap) != seen.end(),
            "the design's overlap is gone, or changed: " + describe(overlap));
    QVERIFY2(
        std::any_of(seen.begin(), seen.end(), [&](const Overlap& o) { return o.between("BarrePourCent", "Barre(0)"); }),
        "the percentage label is off the outline");
}

void LayoutTest::everyControlLiesInsideItsContainer()
{
    const struct {
        QByteArray container;
        TwipsRect area;
        std::vector<Placed> controls;
    } containers[] = {
        { "the window", form1_design::clientArea, onTheWindow(form()) },
        { "MinMaxFrame",
            { 0, 0, form().MinMaxFrame().twipsWidth(), form().MinMaxFrame().twipsHeight() },
            inMinMaxFrame(form()) },
        { "Frame1", { 0, 0, form().Frame1().twipsWidth(), form().Frame1().twipsHeight() }, inFrame1(form()) },
    };
    for (const auto& container : containers)
        for (const Placed& control : container.controls)
            QVERIFY2(shared(control.twips, container.area) == control.twips,
                control.name + " at " + ::describe(control.twips) + " is not inside " + container.container);
}

// Every control of each container is among those the layout is checked on,
// so a control added to the window is checked too: every child widget with
// an area, less the canvas the shapes are drawn on (Barre(0) is one of
// them).
void LayoutTest::everyControlIsLaidOut()
{
    const auto count = [this](const QWidget& container) {
        const auto children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return std::count_if(children.begin(), children.end(), [this](const QWidget* child) {
            return !child->geometry().isEmpty() && child != &form().gauge();
        });
    };
    QCOMPARE(count(form()) + 1, std::ptrdiff_t(onTheWindow(form()).size()));
    QCOMPARE(count(form().MinMaxFrame()), std::ptrdiff_t(inMinMaxFrame(form()).size()));
    QCOMPARE(count(form().Frame1()), std::ptrdiff_t(inFrame1(form()).size()));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
