#pragma once

#include "label.h"

// The label that tells the operator what went wrong; assistive technology
// sees it as an alert (see accessibility.h).
class MessageLabel : public Label {
    Q_OBJECT

public:
    using Label::Label;
};
