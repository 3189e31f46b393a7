#include "text_box_accessible.h"

#include "outside_text.h"
#include "qt_edges.h"
#include "text_boundaries.h"
#include "text_box.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>

#include <vector>

namespace {

// Qt's own line edit interface (private to Qt) reports every text-attribute
// range as empty; this one reports one run, the whole text, with no
// attributes (qt_edges.h). Replacing it implements the editable text too, which assistive tools and voice control need
// to enter a value: text they set is taken as a paste (see TextBox::replaceRange). Every offset a caller gives is
// brought inside the text first (outside_text.h): Qt's own interface takes end - start of two ints, which overflows,
// and hands a negative length to the line edit, whose caret then leaves the text.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    // The text interface, in characters of the box's text.
    QString text(int startOffset, int endOffset) const override
    {
        const QString content = box()->text();
        const outside_text::Range range = outside_text::rangeWithin(content, startOffset, endOffset);
        return content.mid(range.start, range.end - range.start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(offset(position)); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override { select(startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override { select(startOffset, endOffset); }

    // By the bench's own boundaries (text_boundaries.h), where Qt's default
    // spins for ever at the text's end.
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override
    {
        return piece(text_boundaries::before(box()->text(), offset, type), startOffset, endOffset);
    }
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override
    {
        return piece(text_boundaries::at(box()->text(), offset, type), startOffset, endOffset);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override
    {
        return piece(text_boundaries::after(box()->text(), offset, type), startOffset, endOffset);
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        qt_edges::wholeTextRun(characterCount(), startOffset, endOffset);
        return {};
    }

    // Placed from the caret, by the text's advance between the two.
    QRect characterRect(int given) const override
    {
        const int offset = this->offset(given);
        const std::vector<qreal>& x = positions();
        const QRect caret = caretRect();
        const qreal left = caret.left() + x[offset] - x[box()->cursorPosition()];
        const qreal right = offset < characterCount() ? left + x[offset + 1] - x[offset] : left;
        const QRect local(qRound(left), caret.top(), qRound(right) - qRound(left), caret.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const outside_text::Range range = outside_text::rangeWithin(box()->text(), startIndex, endIndex);
        box()->setCursorPosition(range.end);
        box()->setCursorPosition(range.start);
    }

    // The editable text, in characters of the box's text.
    void deleteText(int startOffset, int endOffset) override { box()->replaceRange(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { box()->replaceRange(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box()->replaceRange(startOffset, endOffset, text);
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }

    // The advance from the text's start to each offset, worked out once for
    // each text: Qt's adaptor asks a range's extents one character at a time,
    // and measuring each time from the start made that quadratic (a minute
    // for a full box). Characters are measured one by one (a pair of
    // surrogates as one), so no kerning between two is counted.
    const std::vector<qreal>& positions() const
    {
        const QString content = box()->text();
        if (m_measured.isSharedWith(content) && m_measuredFont == box()->font())
            return m_positions;
        m_measured = content;
        m_measuredFont = box()->font();
        ++m_measurements;
        const QFontMetricsF metrics(m_measuredFont);
        m_positions.assign(content.size() + 1, 0);
        for (qsizetype i = 0; i < content.size();) {
            const qsizetype length = content.at(i).isHighSurrogate() && i + 1 < content.size() ? 2 : 1;
            const qreal advance = metrics.horizontalAdvance(QStringView(content).mid(i, length).toString());
            for (qsizetype j = 1; j <= length; ++j)
                m_positions[i + j] = m_positions[i] + (j == length ? advance : 0);
            i += length;
        }
        return m_positions;
    }

    // Where the caret is drawn, which Qt also measures from the text's start;
    // the same while the text, the caret and the box's size stay.
    QRect caretRect() const
    {
        positions(); // measures a new text
        const int cursor = box()->cursorPosition();
        if (m_caretFor != m_measurements || m_caretAt != cursor || m_caretSize != box()->size()) {
            m_caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            m_caretFor = m_measurements;
            m_caretAt = cursor;
            m_caretSize = box()->size();
        }
        return m_caret;
    }

    mutable QString m_measured;
    mutable QFont m_measuredFont;
    mutable std::vector<qreal> m_positions;
    mutable QRect m_caret;
    mutable quint64 m_measurements = 0;
    mutable quint64 m_caretFor = 0;
    mutable int m_caretAt = -1;
    mutable QSize m_caretSize;
    int offset(int given) const { return outside_text::offsetWithin(box()->text(), given); }
    QString piece(text_boundaries::Piece piece, int* startOffset, int* endOffset) const
    {
        *startOffset = piece.start;
        *endOffset = piece.end;
        return box()->text().mid(piece.start, piece.end - piece.start);
    }
    void select(int startOffset, int endOffset)
    {
        const outside_text::Range range = outside_text::rangeWithin(box()->text(), startOffset, endOffset);
        box()->setSelection(range.start, range.end - range.start);
    }
};

} // namespace

QAccessibleInterface* textBoxAccessible(QObject* object)
{
    auto* box = dynamic_cast<TextBox*>(object);
    if (!box)
        return nullptr;
    return new TextBoxAccessible(box);
}
