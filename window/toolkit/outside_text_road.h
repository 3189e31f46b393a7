#pragma once

#include <QClipboard>
#include <QString>

class QDragMoveEvent;
class QDropEvent;
class QLineEdit;

// The road into a line edit for text from outside the keyboard: what an
// assistive tool sets, a paste from either clipboard, a drop from another
// program. Each text is measured by the rules of outside_text.h before the
// line edit sees it, and taken whole or refused whole, so a refused text
// costs nothing to refuse. The line edit's own paste is held to the same
// length.
class OutsideTextRoad {
public:
    enum class Outcome {
        Taken,
        Refused, // measured and refused: the box shows it
        Declined, // not measured: the line edit takes nothing now, or a drag offers no copy
    };

    explicit OutsideTextRoad(QLineEdit& edit);

    // Whether text from outside may enter now: not into a disabled, hidden
    // or read-only line edit.
    bool isOpen() const;

    // Replaces the characters from start to end (either order, brought
    // inside the text and to whole characters) as a paste does.
    Outcome replaceRange(qint64 start, qint64 end, const QString& replacement);

    // Over the selection, or at the cursor, as the line edit pastes.
    Outcome paste(QClipboard::Mode mode);

    // Whether a drag from elsewhere, as far as it is known while it moves,
    // could bring text that fits: its text is read only at the drop.
    bool takesDrag(const QDragMoveEvent& event) const;

    // Takes the dropped text where it lands and tells the source: a copy
    // when it went in, IgnoreAction when not.
    Outcome drop(QDropEvent& event);

private:
    QLineEdit& m_edit;
};
