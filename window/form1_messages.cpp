// VisuErreur: which message it shows, and every text it can show.
#include "form1.h"

#include "number_text.h"

namespace {

// bound counts for the two range messages alone, so -5 with BelowRange gives "Inférieur à -5"; the
// other texts are fixed and ignore it.
QString messageText(Form1::Message message, std::int16_t bound)
{
    switch (message) {
    case Form1::Message::None:
        // Leaves the switch for the empty string returned at the end.
        break;
    case Form1::Message::BelowRange:
        return QStringLiteral("Inférieur à ") + decimalText(bound);
    case Form1::Message::AboveRange:
        return QStringLiteral("Supérieur à ") + decimalText(bound);
    case Form1::Message::EqualBounds:
        return QStringLiteral("Bornes égales : valeur non affichable");
    case Form1::Message::BoundsTooFarApart:
        return QStringLiteral("Écart des bornes > 32767 : non affichable");
    case Form1::Message::ValueOutOfRange:
        return QStringLiteral("Valeur hors de -2147483648..2147483647");
    case Form1::Message::MinOutOfRange:
        return QStringLiteral("MIN hors de -32768..32767");
    case Form1::Message::MaxOutOfRange:
        return QStringLiteral("MAX hors de -32768..32767");
    }
    return {};
}

} // namespace

// A value inside the range clears whatever message is showing, a refused GO's included.
void Form1::reportCrossedBound(gauge::Crossed crossed, std::int16_t bound)
{
    switch (crossed) {
    case gauge::Crossed::None:
        clearMessage();
        break;
    case gauge::Crossed::Lower:
        showMessage(Message::BelowRange, bound);
        break;
    case gauge::Crossed::Upper:
        showMessage(Message::AboveRange, bound);
        break;
    }
}

// The 0 fills the bound parameter and is never shown as long as refusal is not BelowRange or
// AboveRange.
void Form1::reportRefusal(Message refusal) { showMessage(refusal, 0); }

// Hidden, VisuErreur keeps its last caption.
void Form1::clearMessage()
{
    m_message = Message::None;
    m_visuErreur->setVisible(false);
}

void Form1::showMessage(Message message, std::int16_t bound)
{
    // Kept beside the caption so that withdrawBoundRefusal can tell a refused GO's message from a
    // range message without reading the text.
    m_message = message;
    m_visuErreur->setVisible(true);
    m_visuErreur->setCaption(messageText(message, bound));
}
