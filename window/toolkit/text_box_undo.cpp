#include "text_box.h"

// The undo budget: no sequence of edits makes the line edit's history grow
// without bound.

namespace {

// Undo steps the history may hold before it starts afresh. An edit adds at
// most one step for each character it removes or inserts, so no more than the
// old and the new text together: that is what each edit counts (a paste over
// the same text changes nothing yet adds a step for every character).
constexpr qsizetype undoBudget = 4096;

} // namespace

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
