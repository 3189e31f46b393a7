#pragma once

#include "twips_control.h"

#include <QPushButton>

#include <functional>

// A command button whose Click is raised on activation by mouse or keyboard:
// a mouse click, Space, or Enter while it has the focus. It is never a
// default or cancel button. A button the operator cannot use, hidden or
// disabled, raises no Click, whatever reaches it (an accessibility action,
// a click queued before it was hidden, a shortcut).
class CommandButton : public TwipsControl<QPushButton> {
public:
    CommandButton(QWidget* container, const TwipsRect& twips, const QString& caption);

    void onClick(const std::function<void()>& handler);

    // Visible within its window and enabled.
    bool isOperable() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
