/*
 * Checks the bench program's form as it stands after start-up, then the first reactions to keys,
 * focus and colour. The tests read the form through the shared bench, and some call the feed's
 * Depart_Click first, because part of the controls are hidden or disabled until a mode is chosen.
 * Expected positions are in twips, turned into pixels at 15 twips each where Qt's own geometry is
 * compared. One test loads a second program, since it has to see the form before its first show.
 */
#include "bench_window.h"
#include "form1_design.h"

#include <QAccessible>
#include <QApplication>

#include <functional>

// Qt Test runs each private slot as a test, in the order declared here. A failing QCOMPARE or
// QVERIFY returns from its slot at once, so the checks after it in that slot do not run.
class StartupTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void controlsAreAtTheirDesignGeometry();
    void controlsHaveTheirDesignTextsAndStates();
    void fillBarIsAnEmptyGreenCopyOfTheOutline();
    void percentageLabelIsCentredFromItsReadBackHeight();
    void autoSizedCaptionFollowsItsFont();
    void scaleAndPeriodAreSet();
    void windowHasItsCaptionSizeAndFocus();
    void tabVisitsTheFocusableControlsInOrder();
    void pictureShowsAFocusMark();
    void activateRunsAtFirstShowWithoutFocus();
    void activateRunsOnlyOnce();
    void sliderKeepsTheFaceColour();
    void movingTheSliderSetsThePeriod();
    void everyControlIsExposedToAssistiveTechnology();
};

void StartupTest::controlsAreAtTheirDesignGeometry()
{
    const Form1& f = bench->form();
    const struct {
        const char* name;
        TwipsRect actual;
        TwipsRect expected;
    } rows[] = {
        { "Barre(0)", f.Barre(0).twips(), { 120, 240, 18135, 495 } },
        { "Depart(0)", f.Depart().at(0)->twips(), { 120, 1320, 1455, 615 } },
        { "Depart(1)", f.Depart().at(1)->twips(), { 1800, 1320, 1455, 615 } },
        { "Valeur", f.Valeur().twips(), { 3360, 1320, 975, 615 } },
        { "GoJallvo", f.GoJallvo().twips(), { 4560, 1320, 1215, 615 } },
        { "PasEnMs", f.PasEnMs().twips(), { 120, 1920, 1425, 255 } },
        { "VisuErreur", f.VisuErreur().twips(), { 2040, 2040, 4095, 375 } },
        { "Slider1", f.Slider1().twips(), { 120, 2400, 10215, 675 } },
        { "MinMaxFrame", f.MinMaxFrame().twips(), { 6840, 1080, 2175, 1215 } },
        { "MinMax(1)", f.MinMax().at(1)->twips(), { 120, 240, 1095, 375 } },
        { "MinMax(0)", f.MinMax().at(0)->twips(), { 120, 720, 1095, 375 } },
        { "MinMaxGO", f.MinMaxGO().twips(), { 1440, 480, 495, 495 } },
        { "Picture1", f.Picture1().twips(), { 11760, 1200, 1575, 1575 } },
    };
    // One check serves every row, so the message has to carry the control's name and the rectangle
    // found.
    for (const auto& row : rows)
        QVERIFY2(row.actual == row.expected, row.name + QByteArray(": ") + describe(row.actual));

    // One option for each of the design's colours, one under another, 240
    // apart from 360; Frame1 ends as far below the last as they stand from
    // its left: 1215 high for three.
    QCOMPARE(f.Couleur().size(), form1_design::couleurCount);
    for (int i = 0; i < f.Couleur().size(); ++i) {
        const TwipsRect actual = f.Couleur().at(i)->twips();
        QVERIFY2(actual == TwipsRect({ 120, 360 + 240.0f * i, 1575, 255 }),
            QByteArray("Couleur(") + QByteArray::number(i) + "): " + describe(actual));
    }
    // With three options: 360 + 480 + 255 = 1095, and the margin of 120 below makes the frame 1215
    // high.
    const float lastBottom = 360 + 240.0f * (f.Couleur().size() - 1) + 255;
    QVERIFY2(f.Frame1().twips() == TwipsRect({ 9120, 1080, 2175, lastBottom + 120 }),
        "Frame1: " + describe(f.Frame1().twips()));

    // Controls inside a frame sit in the frame's client area.
    QCOMPARE(f.MinMax().at(0)->parentWidget(), &f.MinMaxFrame());
    QCOMPARE(f.Couleur().at(2)->parentWidget(), &f.Frame1());
    // At 96 dpi a pixel is 15 twips.
    QCOMPARE(f.logicalDpiX(), 96);
    // Depart(1) from the table above, divided by 15: 1800, 1320, 1455, 615 twips become 120, 88,
    // 97, 41 pixels. These hold only at 96 dpi, hence the check just before.
    QCOMPARE(f.Depart().at(1)->geometry(), QRect(120, 88, 97, 41));
}

void StartupTest::controlsHaveTheirDesignTextsAndStates()
{
    const Form1& f = bench->form();
    // The state right after start: the error label, the period label, the slider and the send
    // button are hidden, and Valeur is shown but disabled. isVisible() is true only when the
    // parents are shown too, so the form must be on screen by now.
    const struct {
        const char* name;
        QWidget* control;
        QString text;
        QString tip;
        bool visible;
        bool enabled;
    } rows[] = {
        { "Depart(0)", f.Depart().at(0), "Départ Auto", "Lacement d'un balayage automatique", true, true },
        { "Depart(1)", f.Depart().at(1), "Manuel", "", true, true },
        { "Valeur", &f.Valeur(), "0", "Valeur a afficher dans le Jalvo", true, false },
        { "GoJallvo", &f.GoJallvo(), "Go Jallvo", "Envoi de la valeur au Jalvo", false, true },
        { "PasEnMs", &f.PasEnMs(), " Pas de 500 mS", "", false, true },
        { "VisuErreur", &f.VisuErreur(), "Label1", "", false, true },
        { "Slider1", &f.Slider1(), "", "Pas en ms  en automatique", false, true },
        { "MinMaxFrame", &f.MinMaxFrame(), "Min Max de l'entrée", "Modification des MIN et Max d'entrée", true, true },
        { "MinMax(1)", f.MinMax().at(1), "100", "Valeur MAX de l'entrée", true, true },
        { "MinMax(0)", f.MinMax().at(0), "300", "Valeur MIN de l'entrée", true, true },
        { "MinMaxGO", &f.MinMaxGO(), "GO", "Prendre en compte les nouvelles limites", true, true },
        { "Frame1", &f.Frame1(), "Couleur du Jalvo", "Choix de la couleur", true, true },
        { "Couleur(0)", f.Couleur().at(0), "Vert", "", true, true },
        { "Couleur(1)", f.Couleur().at(1), "Rouge", "", true, true },
        { "Couleur(2)", f.Couleur().at(2), "Bleu", "", true, true },
    };
    // Every option the design's table has, the first three as above.
    for (int i = 0; i < form1_design::couleurCount; ++i) {
        const QRadioButton* option = f.Couleur().at(i);
        QCOMPARE(option->text(), form1_design::couleurs[i].caption);
        QVERIFY(option->toolTip().isEmpty() && option->isVisible() && option->isEnabled());
        // The first option, and no other, is checked at start.
        QCOMPARE(option->isChecked(), i == 0);
    }
    // Written out here rather than taken from the table, so that a changed or reordered entry
    // among the first three is caught. Later entries are held only to the table itself.
    const QColor designed[] = { QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255) };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(form1_design::couleurs[i].fill, designed[i]);
    for (const auto& row : rows) {
        const QByteArray name(row.name);
        // Stays null for a control of none of these classes, such as the slider; a null QString
        // equals the empty text in its row.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(row.control))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(row.control))
            text = label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(row.control))
            text = box->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(row.control))
            text = frame->title();
        QVERIFY2(text == row.text, name + ": " + text.toUtf8());
        QVERIFY2(row.control->toolTip() == row.tip, name + ": " + row.control->toolTip().toUtf8());
        QVERIFY2(row.control->isVisible() == row.visible, name);
        QVERIFY2(row.control->isEnabled() == row.enabled, name);
    }
    QCOMPARE(f.VisuErreur().palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.PasEnMs().frameShape(), QFrame::Box);
    QCOMPARE(f.Picture1().pixmap().size(), QSize(99, 97));
    // Only the window is light grey: the labels keep the face colour.
    QVERIFY(f.BarrePourCent().autoFillBackground());
    // The next check keeps this one meaningful: if the palette's window colour were itself 224
    // grey, a label that had taken the form's colour would pass here.
    QCOMPARE(f.BarrePourCent().palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QVERIFY(f.BarrePourCent().palette().color(QPalette::Window) != QColor(224, 224, 224));
    // A point of bare form: x 4 is left of the 8 pixels (120 twips) where the leftmost controls
    // begin, and 4 pixels from the bottom is below the slider, which ends at 3075 twips, 205
    // pixels.
    QCOMPARE(bench->form().grab().toImage().pixelColor(4, f.height() - 4), QColor(224, 224, 224));
}

void StartupTest::fillBarIsAnEmptyGreenCopyOfTheOutline()
{
    // The fill is compared with the outline and not with numbers, as
    // controlsAreAtTheirDesignGeometry already fixes where the outline is.
    const Shape& outline = bench->form().Barre(0);
    const Shape& fill = bench->form().Barre(1);
    QVERIFY(fill.isVisible());
    QCOMPARE(fill.twipsLeft(), outline.twipsLeft());
    QCOMPARE(fill.twipsTop(), outline.twipsTop());
    QCOMPARE(fill.twipsHeight(), outline.twipsHeight());
    // QCOMPARE allows floats a tolerance relative to the smaller value, so against 0 nothing but 0
    // passes.
    QCOMPARE(fill.twipsWidth(), 0.0f);
    QCOMPARE(fill.BackColor(), QColor(0, 255, 0));
    QCOMPARE(fill.backStyle(), Shape::BackStyle::Opaque);
    QCOMPARE(outline.backStyle(), Shape::BackStyle::Transparent);
}

void StartupTest::percentageLabelIsCentredFromItsReadBackHeight()
{
    const Label& label = bench->form().BarrePourCent();
    QCOMPARE(label.text(), QStringLiteral("0%"));
    QVERIFY(label.isVisible());
    QVERIFY(label.font().bold());
    // A fixed number, 200 left of the outline's middle at 120 + 18135 / 2 = 9187.5. Unlike the
    // top, it does not depend on the size the font gives.
    QCOMPARE(label.twipsLeft(), 8987.5f);
    // Auto-size fits the caption's height, whatever the font: not the 247.5 set before it.
    QCOMPARE(label.twipsHeight(), toTwips(label.sizeHint().height(), pixelsPerTwip(&label)));
    // 247.5 twips would be 16.5 pixels at 96 dpi, which no whole-pixel height gives.
    QVERIFY(label.twipsHeight() != 247.5f);
    // Centred in the outline, 495 high from 240, using the height the label reports after fitting.
    // A label 16 pixels high is 240 twips, so its top would be (495 - 240) / 2 + 240 = 367.5.
    QCOMPARE(label.twipsTop(), static_cast<float>((495.0 - label.twipsHeight()) / 2 + 240));
}

// A caption measured once is measured again once the font or the frame
// changes.
void StartupTest::autoSizedCaptionFollowsItsFont()
{
    Label& label = bench->form().BarrePourCent();
    // Exact equality works because both sides come from whole pixels by the same conversion. The
    // scale is read anew at each call.
    const auto fitsItsCaption = [&label] {
        const double scale = pixelsPerTwip(&label);
        return label.twipsWidth() == toTwips(label.sizeHint().width(), scale)
            && label.twipsHeight() == toTwips(label.sizeHint().height(), scale);
    };
    // Both captions are shown in the first font before it changes, so a size kept from then would
    // be too small in the checks below.
    label.setCaption(QStringLiteral("100%"));
    label.setCaption(QStringLiteral("5%"));
    const float narrow = label.twipsWidth();
    QFont larger = label.font();
    // pointSizeF() is -1 for a font sized in pixels, so doubling it needs a font given in points.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    label.setCaption(QStringLiteral("100%"));
    QVERIFY(fitsItsCaption());
    label.setCaption(QStringLiteral("5%"));
    QVERIFY(fitsItsCaption());
    // The same caption, 5%, in both fonts: the extra width can come only from the font.
    QVERIFY(label.twipsWidth() > narrow);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    // Goes to 100% and back, since 5% is already shown and has to return as a change of text.
    label.setCaption(QStringLiteral("100%"));
    label.setCaption(QStringLiteral("5%"));
    QVERIFY(fitsItsCaption());
}

void StartupTest::scaleAndPeriodAreSet()
{
    Form1& f = bench->form();
    // The minimum is above the maximum here, so the scale runs downwards from 300 to 100.
    QCOMPARE(f.scale().ValeurMin, std::int16_t(300));
    QCOMPARE(f.scale().ValeurMax, std::int16_t(100));
    // The outline's 18135 twips over the 200 between the limits is 90.675; times 10000 that is
    // 906750. It is positive although the limits are reversed.
    QCOMPARE(f.scale().ValueBarreCoef.count(), std::int64_t(906750));
    QCOMPARE(f.ValeurBalayage(), 0);
    QCOMPARE(f.Slider1().value(), 500);
    QCOMPARE(f.Slider1().minimum(), 20);
    QCOMPARE(f.Slider1().maximum(), 1000);
    QCOMPARE(f.Slider1().singleStep(), 10);
    QCOMPARE(f.Slider1().pageStep(), 50);
    QCOMPARE(f.Slider1().orientation(), Qt::Horizontal);
    QCOMPARE(f.Timer1().interval(), 500);
    QVERIFY(!f.Timer1().isActive());
    // Qt's default coarse timer may be off by 5 percent, 25 ms in a period of 500.
    QCOMPARE(f.Timer1().timerType(), Qt::PreciseTimer);
}

void StartupTest::windowHasItsCaptionSizeAndFocus()
{
    Form1& f = bench->form();
    QCOMPARE(f.windowTitle(), QStringLiteral("Test Jalvo Zorvane (min300 max 100)"));
    QCOMPARE(f.size(), QSize(1238, 227)); // 18570 x 3405 twips
    QVERIFY(!f.windowIcon().isNull());
    QCOMPARE(f.windowIcon().availableSizes(), QList<QSize>({ QSize(32, 32) }));
    // focusWidget() is null while no window of the application is active, so this also needs the
    // bench's window to be active.
    QCOMPARE(QApplication::focusWidget(), f.Depart().at(0));
    // Resizing moves nothing.
    f.resize(1600, 400);
    // Lets pending events run, so that a layout answering the new size would have moved the button
    // before it is read.
    QTest::qWait(0);
    QCOMPARE(f.Depart().at(1)->geometry(), QRect(120, 88, 97, 41));
}

void StartupTest::tabVisitsTheFocusableControlsInOrder()
{
    Form1& f = bench->form();
    bench->feed().Depart_Click(1); // manual: Valeur and GoJallvo take focus too
    f.Depart().at(0)->setFocus();
    // One full round, ending where it began. Of the options only the checked one, Couleur(0), is a
    // stop, as Qt leaves the others of an exclusive group to the arrow keys.
    QWidget* const expected[] = { f.Depart().at(1),
        &f.Valeur(),
        &f.GoJallvo(),
        f.Couleur().at(0),
        &f.Picture1(),
        f.MinMax().at(0),
        f.MinMax().at(1),
        &f.MinMaxGO(),
        f.Depart().at(0) };
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus, so each step starts from the previous
        // stop and the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The mark is the style's focus rectangle just inside the frame: what the
// focus changes lies within it and reaches each of its four sides, and
// nothing else of the picture changes.
void StartupTest::pictureShowsAFocusMark()
{
    PictureBox& picture = bench->form().Picture1();
    // Takes the focus off the picture for the first grab and puts it on the option from which one
    // Tab leads to the picture.
    bench->form().Couleur().at(2)->setFocus();
    const QImage unfocused = picture.grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &picture);
    const QImage focused = picture.grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // Grows to the bounding box of the differing pixels, so a dotted mark counts as a whole one.
    // If nothing changed it stays null, which contains() below rejects.
    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    const double ratio = focused.devicePixelRatio();
    const QRectF markArea = QRectF(picture.contentsRect().adjusted(1, 1, -1, -1));
    // The grabs are in device pixels and contentsRect() is not. At a ratio of 1.5, a span from 3
    // and 99 wide becomes 4.5 to 153, widened to whole pixels as 4 to 153.
    const QRect mark = QRectF(markArea.topLeft() * ratio, markArea.size() * ratio).toAlignedRect();
    const auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Within a pixel of the mark's edges, for a scaled screen's rounding.
    const QString where = describe(changed) + " against " + describe(mark);
    // Together the two checks let each side of the changed box lie from one pixel outside the
    // mark's edge to one inside: the first stops it reaching further, the second stops it falling
    // short.
    QVERIFY2(mark.adjusted(-1, -1, 1, 1).contains(changed), qPrintable(where));
    QVERIFY2(mark.adjusted(1, 1, -1, -1).intersected(changed) == mark.adjusted(1, 1, -1, -1), qPrintable(where));
}

// A window manager may not give a new window the focus, and there may be no
// window manager at all: Activate must not wait for the activation.
void StartupTest::activateRunsAtFirstShowWithoutFocus()
{
    // A program of its own, because the form must be seen before its first show, while the limits
    // still hold their design text.
    const auto program = BenchProgram::load();
    QVERIFY(program);
    Form1& form = program->form();
    form.setAttribute(Qt::WA_ShowWithoutActivating);
    QCOMPARE(form.MinMax().at(0)->text(), QStringLiteral("Text1"));
    form.show();
    // No events are processed between show() and these checks, so Activate has to have run inside
    // show() itself.
    QVERIFY(!form.isActiveWindow());
    QCOMPARE(form.MinMax().at(0)->text(), QStringLiteral("300"));
    QCOMPARE(form.MinMax().at(1)->text(), QStringLiteral("100"));
    QCOMPARE(form.Timer1().interval(), 500);
    QCOMPARE(form.PasEnMs().text(), QStringLiteral(" Pas de 500 mS"));
}

// Coming back to the window, or showing it again, does not raise Activate.
void StartupTest::activateRunsOnlyOnce()
{
    Form1& f = bench->form();
    // Two values that Activate sets, to 300 and to 500 ms, are changed first; a second run would
    // put them back.
    f.MinMax().at(0)->setText("7");
    f.Slider1().setValue(100);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&f, &activate);
    f.hide();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.MinMax().at(0)->text(), QStringLiteral("7"));
    QCOMPARE(f.Timer1().interval(), 100);
}

void StartupTest::sliderKeepsTheFaceColour()
{
    Form1& f = bench->form();
    bench->feed().Depart_Click(0);
    // Just inside the slider's corner, in the form's coordinates, as the form is what gets
    // grabbed. The slider is hidden at start and has to be shown by the click above, or the form's
    // grey would be read here.
    const QPoint corner = f.Slider1().geometry().topLeft() + QPoint(2, 2);
    const QColor face = QApplication::palette().color(QPalette::Window);
    QVERIFY(face != QColor(224, 224, 224));
    QCOMPARE(f.grab().toImage().pixelColor(corner), face);
}

void StartupTest::movingTheSliderSetsThePeriod()
{
    Form1& f = bench->form();
    bench->feed().Depart_Click(0);
    f.Slider1().setFocus();
    // Home goes to the slider's minimum, 20, and Page Up adds the page step of 50, which gives 70.
    QTest::keyClick(&f.Slider1(), Qt::Key_Home);
    QCOMPARE(f.Slider1().value(), 20);
    QCOMPARE(f.PasEnMs().text(), QStringLiteral(" Pas de 20 mS"));
    QCOMPARE(f.Timer1().interval(), 20);
    QTest::keyClick(&f.Slider1(), Qt::Key_PageUp);
    QCOMPARE(f.PasEnMs().text(), QStringLiteral(" Pas de 70 mS"));
    QCOMPARE(f.Timer1().interval(), 70);
}

void StartupTest::everyControlIsExposedToAssistiveTechnology()
{
    Form1& f = bench->form();
    // Buttons and labels are named by the text they show. The edit boxes and the slider show none
    // that would do, so they have names of their own, such as MIN for the box that holds 300.
    // Descriptions repeat the tool tips.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QString name;
        QString description;
    } rows[] = {
        { f.Depart().at(0), QAccessible::Button, "Départ Auto", "Lacement d'un balayage automatique" },
        { f.Depart().at(1), QAccessible::Button, "Manuel", "" },
        { &f.MinMaxGO(), QAccessible::Button, "GO", "Prendre en compte les nouvelles limites" },
        { f.Couleur().at(1), QAccessible::RadioButton, "Rouge", "" },
        { &f.BarrePourCent(), QAccessible::StaticText, "0%", "" },
        { &f.MinMaxFrame(), QAccessible::Grouping, "Min Max de l'entrée", "Modification des MIN et Max d'entrée" },
        { f.MinMax().at(0), QAccessible::EditableText, "MIN", "Valeur MIN de l'entrée" },
        { f.MinMax().at(1), QAccessible::EditableText, "MAX", "Valeur MAX de l'entrée" },
        { &f.Valeur(), QAccessible::EditableText, "Valeur", "Valeur a afficher dans le Jalvo" },
        { &f.Slider1(), QAccessible::Slider, "Pas en ms", "Pas en ms  en automatique" },
        { &f.Picture1(), QAccessible::Graphic, "Image du Jalvo", "" },
        { &f.gauge(), QAccessible::ProgressBar, "Jalvo", "" },
        { &f.VisuErreur(), QAccessible::Notification, "Label1", "" },
        { &f, QAccessible::Window, "Test Jalvo Zorvane (min300 max 100)", "" },
    };
    for (const auto& row : rows) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.control);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), row.role);
        if (!row.name.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Name), row.name);
        QCOMPARE(accessible->text(QAccessible::Description), row.description);
    }
    // The loop has already found an interface for this box and for the slider, so those pointers
    // are used directly; the text and value interfaces are null where not offered, and are
    // checked.
    auto* box = QAccessible::queryAccessibleInterface(f.MinMax().at(0))->textInterface();
    QVERIFY(box);
    QCOMPARE(box->text(0, box->characterCount()), QStringLiteral("300"));
    auto* slider = QAccessible::queryAccessibleInterface(&f.Slider1())->valueInterface();
    QVERIFY(slider);
    QCOMPARE(slider->currentValue().toInt(), 500);
    QCOMPARE(slider->minimumValue().toInt(), 20);
    QCOMPARE(slider->maximumValue().toInt(), 1000);
    // The period label labels the slider.
    const auto labels = QAccessible::queryAccessibleInterface(&f.Slider1())->relations(QAccessible::Label);
    // Checked before front(), which is undefined on an empty list.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), &f.PasEnMs());
    // The gauge covers the outline, not the window the canvas spans.
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(&f.gauge());
    // 18135 x 495 twips are 1209 x 33 pixels. rect() is in screen coordinates, so only its size is
    // compared, not where the window happened to open.
    QCOMPARE(gauge->rect().size(), QSize(1209, 33));
    QVERIFY(gauge->valueInterface());
}

// Supplies main() with a QApplication. The moc file is included after it because a class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
