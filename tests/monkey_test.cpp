// A seeded random operator on the real window. After every action the window
// is checked against a model of what the bench must show, worked out from the
// rules in exact arithmetic (exact_rules.h), apart from the code it checks.
// On a failure the seed and the last actions are printed; JALVO_MONKEY_SEED=N
// replays one seed.
#include "bench_window.h"
#include "exact_rules.h"
#include "form1_design.h"

#include <QRandomGenerator>

#include <deque>
#include <limits>
#include <optional>

namespace {

// Counts picks, not effects: an action the present mode does not allow returns at once and still
// uses up one of the 30000.
constexpr int actionsPerSeed = 30000;

// The design layout's outline: left 120, width 18135, so its right end at 18255.
constexpr std::int64_t outlineLeft = 120;
constexpr std::int64_t outlineWidth = 18135;

// The bounds as entered, so min may be the larger, as it is at the start. lower() and upper() put
// them in order for the range tests, and inverted() tells draw() to fill from the right end.
struct Bounds {
    std::int16_t min = 300;
    std::int16_t max = 100;
    std::int64_t coefficient = 906750; // ten-thousandths of a twip per unit: 90.675

    int lower() const { return std::min(min, max); }
    int upper() const { return std::max(min, max); }
    bool inverted() const { return max < min; }

    // |18135 / (max - min)|, the quotient a double; a difference outside 16
    // bits or of zero keeps the coefficient.
    void apply(std::int16_t newMin, std::int16_t newMax)
    {
        // Both bounds are taken before the difference is tested, so a difference that gives no new
        // coefficient still changes the range: after apply(5, 5) the bounds are equal and the
        // coefficient is still 906750.
        min = newMin;
        max = newMax;
        const int difference = max - min;
        // The limits are those of a signed 16-bit number and so are not symmetric: 0 to -32768
        // gives -32768 and a new coefficient, while -32768 to 0 gives 32768 and keeps the old one.
        // The subtraction is done in int, where even 65535 fits.
        if (difference != 0 && difference >= -32768 && difference <= 32767)
            coefficient = exact::tenThousandthsOf(double(outlineWidth) / std::abs(difference));
    }
};

// What one value in range draws.
struct Drawing {
    QString caption;
    float width;
    float left;
    // Kept with the drawing because a later GO may change the bounds without redrawing; check()
    // derives its tolerance from the range the fill was drawn for.
    int span; // upper - lower when it was drawn
};

// Needs a value within the bounds and a span of 1 to 32767, which Model::send() makes sure of
// first. For 150 in 300..100 the offset is 50 of 200: "25%", width 50 x 90.675 = 4533.75, and, the
// bounds being inverted, left 18255 - 4533.75 = 13721.25.
Drawing draw(int value, const Bounds& bounds)
{
    const int span = bounds.upper() - bounds.lower();
    const int offset = value - bounds.lower();
    // The percentage: a Currency of the double quotient; "##0" rounds its
    // four decimals half away from zero.
    const std::int64_t percentage = exact::tenThousandthsOf(double(offset * 100) / span);
    // The percentage is never negative here, so adding one from 5000 upwards is rounding half away
    // from zero: 3 of 7 is 42.8571, held as 428571, and gives 43; 5 of 200 is 2.5 and gives 3.
    const std::int64_t whole = percentage / 10000 + (percentage % 10000 >= 5000 ? 1 : 0);
    // The width: offset x coefficient exactly (one factor whole), to the
    // nearest single.
    const float width = exact::nearestSingle(exact::Wide(offset) * bounds.coefficient, 10000);
    float left = float(outlineLeft);
    if (bounds.inverted()) {
        // The right end minus the width as the shape holds it, exact in a
        // double, to the nearest single: the width as m / 2^k.
        int exponent = 0;
        // A single has 24 significant bits, so the fraction frexp returns, times 2^24, is a whole
        // number and the cast loses nothing.
        const auto mantissa = exact::Wide(std::ldexp(std::frexp(width, &exponent), 24));
        // Widths stay below 2^15, so the exponent is at most 15 and k at least 9: the shifts below
        // are never negative. For 90.675 the exponent is 7 and k is 17.
        const int k = 24 - exponent;
        left = width == 0
            ? float(outlineLeft + outlineWidth)
            : exact::nearestSingle((exact::Wide(outlineLeft + outlineWidth) << k) - mantissa, exact::Wide(1) << k);
    }
    return { QString::number(whole) + "%", width, left, span };
}

// Which message VisuErreur must show, kept as the window keeps it: what it
// says, and the bound it names.
struct Message {
    enum class Kind { Above, Below, EqualBounds, BoundsTooFarApart, ValueRefused, MinRefused, MaxRefused } kind;
    // Used by Above and Below alone. It is a copy of the bound at the time of sending, because the
    // message stays on screen with its old number when a later GO changes the bounds.
    int bound = 0;

    QString text() const
    {
        switch (kind) {
        case Kind::Above:
            return "Supérieur à " + QString::number(bound);
        case Kind::Below:
            return "Inférieur à " + QString::number(bound);
        case Kind::EqualBounds:
            return QStringLiteral("Bornes égales : valeur non affichable");
        case Kind::BoundsTooFarApart:
            return QStringLiteral("Écart des bornes > 32767 : non affichable");
        case Kind::ValueRefused:
            return QStringLiteral("Valeur hors de -2147483648..2147483647");
        case Kind::MinRefused:
            return QStringLiteral("MIN hors de -32768..32767");
        case Kind::MaxRefused:
            return QStringLiteral("MAX hors de -32768..32767");
        }
        return {};
    }
};

// What the bench must show, by its rules.
struct Model {
    // The state the action methods bring forward and check() compares with the window. The texts
    // of the boxes and the timer period are not held here; they are read from the window when
    // needed.
    Bounds bounds;
    // The value the next tick sends. It is 0 until the first automatic start sets it to 90.
    std::int32_t sweep = 0;
    // Idle lasts only until the first click on either Depart button; no action leads back to it.
    enum class Mode { Idle, Automatic, Manual } mode = Mode::Idle;
    std::optional<Message> message;
    // Outlives values that draw nothing and also an automatic start, since the caption goes on
    // showing the last percentage in both cases.
    std::optional<Drawing> lastDrawn;
    // Set by Depart(0) and cleared by the next drawing. While it is set the fill must have no
    // width, whatever lastDrawn says.
    bool emptied = false; // the automatic start empties the fill
    bool refused[3] = {}; // Valeur, MinMax(0), MinMax(1): marked red

    // Shared by the timer, with step 1, and the manual send, with step 0. The order of the tests
    // counts: a value outside equal bounds is reported as above or below, and only the value on
    // them as EqualBounds. With 300..100 a sweep from 90 shows the message up to 99, draws 100 to
    // 300, then stays at 301 with "Supérieur à 300".
    void send(std::int32_t value, std::int16_t step)
    {
        const int lower = bounds.lower();
        const int upper = bounds.upper();
        if (value > upper) {
            message = { Message::Kind::Above, upper };
        } else if (value < lower) {
            sweep += step;
            message = { Message::Kind::Below, lower };
        } else if (lower == upper) {
            // The sweep is not stepped here or in the next branch, so further ticks repeat the
            // same message until a GO changes the bounds. This branch also keeps a zero span away
            // from the division in draw().
            message = { Message::Kind::EqualBounds };
        } else if (upper - lower > 32767) {
            message = { Message::Kind::BoundsTooFarApart };
        } else {
            sweep += step;
            message.reset();
            lastDrawn = draw(value, bounds);
            emptied = false;
        }
    }

    // Empty only when the number does not fit. A text with no number in it is not refused but
    // reads as 0.
    static std::optional<std::int32_t> read32(const QString& text)
    {
        return exact::readInteger(
            text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    }
    static std::optional<std::int16_t> read16(const QString& text)
    {
        // The range is tested on the rounded number, so "32767.5" becomes 32768 and is refused;
        // the narrowing below therefore loses nothing.
        const auto read = exact::readInteger(text, -32768, 32767);
        return read ? std::optional<std::int16_t>(std::int16_t(*read)) : std::nullopt;
    }
};

} // namespace

// Each action method works the real window and moves the model the same way by the rules; check()
// then compares the two. Helpers report by returned text or by exception, because a QTest macro
// inside them would leave only the helper and let the run go on.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void modelReadsTheWorkedTexts();
    void modelDrawsTheWorkedValues();
    void randomOperatorKeepsTheBenchConsistent_data();
    void randomOperatorKeepsTheBenchConsistent();

private:
    void act();
    QString check() const;

    void clickDepart(int index);
    void tick();
    void expectBox(const QString& box) const;
    void clickGoJallvo();
    void clickGo();
    void clickColour();
    void moveSlider();
    void typeKeys();
    void pasteText();
    void setValueBox();

    void click(QAbstractButton* button)
    {
        // The press lands 8 pixels from the left edge at mid height, where mouseClick would by
        // default take the centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // From 0 to bound - 1; bound must be positive.
    int pick(int bound) { return int(random.bounded(bound)); }
    QString randomText();
    QString randomNumber();
    TextBox* randomEnabledBox();
    int boxIndex(const TextBox* box) const;
    void log(const QString& action) const
    {
        actions.push_back(action);
        // One action may log several entries, as typeKeys() does for its keys, so the 200 kept can
        // cover fewer than 200 actions.
        if (actions.size() > 200)
            actions.pop_front();
    }

    std::unique_ptr<BenchProgram> bench;
    Model model;
    QColor colour = form1_design::couleurs[0].fill; // Couleur(0) is selected at start-up
    QRandomGenerator random;
    // Mutable so that log() can be const.
    mutable std::deque<QString> actions;
};

// The model is checked on rows worked out by hand before it judges the bench.
void MonkeyTest::modelReadsTheWorkedTexts()
{
    constexpr int none = std::numeric_limits<int>::min(); // does not fit
    // The rows fix the reading rules: blanks, tabs and line feeds are passed over even between
    // digits, while a carriage return ends the number. Reading stops at the first character that
    // cannot continue it, and halves go to the even integer, 2.5 to 2 and 3.5 to 4. A number too
    // large is refused, one too small, such as 1e-400, is 0.
    const struct {
        QString text;
        int as16;
        int as32;
    } rows[] = {
        { "", 0, 0 },
        { "007", 7, 7 },
        { "12-3", 12, 12 },
        { "-", 0, 0 },
        { "--5", 0, 0 },
        { "-40", -40, -40 },
        { "  - 4 0", -40, -40 },
        { "\t9\n9", 99, 99 },
        { "1\r2", 1, 1 },
        { "+7", 7, 7 },
        { "2.5", 2, 2 },
        { "3.5", 4, 4 },
        { "-2.5", -2, -2 },
        { ".5", 0, 0 },
        { "5.", 5, 5 },
        { ".", 0, 0 },
        { "1D4", 10000, 10000 },
        { "25d-1", 2, 2 },
        { "1e", 1, 1 },
        { "1e+x", 1, 1 },
        { "1e400", none, none },
        { "-1e400", none, none },
        { "1e-400", 0, 0 },
        { QString(5000, '9'), none, none },
        { QString(300, '0') + "1", 1, 1 },
        { "0." + QString(400, '0') + "1e401", 1, 1 },
        { "32767.4", 32767, 32767 },
        { "32767.5", none, 32768 },
        { "-32768.5", -32768, -32768 },
        { "-32769", none, -32769 },
        { "2147483647.5", none, none },
        { "-2147483648.5", none, -2147483647 - 1 },
        { "&H7FFF", 32767, 32767 },
        { "&hff", 255, 255 },
        { "&H8000", none, 32768 },
        { "&HFFFFFFFF", none, none },
        { "&H1G", 1, 1 },
        { "&H", 0, 0 },
        { "&O177777", none, 65535 },
        { "&O178", 15, 15 },
        { "&", 0, 0 },
        { "0x10", 0, 0 },
        { "1,5", 1, 1 },
        { QString::fromUtf8("4\xd9\xa2"), 4, 4 }, // an Arabic-Indic digit is no digit
        // Read as a double first: a text a few units in the last place off a
        // half becomes that half, then goes to the even integer.
        { "1.4999999999999999999", 2, 2 },
        { "2.5000000000000001", 2, 2 },
        { "2.50000000000000044", 3, 3 },
        { "2.5000000000000002220446049250313080847263336181640625", 2, 2 }, // 2.5 + 2^-52, half-way
        { "2.5000000000000002220446049250313080847263336181640626", 3, 3 },
        { "0.500000000000000055511151231257827021181583404541015625", 0, 0 }, // 0.5 + 2^-54, half-way
        { "0.500000000000000055511151231257827021181583404541015626", 1, 1 },
    };
    for (const auto& row : rows) {
        // Each text is read at both widths, since the same number may fit one and not the other:
        // "&H8000" is 32768, refused in 16 bits and taken in 32.
        const auto as16 = Model::read16(row.text);
        const auto as32 = Model::read32(row.text);
        QVERIFY2(as16 ? *as16 == row.as16 : row.as16 == none, qPrintable(row.text.left(60)));
        QVERIFY2(as32 ? *as32 == row.as32 : row.as32 == none, qPrintable(row.text.left(60)));
    }
}

void MonkeyTest::modelDrawsTheWorkedValues()
{
    // The results are compared with ==, without tolerance, so each expected width and left must be
    // the very single the rules give. In 0..7 the coefficient 2590.7143 is rounded up, and 7 times
    // it passes the outline's width by 0.0001.
    const struct {
        std::int16_t min;
        std::int16_t max;
        std::int64_t coefficient; // ten-thousandths
        int value;
        const char* caption;
        float width;
        float left;
    } rows[] = {
        { 300, 100, 906750, 100, "0%", 0, 18255 },
        { 300, 100, 906750, 101, "1%", 90.675f, 18164.324f },
        { 300, 100, 906750, 105, "3%", 453.375f, 17801.625f },
        { 300, 100, 906750, 150, "25%", 4533.75f, 13721.25f },
        { 300, 100, 906750, 300, "100%", 18135, 120 },
        { 100, 300, 906750, 150, "25%", 4533.75f, 120 },
        { -100, 100, 906750, 0, "50%", 9067.5f, 120 },
        { 0, 7, 25907143, 3, "43%", 7772.1431f, 120 },
        { 0, 7, 25907143, 7, "100%", 18135.0001f, 120 },
        { 0, 96, 1889062, 1, "1%", 188.9062f, 120 },
        { 0, 50, 3627000, 50, "100%", 18135, 120 },
        { 0, 30001, 6045, 150, "1%", 90.675f, 120 },
        // 18135 / 800 is 22.66875 exactly, but as a double a little less.
        { 0, 800, 226687, 800, "100%", 18134.96f, 120 },
        // 100 / 16000 is 0.00625 exactly, as a double a little more: 63
        // ten-thousandths, still "0%".
        { 16000, 0, 11334, 1, "0%", 1.1334f, 18253.867f },
    };
    for (const auto& row : rows) {
        // New bounds for each row, so that no row inherits a coefficient from the one before it.
        Bounds bounds;
        bounds.apply(row.min, row.max);
        const QByteArray name
            = QByteArray::number(row.min) + ".." + QByteArray::number(row.max) + ", " + QByteArray::number(row.value);
        QVERIFY2(bounds.coefficient == row.coefficient, name);
        const Drawing d = draw(row.value, bounds);
        QVERIFY2(d.caption == QLatin1String(row.caption), name + " " + d.caption.toUtf8());
        // Nine significant digits are enough to tell any two singles apart, so a failure never
        // prints two equal-looking numbers.
        QVERIFY2(d.width == row.width, name + " width " + QByteArray::number(d.width, 'g', 9));
        QVERIFY2(d.left == row.left, name + " left " + QByteArray::number(d.left, 'g', 9));
    }
    QCOMPARE(exact::tenThousandthsOf(100.0 / 16000), 63);
    Bounds equal;
    equal.apply(5, 5);
    QCOMPARE(equal.coefficient, 906750); // kept
    Bounds tooWide;
    tooWide.apply(-32768, 1);
    QCOMPARE(tooWide.coefficient, 906750);
    // The difference of -32768 is the last that still fits 16 bits: 18135 / 32768 is 0.55343, held
    // as 5534.
    Bounds widest;
    widest.apply(0, -32768);
    QCOMPARE(widest.coefficient, 5534);
}

void MonkeyTest::randomOperatorKeepsTheBenchConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("JALVO_MONKEY_SEED");
    if (!chosen.isEmpty()) {
        // The row is named after the text given. toUInt() yields 0 for a text that is not a
        // number, so such a text runs seed 0.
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
    // One test object serves all the rows, so the model, the colour and the log go back to their
    // start-up state along with the new bench.
    model = Model();
    colour = form1_design::couleurs[0].fill;
    // Every choice is drawn from this one generator, which is what makes a seed repeat its run.
    // Adding, removing or reordering a pick() makes the known seeds play a different sequence.
    random.seed(seed);
    actions.clear();
    for (int i = 0; i < actionsPerSeed; ++i) {
        QString failure;
        // An exception, whether from a helper here or from the bench itself, becomes an ordinary
        // failure, so the seed and the actions are printed for it too.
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
    // Ticks and direct writes to the value box each have two chances in twelve, the others one.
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
        // 90 lies ten under the first lower bound of 100, so a sweep begins with values too low to
        // draw. The message on show is left alone here, whereas the manual start below clears it
        // and leaves the sweep value and the fill.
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
    // Copied first because send() may step the sweep: the box must show the value just sent, not
    // the next one.
    const std::int32_t sent = model.sweep;
    model.send(sent, 1);
    // The handler is called directly, so that a tick is one action among the others and needs no
    // waiting.
    bench->feed().Timer1_Timer();
    expectBox(QString::number(sent));
}

void MonkeyTest::clickGoJallvo()
{
    if (!bench->form().GoJallvo().isVisible())
        return;
    // Read before the click, which rewrites the box: "007" is sent as 7 and the box then shows
    // "7".
    const QString text = bench->form().Valeur().text();
    log("click GoJallvo with " + text.left(40));
    const auto value = Model::read32(text);
    // A refused text changes only the message. The value box's red mark is not touched, nor are
    // the sweep and the last drawing.
    if (value)
        model.send(*value, 0);
    else
        model.message = { Message::Kind::ValueRefused };
    click(&bench->form().GoJallvo());
    expectBox(value ? QString::number(*value) : text); // the number as read, or the text kept
}

// The value box right after a value was sent: its decimal rendering.
void MonkeyTest::expectBox(const QString& box) const
{
    // Tested right after the send because check() does not compare the box's text, which typing
    // and pasting change freely.
    if (bench->form().Valeur().text() != box)
        throw std::runtime_error(
            ("value box " + bench->form().Valeur().text().left(40) + ", expected " + box.left(40)).toStdString());
}

void MonkeyTest::clickGo()
{
    Form1& form = bench->form();
    // Two times in three both boxes get new numbers; otherwise GO meets whatever typing and
    // pasting have left in them.
    if (pick(3) != 0) {
        form.MinMax().at(0)->setText(randomNumber());
        form.MinMax().at(1)->setText(randomNumber());
    }
    const QString minText = form.MinMax().at(0)->text();
    const QString maxText = form.MinMax().at(1)->text();
    log("click GO with " + minText.left(40) + " / " + maxText.left(40));
    const auto min = Model::read16(minText);
    const auto max = Model::read16(maxText);
    // Assigned both ways: a GO marks a box it cannot read and takes the mark off one it can, even
    // when the other box makes the whole GO fail.
    model.refused[1] = !min;
    model.refused[2] = !max;
    if (!min || !max) {
        // One unreadable box is enough to leave both bounds as they were. When neither can be
        // read, the message names MIN.
        model.message = { min ? Message::Kind::MaxRefused : Message::Kind::MinRefused };
    } else {
        // A GO that succeeds takes back a refused GO's message, and only that.
        if (model.message
            && (model.message->kind == Message::Kind::MinRefused || model.message->kind == Message::Kind::MaxRefused))
            model.message.reset();
        // New bounds redraw nothing: the fill, the caption and an Above or Below message stay
        // until the next value is sent.
        model.bounds.apply(*min, *max);
    }
    click(&form.MinMaxGO());
}

void MonkeyTest::clickColour()
{
    const int index = pick(form1_design::couleurCount);
    log(QStringLiteral("click Couleur(%1)").arg(index));
    click(bench->form().Couleur().at(index));
    // Nothing in the model changes, so check() also confirms that choosing a colour leaves the
    // fill's size, the caption and the message alone.
    colour = form1_design::couleurs[index].fill;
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
    // The model keeps no period. check() takes the slider's own value and requires the timer's
    // interval and the period label to agree with it.
    QTest::keyClick(&slider, key);
}

void MonkeyTest::typeKeys()
{
    TextBox* box = randomEnabledBox();
    if (!box)
        return;
    box->setFocus();
    // Digits and the minus sign are the only ones let through. The rest must be filtered: a point,
    // letters, a blank, Return, and the control characters of Ctrl+C, Ctrl+V and Ctrl+X.
    // Backspace, the last, is handled apart.
    const QString typed = QStringLiteral("0123456789-.a Zé\r\x03\x16\x18\b");
    for (int n = pick(6) + 1; n > 0; --n) {
        const QChar c = typed[pick(typed.size())];
        log(QStringLiteral("type U+%1 into %2").arg(c.unicode(), 4, 16, QChar('0')).arg(box->toolTip()));
        const QString before = box->text();
        // Backspace may change the box without being a digit or a minus, so it must not reach the
        // filter test below. With nothing to delete, the text and the red mark both stay.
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
        // Return is a control character as well, but it is sent as a plain key; the others below
        // 32 need Ctrl to be the shortcuts they stand for.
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
    // This sum and the expected text below both take it that nothing is selected: the new text
    // goes in at the caret and nothing goes out.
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
    // Leaves the model alone: the text counts only when GoJallvo reads it, and a write by the
    // program does not change the red mark.
    bench->form().Valeur().setText(text);
}

int MonkeyTest::boxIndex(const TextBox* box) const
{
    const Form1& form = bench->form();
    // Any box other than the first two counts as 2, so only the three from randomEnabledBox() may
    // be passed. The numbers are the places in Model::refused.
    return box == &form.Valeur() ? 0 : box == form.MinMax().at(0) ? 1 : 2;
}

TextBox* MonkeyTest::randomEnabledBox()
{
    Form1& form = bench->form();
    TextBox* const boxes[] = { &form.Valeur(), form.MinMax().at(0), form.MinMax().at(1) };
    TextBox* box = boxes[pick(3)];
    // A disabled box is not replaced by another pick; the caller gets null and its action does
    // nothing.
    return box->isEnabled() ? box : nullptr;
}

QString MonkeyTest::randomNumber()
{
    switch (pick(6)) {
    case 0:
        return QString::number(int(random.bounded(-32768, 32768)));
    case 1:
        // The random shift spreads the sizes: by 60 bits it leaves 0 to 15, by 32 up to
        // 4294967295, which is already past what the value box accepts.
        return QString::number(qint64(random.generate64() >> pick(64)) * (pick(2) ? 1 : -1));
    case 2:
        return randomText();
    default:
        // Half of the numbers fall in -150..449, around the first bounds of 100 and 300, so that
        // many values are drawn and not merely refused or out of range.
        return QString::number(int(random.bounded(-150, 450)));
    }
}

QString MonkeyTest::randomText()
{
    // Texts at the edges of the reading rules: the last numbers that fit 16 and 32 bits and the
    // first that do not, prefixes without digits, halves, and one very long text for the boxes'
    // length limit.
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
    // Bytes that are not valid UTF-8 become replacement characters, so a text may hold characters
    // no key would type.
    return QString::fromUtf8(bytes);
}

// Returns the first difference found, or an empty string when window and model agree. It changes
// nothing, so it can run after every action, those that did nothing included.
QString MonkeyTest::check() const
{
    const Form1& form = bench->form();
    const auto fail = [](const QString& what) { return what; };
    if (form.ValeurBalayage() != model.sweep)
        return fail(QStringLiteral("sweep value %1, expected %2").arg(form.ValeurBalayage()).arg(model.sweep));
    if (form.scale().ValeurMin != model.bounds.min || form.scale().ValeurMax != model.bounds.max
        || form.scale().ValueBarreCoef.count() != model.bounds.coefficient)
        return fail("bounds or coefficient differ from the model");
    if (form.VisuErreur().isVisible() != model.message.has_value())
        return fail(QStringLiteral("message visible: %1").arg(form.VisuErreur().isVisible()));
    if (model.message && form.VisuErreur().text() != model.message->text())
        return fail("message " + form.VisuErreur().text() + ", expected " + model.message->text());

    const Shape& fill = form.Barre(1);
    if (fill.BackColor() != colour)
        return fail("fill colour");
    const float width = fill.twipsWidth();
    const float left = fill.twipsLeft();
    // An emptied fill is tested for its width alone; its left edge only has to pass the outline
    // test further down.
    if (model.emptied || !model.lastDrawn) {
        if (width != 0)
            return fail("fill not empty");
    } else {
        const Drawing& d = *model.lastDrawn;
        // Exact equality is meant: the model rounds the exact product to the nearest single, and
        // the window must arrive at the same one.
        if (width != d.width)
            return fail(QStringLiteral("fill width %1, expected %2").arg(width, 0, 'g', 9).arg(d.width, 0, 'g', 9));
        if (left != d.left)
            return fail(QStringLiteral("fill left %1, expected %2").arg(left, 0, 'g', 9).arg(d.left, 0, 'g', 9));
    }
    // The fill may pass the outline by the coefficient's rounding: half a
    // ten-thousandth of a twip per unit of the range (18135.0001 for 0..7).
    const double slack = model.lastDrawn ? 0.00005 * model.lastDrawn->span + 0.004 : 0;
    // The sum is made in double, so that adding two singles does not round the right end before it
    // is compared. For 0..7 the slack is 0.00435, enough for the 0.0001 excess.
    if (left < 120 - slack || double(left) + width > 18255 + slack)
        return fail(QStringLiteral("fill %1 + %2 outside the outline").arg(left).arg(width));
    // The test ignores emptied: after an automatic start the fill is gone but the last percentage
    // remains. "0%" holds only until the first drawing.
    const QString caption = model.lastDrawn ? model.lastDrawn->caption : QStringLiteral("0%");
    if (form.BarrePourCent().text() != caption)
        return fail("caption " + form.BarrePourCent().text() + ", expected " + caption);

    const TextBox* const boxes[] = { &form.Valeur(), form.MinMax().at(0), form.MinMax().at(1) };
    for (int b = 0; b < 3; ++b)
        if (boxes[b]->isRefused() != model.refused[b])
            return fail(QStringLiteral("red mark of %1: %2").arg(boxes[b]->toolTip()).arg(boxes[b]->isRefused()));

    // When idle both are false, so the value box must be disabled, the timer stopped, and the send
    // button and the slider hidden.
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
