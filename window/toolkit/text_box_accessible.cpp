#include "text_box_accessible.h"

#include "outside_text.h"
#include "text_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// Qt's own line edit interface (private to Qt) reports every text-attribute
// range as empty (offset..offset); Orca 43 splits the text along those ranges
// and loses characters ("300" was read "30"). This one reports one run, the
// whole text, with no attributes. Replacing it implements the editable text
// too, which assistive tools and voice control need to enter a value: text
// they set is taken as a paste (see TextBox::replaceRange). Every offset a
// caller gives is brought inside the text first (outside_text.h): Qt's own
// interface takes end - start of two ints, which overflows, and hands a
// negative length to the line edit, whose caret then leaves the text.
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

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QRect characterRect(int given) const override
    {
        const int offset = this->offset(given);
        const QString content = box()->text();
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int shift = metrics.horizontalAdvance(content.left(offset))
            - metrics.horizontalAdvance(content.left(box()->cursorPosition()));
        const QRect local(
            caret.left() + shift, caret.top(), metrics.horizontalAdvance(content.mid(offset, 1)), caret.height());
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
    int offset(int given) const { return outside_text::offsetWithin(box()->text(), given); }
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
