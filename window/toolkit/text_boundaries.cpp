/*
 * Finds pieces of a text by walking it from its start, without keeping anything between calls. One
 * helper tells where a piece ends, another walks from end to end until it passes the offset, and
 * the public functions choose which offset to look up.
 */
#include "text_boundaries.h"

#include "outside_text.h"

namespace text_boundaries {

namespace {

bool isBlank(QChar c) { return c.isSpace(); }
bool endsSentence(QChar c) { return c == u'.' || c == u'!' || c == u'?'; }

// Where the piece that starts at `from` (inside the text) ends.
int pieceEnd(QStringView text, int from, QAccessible::TextBoundaryType type)
{
    // `from` must be below the size. The result is then always past `from`, which lets the walk in
    // holding() end.
    const int size = int(text.size());
    int i = from;
    const auto skip = [&](auto taken) {
        while (i < size && taken(text[i]))
            ++i;
    };
    switch (type) {
    case QAccessible::CharBoundary:
        return from + (text[from].isHighSurrogate() && from + 1 < size && text[from + 1].isLowSurrogate() ? 2 : 1);
    // "ab  cd" from 0 passes the letters to 2, then the blanks to 4.
    case QAccessible::WordBoundary:
        skip([](QChar c) { return !isBlank(c); });
        skip(isBlank);
        return i;
    case QAccessible::SentenceBoundary:
        skip([](QChar c) { return !endsSentence(c); });
        skip(endsSentence);
        skip(isBlank);
        return i;
    default:
        return size;
    }
}

// The piece holding `offset`, or the empty piece at the end when none does.
Piece holding(QStringView text, int offset, QAccessible::TextBoundaryType type)
{
    const int size = int(text.size());
    for (int start = 0; start < size;) {
        const int end = pieceEnd(text, start, type);
        // An offset on a boundary belongs to the piece that starts there: in "ab cd", offset 3
        // gives 3 to 5.
        if (offset < end)
            return { start, end };
        start = end;
    }
    return { size, size };
}

} // namespace

Piece at(QStringView text, qint64 offset, QAccessible::TextBoundaryType type)
{
    const int within = outside_text::offsetWithin(text, offset);
    if (within == text.size() && within > 0 && type != QAccessible::CharBoundary)
        return holding(text, within - 1, type);
    return holding(text, within, type);
}

Piece before(QStringView text, qint64 offset, QAccessible::TextBoundaryType type)
{
    const Piece here = at(text, offset, type);
    // The character before this piece's start is the last of the previous piece.
    return here.start > 0 ? holding(text, here.start - 1, type) : Piece { 0, 0 };
}

Piece after(QStringView text, qint64 offset, QAccessible::TextBoundaryType type)
{
    const Piece here = at(text, offset, type);
    return holding(text, here.end, type);
}

} // namespace text_boundaries
