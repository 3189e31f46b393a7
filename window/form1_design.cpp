// The window and its controls in their design state.
#include "form1.h"

#include "artwork.h"
#include "colours.h"
#include "toolkit/accessibility.h"
#include "toolkit/message_label.h"
#include "window_font.h"

namespace {

// In twips, of which there are 1440 to an inch: at 96 dpi (15 twips a pixel) the client area comes
// to 1238 x 227 pixels.
constexpr TwipsRect clientArea { 0, 0, 18570, 3405 };

// Gives the control back with its own type, so that creating it, setting its tip and storing it
// fit in one expression.
template <typename Control>
Control* withTip(Control* control, const QString& tip)
{
    control->setToolTip(tip);
    return control;
}

Frame* frame(QWidget* container, const TwipsRect& twips, const QString& caption)
{
    auto* created = new Frame(container, twips);
    created->setTitle(caption);
    created->setAutoFillBackground(true); // the face colour, not the window's grey
    return created;
}

} // namespace

// The order of the calls matters. The tab chain and the handlers use controls from both create
// functions, so they come after them, and the announcer watches just the controls that exist when
// it is made.
Form1::Form1(QWidget* parent)
    : Form(parent)
{
    // Before any control: Qt keeps the accessible interface it first makes for an object, and the
    // announcer already asks for names at the end of this constructor.
    installAccessibility();
    setBackColor(colours::windowGrey);
    setWindowTitle(QStringLiteral("Test Jalvo Zorvane (min300 max 100)"));
    setWindowIcon(benchIcon());
    setFont(windowFont());
    resize(toPixels(clientArea, pixelsPerTwip(this)).size());
    createControls();
    createFrames();
    chainTabOrder();
    connectHandlers();
    announceNewControls(this);
    m_depart.at(0)->setFocus();
}

void Form1::createControls()
{
    // The canvas comes first, so every other control lies over the shapes.
    m_gauge = new GaugeCanvas(this, { 120, 240, 18135, 495 });
    m_gauge->setAccessibleName(QStringLiteral("Jalvo"));

    // Only the design state: Form_Load makes the caption bold and moves it onto the bar.
    m_barrePourCent = new Label(this, { 2400, 960, 210, 195 }, QStringLiteral("0%"));
    m_barrePourCent->setBold(false);
    m_barrePourCent->setAutoSize(true);

    // The order of the add calls gives the index: 0 is "Départ Auto", 1 is "Manuel". Click
    // handlers receive this index.
    m_depart.add(withTip(new CommandButton(this, { 120, 1320, 1455, 615 }, QStringLiteral("Départ Auto")),
        QStringLiteral("Lacement d'un balayage automatique")));
    m_depart.add(new CommandButton(this, { 1800, 1320, 1455, 615 }, QStringLiteral("Manuel")));

    m_valeur = withTip(new TextBox(this, { 3360, 1320, 975, 615 }, QStringLiteral("0")),
        QStringLiteral("Valeur a afficher dans le Jalvo"));
    m_valeur->setAccessibleName(QStringLiteral("Valeur"));
    // Locked until showManualMode opens it.
    m_valeur->setEnabled(false);

    m_goJallvo = withTip(new CommandButton(this, { 4560, 1320, 1215, 615 }, QStringLiteral("Go Jallvo")),
        QStringLiteral("Envoi de la valeur au Jalvo"));
    m_goJallvo->hide();

    m_pasEnMs = new Label(this, { 120, 1920, 1425, 255 }, QStringLiteral("Pas en ms"));
    m_pasEnMs->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pasEnMs->hide();

    m_visuErreur = new MessageLabel(this, { 2040, 2040, 4095, 375 }, QStringLiteral("Label1"));
    // The palette is copied, changed and set back, so the label's other colours stay as they were.
    QPalette red = m_visuErreur->palette();
    red.setColor(QPalette::WindowText, colours::messageRed);
    m_visuErreur->setPalette(red);
    m_visuErreur->hide();

    m_slider1 = withTip(new Slider(this, { 120, 2400, 10215, 675 }), QStringLiteral("Pas en ms  en automatique"));
    // VisuDuPas uses the slider's value as the timer's interval, so this range also keeps the
    // sweep period between 20 and 1000 ms.
    m_slider1->setRange(20, 1000);
    m_slider1->setSingleStep(10);
    m_slider1->setPageStep(50);
    m_slider1->setAccessibleName(QStringLiteral("Pas en ms"));
    m_pasEnMs->setBuddy(m_slider1); // read as the slider's label
    m_slider1->hide();

    m_picture1 = new PictureBox(this, { 11760, 1200, 1575, 1575 }, decorativePicture(devicePixelRatioF()));
    m_picture1->setAccessibleName(QStringLiteral("Image du Jalvo"));

    m_timer1.setTimerType(Qt::PreciseTimer);
    // Holds until Form_Activate calls VisuDuPas(500), which sets the interval from the slider.
    m_timer1.setInterval(1000);
}

// Controls placed in a frame take that frame as parent, so their twips count from its corner, not
// the window's.
void Form1::createFrames()
{
    m_minMaxFrame = withTip(frame(this, { 6840, 1080, 2175, 1215 }, QStringLiteral("Min Max de l'entrée")),
        QStringLiteral("Modification des MIN et Max d'entrée"));
    auto* max = withTip(new TextBox(m_minMaxFrame, { 120, 240, 1095, 375 }, QStringLiteral("Text1")),
        QStringLiteral("Valeur MAX de l'entrée"));
    auto* min = withTip(new TextBox(m_minMaxFrame, { 120, 720, 1095, 375 }, QStringLiteral("Text1")),
        QStringLiteral("Valeur MIN de l'entrée"));
    min->setAccessibleName(QStringLiteral("MIN"));
    max->setAccessibleName(QStringLiteral("MAX"));
    // MAX stands above MIN on screen, but MIN must be added first: Form_Activate and
    // MinMaxGO_Click take index 0 as the minimum and index 1 as the maximum.
    m_minMax.add(min);
    m_minMax.add(max);
    m_minMaxGO = withTip(new CommandButton(m_minMaxFrame, { 1440, 480, 495, 495 }, QStringLiteral("GO")),
        QStringLiteral("Prendre en compte les nouvelles limites"));

    m_frame1 = withTip(frame(this, { 9120, 1080, 2175, 1215 }, QStringLiteral("Couleur du Jalvo")),
        QStringLiteral("Choix de la couleur"));
    // Same order as the fills table in Couleur_Click, which is looked up by the option's index.
    const QString captions[] = { QStringLiteral("Vert"), QStringLiteral("Rouge"), QStringLiteral("Bleu") };
    for (int i = 0; i < 3; ++i) {
        // The tops come to 360, 600 and 840 twips.
        auto* option = new OptionButton(m_frame1, { 120, 360 + 240.0f * i, 1575, 255 });
        option->setText(captions[i]);
        m_couleur.add(option);
    }
    // Matches the green fill Form_Load sets. The handlers are not connected yet, so this does not
    // reach Couleur_Click.
    m_couleur.at(0)->setChecked(true);
}

// Labels and frames hold no focus; the rest follow the design's tab indexes.
void Form1::chainTabOrder()
{
    QWidget* const chain[] = { m_depart.at(0),
        m_depart.at(1),
        m_valeur,
        m_goJallvo,
        m_slider1,
        m_couleur.at(0),
        m_couleur.at(1),
        m_couleur.at(2),
        m_picture1,
        m_minMax.at(0),
        m_minMax.at(1),
        m_minMaxGO };
    // Each call places one control right after its predecessor, so the pairs must be linked from
    // first to last.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
