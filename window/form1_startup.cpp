// Start-up (Load, then Activate) and the display of the sweep period.
#include "form1.h"

#include "checked.h"
#include "colours.h"
#include "number_text.h"

namespace {

// The caption's left edge is set once, this far left of the bar's middle:
// about half the widest caption, "100%", in the design font (435 twips wide
// in the bold DejaVu Sans that stands in for it on Linux), so that caption is
// about centred on the bar and the shorter ones start at the same place.
constexpr double halfWidestCaption = 200;

} // namespace

bool Form1::Form_Load()
{
    Shape& outline = Barre(0);
    Shape& fill = m_gauge->Load(1);
    fill.setVisible(true);
    fill.setBackColor(colours::fillGreen);
    fill.setBackStyle(Shape::BackStyle::Opaque);
    fill.setTwipsTop(outline.twipsTop());
    fill.setTwipsLeft(outline.twipsLeft());

    Label& percentage = BarrePourCent();
    percentage.setVisible(true);
    percentage.setBold(true);
    percentage.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    percentage.setTwipsHeight(static_cast<float>(outline.twipsHeight() / 2.0));
    percentage.setAutoSize(true);
    percentage.setTwipsTop(
        static_cast<float>((double(outline.twipsHeight()) - percentage.twipsHeight()) / 2 + outline.twipsTop()));
    percentage.setTwipsLeft(static_cast<float>(outline.twipsWidth() / 2.0 + outline.twipsLeft() - halfWidestCaption));

    m_valeurBalayage = 0;
    m_scale.ValeurMin = 300;
    m_scale.ValeurMax = 100;
    emptyFill();
    return ValueBarreCoefCalcul();
}

bool Form1::ValueBarreCoefCalcul() { return gauge::ValueBarreCoefCalcul(m_scale, Barre(0).twipsWidth()); }

void Form1::Form_Activate()
{
    VisuDuPas(500);
    MinMax().at(0)->showText(decimalText(m_scale.ValeurMin));
    MinMax().at(1)->showText(decimalText(m_scale.ValeurMax));
}

// Setting the slider raises its Change event when the value differs; the
// nested call sets the same value again, which changes nothing more.
void Form1::VisuDuPas(std::int16_t Pas)
{
    Slider1().setValue(Pas);
    const std::int32_t period = Slider1().value();
    PasEnMs().setCaption(QStringLiteral(" Pas de ") + decimalText(period) + QStringLiteral(" mS"));
    m_timer1.setInterval(period);
}

void Form1::Slider1_Change() { VisuDuPas(gauge::checked::narrow<std::int16_t>(Slider1().value())); }
