#include "text_box.h"

#include <QKeyEvent>

namespace {

// Qt gives some editing keys a text too (Delete arrives as "\x7f"); those
// keys move or delete and never type a character.
bool isEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

bool typesACharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text() != QStringLiteral("\x7f") && !isEditingKey(event.key());
}

} // namespace

TextBox::TextBox(QWidget* container, const TwipsRect& twips, const QString& text)
    : TwipsControl<QLineEdit>(container, twips)
{
    setText(text);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (m_keyPress && typesACharacter(*event)) {
        auto KeyAscii = static_cast<std::int16_t>(event->text().front().unicode());
        m_keyPress(KeyAscii);
        if (KeyAscii == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
