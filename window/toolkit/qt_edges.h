#pragma once

#include <QAccessible>
#include <QString>

#include <optional>

class QAction;
class QFont;
class QFocusEvent;
class QLineEdit;
class QMenu;

// Where the toolkit stands in front of a behaviour of Qt's, one function
// each, with the Qt versions it was measured on (6.4 on Debian 12, 6.8 on
// Debian 13). tests/qt_edges_test.cpp shows each behaviour of Qt's own line
// edit on a plain one: once its case fails on a new Qt, the function can go.
// On Linux, the gate's knowledge of Qt's AT-SPI bridge too, and on each
// platform the height of a label's line (qt_edges_unix.cpp,
// qt_edges_windows.cpp).
namespace qt_edges {

// Qt 6.4, 6.8: the line edit's menu connects its Paste entry to
// QLineEdit::paste, which no subclass can take over. Qt 6.8 names the entry
// "edit-paste"; Qt 6.4 names it not, and it is known there by Qt's own label
// alone. nullptr when the menu has none.
[[nodiscard]] QAction* pasteEntry(const QMenu& menu);

// Qt 6.4, 6.8: the line edit's length limit cuts a longer paste and keeps what
// fits. Held one above `longest`, with a validator that refuses more, a paste
// that reaches the line edit by its own roads (QLineEdit::paste) is undone
// whole.
void refuseLongerPastesWhole(QLineEdit& edit, qsizetype longest);

// Qt 6.4, 6.8: the width the line edit leaves its text: within its frame and
// text margins, less the two pixels it keeps on each side, which it does not
// tell.
[[nodiscard]] int textRoom(const QLineEdit& edit);

// Qt 6.4, 6.8: the line edit works out how far its text is scrolled when it
// paints, from where its last paint left it: a text scrolled further than the
// new one is long comes back to its end at the next paint, and to the caret
// only at the one after. A shown line edit whose text may not fit its room is
// painted once at once, so the paint that follows shows the caret's place. A
// text that fits even in the font's widest characters is not laid out: the
// sweep writes one at every tick.
void settleScroll(QLineEdit& edit);

// Qt 6.4, 6.8: the line edit drops the selection when the focus leaves it for
// another control, and tells assistive technology so, from its private
// selection slot, straight to the AT-SPI bridge: Orca 43 and 48 then say
// "Text unselected" about a box the operator has left. Qt's one hook between
// the two, the update handler, is held for this one deselect, which raises
// that one event. Call before QLineEdit::focusOutEvent.
void deselectUntold(QLineEdit& edit, const QFocusEvent& event);

// Qt 6.4, 6.8: the line edit tells assistive technology of the caret only when
// it moves, so a click that gives it the focus where the caret already stood
// tells nothing. Orca 43 takes the box under the pointer as its focus from
// the click itself, silently, then reads the line at the caret the click
// placed: it said nothing. Told once the click has placed the caret. (Orca
// 48 reads the box at the focus event and needs it not.) Call after
// QLineEdit::focusInEvent.
void tellCaretAfterClick(QLineEdit& edit, const QFocusEvent& event);

// Qt 6.4, 6.8: Qt's own accessible line edit reports every text-attribute
// range as empty (offset..offset); Orca 43 splits the text along those ranges
// and loses characters ("300" was read "30"). A text with no attributes is
// one run: the whole text, of `characterCount` characters.
void wholeTextRun(int characterCount, int* startOffset, int* endOffset);

// Linux, Qt 6.4, 6.8: what the gate knows of Qt's AT-SPI bridge, private to
// Qt: the name of the bridge's connection to the accessibility bus, the path
// under which its adaptor serves every accessible object, and the path of an
// object under it: the application's, and any other's by its id.
// atspi_gate_aside_test and atspi_gate_test find the adaptor there.
[[nodiscard]] QString bridgeConnection();
[[nodiscard]] QString adaptorPath();
[[nodiscard]] QString applicationPath(const QString& adaptorPath);
[[nodiscard]] std::optional<QAccessible::Id> objectId(const QString& path, const QString& adaptorPath);

// Windows, Qt 6.8: without subpixel positions, as the FreeType engine of
// qt.conf hints Windows' faces fully, Qt rounds a font's ascent and descent
// each to whole pixels (Liberation Sans Bold at 11 px: 10 + 2 for 9.95 +
// 2.33), so a label's line is a pixel shorter than the font's and than Qt 6.4
// made it, and the percentage label's top lands half a pixel low. How many
// whole pixels a line of `font` lacks to hold the font's own ascent and
// descent; 0 on Linux, whose URW Type 1 faces have whole-pixel metrics.
// scale_test's percentageLabelLandsWhereTheDesignPutsIt fails without it on
// Qt 6.8 for Windows.
[[nodiscard]] int lineShortfall(const QFont& font);

} // namespace qt_edges
