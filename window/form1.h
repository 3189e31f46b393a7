#pragma once

#include "gauge_scale.h"
#include "sweep_rule.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape_canvas.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/twips_control.h"

#include <QGroupBox>
#include <QWidget>

#include <cstdint>
#include <functional>

using Frame = TwipsControl<QGroupBox>;

// The bench's one window: its controls, laid out in twips, and the form
// variables every handler works on. The value feed (feed/) speaks to it by
// what the operator sees, through the calls under "Modes and messages".
class Form1 : public Form {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Runs once before the window is shown; false means the program must end.
    bool Form_Load();

    bool ValueBarreCoefCalcul();
    // Throws gauge::ArithmeticError at the gauge's limits, before drawing anything.
    std::int16_t SendToJalvo(std::int32_t ValeurJalvo);
    void VisuDuPas(std::int16_t Pas);

    // Form variables.
    const gauge::GaugeScale& scale() const { return m_scale; } // ValeurMin, ValeurMax, ValueBarreCoef
    std::int32_t ValeurBalayage() const { return m_valeurBalayage; }
    void setValeurBalayage(std::int32_t value) { m_valeurBalayage = value; }

    // Modes and messages.
    // The slider and its period shown, the fill emptied, Timer1 running,
    // GoJallvo hidden and Valeur locked.
    void showSweepMode();
    // The slider and its period hidden, Timer1 stopped, GoJallvo shown, the
    // message cleared, and Valeur open to typing, holding `value`.
    void showManualMode(std::int32_t value);
    // The value on its way to the gauge, in Valeur.
    void showValue(std::int32_t value);
    QString typedValue() const;
    // What VisuErreur tells the operator, in red. Which message is shown is
    // kept here, and its text follows from it (form1_messages.cpp).
    enum class Message {
        None, // VisuErreur hidden
        BelowRange, // "Inférieur à " and the lower bound
        AboveRange, // "Supérieur à " and the upper bound
        EqualBounds, // a value met bounds that are equal
        BoundsTooFarApart, // a value met bounds more than 32767 apart
        ValueOutOfRange, // a typed value that does not fit 32 bits
        MinOutOfRange, // a MIN that does not fit 16 bits
        MaxOutOfRange, // a MAX that does not fit 16 bits
    };
    // The bound crossed, or none, which clears the message.
    void reportCrossedBound(gauge::Crossed crossed, std::int16_t bound);
    // A value or a bound the bench cannot take: a message that names no bound.
    void reportRefusal(Message refusal);
    void clearMessage();

    // The operator's commands, for the value feed.
    void onDepartClick(const std::function<void(int Index)>& handler) const;
    void onTimer1(const std::function<void()>& handler);
    void onGoJallvoClick(const std::function<void()>& handler) const;

    // Controls.
    ShapeCanvas& gauge() const { return *m_gauge; }
    Shape& Barre(int index) const { return m_gauge->Barre(index); }
    Label& BarrePourCent() const { return *m_barrePourCent; }
    const ControlArray<CommandButton>& Depart() const { return m_depart; }
    TextBox& Valeur() const { return *m_valeur; }
    CommandButton& GoJallvo() const { return *m_goJallvo; }
    Label& PasEnMs() const { return *m_pasEnMs; }
    Label& VisuErreur() const { return *m_visuErreur; }
    Slider& Slider1() const { return *m_slider1; }
    Frame& MinMaxFrame() const { return *m_minMaxFrame; }
    const ControlArray<TextBox>& MinMax() const { return m_minMax; }
    CommandButton& MinMaxGO() const { return *m_minMaxGO; }
    Frame& Frame1() const { return *m_frame1; }
    const ControlArray<OptionButton>& Couleur() const { return m_couleur; }
    PictureBox& Picture1() const { return *m_picture1; }
    Timer& Timer1() { return m_timer1; }
    const Timer& Timer1() const { return m_timer1; }

private:
    void createControls();
    void createFrames();
    void chainTabOrder();
    void connectHandlers();

    void emptyFill();
    void Form_Activate() override;
    void Slider1_Change();
    void MinMaxGO_Click();
    void withdrawBoundRefusal();
    void Couleur_Click(int Index);
    void showMessage(Message message, std::int16_t bound);

    ShapeCanvas* m_gauge = nullptr;
    Label* m_barrePourCent = nullptr;
    ControlArray<CommandButton> m_depart;
    TextBox* m_valeur = nullptr;
    CommandButton* m_goJallvo = nullptr;
    Label* m_pasEnMs = nullptr;
    Label* m_visuErreur = nullptr;
    Slider* m_slider1 = nullptr;
    Frame* m_minMaxFrame = nullptr;
    ControlArray<TextBox> m_minMax;
    CommandButton* m_minMaxGO = nullptr;
    Frame* m_frame1 = nullptr;
    ControlArray<OptionButton> m_couleur;
    PictureBox* m_picture1 = nullptr;
    Timer m_timer1;

    gauge::GaugeScale m_scale;
    std::int32_t m_valeurBalayage = 0;
    Message m_message = Message::None;
};
