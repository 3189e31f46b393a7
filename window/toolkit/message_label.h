#pragma once

#include "label.h"

// The label that tells the operator what went wrong. Assistive technology
// sees it as a notification, presented once each time a message appears:
// when the label is shown, or when a new message replaces the one shown. The
// same message again (a halted sweep re-sends its value every tick) is not
// presented again.
class MessageLabel : public Label {
    Q_OBJECT

public:
    using Label::Label;

protected:
    void showEvent(QShowEvent* event) override;
    void captionChanged() override;

private:
    bool m_appearing = false;
};
