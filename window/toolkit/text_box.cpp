#include "text_box.h"

#include "atspi_gate.h"
#include "qt_edges.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

// The box: the key filter's road, the refusal mark, the text from outside
// handed to its road, an input method's commits, the context menu and the
// focus.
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
    guardAccessibilityBus();
    connect(this, &QLineEdit::inputRejected, this, [this] { setRefused(true); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& newText) {
        if (newText != m_lastText) // an empty paste reports an edit too
            setRefused(false);
        m_undo.afterEdit(m_lastText.size());
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& newText) { m_lastText = newText; });
    showText(text);
}

// The line edit shows the new text from where it last painted the old one:
// settled at once (qt_edges.h).
void TextBox::showText(const QString& text)
{
    setText(text);
    home(false);
    qt_edges::settleScroll(*this);
}

void TextBox::setRefused(bool refused)
{
    if (refused == m_refused)
        return;
    m_refused = refused;
    QPalette marked = palette();
    marked.setColor(QPalette::Text, refused ? QColor(Qt::red) : QPalette().color(QPalette::Text));
    setPalette(marked);
}

bool TextBox::take(OutsideTextRoad::Outcome outcome)
{
    if (outcome == OutsideTextRoad::Outcome::Refused)
        setRefused(true);
    return outcome == OutsideTextRoad::Outcome::Taken;
}

bool TextBox::replaceRange(qint64 start, qint64 end, const QString& replacement)
{
    return take(m_outside.replaceRange(start, end, replacement));
}

// A key typing one character that passes takes the line edit's own road,
// except a backspace that another key carries (Ctrl+H types it on X11), which
// the line edit would ignore; otherwise only what passed is typed, one by one,
// so a dropped character never shows and a backspace among several erases.
// A key that pastes without typing a character (Shift+Insert) brings text
// from outside.
void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!typesACharacter(*event) && event->matches(QKeySequence::Paste)) {
        take(m_outside.paste(QClipboard::Clipboard));
        return event->accept();
    }
    if (!m_keyPress || !typesACharacter(*event))
        return QLineEdit::keyPressEvent(event);
    const QString passed = passedCharacters(event->text());
    const bool lone = passed.size() == 1 && passed == event->text();
    if (lone && (passed.front() != backspaceCode || event->key() == Qt::Key_Backspace))
        return QLineEdit::keyPressEvent(event);
    if (passed == QString(QChar(backspaceCode)))
        backspace();
    else
        typeOverSelection(passed);
    event->accept();
}

// On X11 the middle button pastes the selection where it was pressed.
void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return QLineEdit::mouseReleaseEvent(event);
    deselect();
    take(m_outside.paste(QClipboard::Selection));
    event->accept();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) { judgeDrag(event); }

void TextBox::dragMoveEvent(QDragMoveEvent* event) { judgeDrag(event); }

// A drag from elsewhere is judged at each move by the road, and offered a
// copy only; a drag within the box is the line edit's own.
void TextBox::judgeDrag(QDragMoveEvent* event)
{
    if (event->source() == this)
        return QLineEdit::dragMoveEvent(event);
    if (!m_outside.takesDrag(*event))
        return event->ignore();
    QLineEdit::dragMoveEvent(event); // shows where the text would land
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (event->source() == this)
        return QLineEdit::dropEvent(event);
    take(m_outside.drop(*event));
}

// An input method's pre-edit text is not typed yet, so it never shows; its
// commit goes through the filter and what passes is committed in its place,
// with the range it replaces and the selection it sets. A backspace in the
// commit erases the character before it, so what follows the first one is
// typed at the commit's place. A commit that would make the text too long, or
// (in a box with no filter) holds half a character, is refused whole.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString passed = m_keyPress ? passedCharacters(event->commitString()) : event->commitString();
    if (!commitFits(passed, *event)) {
        setRefused(true);
        return event->accept();
    }
    if (!m_keyPress)
        return QLineEdit::inputMethodEvent(event);
    QList<QInputMethodEvent::Attribute> selections;
    for (const auto& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            selections.append(attribute);
    const qsizetype erased = passed.indexOf(QChar(backspaceCode));
    if (erased < 0) {
        commit(passed, replacementWithinText(passed, *event), selections);
    } else {
        if (hasSelectedText())
            del(); // the commit meets the selection's place
        const Range replaced = replacementWithinText(passed, *event);
        const int place = cursorPosition() + replaced.start;
        commit(passed.left(erased), replaced, {});
        setCursorPosition(place + int(erased));
        type(passed.mid(erased));
        if (!selections.isEmpty())
            commit(QString(), {}, selections);
    }
    event->accept();
}

bool TextBox::removesSelection(const QString& committed, const QInputMethodEvent& event) const
{
    return hasSelectedText() && (!committed.isEmpty() || event.replacementLength() > 0);
}

// Measured before anything changes: the text the commit meets, less what it
// replaces, plus what it brings.
bool TextBox::commitFits(const QString& committed, const QInputMethodEvent& event) const
{
    const qsizetype kept = text().size() - (removesSelection(committed, event) ? selectedText().size() : 0);
    return outside_text::fits(kept, replacementWithinText(committed, event).length, committed);
}

// The line edit takes a replacement as given: one reaching past the end pads
// the text with blanks, one starting before it removes characters nobody
// named. It is cut to the text the commit meets, which has lost its selection
// when the commit brings text or removes some.
TextBox::Range TextBox::replacementWithinText(const QString& committed, const QInputMethodEvent& event) const
{
    const bool removes = removesSelection(committed, event);
    const qint64 cursor = removes ? selectionStart() : cursorPosition();
    const qint64 size = text().size() - (removes ? selectedText().size() : 0);
    const qint64 from = std::clamp(cursor + event.replacementStart(), qint64(0), size);
    const qint64 to = std::clamp(cursor + event.replacementStart() + event.replacementLength(), from, size);
    return { int(from - cursor), int(to - from) };
}

void TextBox::commit(const QString& characters, Range replaced, const QList<QInputMethodEvent::Attribute>& selections)
{
    QInputMethodEvent filtered(QString(), selections);
    filtered.setCommitString(characters, replaced.start, replaced.length);
    QLineEdit::inputMethodEvent(&filtered);
}

// Qt's menu names the clipboard and undo shortcuts beside its entries; a box
// whose filter drops the control character such a key types keeps the entry
// and loses the hint. Its paste takes the road of every text from outside.
void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = qt_edges::pasteEntry(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { take(m_outside.paste(QClipboard::Clipboard)); });
    }
    for (QAction* action : menu->actions()) {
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

// What assistive technology is told of the caret and the selection as the
// focus comes and goes (qt_edges.h).
void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    qt_edges::tellCaretAfterClick(*this, *event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    qt_edges::deselectUntold(*this, *event);
    QLineEdit::focusOutEvent(event);
}

QString TextBox::passedCharacters(const QString& typed) const
{
    QString passed;
    for (const QChar c : typed) {
        auto KeyAscii = static_cast<std::int16_t>(c.unicode());
        m_keyPress(KeyAscii);
        if (KeyAscii != 0)
            passed += QChar(static_cast<char16_t>(KeyAscii));
    }
    return passed;
}

// Typed as separate keys would be, except that a backspace first meets the
// selection's place, not the selection.
void TextBox::typeOverSelection(const QString& characters)
{
    if (characters.isEmpty())
        return;
    if (hasSelectedText())
        del();
    type(characters);
}

void TextBox::type(const QString& characters)
{
    for (const QChar c : characters) {
        if (c == backspaceCode)
            backspace();
        else
            insert(QString(c));
    }
}
