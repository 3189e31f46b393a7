#pragma once

#include "toolkit/twips.h"

#include <QColor>
#include <QStringView>

#include <cstdint>
#include <iterator>

// The window's design: where each control stands, in twips of its
// container's client area, the caption it shows when the window opens, the
// colours, the slider's values and what start-up sets. The window is built
// from it; the plain Qt programs set beside the bench, the checks of its
// screenshots and the tests take their controls and values from it too
// (controls in pixels through toPixels), so that a change made here reaches
// all of them.
namespace form1_design {

struct Captioned {
    TwipsRect twips;
    QStringView caption;
};

inline constexpr QStringView windowCaption = u"Test Jalvo Zorvane (min300 max 100)";
inline constexpr TwipsRect clientArea { 0, 0, 18570, 3405 };
// The design's colours; COLORREF values (0x00BBGGRR) in the comments.
inline constexpr QColor windowGrey(224, 224, 224); // 0x00E0E0E0, the window's background
inline constexpr QColor messageRed(255, 0, 0); // 0x000000FF, the text of VisuErreur
inline constexpr TwipsRect outline { 120, 240, 18135, 495 }; // Barre(0)
inline constexpr Captioned percentage { { 2400, 960, 210, 195 }, u"0%" }; // BarrePourCent
inline constexpr Captioned depart[] = {
    { { 120, 1320, 1455, 615 }, u"Départ Auto" },
    { { 1800, 1320, 1455, 615 }, u"Manuel" },
};
inline constexpr Captioned valeur { { 3360, 1320, 975, 615 }, u"0" };
inline constexpr Captioned goJallvo { { 4560, 1320, 1215, 615 }, u"Go Jallvo" };
inline constexpr Captioned pasEnMs { { 120, 1920, 1425, 255 }, u"Pas en ms" };
inline constexpr Captioned visuErreur { { 2040, 2040, 4095, 375 }, u"Label1" };
inline constexpr TwipsRect slider1 { 120, 2400, 10215, 675 };
// Slider1's values: the step period in ms, from the least to the most, and
// how far an arrow key (a small change) and a page key (a large one) move it.
struct Range {
    int minimum;
    int maximum;
    int smallChange;
    int largeChange;
};
inline constexpr Range slider1Range { 20, 1000, 10, 50 };
inline constexpr int timer1Interval = 1000; // ms, until Activate sets the period
inline constexpr Captioned minMaxFrame { { 6840, 1080, 2175, 1215 }, u"Min Max de l'entrée" };
// In MinMaxFrame: MinMax(0), the MIN box, under MinMax(1), the MAX box.
inline constexpr Captioned minMax[] = {
    { { 120, 720, 1095, 375 }, u"Text1" },
    { { 120, 240, 1095, 375 }, u"Text1" },
};
inline constexpr Captioned minMaxGO { { 1440, 480, 495, 495 }, u"GO" };
inline constexpr TwipsRect picture1 { 11760, 1200, 1575, 1575 };

// The colour options, Couleur(0) first: each one's caption and the fill it
// gives the bar. Couleur(0) is selected at start-up, and its colour is the
// fill's then.
struct Couleur {
    QStringView caption;
    QColor fill;
};
inline constexpr Couleur couleurs[] = {
    { u"Vert", QColor(0, 255, 0) }, // 0x0000FF00
    { u"Rouge", QColor(255, 0, 0) }, // 0x000000FF
    { u"Bleu", QColor(0, 0, 255) }, // 0x00FF0000
};
inline constexpr int couleurCount = static_cast<int>(std::size(couleurs));

// Couleur(index) in Frame1, one under another; the frame ends as far below
// the last as the options stand from its left.
constexpr TwipsRect couleurOption(int index) { return { 120, 360 + 240.0f * index, 1575, 255 }; }
inline constexpr Captioned frame1 {
    { 9120, 1080, 2175, couleurOption(couleurCount - 1).top + couleurOption(0).height + couleurOption(0).left },
    u"Couleur du Jalvo"
};

// Where Load puts BarrePourCent on the outline, each edge computed in double
// precision and stored as a single. Its left edge is this far left of the
// bar's middle: about half the widest caption, "100%", in the design font
// (435 twips wide in the bold DejaVu Sans that stands in for it on Linux), so
// that caption is about centred on the bar and the shorter ones start at the
// same place. Its top centres it on the bar, at the height it has once fitted
// to its caption.
inline constexpr double halfWidestCaption = 200;
constexpr float percentageLeft(const TwipsRect& outline)
{
    return static_cast<float>(outline.width / 2.0 + outline.left - halfWidestCaption);
}
constexpr float percentageTop(const TwipsRect& outline, float height)
{
    return static_cast<float>((double(outline.height) - height) / 2 + outline.top);
}

// What start-up sets: the bounds Load gives (the caption names them) and the
// period Activate puts on the slider.
inline constexpr std::int16_t startValeurMin = 300;
inline constexpr std::int16_t startValeurMax = 100;
inline constexpr std::int16_t startPeriod = 500;

} // namespace form1_design
