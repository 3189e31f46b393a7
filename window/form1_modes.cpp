// The two modes, as the value feed asks for them.
#include "form1.h"

#include "number_text.h"

// A message on display survives this switch, unlike the one to manual mode; the bar restarts from
// empty.
void Form1::showSweepMode()
{
    m_slider1->setVisible(true);
    m_pasEnMs->setVisible(true);
    emptyFill();
    m_timer1.setEnabled(true); // while enabled, this changes nothing
    m_goJallvo->setVisible(false);
    m_valeur->setEnabled(false);
}

// Clearing the message also removes a refused bound's text, but the red mark on its box stays.
void Form1::showManualMode(std::int32_t value)
{
    m_slider1->setVisible(false);
    m_pasEnMs->setVisible(false);
    m_timer1.setEnabled(false);
    m_goJallvo->setVisible(true);
    clearMessage();
    showValue(value);
    m_valeur->setEnabled(true);
}

void Form1::showValue(std::int32_t value) { m_valeur->showText(decimalText(value)); }

QString Form1::typedValue() const { return m_valeur->text(); }

void Form1::onDepartClick(const std::function<void(int Index)>& handler) const { m_depart.onClick(handler); }

// Each call adds a connection, so a second handler would run beside the first; the connections end
// with the form.
void Form1::onTimer1(const std::function<void()>& handler) { connect(&m_timer1, &Timer::timeout, this, handler); }

void Form1::onGoJallvoClick(const std::function<void()>& handler) const { m_goJallvo->onClick(handler); }
