#pragma once

#include <QtGlobal>

class QLineEdit;

// A line edit keeps every undo step it was given, one for each character an
// edit removes or inserts, so a paste repeated over itself would grow its
// history without bound. The budget counts each edit at the most it can add
// and, once over its limit, empties the history.
class UndoBudget {
public:
    // Undo steps the history may hold before it starts afresh.
    static constexpr qsizetype limit = 4096;

    explicit UndoBudget(QLineEdit& edit)
        : m_edit(edit)
    {
    }

    // Counts an edit that turned a text of `sizeBefore` characters into the
    // line edit's text; past the limit the history starts afresh, with the
    // caret and the selection where they were.
    void afterEdit(qsizetype sizeBefore);

private:
    void restartHistory();

    QLineEdit& m_edit;
    qsizetype m_spent = 0;
};
