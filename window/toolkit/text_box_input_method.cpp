#include "text_box.h"

#include <algorithm>

// An input method's commits: the filter, the range a commit replaces and the
// selection it sets, worked out against the text the commit meets.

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
