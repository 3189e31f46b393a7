// The drawing of one value, on the outline, fill and label of this window.
#include "form1.h"

#include "gauge_update.h"

namespace {

class FormGaugeView : public gauge::GaugeView {
public:
    explicit FormGaugeView(Form1& form)
        : m_form(form)
    {
    }

    float outlineLeft() const override { return m_form.Barre(0).twipsLeft(); }
    float outlineWidth() const override { return m_form.Barre(0).twipsWidth(); }
    float fillWidth() const override { return m_form.Barre(1).twipsWidth(); }
    void setFillWidth(float twips) override { m_form.Barre(1).setTwipsWidth(twips); }
    void setFillLeft(float twips) override { m_form.Barre(1).setTwipsLeft(twips); }
    void setCaption(const std::string& caption) override
    {
        m_form.BarrePourCent().setCaption(QString::fromStdString(caption));
    }
    void bringCaptionToFront() override { m_form.BarrePourCent().BringToFront(); }

private:
    Form1& m_form;
};

} // namespace

std::int16_t Form1::SendToJalvo(std::int32_t ValeurJalvo)
{
    FormGaugeView view(*this);
    const GaugeCanvas::HeldRepaints held(*m_gauge); // the fill moves in two steps
    const std::int16_t result = gauge::SendToJalvo(ValeurJalvo, m_scale, view);
    if (result == 0) // the caption's figure ("25%"), so a screen reader says what the screen shows
        m_gauge->setShownPercentage(BarrePourCent().text().chopped(1).toInt());
    return result;
}
