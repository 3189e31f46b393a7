#pragma once

#include "twips_control.h"

#include <QLabel>

// A label that paints an opaque background in the toolkit's face colour, so
// that it hides what lies under it once brought to the front. With auto-size
// on it takes the size of its caption.
class Label : public TwipsControl<QLabel> {
public:
    Label(QWidget* container, const TwipsRect& twips, const QString& caption);

    void setCaption(const QString& caption);
    void setAutoSize(bool on);
    void setBold(bool bold);
    void BringToFront() { raise(); }

protected:
    // Called after a new caption is set.
    virtual void captionChanged() {}

private:
    void fitCaption();

    bool m_autoSize = false;
};
