// Run once per QT_SCALE_FACTOR: the gauge keeps its twips geometry on screen
// and its edges stay on whole device pixels, every caption the bench can
// show fits its control, and repainting only what a value changed leaves the
// window as a full repaint draws it.
#include "bench_window.h"
#include "form1_design.h"

#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fillMatchesItsTwipsWidthAndIsSharp_data();
    void fillMatchesItsTwipsWidthAndIsSharp();
    void anchoredEndOfTheFillIsOneDevicePixel_data();
    void anchoredEndOfTheFillIsOneDevicePixel();
    void percentageLabelLandsWhereTheDesignPutsIt();
    void everyCaptionFitsItsControl();
    void valuesLeaveWhatAFullRepaintDraws();
    void anEnlargedWindowIsGreyBeyondItsDesign();
};

void ScaleTest::fillMatchesItsTwipsWidthAndIsSharp_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("150, a quarter") << "150";
    QTest::newRow("101, one unit") << "101";
    QTest::newRow("299, almost full") << "299";
}

void ScaleTest::fillMatchesItsTwipsWidthAndIsSharp()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    bench->feed().Depart_Click(1);
    QFETCH(QString, value);
    form.Valeur().setText(value);
    QTest::mouseClick(&form.GoJallvo(), Qt::LeftButton);

    const QImage image = form.grab().toImage();
    const double ratio = form.devicePixelRatioF();
    const double devicePerTwip = pixelsPerTwip(&form) * ratio;
    QCOMPARE(image.width(), qRound(form.width() * ratio));

    // A row inside the bar, above the percentage label.
    const int row = int((240 + 60) * devicePerTwip);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb grey = qRgb(224, 224, 224);
    const QRgb black = qRgb(0, 0, 0);
    int first = -1;
    const int outlineStart = int(std::ceil(120 * devicePerTwip)) + 2 * int(ratio);
    const int outlineEnd = int(18255 * devicePerTwip) - 2 * int(ratio);
    for (int x = outlineStart; x < outlineEnd; ++x) {
        const QRgb pixel = image.pixel(x, row) & 0xffffff;
        const QRgb opaque = pixel | 0xff000000;
        QVERIFY2(opaque == green || opaque == grey || opaque == black,
            qPrintable(QStringLiteral("blended pixel %1 at x %2").arg(opaque, 8, 16).arg(x)));
        if (opaque != grey && first < 0)
            first = x;
    }
    QVERIFY(first > 0);
    // Inverted: the fill shares the outline's right edge, so its extent runs
    // from its first pixel to that edge.
    const double rightEdge = std::round(18255 * devicePerTwip);
    const double expected = form.Barre(1).twipsWidth() * devicePerTwip;
    QVERIFY2(qAbs(rightEdge - first - expected) <= 1.0,
        qPrintable(QStringLiteral("fill %1 device pixels, expected %2").arg(rightEdge - first).arg(expected)));
}

void ScaleTest::anchoredEndOfTheFillIsOneDevicePixel_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::newRow("inverted: right end") << "300"
                                         << "100";
    QTest::newRow("upright: left end") << "100"
                                       << "300";
}

// The anchored end of the fill is the outline's end in twips for every value
// (the inverted left edge is worked out from it), so on screen it is one
// device pixel, whatever the value and the scale: the fill's last (or first)
// green pixel, and the dark border beyond it, never move. Offscreen and on
// X, where the platform gives the scale and the dpi.
void ScaleTest::anchoredEndOfTheFillIsOneDevicePixel()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    form.MinMax().at(0)->setText(min);
    form.MinMax().at(1)->setText(max);
    form.MinMaxGO().click();
    bench->feed().Depart_Click(1);
    const bool inverted = min.toInt() > max.toInt();

    // One row inside the bar, above the percentage label, in device pixels.
    // Drawn by the widgets themselves: at 1.5 the window is wider than the X
    // test server's screen, whose copy would cut the right end off.
    const QRect row(0, (240 + 60) / 15, form.width(), 1);
    const QRgb green = qRgb(0, 255, 0);
    const auto anchoredPixel = [&] {
        const QImage strip = form.grab(row).toImage();
        int anchored = -1;
        for (int x = 0; x < strip.width(); ++x)
            if ((strip.pixel(x, 0) | 0xff000000) == green && (inverted || anchored < 0))
                anchored = x;
        return anchored;
    };
    form.Valeur().setText(QStringLiteral("300"));
    bench->feed().GoJallvo_Click();
    const int full = anchoredPixel();
    QVERIFY(full > 0);
    QStringList moved;
    for (int value = 101; value < 300; ++value) {
        form.Valeur().setText(QString::number(value));
        bench->feed().GoJallvo_Click();
        const int pixel = anchoredPixel();
        if (pixel != full)
            moved << QStringLiteral("%1 at %2").arg(value).arg(pixel);
    }
    QVERIFY2(moved.isEmpty(),
        qPrintable(QStringLiteral("anchored at device pixel %1 for 300, but ").arg(full) + moved.join(", ")));
}

// The percentage label holds the whole line of its font, the ascent and the
// descent the font gives (Qt keeps them unrounded for an unhinted font; Qt
// 6.8 rounds each to whole pixels where it has no subpixel positions, which
// made the label a pixel shorter than Qt 6.4 did and put its top on a half
// pixel). Its top, in device pixels, is where Load's rule puts it: centred on
// the outline at that height, in twips, then in whole pixels of the window
// (1440 twips an inch at its logical dpi), then scaled.
void ScaleTest::percentageLabelLandsWhereTheDesignPutsIt()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    const Label& label = form.BarrePourCent();
    QFont unhinted = label.font();
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF font(unhinted);
    const QString tooShort = QStringLiteral("the label is %1 px high, its font's line %2 + %3 px");
    QVERIFY2(label.height() >= font.ascent() + font.descent(),
        qPrintable(tooShort.arg(label.height()).arg(font.ascent()).arg(font.descent())));

    const double twipsPerPixel = 1440.0 / form.logicalDpiY();
    const TwipsRect outline = form1_design::outline;
    const double top = ((outline.height - label.height() * twipsPerPixel) / 2 + outline.top) / twipsPerPixel;
    const double ratio = form.devicePixelRatioF();
    const int expected = int(std::floor(std::floor(top + 0.5) * ratio + 0.5));

    // Down the label's middle from above the outline, to its face colour.
    const QImage image = form.grab().toImage();
    const int column = qRound((label.x() + label.width() / 2.0) * ratio);
    const QRgb face = label.palette().color(QPalette::Window).rgb();
    int shown = -1;
    for (int y = 0; y < image.height() && shown < 0; ++y)
        if (image.pixel(column, y) == face)
            shown = y;
    QCOMPARE(shown, expected);
}

namespace {

// The room a label gives its caption: inside the frame, less the indent Qt
// puts before the text of a framed label.
int labelRoom(const QLabel& label)
{
    const int indent = label.indent() >= 0 ? label.indent()
        : label.frameWidth() > 0           ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
    return label.contentsRect().width() - indent;
}

template <typename Button>
int buttonRoom(const Button& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button).width();
}

QByteArray overflow(const QString& caption, int needed, int room)
{
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(caption).arg(needed).arg(room).toUtf8();
}

} // namespace

void ScaleTest::everyCaptionFitsItsControl()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    const auto fits = [](const QWidget& control, const QString& caption, int room) {
        const int needed = control.fontMetrics().horizontalAdvance(caption);
        return needed <= room ? QByteArray() : overflow(caption, needed, room);
    };

    QStringList periods;
    for (int period = 20; period <= 1000; ++period)
        periods << QStringLiteral(" Pas de %1 mS").arg(period);
    for (const QString& caption : periods) {
        const QByteArray failure = fits(form.PasEnMs(), caption, labelRoom(form.PasEnMs()));
        QVERIFY2(failure.isEmpty(), failure);
    }

    const QString messages[] = { QStringLiteral("Inférieur à -32768"),
        QStringLiteral("Supérieur à 32767"),
        QStringLiteral("Inférieur à 32767"),
        QStringLiteral("Supérieur à -32768"),
        QStringLiteral("MIN hors de -32768..32767"),
        QStringLiteral("MAX hors de -32768..32767"),
        QStringLiteral("Valeur hors de -2147483648..2147483647"),
        QStringLiteral("Bornes égales : valeur non affichable"),
        QStringLiteral("Écart des bornes > 32767 : non affichable") };
    for (const QString& caption : messages) {
        const QByteArray failure = fits(form.VisuErreur(), caption, labelRoom(form.VisuErreur()));
        QVERIFY2(failure.isEmpty(), failure);
    }

    // The percentage label sizes itself; its caption must fit what it took.
    form.BarrePourCent().setCaption(QStringLiteral("100%"));
    const QByteArray percentage
        = fits(form.BarrePourCent(), QStringLiteral("100%"), form.BarrePourCent().contentsRect().width());
    QVERIFY2(percentage.isEmpty(), percentage);

    const CommandButton* const buttons[]
        = { form.Depart().at(0), form.Depart().at(1), &form.GoJallvo(), &form.MinMaxGO() };
    for (const CommandButton* button : buttons) {
        const QByteArray failure = fits(*button, button->text(), buttonRoom(*button, QStyle::SE_PushButtonContents));
        QVERIFY2(failure.isEmpty(), failure);
    }
    for (int i = 0; i < form.Couleur().size(); ++i) {
        const OptionButton& option = *form.Couleur().at(i);
        const QByteArray failure = fits(option, option.text(), buttonRoom(option, QStyle::SE_RadioButtonContents));
        QVERIFY2(failure.isEmpty(), failure);
    }
    for (const Frame* frame : { &form.MinMaxFrame(), &form.Frame1() }) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title
            = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int room = frame->width() - title.left();
        const QByteArray failure = fits(*frame, frame->title(), room);
        QVERIFY2(failure.isEmpty(), failure);
    }
}

namespace {

// The gauge as it is on screen: the platform's copy of what was last
// flushed, partial repaints included. Only the gauge: Windows' vista style
// fades a clicked button or a hovered option meanwhile, elsewhere.
QImage onScreen(Form1& form)
{
    QCoreApplication::processEvents();
    // The canvas covers the window: take its outline, with the border's pixels.
    const QRect gauge = form.gauge().shapeRect(0).adjusted(-2, -2, 2, 2);
    return form.screen()->grabWindow(form.winId(), gauge.x(), gauge.y(), gauge.width(), gauge.height()).toImage();
}

QByteArray firstDifference(const QImage& shown, const QImage& full)
{
    if (shown.size() != full.size())
        return "the two pictures differ in size";
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (shown.pixel(x, y) != full.pixel(x, y))
                return QStringLiteral("pixel %1, %2 is %3 on screen, %4 once repainted whole")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(full.pixel(x, y), 8, 16)
                    .toUtf8();
    return {};
}

} // namespace

void ScaleTest::valuesLeaveWhatAFullRepaintDraws()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    ValueFeed& feed = bench->feed();
    const auto check = [&](const QString& after) {
        const QImage shown = onScreen(form);
        form.repaint();
        const QByteArray difference = firstDifference(shown, onScreen(form));
        return difference.isEmpty() ? difference : after.toUtf8() + ": " + difference;
    };

    // A sweep through the inverted range and past its upper bound.
    feed.Depart_Click(0);
    form.Timer1().setEnabled(false);
    for (int tick = 1; tick <= 230; ++tick) {
        feed.Timer1_Timer();
        if (tick % 23 == 0) {
            const QByteArray failure = check(QStringLiteral("tick %1").arg(tick));
            QVERIFY2(failure.isEmpty(), failure);
        }
    }
    // Typed values in a blue upright range, in and out of it.
    form.Couleur().at(2)->click();
    feed.Depart_Click(1);
    form.MinMax().at(0)->setText(QStringLiteral("100"));
    form.MinMax().at(1)->setText(QStringLiteral("300"));
    form.MinMaxGO().click();
    for (const char* typed : { "150", "101", "300", "100", "99", "299", "2147483648", "250", "100" }) {
        form.Valeur().setText(QString::fromLatin1(typed));
        feed.GoJallvo_Click();
        const QByteArray failure = check(QStringLiteral("sending ") + QLatin1String(typed));
        QVERIFY2(failure.isEmpty(), failure);
    }
}

// The frame is sizable: what the window gains is its grey too.
void ScaleTest::anEnlargedWindowIsGreyBeyondItsDesign()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form();
    const QSize design = form.size();
    form.resize(design + QSize(80, 60));
    const double ratio = form.devicePixelRatioF();
    const QPoint beyond(qRound((design.width() + 40) * ratio), qRound((design.height() + 30) * ratio));
    QCOMPARE(form.grab().toImage().pixelColor(beyond), QColor(224, 224, 224));
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
