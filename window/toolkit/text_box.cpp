#include "text_box.h"

#include <QKeyEvent>
#include <QValidator>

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
    connect(this, &QLineEdit::inputRejected, this, [this] { setRefused(true); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& newText) {
        if (newText != m_lastText) // an empty paste reports an edit too
            setRefused(false);
        countEdit(newText);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& newText) { m_lastText = newText; });
    setText(text);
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

// A key typing one character that passes takes the line edit's own road;
// otherwise only what passed is typed, one by one, so a dropped character
// never shows and a backspace among several characters erases.
void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyPress || !typesACharacter(*event))
        return QLineEdit::keyPressEvent(event);
    const QString passed = passedCharacters(event->text());
    if (passed.size() == 1 && passed == event->text())
        return QLineEdit::keyPressEvent(event);
    type(passed);
    event->accept();
}

// An input method's pre-edit text is not typed yet, so it never shows; its
// commit is typed character by character through the filter. What it asks to
// replace and where it puts the selection are kept.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_keyPress)
        return QLineEdit::inputMethodEvent(event);
    QList<QInputMethodEvent::Attribute> selections;
    for (const auto& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            selections.append(attribute);
    QInputMethodEvent withoutText(QString(), selections);
    withoutText.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&withoutText);
    type(passedCharacters(event->commitString()));
    event->accept();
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
