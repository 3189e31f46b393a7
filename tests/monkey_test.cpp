// A seeded random operator on the real window. After every action the window
// is checked against a model of what the bench must show, built from the
// gauge core's rules (tested on their own). On a failure the seed and the
// last actions are printed; JALVO_MONKEY_SEED=N replays one seed.
#include "bench_window.h"

#include "arithmetic_error.h"
#include "number_reader.h"
#include "rounding.h"

#include <QRandomGenerator>

#include <deque>
#include <optional>

namespace {

constexpr int actionsPerSeed = 30000;

struct Drawing {
    std::int32_t value;
    gauge::GaugeScale scale;
};

// What the bench must show, by its rules.
struct Model {
    gauge::GaugeScale scale { 300, 100, gauge::Currency::fromCount(906750) };
    std::int32_t sweep = 0;
    enum class Mode { Idle, Automatic, Manual } mode = Mode::Idle;
    std::optional<QString> message;
    std::optional<Drawing> lastDrawn;
    bool emptied = false; // the automatic start empties the fill
    bool refused[3] = {}; // Valeur, MinMax(0), MinMax(1): marked red

    void send(std::int32_t value, std::int16_t step)
    {
        const auto lower = scale.lower();
        const auto upper = scale.upper();
        if (value > upper) {
            message = "Supérieur à " + QString::number(upper);
        } else if (value < lower) {
            sweep += step;
            message = "Inférieur à " + QString::number(lower);
        } else if (lower == upper) {
            message = "Bornes égales : valeur non affichable";
        } else if (upper - lower > 32767) {
            message = QStringLiteral("Écart des bornes > 32767 : non affichable");
        } else {
            sweep += step;
            message.reset();
            lastDrawn = Drawing { value, scale };
            emptied = false;
        }
    }

    static std::optional<std::int32_t> read32(const QString& text)
    {
        try {
            return gauge::roundToInt32(gauge::readNumber(text.toStdString()));
        } catch (const gauge::OverflowError&) {
            return std::nullopt;
        }
    }
    static std::optional<std::int16_t> read16(const QString& text)
    {
        try {
            return gauge::roundToInt16(gauge::readNumber(text.toStdString()));
        } catch (const gauge::OverflowError&) {
            return std::nullopt;
        }
    }
};

QString expectedCaption(const Drawing& d)
{
    const double quotient = (double(d.value) - d.scale.lower()) * 100 / (d.scale.upper() - d.scale.lower());
    return QString::fromStdString(gauge::Currency::fromDouble(quotient).formatWhole()) + "%";
}

float expectedWidth(const Drawing& d)
{
    return (gauge::Currency::fromInteger(d.value - d.scale.lower()) * d.scale.ValueBarreCoef).toSingle();
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomOperatorKeepsTheBenchConsistent_data();
    void randomOperatorKeepsTheBenchConsistent();

private:
    void act();
    QString check() const;

    void clickDepart(int index);
    void tick();
    void clickGoJallvo();
    void clickGo();
    void clickColour();
    void moveSlider();
    void typeKeys();
    void pasteText();
    void setValueBox();

    void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    int pick(int bound) { return int(random.bounded(bound)); }
    QString randomText();
    QString randomNumber();
    TextBox* randomEnabledBox();
    int boxIndex(const TextBox* box) const;
    void log(const QString& action) const
    {
        actions.push_back(action);
        if (actions.size() > 200)
            actions.pop_front();
    }

    std::unique_ptr<BenchProgram> bench;
    Model model;
    QColor colour { 0, 255, 0 };
    QRandomGenerator random;
    mutable std::deque<QString> actions;
};

void MonkeyTest::randomOperatorKeepsTheBenchConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("JALVO_MONKEY_SEED");
    if (!chosen.isEmpty()) {
        QTest::newRow(chosen.constData()) << chosen.toUInt();
        return;
    }
    for (const quint32 seed : { 1u, 2u, 3u })
        QTest::addRow("seed %u", seed) << seed;
}

void MonkeyTest::randomOperatorKeepsTheBenchConsistent()
{
    QFETCH(quint32, seed);
    bench = openBench();
    QVERIFY(bench);
    model = Model();
    colour = QColor(0, 255, 0);
    random.seed(seed);
    actions.clear();
    for (int i = 0; i < actionsPerSeed; ++i) {
        QString failure;
        try {
            act();
            failure = check();
        } catch (const std::exception& e) {
            failure = QStringLiteral("exception escaped: ") + e.what();
        }
        if (!failure.isEmpty()) {
            QStringList last(actions.begin(), actions.end());
            qWarning().noquote() << "seed" << seed << "action" << i << "\n" << last.join('\n');
            QFAIL(qPrintable(failure));
        }
    }
    bench.reset();
}

void MonkeyTest::act()
{
    switch (pick(12)) {
    case 0:
        return clickDepart(0);
    case 1:
        return clickDepart(1);
    case 2:
    case 3:
        return tick();
    case 4:
        return clickGoJallvo();
    case 5:
        return clickGo();
    case 6:
        return clickColour();
    case 7:
        return moveSlider();
    case 8:
        return typeKeys();
    case 9:
        return pasteText();
    default:
        return setValueBox();
    }
}

void MonkeyTest::clickDepart(int index)
{
    log(QStringLiteral("click Depart(%1)").arg(index));
    click(bench->form().Depart().at(index));
    if (index == 0) {
        model.sweep = 90;
        model.mode = Model::Mode::Automatic;
        model.emptied = true;
    } else {
        model.mode = Model::Mode::Manual;
        model.message.reset();
    }
}

void MonkeyTest::tick()
{
    if (!bench->form().Timer1().isActive())
        return;
    log(QStringLiteral("tick at %1").arg(model.sweep));
    model.send(model.sweep, 1);
    bench->form().Timer1().timeout({});
}

void MonkeyTest::clickGoJallvo()
{
    if (!bench->form().GoJallvo().isVisible())
        return;
    const QString text = bench->form().Valeur().text();
    log("click GoJallvo with " + text.left(40));
    const auto value = Model::read32(text);
    if (value)
        model.send(*value, 0);
    else
        model.message = QStringLiteral("Valeur hors de -2147483648..2147483647");
    click(&bench->form().GoJallvo());
}

void MonkeyTest::clickGo()
{
    Form1& form = bench->form();
    if (pick(3) != 0) {
        form.MinMax().at(0)->setText(randomNumber());
        form.MinMax().at(1)->setText(randomNumber());
    }
    const QString minText = form.MinMax().at(0)->text();
    const QString maxText = form.MinMax().at(1)->text();
    log("click GO with " + minText.left(40) + " / " + maxText.left(40));
    const auto min = Model::read16(minText);
    const auto max = Model::read16(maxText);
    model.refused[1] = !min;
    model.refused[2] = !max;
    if (!min || !max) {
        model.message = (min ? "MAX" : "MIN") + QStringLiteral(" hors de -32768..32767");
    } else {
        if (model.message && model.message->endsWith(QStringLiteral(" hors de -32768..32767")))
            model.message.reset(); // a GO that succeeds takes back a refused GO's message
        model.scale.ValeurMin = *min;
        model.scale.ValeurMax = *max;
        gauge::ValueBarreCoefCalcul(model.scale, 18135);
    }
    click(&form.MinMaxGO());
}

void MonkeyTest::clickColour()
{
    const int index = pick(3);
    log(QStringLiteral("click Couleur(%1)").arg(index));
    const QColor colours[] = { QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255) };
    click(bench->form().Couleur().at(index));
    colour = colours[index];
}

void MonkeyTest::moveSlider()
{
    Slider& slider = bench->form().Slider1();
    if (!slider.isVisible())
        return;
    const Qt::Key keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
    const Qt::Key key = keys[pick(6)];
    log(QStringLiteral("slider key %1").arg(key));
    slider.setFocus();
    QTest::keyClick(&slider, key);
}

void MonkeyTest::typeKeys()
{
    TextBox* box = randomEnabledBox();
    if (!box)
        return;
    box->setFocus();
    const QString typed = QStringLiteral("0123456789-.a Zé\r\x03\x16\x18\b");
    for (int n = pick(6) + 1; n > 0; --n) {
        const QChar c = typed[pick(typed.size())];
        log(QStringLiteral("type U+%1 into %2").arg(c.unicode(), 4, 16, QChar('0')).arg(box->toolTip()));
        const QString before = box->text();
        if (c == '\b') {
            QTest::keyClick(box, Qt::Key_Backspace);
            if (box->text() != before)
                model.refused[boxIndex(box)] = false;
            continue;
        }
        const Qt::Key key = c == '\r' ? Qt::Key_Return
            : c == '\x16'             ? Qt::Key_V
            : c == '\x03'             ? Qt::Key_C
            : c == '\x18'             ? Qt::Key_X
                                      : Qt::Key_unknown;
        const Qt::KeyboardModifiers modifiers = c.unicode() < 32 && c != '\r' ? Qt::ControlModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), modifiers);
        const bool passes = c.isDigit() || c == '-';
        if (!passes && box->text() != before)
            throw std::runtime_error("a filtered key changed the box");
        if (box->text() != before)
            model.refused[boxIndex(box)] = false; // an edit takes the red mark off
    }
}

void MonkeyTest::pasteText()
{
    TextBox* box = randomEnabledBox();
    if (!box)
        return;
    const QString text = randomText();
    log("paste " + text.left(40) + " into " + box->toolTip());
    const QString before = box->text();
    const int caret = box->cursorPosition(); // the start, after the program wrote the box
    const bool fits = before.size() + text.size() <= TextBox::maxTextLength;
    box->insert(text);
    if (!fits)
        model.refused[boxIndex(box)] = true; // refused whole
    else if (box->text() != before)
        model.refused[boxIndex(box)] = false;
    if (box->text() != (fits ? before.left(caret) + text + before.mid(caret) : before))
        throw std::runtime_error("a paste was not taken whole or refused whole");
}

void MonkeyTest::setValueBox()
{
    if (!bench->form().Valeur().isEnabled())
        return;
    const QString text = randomNumber();
    log("value box set to " + text.left(40));
    bench->form().Valeur().setText(text);
}

int MonkeyTest::boxIndex(const TextBox* box) const
{
    const Form1& form = bench->form();
    return box == &form.Valeur() ? 0 : box == form.MinMax().at(0) ? 1 : 2;
}

TextBox* MonkeyTest::randomEnabledBox()
{
    Form1& form = bench->form();
    TextBox* const boxes[] = { &form.Valeur(), form.MinMax().at(0), form.MinMax().at(1) };
    TextBox* box = boxes[pick(3)];
    return box->isEnabled() ? box : nullptr;
}

QString MonkeyTest::randomNumber()
{
    switch (pick(6)) {
    case 0:
        return QString::number(int(random.bounded(-32768, 32768)));
    case 1:
        return QString::number(qint64(random.generate64() >> pick(64)) * (pick(2) ? 1 : -1));
    case 2:
        return randomText();
    default:
        return QString::number(int(random.bounded(-150, 450)));
    }
}

QString MonkeyTest::randomText()
{
    static const QStringList nasty = { "",
        "-",
        "--5",
        "&H8000",
        "&O177777",
        "&HFFFF",
        "&H7FFF",
        "1D4",
        "  - 4 0",
        "1e400",
        "-1e400",
        "1e-400",
        QString(5000, '9'),
        "32767",
        "-32768",
        "32768",
        "-32769",
        "2147483647",
        "-2147483648",
        "2147483648",
        "2.5",
        "3.5",
        "12-3",
        "007",
        "\t9\n9",
        "&H",
        ".",
        "1e",
        "0x10" };
    if (pick(2) == 0)
        return nasty[pick(nasty.size())];
    QByteArray bytes;
    for (int n = pick(12); n > 0; --n)
        bytes.append(char(pick(256)));
    return QString::fromUtf8(bytes);
}

QString MonkeyTest::check() const
{
    const Form1& form = bench->form();
    const auto fail = [](const QString& what) { return what; };
    if (form.ValeurBalayage() != model.sweep)
        return fail(QStringLiteral("sweep value %1, expected %2").arg(form.ValeurBalayage()).arg(model.sweep));
    if (form.scale().ValeurMin != model.scale.ValeurMin || form.scale().ValeurMax != model.scale.ValeurMax
        || form.scale().ValueBarreCoef != model.scale.ValueBarreCoef)
        return fail("bounds or coefficient differ from the model");
    if (form.VisuErreur().isVisible() != model.message.has_value())
        return fail(QStringLiteral("message visible: %1").arg(form.VisuErreur().isVisible()));
    if (model.message && form.VisuErreur().text() != *model.message)
        return fail("message " + form.VisuErreur().text() + ", expected " + *model.message);

    const Shape& fill = form.Barre(1);
    if (fill.BackColor() != colour)
        return fail("fill colour");
    const float width = fill.twipsWidth();
    const float left = fill.twipsLeft();
    if (model.emptied || !model.lastDrawn) {
        if (width != 0)
            return fail("fill not empty");
    } else {
        const Drawing& d = *model.lastDrawn;
        if (width != expectedWidth(d))
            return fail(QStringLiteral("fill width %1").arg(width));
        if (d.scale.inverted() ? qAbs(double(left) + width - 18255) > 0.004 : left != 120)
            return fail(QStringLiteral("fill left %1 does not touch its end").arg(left));
    }
    // The fill may pass the outline by the coefficient's rounding: half a
    // ten-thousandth of a twip per unit of the range (18135.0001 for 0..7).
    const double slack
        = model.lastDrawn ? 0.00005 * (model.lastDrawn->scale.upper() - model.lastDrawn->scale.lower()) + 0.004 : 0;
    if (left < 120 - slack || double(left) + width > 18255 + slack)
        return fail(QStringLiteral("fill %1 + %2 outside the outline").arg(left).arg(width));
    const QString caption = model.lastDrawn ? expectedCaption(*model.lastDrawn) : QStringLiteral("0%");
    if (form.BarrePourCent().text() != caption)
        return fail("caption " + form.BarrePourCent().text() + ", expected " + caption);

    const TextBox* const boxes[] = { &form.Valeur(), form.MinMax().at(0), form.MinMax().at(1) };
    for (int b = 0; b < 3; ++b)
        if (boxes[b]->isRefused() != model.refused[b])
            return fail(QStringLiteral("red mark of %1: %2").arg(boxes[b]->toolTip()).arg(boxes[b]->isRefused()));

    const bool manual = model.mode == Model::Mode::Manual;
    const bool automatic = model.mode == Model::Mode::Automatic;
    if (form.Valeur().isEnabled() != manual || form.GoJallvo().isVisible() != manual)
        return fail("manual controls");
    if (form.Timer1().isActive() != automatic || form.Slider1().isVisible() != automatic)
        return fail("automatic controls");
    const int period = form.Slider1().value();
    if (form.Timer1().interval() != period || form.PasEnMs().text() != QStringLiteral(" Pas de %1 mS").arg(period))
        return fail("period display");
    return {};
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
