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
    void setCaption(const std::string& caption, std::int64_t percentage) override
    {
        m_form.BarrePourCent().setCaption(QString::fromStdString(caption));
        m_form.gauge().setValue(static_cast<int>(percentage)); // 0 to 100 in range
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
    return gauge::SendToJalvo(ValeurJalvo, m_scale, view);
}

// An empty fill shows no percentage, whatever the caption still says.
void Form1::emptyFill()
{
    Barre(1).setTwipsWidth(0);
    m_gauge->setValue(0);
}
