/*
 * Adjusts a line edit, its menu or what it tells assistive technology, from outside and through
 * Qt's public calls alone. Nothing is stored between calls. Two of the functions read a focus
 * event's reason to decide whether to act.
 */
#include "qt_edges.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QValidator>

namespace qt_edges {

QAction* pasteEntry(const QMenu& menu)
{
    // Qt's label may carry a shortcut after a tab, as in "&Paste\tCtrl+V", so only the part before
    // the tab is compared, with Qt's own translation.
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
            return action;
    return nullptr;
}

namespace {

class LengthLimit : public QValidator {
public:
    LengthLimit(qsizetype longest, QObject* parent)
        : QValidator(parent)
        , m_longest(longest)
    {
    }

    State validate(QString& input, int&) const override { return input.size() <= m_longest ? Acceptable : Invalid; }

private:
    qsizetype m_longest;
};

} // namespace

void refuseLongerPastesWhole(QLineEdit& edit, qsizetype longest)
{
    // With `longest` 10, a paste of 50 characters is cut to 11, which the validator finds Invalid.
    // A limit of 10 would cut it to a valid 10.
    edit.setMaxLength(int(longest) + 1);
    edit.setValidator(new LengthLimit(longest, &edit));
}

int textRoom(const QLineEdit& edit)
{
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const QMargins margins = edit.textMargins();
    return edit.contentsRect().width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
}

// Against the room less a character, so that a doubtful text counts as too
// long.
void settleScroll(QLineEdit& edit)
{
    const QString text = edit.text();
    const int room = textRoom(edit);
    const QFontMetrics metrics = edit.fontMetrics();
    // The cheap upper bound comes first and spares measuring short texts. repaint() paints before
    // it returns, where update() could merge with the next paint.
    if (edit.isVisible() && text.size() * metrics.maxWidth() >= room
        && metrics.horizontalAdvance(text) + metrics.averageCharWidth() >= room)
        edit.repaint();
}

void deselectUntold(QLineEdit& edit, const QFocusEvent& event)
{
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
        return; // the line edit keeps its selection
    // The handler serves the whole process, so the previous one goes back right after the
    // deselect.
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    edit.deselect();
    QAccessible::installUpdateHandler(previous);
}

void tellCaretAfterClick(QLineEdit& edit, const QFocusEvent& event)
{
    if (event.reason() != Qt::MouseFocusReason)
        return;
    // Queued, so that the position is read after the click is handled; by then the focus may have
    // moved on.
    QMetaObject::invokeMethod(
        &edit,
        [&edit] {
            if (!edit.hasFocus())
                return;
            QAccessibleTextCursorEvent caret(&edit, edit.cursorPosition());
            QAccessible::updateAccessibility(&caret);
        },
        Qt::QueuedConnection);
}

void wholeTextRun(int characterCount, int* startOffset, int* endOffset)
{
    *startOffset = 0;
    *endOffset = characterCount;
}

} // namespace qt_edges
