#pragma once

#include <QString>
#include <QStringView>

// The rules for text that another program hands a text box (an assistive
// tool, a paste, a drop, an input method), applied before Qt sees it. Offsets
// and lengths come as any number a caller likes; they are worked out in 64
// bits, so no int overflows, and are measured in UTF-16 units, as Qt and
// AT-SPI's character count measure the text.
namespace outside_text {

// The longest text a box holds.
inline constexpr qsizetype longest = 65536;

// A text is taken whole or refused whole: a text holding U+0000 or half of a
// character (a lone surrogate) is refused.
[[nodiscard]] bool isWhole(QStringView text);

// Whether a text of `size` characters, with `replaced` of them replaced by
// `incoming`, stays within the longest a box holds, and `incoming` is whole.
[[nodiscard]] bool fits(qsizetype size, qsizetype replaced, QStringView incoming);

// An offset brought inside 0..the text's size; one in the middle of a
// surrogate pair moves back before the pair.
[[nodiscard]] int offsetWithin(QStringView text, qint64 offset);

struct Range {
    int start;
    int end; // start <= end
};

// A range named by its two ends, in either order, brought inside the text and
// widened to whole characters at both ends; an empty one stays empty, where
// offsetWithin puts it.
[[nodiscard]] Range rangeWithin(QStringView text, qint64 start, qint64 end);

} // namespace outside_text
