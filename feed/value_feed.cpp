#include "value_feed.h"

#include "arithmetic_error.h"
#include "form1.h"
#include "number_text.h"

ValueFeed::ValueFeed(Form1& form)
    : m_form(form)
{
    form.onDepartClick([this](int Index) { Depart_Click(Index); });
    form.onTimer1([this] { Timer1_Timer(); });
    form.onGoJallvoClick([this] { GoJallvo_Click(); });
}

// Writes the value into the box, draws it, reports a crossed bound in red and
// moves the sweep on by its rule. At the gauge's arithmetic limits the message
// says which one was met and the sweep stays where it is.
void ValueFeed::EnvoiValeur(std::int32_t value, gauge::Step step)
{
    m_form.showValue(value);
    std::int16_t result;
    try {
        result = m_form.SendToJalvo(value);
    } catch (const gauge::DivisionByZeroError&) {
        m_form.reportRefusal(Form1::Message::EqualBounds);
        return;
    } catch (const gauge::OverflowError&) {
        m_form.reportRefusal(Form1::Message::BoundsTooFarApart);
        return;
    }
    const auto outcome = gauge::sweepOutcome(result, m_form.scale(), m_form.ValeurBalayage(), step);
    m_form.setValeurBalayage(outcome.nextSweep);
    m_form.reportCrossedBound(outcome.crossed, outcome.bound);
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
    m_form.setValeurBalayage(gauge::sweepStart);
    m_form.showSweepMode();
}

void ValueFeed::startManual() { m_form.showManualMode(m_form.ValeurBalayage()); }

void ValueFeed::Timer1_Timer() { EnvoiValeur(m_form.ValeurBalayage(), gauge::Step::One); }

// A typed value that does not fit 32 bits is not sent: the box keeps the
// text and the sweep its value.
void ValueFeed::GoJallvo_Click()
{
    const auto value = readTypedValue(m_form.typedValue());
    if (!value) {
        m_form.reportRefusal(Form1::Message::ValueOutOfRange);
        return;
    }
    EnvoiValeur(*value, gauge::Step::Zero);
}
