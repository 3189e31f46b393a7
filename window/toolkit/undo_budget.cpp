#include "undo_budget.h"

#include <QLineEdit>

// No more steps than the old and the new text together: a paste over the
// same text changes nothing yet adds a step for every character.
void UndoBudget::afterEdit(qsizetype sizeBefore)
{
    m_spent += sizeBefore + m_edit.text().size();
    if (m_spent > limit)
        restartHistory();
}

// Setting the text is the one way to empty a line edit's undo history.
void UndoBudget::restartHistory()
{
    m_spent = 0;
    const int cursor = m_edit.cursorPosition();
    const int selectionStart = m_edit.selectionStart();
    const int selectionLength = int(m_edit.selectedText().size());
    m_edit.setText(m_edit.text());
    if (selectionLength == 0)
        m_edit.setCursorPosition(cursor);
    else if (cursor == selectionStart)
        m_edit.setSelection(selectionStart + selectionLength, -selectionLength);
    else
        m_edit.setSelection(selectionStart, selectionLength);
}
