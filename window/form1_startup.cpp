// Start-up (Load, then Activate) and the display of the sweep period.
#include "form1.h"

#include "checked.h"
#include "form1_design.h"
#include "number_text.h"

bool Form1::Form_Load()
{
    Shape& outline = Barre(0);
    Shape& fill = m_gauge->Load(1);
    fill.setVisible(true);
    fill.setBackColor(form1_design::couleurs[0].fill);
    fill.setBackStyle(Shape::BackStyle::Opaque);
    fill.setTwipsTop(outline.twipsTop());
    fill.setTwipsLeft(outline.twipsLeft());

    Label& percentage = BarrePourCent();
    percentage.setVisible(true);
    percentage.setBold(true);
    percentage.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    percentage.setTwipsHeight(static_cast<float>(outline.twipsHeight() / 2.0));
    percentage.setAutoSize(true);
    percentage.setTwipsTop(form1_design::percentageTop(outline.twips(), percentage.twipsHeight()));
    percentage.setTwipsLeft(form1_design::percentageLeft(outline.twips()));

    m_valeurBalayage = 0;
    m_scale.ValeurMin = form1_design::startValeurMin;
    m_scale.ValeurMax = form1_design::startValeurMax;
    emptyFill();
    return ValueBarreCoefCalcul();
}

bool Form1::ValueBarreCoefCalcul() { return gauge::ValueBarreCoefCalcul(m_scale, Barre(0).twipsWidth()); }

void Form1::Form_Activate()
{
    VisuDuPas(form1_design::startPeriod);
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
