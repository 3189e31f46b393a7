#include "value_feed.h"

#include "checked.h"
#include "form1.h"
#include "operator_limits.h"
#include "rounding.h"

namespace {

QString decimal(std::int64_t value) { return QString::fromStdString(decimalString(value)); }

} // namespace

ValueFeed::ValueFeed(Form1& form)
    : QObject(&form)
    , m_form(form)
{
    form.Depart().onClick([this](int Index) { Depart_Click(Index); });
    connect(&form.Timer1(), &Timer::timeout, this, &ValueFeed::Timer1_Timer);
    form.GoJallvo().onClick([this] { GoJallvo_Click(); });
}

// Writes the value into the box, draws it, reports a crossed bound in red and
// advances the sweep on 0 and -1 only: a value above the range is what halts
// the sweep. At the gauge's arithmetic limits the message says so and the
// sweep stays where it is.
void ValueFeed::EnvoiValeur(std::int32_t value, std::int16_t step)
{
    m_form.Valeur().setText(decimal(value));
    const auto result = sendWithinLimits(m_form, value);
    if (!result)
        return;
    const auto& scale = m_form.scale;
    switch (*result) {
    case 0:
        m_form.ValeurBalayage = checked::add<std::int32_t>(m_form.ValeurBalayage, step);
        m_form.VisuErreur().setVisible(false);
        break;
    case -1:
        m_form.ValeurBalayage = checked::add<std::int32_t>(m_form.ValeurBalayage, step);
        m_form.showMessage(QStringLiteral("Inférieur à ") + decimal(scale.lower()));
        break;
    default:
        m_form.showMessage(QStringLiteral("Supérieur à ") + decimal(scale.upper()));
        break;
    }
}

void ValueFeed::Depart_Click(int Index)
{
    if (Index == 0)
        startSweep();
    else if (Index == 1)
        startManual();
}

void ValueFeed::startSweep()
{
    m_form.Slider1().setVisible(true);
    m_form.PasEnMs().setVisible(true);
    m_form.ValeurBalayage = 90;
    m_form.Barre(1).setWidth(0);
    m_form.Timer1().setEnabled(true); // while enabled, this changes nothing
    m_form.GoJallvo().setVisible(false);
    m_form.Valeur().setEnabled(false);
}

void ValueFeed::startManual()
{
    m_form.Slider1().setVisible(false);
    m_form.PasEnMs().setVisible(false);
    m_form.Timer1().setEnabled(false);
    m_form.GoJallvo().setVisible(true);
    m_form.VisuErreur().setVisible(false);
    m_form.Valeur().setText(decimal(m_form.ValeurBalayage));
    m_form.Valeur().setEnabled(true);
}

void ValueFeed::Timer1_Timer() { EnvoiValeur(m_form.ValeurBalayage, 1); }

// A typed value that does not fit 32 bits is not sent: the box keeps the
// text and the sweep its value.
void ValueFeed::GoJallvo_Click()
{
    const auto value = readTypedValue(m_form.Valeur().text());
    if (!value) {
        m_form.showMessage(typedValueLimitMessage());
        return;
    }
    EnvoiValeur(*value, 0);
}
