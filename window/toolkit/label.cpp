#include "label.h"

#include "qt_edges.h"

#include <QEvent>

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

QSize Label::sizeHint() const { return QLabel::sizeHint() + QSize(0, qt_edges::lineShortfall(font())); }

void Label::fitCaption()
{
    if (!m_autoSize)
        return;
    const double scale = pixelsPerTwip(this);
    const QSize size = captionSize();
    setTwips({ twipsLeft(), twipsTop(), toTwips(size.width(), scale), toTwips(size.height(), scale) });
}

// Each caption is measured once: laying the text out again for every value
// cost more than the rest of the percentage's change, and a percentage label
// only ever takes a hundred and one captions. A label given endless captions
// starts its list afresh now and then.
QSize Label::captionSize()
{
    constexpr qsizetype kept = 256;
    const FitSettings settings {
        logicalDpiY(), alignment(), indent(), margin(), frameWidth(), wordWrap(), contentsMargins()
    };
    if (!(settings == m_fitSettings) || m_captionSizes.size() >= kept) {
        m_captionSizes.clear();
        m_fitSettings = settings;
    }
    auto found = m_captionSizes.constFind(text());
    if (found == m_captionSizes.cend())
        found = m_captionSizes.insert(text(), sizeHint());
    return *found;
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_captionSizes.clear();
    TwipsControl<QLabel>::changeEvent(event);
}
