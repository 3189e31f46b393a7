#pragma once

#include "twips_control.h"

#include <QLabel>

// A picture box: shows a picture and, unlike labels and frames, holds a tab
// stop, with a focus mark drawn while it has the focus.
class PictureBox : public TwipsControl<QLabel> {
public:
    PictureBox(QWidget* container, const TwipsRect& twips, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
};
