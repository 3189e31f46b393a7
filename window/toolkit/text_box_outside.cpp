#include "text_box.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

// Text from outside the keyboard: what an assistive tool sets, a paste from
// either clipboard, a drop. Each is measured by the rules of outside_text.h
// before the line edit sees it, so a refused text costs nothing to refuse.

bool TextBox::takesOutsideText() const { return isEnabled() && isVisibleTo(window()) && !isReadOnly(); }

bool TextBox::replaceRange(qint64 start, qint64 end, const QString& replacement)
{
    if (!takesOutsideText())
        return false;
    const QString current = text();
    const outside_text::Range range = outside_text::rangeWithin(current, start, end);
    if (!outside_text::fits(current.size(), range.end - range.start, replacement)) {
        setRefused(true);
        return false;
    }
    setSelection(range.start, range.end - range.start);
    insert(replacement);
    return true;
}

// Over the selection, or at the cursor, as the line edit pastes.
void TextBox::pasteFrom(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    if (hasSelectedText())
        replaceRange(selectionStart(), selectionEnd(), pasted);
    else
        replaceRange(cursorPosition(), cursorPosition(), pasted);
}

// On X11 the middle button pastes the selection where it was pressed.
void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return QLineEdit::mouseReleaseEvent(event);
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) { judgeDrag(event); }

void TextBox::dragMoveEvent(QDragMoveEvent* event) { judgeDrag(event); }

// A drag from elsewhere is judged at each move from what is known then: the
// box takes text and has room left, and the source lets it copy. Its text is
// not asked for before the drop: a source slow to answer would make the box
// answer the move too late, and the drag would end refused. An X11 source is
// told the outcome at the last move before the drop, and a Qt one hears
// nothing after it, so the box promises no move it might not keep: it takes a
// copy, and the source keeps its text whatever the drop then does. A drag
// within the box is the line edit's own.
void TextBox::judgeDrag(QDragMoveEvent* event)
{
    if (event->source() == this)
        return QLineEdit::dragMoveEvent(event);
    const bool room = text().size() < outside_text::longest;
    if (!takesOutsideText() || !room || !event->mimeData()->hasText()
        || !event->possibleActions().testFlag(Qt::CopyAction))
        return event->ignore();
    QLineEdit::dragMoveEvent(event); // shows where the text would land
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The text is fetched once, at the drop, and judged with the box as it is
// then; the drop reports a copy when the text went in, IgnoreAction when not.
void TextBox::dropEvent(QDropEvent* event)
{
    if (event->source() == this)
        return QLineEdit::dropEvent(event);
    const QString dropped = event->mimeData()->text();
    const int at = cursorPositionAt(event->position().toPoint());
    if (event->possibleActions().testFlag(Qt::CopyAction) && replaceRange(at, at, dropped)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}
