/*
 * Raises a push button's Click from Qt's clicked signal, into which a plain Enter is fed too, so
 * one check of operability serves mouse and keys alike.
 */
#include "command_button.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* container, const TwipsRect& twips, const QString& caption)
    : TwipsControl<QPushButton>(container, twips)
{
    setText(caption);
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::onClick(const std::function<void()>& handler)
{
    connect(this, &QAbstractButton::clicked, this, [this, handler] {
        if (isOperable())
            handler();
    });
}

// isVisibleTo leaves out whether the window itself is shown, so a button can be operable before
// its window appears.
bool CommandButton::isOperable() const { return isEnabled() && isVisibleTo(window()); }

// Outside a dialog a push button ignores Enter; the bench's buttons take it
// as they take Space.
void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Number pad Enter carries KeypadModifier, which is masked out here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
