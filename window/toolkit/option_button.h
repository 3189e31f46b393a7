#pragma once

#include "twips_control.h"

#include <QRadioButton>

// An option button that takes a click anywhere in its rectangle, as the
// keyboard selects it wherever the focus stands on it: Qt's radio button
// takes one only on its mark and its caption.
class OptionButton : public TwipsControl<QRadioButton> {
public:
    using TwipsControl<QRadioButton>::TwipsControl;

protected:
    bool hitButton(const QPoint& pos) const override;
};
