/*
 * Judges incoming text and brings offsets into range, without any state. Offsets are clamped in 64
 * bits first and only then narrowed to int and moved off the middle of a surrogate pair.
 */
#include "outside_text.h"

#include <algorithm>
#include <utility>

namespace outside_text {

namespace {

// False at 0 and at the text's end, which also keeps both indexes valid.
bool splitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

qsizetype clamped(QStringView text, qint64 offset)
{
    return qsizetype(std::clamp(offset, qint64(0), qint64(text.size())));
}

} // namespace

bool isWhole(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isNull())
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

bool fits(qsizetype size, qsizetype replaced, QStringView incoming)
{
    // In a full box, replacing 10 units leaves room for 10.
    return size - replaced + incoming.size() <= longest && isWhole(incoming);
}

int offsetWithin(QStringView text, qint64 offset)
{
    const qsizetype at = clamped(text, offset);
    return int(splitsPair(text, at) ? at - 1 : at);
}

Range rangeWithin(QStringView text, qint64 start, qint64 end)
{
    if (start > end)
        std::swap(start, end);
    // Widening would turn an empty range inside a pair into the whole pair: in a text of one pair,
    // 1..1 must give 0..0, not 0..2.
    if (start == end) {
        const int at = offsetWithin(text, start);
        return { at, at };
    }
    const qsizetype from = clamped(text, start);
    const qsizetype to = clamped(text, end);
    return { int(splitsPair(text, from) ? from - 1 : from), int(splitsPair(text, to) ? to + 1 : to) };
}

} // namespace outside_text
