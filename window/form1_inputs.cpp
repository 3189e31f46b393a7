// The operator's settings: the key filter, new bounds, the bar colour.
#include "form1.h"

#include "form1_design.h"
#include "key_filter.h"
#include "number_text.h"

void Form1::connectHandlers()
{
    Slider1().onChange([this] { Slider1_Change(); });
    Valeur().onKeyPress(filterTypedKey);
    for (int i = 0; i < MinMax().size(); ++i)
        MinMax().at(i)->onKeyPress(filterTypedKey);
    m_minMaxGO->onClick([this] { MinMaxGO_Click(); });
    m_couleur.onSelect([this](int Index) { Couleur_Click(Index); });
}

// Both boxes are read before anything is stored, so a bound that does not fit
// 16 bits leaves both bounds and the coefficient as they were. The refused box
// stays marked red until it is edited or a GO succeeds, since the next tick
// may hide the message. Nothing is redrawn: the new range shows with the next
// value.
void Form1::MinMaxGO_Click()
{
    const auto min = readBound(MinMax().at(0)->text());
    const auto max = readBound(MinMax().at(1)->text());
    MinMax().at(0)->setRefused(!min);
    MinMax().at(1)->setRefused(!max);
    if (!min || !max) {
        reportRefusal(min ? Message::MaxOutOfRange : Message::MinOutOfRange);
        return;
    }
    withdrawBoundRefusal();
    m_scale.ValeurMin = *min;
    m_scale.ValeurMax = *max;
    ValueBarreCoefCalcul(); // bounds it refuses are kept, with the old coefficient
}

// Only what a refused GO showed goes; the range message of the last value
// stays.
void Form1::withdrawBoundRefusal()
{
    if (m_message == Message::MinOutOfRange || m_message == Message::MaxOutOfRange)
        clearMessage();
}

void Form1::Couleur_Click(int Index)
{
    if (Index >= 0 && Index < form1_design::couleurCount)
        Barre(1).setBackColor(form1_design::couleurs[Index].fill);
}
