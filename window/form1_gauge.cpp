// The drawing of one value, on the outline, fill and label of this window.
#include "form1.h"

#include "gauge_update.h"

namespace {

class FormGaugeView : public gauge::GaugeView {
public:
    explicit FormGaugeView(Form1& form)
        : m_form(form)
        , m_fill(form.Barre(1).twips())
    {
    }

    float outlineLeft() const override { return m_form.Barre(0).twipsLeft(); }
    float outlineWidth() const override { return m_form.Barre(0).twipsWidth(); }
    float fillWidth() const override { return m_fill.width; }
    void setFillWidth(float twips) override { m_fill.width = twips; }
    void setFillLeft(float twips) override { m_fill.left = twips; }
    void setCaption(const std::string& caption, std::int64_t percentage) override
    {
        m_form.BarrePourCent().setCaption(QString::fromStdString(caption));
        m_form.gauge().setValue(static_cast<int>(percentage)); // 0 to 100 in range
    }
    void bringCaptionToFront() override { m_form.BarrePourCent().BringToFront(); }

    // The fill's width and left edge set together: moved in two steps, an
    // inverted fill's far end would jump out and back, and that band be
    // repainted too.
    void moveFill() const { m_form.Barre(1).setTwips(m_fill); }

private:
    Form1& m_form;
    TwipsRect m_fill; // as the gauge sets it, held as the control holds it
};

} // namespace

std::int16_t Form1::SendToJalvo(std::int32_t ValeurJalvo)
{
    FormGaugeView view(*this);
    const std::int16_t result = gauge::SendToJalvo(ValeurJalvo, m_scale, view);
    view.moveFill();
    return result;
}

// An empty fill shows no percentage, whatever the caption still says.
void Form1::emptyFill()
{
    Barre(1).setTwipsWidth(0);
    m_gauge->setValue(0);
}
