#include "label.h"

Label::Label(QWidget* container, const TwipsRect& twips, const QString& caption)
    : TwipsControl<QLabel>(container, twips)
{
    setAutoFillBackground(true);
    // A framed QLabel indents its text by half an "x"; the toolkit's labels
    // give their caption the whole room inside the border.
    setIndent(0);
    setText(caption);
}

void Label::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    fitCaption();
    captionChanged();
}

// Setting auto-size refits the label at once, so its height can be read back
// right after.
void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitCaption();
}

void Label::setBold(bool bold)
{
    QFont bolder = font();
    bolder.setBold(bold);
    setFont(bolder);
    fitCaption();
}

void Label::fitCaption()
{
    if (!m_autoSize)
        return;
    const double scale = pixelsPerTwip(this);
    const QSize size = sizeHint();
    setTwips({ twipsLeft(), twipsTop(), toTwips(size.width(), scale), toTwips(size.height(), scale) });
}
