#pragma once

#include <QAccessible>
#include <QStringView>

// The pieces of a box's text an assistive tool asks for by boundary (a
// character, a word, a sentence, a line), worked out in one pass over the
// text, so that any offset costs a time bounded by the text's length. Qt's
// default for these walks QTextBoundaryFinder from the offset and never ends
// at the text's end with a word or sentence boundary.
//
// The text is cut into pieces that follow one another without gaps:
// - a character: each character, a surrogate pair as one;
// - a word: the characters up to a blank, with the blanks after them (blanks
//   at the start are a piece of their own);
// - a sentence: the characters up to a run of ".", "!" or "?", with that
//   run and the blanks after it;
// - a line, a paragraph or no boundary: the whole text, which a box shows on
//   one line.
// Offsets are brought inside the text first (outside_text::offsetWithin).
namespace text_boundaries {

struct Piece {
    int start;
    int end; // start <= end; start == end for no piece
};

// The piece holding the offset. At the text's end, past its last character,
// that is no character (empty, at the end), or the last word, sentence or
// line: the one the caret stands after.
[[nodiscard]] Piece at(QStringView text, qint64 offset, QAccessible::TextBoundaryType type);

// The piece just before the one at the offset; empty at 0 when there is none.
[[nodiscard]] Piece before(QStringView text, qint64 offset, QAccessible::TextBoundaryType type);

// The piece just after the one at the offset; empty at the end when none.
[[nodiscard]] Piece after(QStringView text, qint64 offset, QAccessible::TextBoundaryType type);

} // namespace text_boundaries
