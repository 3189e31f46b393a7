#include "bench_window.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace {

struct Drawn {
    QString box;
    QString caption;
    float width;
    float left;
    bool error;
    QString message;
};

// Gathers the regions the widgets it watches paint, in the coordinates of
// `frame`, an ancestor of each or the widget itself.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(const QWidget* frame)
        : m_frame(frame)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(m_frame, QPoint()));
        }
        return false;
    }
    QRegion painted;

private:
    const QWidget* m_frame;
};

} // namespace

class FeedTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void manualSendDrawsTheWorkedValues_data();
    void manualSendDrawsTheWorkedValues();
    void sweepRunsFromNinetyAndHaltsAboveTheRange();
    void sweepStartsWhereTheBoundsPutNinety_data();
    void sweepStartsWhereTheBoundsPutNinety();
    void switchingToManualShowsTheSweepValue_data();
    void switchingToManualShowsTheSweepValue();
    void manualBeforeAnySweepShowsZero();
    void newBoundsApplyFromTheNextTick();
    void timerIsPreciseAndFollowsTheSlider();
    void firstTickComesOneIntervalAfterStarting();
    void startingAgainDuringASweepKeepsTheCountdown();
    void newPeriodKeepsTheSweepsRhythm();
    void gaugeLimitsShowAMessageAndDrawNothing_data();
    void gaugeLimitsShowAMessageAndDrawNothing();
    void typedValueBeyond32BitsIsNotSent();
    void tickRepaintsOnlyTheGauge();
    void tickRepaintsOnlyTheBandTheFillMoved_data();
    void tickRepaintsOnlyTheBandTheFillMoved();
    void gaugeAnnouncesTheValueDrawn();
    void colourOrVisibilityChangeRepaintsTheWholeFill();

private:
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void applyBounds(const QString& min, const QString& max)
    {
        form().MinMax().at(0)->setText(min);
        form().MinMax().at(1)->setText(max);
        click(&form().MinMaxGO());
    }
    void sendTyped(const QString& text)
    {
        click(form().Depart().at(1));
        form().Valeur().setText(text);
        click(&form().GoJallvo());
    }
    Drawn shown()
    {
        return { form().Valeur().text(),
            form().BarrePourCent().text(),
            form().Barre(1).twipsWidth(),
            form().Barre(1).twipsLeft(),
            form().VisuErreur().isVisible(),
            form().VisuErreur().text() };
    }
};

void FeedTest::manualSendDrawsTheWorkedValues_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("left");
    QTest::addColumn<QString>("message");

    const struct {
        const char* typed;
        const char* caption;
        float width;
        float invertedLeft;
        const char* message;
    } worked[] = {
        { "99", "0%", 0, 120, "Inférieur à 100" },
        { "100", "0%", 0, 18255, "" },
        { "101", "1%", 90.675f, 18164.324f, "" },
        { "105", "3%", 453.375f, 17801.625f, "" },
        { "150", "25%", 4533.75f, 13721.25f, "" },
        { "300", "100%", 18135, 120, "" },
        { "301", "0%", 0, 120, "Supérieur à 300" },
    };
    const struct {
        const char* name;
        const char* min;
        const char* max;
        bool inverted;
    } ranges[] = { { "inverted", "300", "100", true }, { "normal", "100", "300", false } };
    for (const auto& w : worked)
        for (const auto& r : ranges)
            QTest::addRow("%s, %s", r.name, w.typed) << r.min << r.max << w.typed << w.typed << w.caption << w.width
                                                     << (r.inverted ? w.invertedLeft : 120.0f) << w.message;
    // Worked out by hand, with the fill anchored at the left edge, 120.
    const struct {
        const char* name;
        const char* min;
        const char* max;
        const char* typed;
        const char* box;
        const char* caption;
        float width;
        const char* message;
    } rows[] = {
        { "read as typed: 007", "300", "100", "007", "7", "0%", 0, "Inférieur à 100" },
        { "read as typed: 12-3", "0", "100", "12-3", "12", "12%", 2176.2f, "" },
        { "read as typed: lone minus", "0", "100", "-", "0", "0%", 0, "" },
        { "0..30001, 150", "0", "30001", "150", "150", "1%", 90.675f, "" },
        { "0..7, 3", "0", "7", "3", "3", "43%", 7772.1431f, "" },
        { "0..7, 7", "0", "7", "7", "7", "100%", 18135.0001f, "" },
        { "negative bounds", "-50", "-150", "-160", "-160", "0%", 0, "Inférieur à -150" },
        // The number as read, rendered in the box and in the message: no
        // "-0", no leading blank or zero, the sign and every digit at both
        // ends of each width.
        { "rendered: minus zero", "300", "100", "-0", "0", "0%", 0, "Inférieur à 100" },
        { "rendered: blanks inside", "300", "100", " 4 2", "42", "0%", 0, "Inférieur à 100" },
        { "rendered: plus sign", "300", "100", "+40", "40", "0%", 0, "Inférieur à 100" },
        { "rendered: negative", "300", "100", "-40", "-40", "0%", 0, "Inférieur à 100" },
        { "rendered: 32-bit low end", "300", "100", "-2147483648", "-2147483648", "0%", 0, "Inférieur à 100" },
        { "rendered: 32-bit high end", "300", "100", "2147483647", "2147483647", "0%", 0, "Supérieur à 300" },
        { "rendered: 16-bit high bound", "-32768", "32767", "32768", "32768", "0%", 0, "Supérieur à 32767" },
        { "rendered: 16-bit low bound", "-32768", "32767", "-32769", "-32769", "0%", 0, "Inférieur à -32768" },
        // Read as a double first, which a text a few units in its last place
        // off a half becomes.
        { "rendered: just under 1.5", "300", "100", "1.4999999999999999999", "2", "0%", 0, "Inférieur à 100" },
        { "rendered: just over 2.5", "300", "100", "2.50000000000000044", "3", "0%", 0, "Inférieur à 100" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.min << r.max << r.typed << r.box << r.caption << r.width << 120.0f << r.message;
}

void FeedTest::manualSendDrawsTheWorkedValues()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, typed);
    applyBounds(min, max);
    sendTyped(typed);

    QFETCH(QString, message);
    QFETCH(QString, box);
    const Drawn d = shown();
    QCOMPARE(d.box, box);
    if (message.isEmpty()) {
        QFETCH(QString, caption);
        QFETCH(float, width);
        QFETCH(float, left);
        QCOMPARE(d.caption, caption);
        QCOMPARE(d.width, width);
        QCOMPARE(d.left, left);
        QVERIFY(!d.error);
    } else {
        // Out of range: the start-up drawing stays.
        QCOMPARE(d.caption, QStringLiteral("0%"));
        QCOMPARE(d.width, 0.0f);
        QVERIFY(d.error);
        QCOMPARE(d.message, message);
    }
    QCOMPARE(form().Barre(1).twipsTop(), 240.0f);
    QCOMPARE(form().Barre(1).twipsHeight(), 495.0f);
    QCOMPARE(form().ValeurBalayage(), 0);
    // The bound boxes keep what was typed.
    QCOMPARE(form().MinMax().at(0)->text(), min);
}

void FeedTest::sweepRunsFromNinetyAndHaltsAboveTheRange()
{
    sendTyped("250"); // a fill that the automatic start must empty
    click(form().Depart().at(0));
    QCOMPARE(form().ValeurBalayage(), 90);
    QCOMPARE(form().Barre(1).twipsWidth(), 0.0f);
    QVERIFY(form().Timer1().isActive());
    QVERIFY(!form().Valeur().isEnabled());
    QVERIFY(form().GoJallvo().isHidden());
    QVERIFY(form().Slider1().isVisible() && form().PasEnMs().isVisible());

    for (int value = 90; value <= 99; ++value) {
        feed().Timer1_Timer();
        const Drawn d = shown();
        QCOMPARE(d.box, QString::number(value));
        QVERIFY(d.error);
        QCOMPARE(d.message, QStringLiteral("Inférieur à 100"));
        QCOMPARE(d.width, 0.0f);
        QCOMPARE(form().ValeurBalayage(), value + 1);
    }
    // Worked out by hand: p = (v - 100) / 2, rounded half away from zero in
    // the caption; the width, (v - 100) x 90.675 to the nearest single; the
    // left edge, 18255 less that width to the nearest single.
    const struct {
        int value;
        const char* caption;
        float width;
        float left;
    } worked[] = {
        { 100, "0%", 0, 18255 },
        { 101, "1%", 90.675f, 18164.324f },
        { 102, "1%", 181.35f, 18073.65f },
        { 105, "3%", 453.375f, 17801.625f },
        { 150, "25%", 4533.75f, 13721.25f },
        { 199, "50%", 8976.825f, 9278.175f },
        { 200, "50%", 9067.5f, 9187.5f },
        { 201, "51%", 9158.175f, 9096.825f },
        { 250, "75%", 13601.25f, 4653.75f },
        { 299, "100%", 18044.325f, 210.67578f },
        { 300, "100%", 18135, 120 },
    };
    const auto* row = std::begin(worked);
    // Half the distance to the next single up: how far a single may lie from
    // the number it is the nearest single to.
    const auto halfStep = [](float x) { return (double(std::nextafter(x, INFINITY)) - x) / 2; };
    for (int value = 100; value <= 300; ++value) {
        feed().Timer1_Timer();
        const Drawn d = shown();
        QCOMPARE(d.box, QString::number(value));
        QVERIFY(!d.error);
        // Between the rows: one caption step every two values, the width the
        // single nearest (v - 100) x 90.675, the left edge the single nearest
        // 18255 less that width, so the right edge stays at the outline's.
        QCOMPARE(d.caption, QString::number((value - 99) / 2) + "%");
        QVERIFY2(qAbs(d.width - (value - 100) * 90.675) <= halfStep(d.width), qPrintable(QString::number(d.width)));
        QVERIFY2(qAbs(double(d.left) + d.width - 18255.0) <= halfStep(d.left), qPrintable(QString::number(d.left)));
        if (row != std::end(worked) && row->value == value) {
            QCOMPARE(d.caption, QString::fromLatin1(row->caption));
            QCOMPARE(d.width, row->width);
            QCOMPARE(d.left, row->left);
            ++row;
        }
    }
    QVERIFY(row == std::end(worked));
    for (int tick = 0; tick < 3; ++tick) {
        feed().Timer1_Timer();
        const Drawn d = shown();
        QCOMPARE(d.box, QStringLiteral("301"));
        QCOMPARE(d.message, QStringLiteral("Supérieur à 300"));
        QVERIFY(d.error);
        QCOMPARE(d.width, 18135.0f);
        QCOMPARE(d.caption, QStringLiteral("100%"));
        QCOMPARE(form().ValeurBalayage(), 301);
    }
    // Restarting goes back to 90 with the fill emptied; the caption and message stay.
    click(form().Depart().at(0));
    QCOMPARE(form().ValeurBalayage(), 90);
    QCOMPARE(form().Barre(1).twipsWidth(), 0.0f);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("100%"));
    QVERIFY(form().VisuErreur().isVisible());
}

void FeedTest::sweepStartsWhereTheBoundsPutNinety_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("sweepValue");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    const struct {
        const char* name;
        const char* min;
        const char* max;
        int ticks;
        int sweepValue;
        const char* caption;
        const char* message;
    } rows[] = {
        { "90 above 0..50", "0", "50", 5, 90, "0%", "Supérieur à 50" },
        { "90 inside 0..100, first tick", "0", "100", 1, 91, "90%", "" },
        { "90 inside 0..100, halted", "0", "100", 20, 101, "100%", "Supérieur à 100" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.min << r.max << r.ticks << r.sweepValue << r.caption << r.message;
}

void FeedTest::sweepStartsWhereTheBoundsPutNinety()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, ticks);
    applyBounds(min, max);
    click(form().Depart().at(0));
    for (int i = 0; i < ticks; ++i)
        feed().Timer1_Timer();
    QFETCH(int, sweepValue);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QCOMPARE(form().ValeurBalayage(), sweepValue);
    QCOMPARE(form().BarrePourCent().text(), caption);
    QCOMPARE(form().VisuErreur().isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(form().VisuErreur().text(), message);
}

void FeedTest::switchingToManualShowsTheSweepValue_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    const struct {
        const char* name;
        int ticks;
        const char* box;
        const char* caption;
        const char* message;
    } rows[] = {
        { "while advancing, after 150", 61, "151", "26%", "" },
        { "after halting at 301", 250, "301", "100%", "Supérieur à 300" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.ticks << r.box << r.caption << r.message;
}

void FeedTest::switchingToManualShowsTheSweepValue()
{
    QFETCH(int, ticks);
    click(form().Depart().at(0));
    for (int i = 0; i < ticks; ++i)
        feed().Timer1_Timer();
    click(form().Depart().at(1));
    QFETCH(QString, box);
    QCOMPARE(form().Valeur().text(), box);
    QVERIFY(form().Valeur().isEnabled());
    QVERIFY(form().GoJallvo().isVisible());
    QVERIFY(!form().Timer1().isActive());
    QVERIFY(!form().VisuErreur().isVisible());
    QVERIFY(form().Slider1().isHidden() && form().PasEnMs().isHidden());

    const int sweepValue = form().ValeurBalayage();
    click(&form().GoJallvo());
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QCOMPARE(form().BarrePourCent().text(), caption);
    QCOMPARE(form().VisuErreur().isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(form().VisuErreur().text(), message);
    QCOMPARE(form().ValeurBalayage(), sweepValue); // the manual step is 0
}

void FeedTest::manualBeforeAnySweepShowsZero()
{
    form().Valeur().setText("77");
    click(form().Depart().at(1));
    QCOMPARE(form().Valeur().text(), QStringLiteral("0"));
    // Pressing it again discards what was typed.
    form().Valeur().setText("150");
    click(form().Depart().at(1));
    QCOMPARE(form().Valeur().text(), QStringLiteral("0"));
}

void FeedTest::newBoundsApplyFromTheNextTick()
{
    click(form().Depart().at(0));
    for (int i = 0; i < 20; ++i)
        feed().Timer1_Timer(); // 90..109
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("5%"));
    applyBounds("110", "210");
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("5%")); // nothing redrawn by GO
    feed().Timer1_Timer(); // 110
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("0%"));
    QCOMPARE(form().Barre(1).twipsLeft(), 120.0f); // normal now: anchored left
    QCOMPARE(form().Barre(1).twipsWidth(), 0.0f);
    feed().Timer1_Timer(); // 111
    QCOMPARE(form().Barre(1).twipsWidth(), 181.35f);
}

void FeedTest::timerIsPreciseAndFollowsTheSlider()
{
    click(form().Depart().at(0));
    QCOMPARE(form().Timer1().timerType(), Qt::PreciseTimer);
    QCOMPARE(form().Timer1().interval(), 500);
    form().Slider1().setFocus();
    QTest::keyClick(&form().Slider1(), Qt::Key_Home);
    QVERIFY(form().Timer1().isActive());
    QCOMPARE(form().Timer1().interval(), 20);
    QCOMPARE(form().PasEnMs().text(), QStringLiteral(" Pas de 20 mS"));
}

// Real timer: what is left before the next tick, read before and after, is
// compared; no duration is asserted.
void FeedTest::firstTickComesOneIntervalAfterStarting()
{
    QSignalSpy ticks(&form().Timer1(), &Timer::timeout);
    click(form().Depart().at(0));
    const int left = form().Timer1().remainingTime();
    QVERIFY(left > 0 && left <= form().Timer1().interval());
    QVERIFY(ticks.wait());
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(form().Valeur().text(), QStringLiteral("90"));
    QVERIFY(form().Timer1().isActive());
}

void FeedTest::startingAgainDuringASweepKeepsTheCountdown()
{
    click(form().Depart().at(0));
    for (int i = 0; i < 20; ++i)
        feed().Timer1_Timer(); // 90..109, drawn from 100
    QTest::qWait(30);
    const int before = form().Timer1().remainingTime();
    click(form().Depart().at(0));
    const int after = form().Timer1().remainingTime();
    QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
    QVERIFY(form().Timer1().isActive());
    QCOMPARE(form().ValeurBalayage(), 90);
    QCOMPARE(form().Barre(1).twipsWidth(), 0.0f);
}

// A new period counts from the last tick: a longer one adds what it adds, a
// shorter one already past ticks at once; the interval reads the new period.
void FeedTest::newPeriodKeepsTheSweepsRhythm()
{
    click(form().Depart().at(0));
    QTest::qWait(30);
    Slider& slider = form().Slider1();
    slider.setFocus();
    const int before = form().Timer1().remainingTime();
    QTest::keyClick(&slider, Qt::Key_End); // 500 -> 1000
    const int longer = form().Timer1().remainingTime();
    QCOMPARE(form().Timer1().interval(), 1000);
    // Both figures are rounded to the millisecond, each on its own clock.
    QVERIFY2(
        longer <= before + 501 && longer > before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(longer)));
    QTest::keyClick(&slider, Qt::Key_Left); // 990, back and forth as an operator does
    QTest::keyClick(&slider, Qt::Key_Right);
    QVERIFY(form().Timer1().remainingTime() <= longer);

    QSignalSpy ticks(&form().Timer1(), &Timer::timeout);
    QTest::keyClick(&slider, Qt::Key_Home); // 20 ms, whose moment has passed
    QCOMPARE(form().Timer1().interval(), 20);
    QCOMPARE(form().Timer1().remainingTime(), 0);
    QVERIFY(ticks.wait());
    QVERIFY(form().Timer1().remainingTime() <= 20);
    QCOMPARE(form().PasEnMs().text(), QStringLiteral(" Pas de 20 mS"));
}

void FeedTest::gaugeLimitsShowAMessageAndDrawNothing_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const struct {
        const char* name;
        const char* min;
        const char* max;
        const char* typed;
        const char* message;
    } rows[] = {
        { "value equal to two equal bounds", "90", "90", "90", "Bornes égales : valeur non affichable" },
        { "range of 32768 units, lower end", "0", "-32768", "-32768", "Écart des bornes > 32767 : non affichable" },
        { "range of 32768 units, upper end", "0", "-32768", "0", "Écart des bornes > 32767 : non affichable" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.min << r.max << r.typed << r.message;
}

void FeedTest::gaugeLimitsShowAMessageAndDrawNothing()
{
    sendTyped("150");
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, typed);
    applyBounds(min, max);
    form().Valeur().setText(typed);
    click(&form().GoJallvo());
    QFETCH(QString, message);
    QVERIFY(form().VisuErreur().isVisible());
    QCOMPARE(form().VisuErreur().text(), message);
    QCOMPARE(form().Valeur().text(), typed);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
    QCOMPARE(form().Barre(1).twipsWidth(), 4533.75f);
    QCOMPARE(form().Barre(1).twipsLeft(), 13721.25f);

    // A sweep that meets the limit stays on it, repeating the message.
    if (min == "90") {
        click(form().Depart().at(0));
        for (int i = 0; i < 3; ++i)
            feed().Timer1_Timer();
        QCOMPARE(form().ValeurBalayage(), 90);
        QCOMPARE(form().VisuErreur().text(), message);
    }
}

void FeedTest::typedValueBeyond32BitsIsNotSent()
{
    const char* const texts[] = { "2147483648", "-2147483649", "1e400", "&H80000000", "99999999999999999999" };
    sendTyped("150");
    for (const char* text : texts) {
        form().Valeur().setText(text);
        click(&form().GoJallvo());
        QVERIFY2(form().VisuErreur().isVisible(), text);
        QCOMPARE(form().VisuErreur().text(), QStringLiteral("Valeur hors de -2147483648..2147483647"));
        QCOMPARE(form().Valeur().text(), QString(text));
        QCOMPARE(form().BarrePourCent().text(), QStringLiteral("25%"));
        QCOMPARE(form().ValeurBalayage(), 0);
    }
    form().Valeur().setText("2147483647");
    click(&form().GoJallvo());
    QCOMPARE(form().VisuErreur().text(), QStringLiteral("Supérieur à 300"));
}

void FeedTest::tickRepaintsOnlyTheGauge()
{
    click(form().Depart().at(0));
    for (int i = 0; i < 20; ++i)
        feed().Timer1_Timer();

    PaintSpy spy(form().window());
    const QList<QWidget*> widgets = form().findChildren<QWidget*>();
    for (QWidget* w : widgets)
        w->installEventFilter(&spy);
    form().installEventFilter(&spy);
    // Let the first full paint go by. Windows' vista style also fades the
    // clicked button and a hovered option for a moment: wait until nothing
    // paints, so that the check below is the same on every platform.
    for (int quiet = 0; quiet < 20; ++quiet) {
        spy.painted = {};
        QTest::qWait(200);
        if (spy.painted.isEmpty())
            break;
    }
    QVERIFY2(spy.painted.isEmpty(), "something keeps repainting with no tick");

    feed().Timer1_Timer();
    QTest::qWait(50);
    QVERIFY(!spy.painted.isEmpty());
    // Besides the value box, which shows each value, only the outline's band
    // (with the percentage label inside it) is painted, and only near the fill's end.
    const QRegion gauge = spy.painted - form().Valeur().geometry();
    const QRect gaugeBand(0, 240 / 15 - 1, form().width(), 495 / 15 + 3);
    QVERIFY(gaugeBand.contains(gauge.boundingRect()));
    QVERIFY(gauge.boundingRect().width() < form().width() / 2);
}

void FeedTest::tickRepaintsOnlyTheBandTheFillMoved_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("from");
    const struct {
        const char* name;
        const char* min;
        const char* max;
        int from;
    } rows[] = {
        { "inverted, almost full", "300", "100", 290 },
        { "inverted, half", "300", "100", 200 },
        { "upright, almost full", "100", "300", 290 },
        { "upright, first unit", "100", "300", 100 },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.min << r.max << r.from;
}

// One step moves one end of the fill by a unit: the gauge repaints the band
// between that end's old and new places, not the whole fill.
void FeedTest::tickRepaintsOnlyTheBandTheFillMoved()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, from);
    applyBounds(min, max);
    click(form().Depart().at(0));
    form().setValeurBalayage(from);
    feed().Timer1_Timer();
    QCoreApplication::processEvents();

    PaintSpy spy(&form().gauge());
    form().gauge().installEventFilter(&spy);
    const Shape& fill = form().Barre(1);
    const bool inverted = min.toInt() > max.toInt();
    const auto movingEnd = [&] { return inverted ? fill.twipsLeft() : fill.twipsLeft() + fill.twipsWidth(); };
    const double before = movingEnd();
    feed().Timer1_Timer();
    QCoreApplication::processEvents();
    const double after = movingEnd();
    QVERIFY(after != before);

    const double perTwip = pixelsPerTwip(&form());
    const QRect outline = form().gauge().shapeRect(0);
    const QRegion inGauge = spy.painted & outline.adjusted(-2, -2, 2, 2);
    QVERIFY(!inGauge.isEmpty());
    const QRect band(QPoint(int(std::floor(std::min(before, after) * perTwip)) - 3, outline.top() - 2),
        QPoint(int(std::ceil(std::max(before, after) * perTwip)) + 3, outline.bottom() + 2));
    const QRect painted = inGauge.boundingRect();
    const auto x = [](int pixel) { return QString::number(pixel); };
    const QString moved = QStringLiteral("painted x %1..%2, the end moved within x %3..%4")
                              .arg(x(painted.left()), x(painted.right()), x(band.left()), x(band.right()));
    QVERIFY2(band.contains(painted), qPrintable(moved));
}

// A screen reader hears the percentage the caption shows, on a 0..100 scale
// whatever the bounds, and 0 once the fill is emptied.
void FeedTest::gaugeAnnouncesTheValueDrawn()
{
    auto* value = QAccessible::queryAccessibleInterface(&form().gauge())->valueInterface();
    QCOMPARE(value->currentValue().toInt(), 0); // the empty fill at start
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    const struct {
        const char* typed;
        int percentage;
    } rows[] = { { "150", 25 }, { "100", 0 }, { "300", 100 }, { "201", 51 }, { "301", 51 }, { "99", 51 } };
    for (const auto& row : rows) {
        sendTyped(row.typed);
        QCOMPARE(value->currentValue().toInt(), row.percentage); // out of range draws nothing
    }
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("51%"));

    click(form().Depart().at(0)); // empties the fill, the caption stays
    QCOMPARE(form().Barre(1).twipsWidth(), 0.0f);
    QCOMPARE(form().BarrePourCent().text(), QStringLiteral("51%"));
    QCOMPARE(value->currentValue().toInt(), 0);
}

// A change of colour or visibility, alone or made in the same turn as a
// value's move of the fill, reaches the screen: by the time the window has
// painted, the whole fill was repainted.
void FeedTest::colourOrVisibilityChangeRepaintsTheWholeFill()
{
    sendTyped("150");
    Shape& fill = form().Barre(1);
    PaintSpy spy(form().window());
    form().gauge().installEventFilter(&spy);
    const auto fillArea = [&] { return toPixels(fill.twips(), pixelsPerTwip(&form())); };
    const auto repaintedWhole = [&](const QRect& area, const std::function<void()>& change) {
        QCoreApplication::processEvents();
        spy.painted = {};
        change();
        QCoreApplication::processEvents();
        // The percentage label, opaque over the gauge, hides its part.
        return (QRegion(area) - form().BarrePourCent().geometry() - spy.painted).isEmpty();
    };

    const QRect drawn = fillArea();
    QVERIFY(repaintedWhole(drawn, [&] { fill.setBackColor(Qt::red); }));
    QVERIFY(repaintedWhole(drawn, [&] { fill.setVisible(false); }));
    QVERIFY(repaintedWhole(drawn, [&] { fill.setVisible(true); }));
    // With a move in the same turn, one value on (151): the whole fill
    // where it ends, not only the band its left edge swept.
    const TwipsRect next { 13630.575f, 240, 4624.425f, 495 };
    QVERIFY(repaintedWhole(toPixels(next, pixelsPerTwip(&form())), [&] {
        fill.setTwipsWidth(next.width);
        fill.setTwipsLeft(next.left);
        fill.setBackColor(Qt::blue);
    }));
    QCOMPARE(fill.BackColor(), QColor(Qt::blue));
    QVERIFY(fill.isVisible());
}

QTEST_MAIN(FeedTest)
#include "feed_test.moc"
