#include "text_box.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QValidator>

#include <algorithm>

namespace {

constexpr QChar backspaceCode(8);

// Undo steps the history may hold before it starts afresh. An edit adds at
// most one step for each character it removes or inserts, so no more than the
// old and the new text together: that is what each edit counts (a paste over
// the same text changes nothing yet adds a step for every character).
constexpr qsizetype undoBudget = 4096;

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

// Refuses any change that would make the text longer than the box takes. The
// box's own length limit sits one above, so an over-long paste is cut to a
// length this refuses, and the line edit undoes it whole instead of keeping
// the cut text.
class LengthLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return input.size() <= TextBox::maxTextLength ? Acceptable : Invalid;
    }
};

} // namespace

TextBox::TextBox(QWidget* container, const TwipsRect& twips, const QString& text)
    : TwipsControl<QLineEdit>(container, twips)
{
    setMaxLength(maxTextLength + 1);
    setValidator(new LengthLimit(this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        ++m_rejections;
        setRefused(true);
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& newText) {
        if (newText != m_lastText) // an empty paste reports an edit too
            setRefused(false);
        countEdit(newText);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& newText) { m_lastText = newText; });
    showText(text);
}

// The line edit scrolls its text as it paints, from where its last paint left
// it: a text scrolled further than the new one is long comes back to its end
// at the next paint, and to its start only at the one after. A text that may
// not fit is painted once at once, so the paint that follows shows its start.
void TextBox::showText(const QString& text)
{
    setText(text);
    home(false);
    if (isVisible() && mayOverflow(text))
        repaint();
}

// Against the width the line edit leaves its text, within its frame, its text
// margins and the two pixels it keeps on each side, less a character, so that
// a doubtful text counts as too long.
bool TextBox::mayOverflow(const QString& text) const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
    return fontMetrics().horizontalAdvance(text) + fontMetrics().averageCharWidth() >= room;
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

// A key typing one character that passes takes the line edit's own road,
// except a backspace that another key carries (Ctrl+H types it on X11), which
// the line edit would ignore; otherwise only what passed is typed, one by one,
// so a dropped character never shows and a backspace among several erases.
void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyPress || !typesACharacter(*event))
        return QLineEdit::keyPressEvent(event);
    const QString passed = passedCharacters(event->text());
    const bool lone = passed.size() == 1 && passed == event->text();
    if (lone && (passed.front() != backspaceCode || event->key() == Qt::Key_Backspace))
        return QLineEdit::keyPressEvent(event);
    if (passed == QString(backspaceCode))
        backspace();
    else
        typeOverSelection(passed);
    event->accept();
}

// An input method's pre-edit text is not typed yet, so it never shows; its
// commit goes through the filter and what passes is committed in its place,
// with the range it replaces and the selection it sets. A backspace in the
// commit erases the character before it, so what follows the first one is
// typed at the commit's place.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_keyPress)
        return QLineEdit::inputMethodEvent(event);
    QList<QInputMethodEvent::Attribute> selections;
    for (const auto& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            selections.append(attribute);
    const QString passed = passedCharacters(event->commitString());
    const qsizetype erased = passed.indexOf(backspaceCode);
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

// The line edit takes a replacement as given: one reaching past the end pads
// the text with blanks, one starting before it removes characters nobody
// named. It is cut to the text the commit meets, which has lost its selection
// when the commit brings text or removes some.
TextBox::Range TextBox::replacementWithinText(const QString& committed, const QInputMethodEvent& event) const
{
    const bool removesSelection = hasSelectedText() && (!committed.isEmpty() || event.replacementLength() > 0);
    const qint64 cursor = removesSelection ? selectionStart() : cursorPosition();
    const qint64 size = text().size() - (removesSelection ? selectedText().size() : 0);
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

// A drag whose text the box would refuse is refused while it passes over the
// box: an X11 drag source learns the outcome from that answer, before the drop.
void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    m_dragFits = text().size() + event->mimeData()->text().size() <= maxTextLength;
    QLineEdit::dragEnterEvent(event);
    if (!m_dragFits)
        event->ignore();
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    if (!m_dragFits)
        event->ignore();
}

// The line edit accepts a drop even when its validator refused the text, and
// reports an ignored one with the action proposed: the source, told the text
// was moved, would delete the only copy.
void TextBox::dropEvent(QDropEvent* event)
{
    const int rejections = m_rejections;
    QLineEdit::dropEvent(event);
    if (m_rejections != rejections)
        event->ignore();
    if (!event->isAccepted())
        event->setDropAction(Qt::IgnoreAction);
}

// Qt's menu names the clipboard and undo shortcuts beside its entries; a box
// whose filter drops the control character such a key types keeps the entry
// and loses the hint.
void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        const QString hint = action->text().section(QLatin1Char('\t'), 1);
        if (!hint.isEmpty() && !keyCanHonour(hint))
            action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    menu->popup(event->globalPos());
}

// A click that gives the box the focus places the caret where it points, but
// the line edit tells assistive technology of the caret only when it moves:
// a click after the text, where the caret already stood, told nothing. Orca
// takes the box it sees under the pointer as its focus from the click itself,
// silently, then reads the line at a caret a click placed: without the caret
// it said nothing at all. Told once the click has placed the caret.
void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, &TextBox::tellCaret, Qt::QueuedConnection);
}

void TextBox::tellCaret()
{
    if (!hasFocus())
        return;
    QAccessibleTextCursorEvent caret(this, cursorPosition());
    QAccessible::updateAccessibility(&caret);
}

// The line edit drops the selection of a box that the focus leaves for another
// control, and tells assistive technology so: Orca then says "Text unselected"
// before it reads the next control. The selection goes as before, untold; a
// screen reader reads a box's selection afresh when the box next takes the
// focus. The box's accessible interface cannot hold the event back: the line
// edit raises it itself, from its private selection slot, and Qt hands it
// straight to the AT-SPI bridge, which asks the interface for its path alone;
// the interface is read only when the screen reader asks back, after the
// selection has gone. Qt's one hook between the two is the update handler: it
// is held for this one deselect, which raises that one event, then given back.
void TextBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        deselect();
        QAccessible::installUpdateHandler(previous);
    }
    QLineEdit::focusOutEvent(event);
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

void TextBox::replaceRange(int start, int end, const QString& replacement)
{
    if (!isEnabled() || !isVisibleTo(window()) || isReadOnly())
        return;
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    setSelection(start, end - start);
    insert(replacement);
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

void TextBox::countEdit(const QString& newText)
{
    m_undoVolume += m_lastText.size() + newText.size();
    if (m_undoVolume > undoBudget)
        restartUndoHistory();
}

// Setting the text is the one way to empty a line edit's undo history; the
// cursor and the selection are put back as they were.
void TextBox::restartUndoHistory()
{
    m_undoVolume = 0;
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = int(selectedText().size());
    QLineEdit::setText(text());
    if (selectionLength == 0)
        setCursorPosition(cursor);
    else if (cursor == selectionStart)
        setSelection(selectionStart + selectionLength, -selectionLength);
    else
        setSelection(selectionStart, selectionLength);
}
