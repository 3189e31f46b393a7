// The captions whose weight scripts/windows/dpi-check.sh measures, where the
// window's design puts them: the two Depart buttons' faces inside their
// borders, the two frames' titles, the colour options' texts beside their
// marks. One line each, "name|left top width height", in the window's pixels
// at 96 dpi (the design's twips through toPixels, as the window converts
// them); first the window itself.
#include "form1_design.h"

#include <QStringList>

#include <cstdio>

namespace {

namespace design = form1_design;

// Inside a control's border, and how far a title or an option's text stands
// in its control.
constexpr float border = 60;
constexpr float titleHeight = 210;
constexpr float optionMark = 320;
constexpr float optionText = 1100;

void print(const QString& name, const TwipsRect& twips)
{
    const QRect at = toPixels(twips, pixelsPerTwip(96.0));
    std::printf("%s|%d %d %d %d\n", name.toUtf8().constData(), at.left(), at.top(), at.width(), at.height());
}

TwipsRect inside(const TwipsRect& control)
{
    return { control.left + border, control.top + border, control.width - 2 * border, control.height - 2 * border };
}

TwipsRect title(const TwipsRect& frame)
{
    return { frame.left + border, frame.top, frame.width - 2 * border, titleHeight };
}

// The options' texts together, in the window's twips.
TwipsRect optionTexts(const TwipsRect& frame)
{
    const TwipsRect first = design::couleurOption(0);
    const TwipsRect last = design::couleurOption(design::couleurCount - 1);
    return {
        frame.left + first.left + optionMark, frame.top + first.top, optionText, last.top + last.height - first.top
    };
}

} // namespace

int main()
{
    print(QStringLiteral("window"), design::clientArea);
    for (const design::Captioned& button : design::depart)
        print(button.caption.toString(), inside(button.twips));
    for (const design::Captioned* frame : { &design::minMaxFrame, &design::frame1 })
        print(frame->caption.toString(), title(frame->twips));
    QStringList captions;
    for (const design::Couleur& option : design::couleurs)
        captions.append(option.caption.toString());
    print(captions.join(QLatin1Char(' ')), optionTexts(design::frame1.twips));
    return 0;
}
