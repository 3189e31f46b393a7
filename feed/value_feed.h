#pragma once

#include "sweep_rule.h"

#include <cstdint>

class Form1;

// The ways values reach the gauge: the automatic sweep driven by Timer1 and
// the manual send with GoJallvo, switched by the two Depart buttons. Every
// value takes the one road of EnvoiValeur.
class ValueFeed {
public:
    explicit ValueFeed(Form1& form);

    void Depart_Click(int Index);
    void Timer1_Timer();
    void GoJallvo_Click();

private:
    void EnvoiValeur(std::int32_t value, gauge::Step step);
    void startSweep();
    void startManual();

    Form1& m_form;
};
