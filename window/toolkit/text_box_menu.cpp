#include "text_box.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

// The context menu: its entries, with the hints of the shortcuts the filter
// lets through, and its paste taken as any text from outside.

// Qt's menu names the clipboard and undo shortcuts beside its entries; a box
// whose filter drops the control character such a key types keeps the entry
// and loses the hint. Its paste is measured before it enters, as every text
// from outside is.
void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) { // Qt's own label
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { take(m_outside.paste(QClipboard::Clipboard)); });
        }
        const QString hint = action->text().section(QLatin1Char('\t'), 1);
        if (!hint.isEmpty() && !keyCanHonour(hint))
            action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    menu->popup(event->globalPos());
}

// Control with a letter types the control character of that letter (Ctrl+Z
// types 26), which the box's handler sees as any typed character.
bool TextBox::keyCanHonour(const QString& shortcutHint) const
{
    if (!m_keyPress)
        return true;
    const QKeySequence shortcut = QKeySequence::fromString(shortcutHint, QKeySequence::NativeText);
    if (shortcut.count() != 1)
        return false;
    const QKeyCombination keys = shortcut[0];
    const bool controlLetter
        = keys.keyboardModifiers().testFlag(Qt::ControlModifier) && keys.key() >= Qt::Key_A && keys.key() <= Qt::Key_Z;
    if (!controlLetter)
        return true;
    auto KeyAscii = static_cast<std::int16_t>(keys.key() - Qt::Key_A + 1);
    m_keyPress(KeyAscii);
    return KeyAscii != 0;
}
