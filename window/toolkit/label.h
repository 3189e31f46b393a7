#pragma once

#include "twips_control.h"

#include <QHash>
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

    // QLabel's size for the caption, tall enough for the whole line of the
    // label's font.
    QSize sizeHint() const override;

protected:
    // Called after a new caption is set.
    virtual void captionChanged() {}
    void changeEvent(QEvent* event) override;

private:
    void fitCaption();
    QSize captionSize();

    // What a caption's size depends on besides its text and font (a screen of
    // another resolution sizes the same font differently).
    struct FitSettings {
        int dotsPerInch;
        Qt::Alignment alignment;
        int indent;
        int margin;
        int frameWidth;
        bool wordWrap;
        QMargins contents;

        friend bool operator==(const FitSettings&, const FitSettings&) = default;
    };

    bool m_autoSize = false;
    FitSettings m_fitSettings {};
    QHash<QString, QSize> m_captionSizes;
};
