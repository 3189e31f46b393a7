// The window and its controls in their design state.
#include "form1.h"

#include "artwork.h"
#include "form1_design.h"
#include "toolkit/accessibility.h"
#include "toolkit/message_label.h"
#include "window_font.h"

#include <vector>

namespace {

namespace design = form1_design;

// Hands back the pointer it was given, in its own type, so a control can be built, given its tip
// and stored in its member in one expression, without a cast.
template <typename Control>
Control* withTip(Control* control, const QString& tip)
{
    control->setToolTip(tip);
    return control;
}

// A control of the design, with its caption.
template <typename Control>
Control* placed(QWidget* container, const design::Captioned& at)
{
    return new Control(container, at.twips, at.caption.toString());
}

// placed() passes the caption as a third constructor argument; a Frame is built from two and gets
// its caption through setTitle() afterwards.
Frame* frame(QWidget* container, const design::Captioned& at)
{
    auto* created = new Frame(container, at.twips);
    created->setTitle(at.caption.toString());
    created->setAutoFillBackground(true); // the face colour, not the window's grey
    return created;
}

} // namespace

// The order matters: the font is set before the children exist, so that they can inherit it, and
// chainTabOrder() and connectHandlers() use pointers that are null until both create calls have
// run.
Form1::Form1(QWidget* parent)
    : Form(parent)
{
    installAccessibility();
    setBackColor(design::windowGrey);
    setWindowTitle(design::windowCaption.toString());
    setWindowIcon(benchIcon());
    setFont(windowFont());
    // Only the size is taken from the converted rectangle; the window's position is not set here.
    resize(toPixels(design::clientArea, pixelsPerTwip(this)).size());
    createControls();
    createFrames();
    chainTabOrder();
    connectHandlers();
    announceNewControls(this);
    // The window is not shown yet: Qt remembers this choice and gives the button the focus once
    // the window is activated.
    m_depart.at(0)->setFocus();
}

void Form1::createControls()
{
    // The canvas comes first, so every other control lies over the shapes.
    m_gauge = new ShapeCanvas(this, design::outline);
    m_gauge->setAccessibleName(QStringLiteral("Jalvo"));

    m_barrePourCent = placed<Label>(this, design::percentage);
    m_barrePourCent->setBold(false);
    m_barrePourCent->setAutoSize(true);

    m_depart.add(
        withTip(placed<CommandButton>(this, design::depart[0]), QStringLiteral("Lacement d'un balayage automatique")));
    m_depart.add(placed<CommandButton>(this, design::depart[1]));

    m_valeur = withTip(placed<TextBox>(this, design::valeur), QStringLiteral("Valeur a afficher dans le Jalvo"));
    m_valeur->setAccessibleName(QStringLiteral("Valeur"));
    // Disabled at start, when neither the sweep nor the manual mode has been chosen.
    m_valeur->setEnabled(false);

    m_goJallvo = withTip(placed<CommandButton>(this, design::goJallvo), QStringLiteral("Envoi de la valeur au Jalvo"));
    // Hidden until showManualMode(); the slider and its period, hidden below, wait for
    // showSweepMode().
    m_goJallvo->hide();

    m_pasEnMs = placed<Label>(this, design::pasEnMs);
    m_pasEnMs->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pasEnMs->hide();

    m_visuErreur = placed<MessageLabel>(this, design::visuErreur);
    QPalette red = m_visuErreur->palette();
    // Without a colour group, setColor() changes the active, inactive and disabled groups alike,
    // so the text is red in each state.
    red.setColor(QPalette::WindowText, design::messageRed);
    m_visuErreur->setPalette(red);
    m_visuErreur->hide();

    m_slider1 = withTip(new Slider(this, design::slider1), QStringLiteral("Pas en ms  en automatique"));
    m_slider1->setRange(design::slider1Range.minimum, design::slider1Range.maximum);
    m_slider1->setSingleStep(design::slider1Range.smallChange);
    m_slider1->setPageStep(design::slider1Range.largeChange);
    m_slider1->setAccessibleName(QStringLiteral("Pas en ms"));
    m_pasEnMs->setBuddy(m_slider1); // read as the slider's label
    m_slider1->hide();

    // The ratio is read once, here: at 2 the picture holds 198 x 194 device pixels and still
    // measures 99 x 97.
    m_picture1 = new PictureBox(this, design::picture1, decorativePicture(devicePixelRatioF()));
    m_picture1->setAccessibleName(QStringLiteral("Image du Jalvo"));

    // Qt's default coarse timer may be off by about 5 % of its interval; a precise one aims at the
    // millisecond. The timer is only set up here, not started.
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(design::timer1Interval);
}

void Form1::createFrames()
{
    m_minMaxFrame = withTip(frame(this, design::minMaxFrame), QStringLiteral("Modification des MIN et Max d'entrée"));
    // MAX is created before MIN but added after it, so index 0 is MIN and index 1 is MAX. Swapping
    // the add() calls would swap the bounds for every user of MinMax().
    auto* max = withTip(placed<TextBox>(m_minMaxFrame, design::minMax[1]), QStringLiteral("Valeur MAX de l'entrée"));
    auto* min = withTip(placed<TextBox>(m_minMaxFrame, design::minMax[0]), QStringLiteral("Valeur MIN de l'entrée"));
    min->setAccessibleName(QStringLiteral("MIN"));
    max->setAccessibleName(QStringLiteral("MAX"));
    m_minMax.add(min);
    m_minMax.add(max);
    m_minMaxGO = withTip(placed<CommandButton>(m_minMaxFrame, design::minMaxGO),
        QStringLiteral("Prendre en compte les nouvelles limites"));

    m_frame1 = withTip(frame(this, design::frame1), QStringLiteral("Choix de la couleur"));
    // The loop index picks the option's place and its caption, and is its index in m_couleur too.
    for (int i = 0; i < design::couleurCount; ++i) {
        auto* option = new OptionButton(m_frame1, design::couleurOption(i));
        option->setText(design::couleurs[i].caption.toString());
        m_couleur.add(option);
    }
    m_couleur.at(0)->setChecked(true);
}

// Labels and frames hold no focus; the rest follow the design's tab indexes.
void Form1::chainTabOrder()
{
    // Hidden or disabled controls are chained as well: Tab skips them while they are so, and one
    // chain serves both modes.
    std::vector<QWidget*> chain { m_depart.at(0), m_depart.at(1), m_valeur, m_goJallvo, m_slider1 };
    for (int i = 0; i < m_couleur.size(); ++i)
        chain.push_back(m_couleur.at(i));
    chain.insert(chain.end(), { m_picture1, m_minMax.at(0), m_minMax.at(1), m_minMaxGO });
    // Each call puts the second widget right after the first, so the pairs must run from the
    // front: 0 and 1, then 1 and 2, and so on.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
