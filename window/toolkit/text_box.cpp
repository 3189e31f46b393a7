#include "text_box.h"

#include "atspi_gate.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>

// The box: the key filter's road, the refusal mark, the text from outside
// handed to its road, the context menu and the focus. An input method's
// commits are in text_box_input_method.cpp.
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
// a doubtful text counts as too long. A text that fits even in the font's
// widest characters is not laid out: the sweep writes one at every tick.
bool TextBox::mayOverflow(const QString& text) const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
    const QFontMetrics metrics = fontMetrics();
    if (text.size() * metrics.maxWidth() < room)
        return false;
    return metrics.horizontalAdvance(text) + metrics.averageCharWidth() >= room;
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

// Qt's menu names the clipboard and undo shortcuts beside its entries; a box
// whose filter drops the control character such a key types keeps the entry
// and loses the hint. Its paste takes the road of every text from outside.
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
