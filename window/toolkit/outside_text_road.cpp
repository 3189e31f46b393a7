#include "outside_text_road.h"

#include "outside_text.h"
#include "qt_edges.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

OutsideTextRoad::OutsideTextRoad(QLineEdit& edit)
    : m_edit(edit)
{
    // What reaches the line edit by its own roads all the same.
    qt_edges::refuseLongerPastesWhole(m_edit, outside_text::longest);
}

bool OutsideTextRoad::isOpen() const
{
    return m_edit.isEnabled() && m_edit.isVisibleTo(m_edit.window()) && !m_edit.isReadOnly();
}

OutsideTextRoad::Outcome OutsideTextRoad::replaceRange(qint64 start, qint64 end, const QString& replacement)
{
    if (!isOpen())
        return Outcome::Declined;
    const QString current = m_edit.text();
    const outside_text::Range range = outside_text::rangeWithin(current, start, end);
    if (!outside_text::fits(current.size(), range.end - range.start, replacement))
        return Outcome::Refused;
    m_edit.setSelection(range.start, range.end - range.start);
    m_edit.insert(replacement);
    return Outcome::Taken;
}

// An empty clipboard over no selection changes nothing: the line edit would
// still report an edit.
OutsideTextRoad::Outcome OutsideTextRoad::paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !m_edit.hasSelectedText())
        return Outcome::Taken;
    if (m_edit.hasSelectedText())
        return replaceRange(m_edit.selectionStart(), m_edit.selectionEnd(), pasted);
    return replaceRange(m_edit.cursorPosition(), m_edit.cursorPosition(), pasted);
}

// Asking for the text while it moves would let a source slow to answer make
// the answer come too late, and the drag would end refused. Only a copy is
// promised: an X11 source is told the outcome before the drop, and a move
// then refused would lose its only copy.
bool OutsideTextRoad::takesDrag(const QDragMoveEvent& event) const
{
    const bool room = m_edit.text().size() < outside_text::longest;
    return isOpen() && room && event.mimeData()->hasText() && event.possibleActions().testFlag(Qt::CopyAction);
}

OutsideTextRoad::Outcome OutsideTextRoad::drop(QDropEvent& event)
{
    Outcome outcome = Outcome::Declined;
    if (event.possibleActions().testFlag(Qt::CopyAction)) {
        const int at = m_edit.cursorPositionAt(event.position().toPoint());
        outcome = replaceRange(at, at, event.mimeData()->text());
    }
    const bool taken = outcome == Outcome::Taken;
    event.setDropAction(taken ? Qt::CopyAction : Qt::IgnoreAction);
    event.setAccepted(taken);
    return outcome;
}
