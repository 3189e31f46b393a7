#pragma once

#include "outside_text.h"
#include "outside_text_road.h"
#include "twips_control.h"
#include "undo_budget.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <cstdint>
#include <functional>

// A text box with a KeyPress event: every typed character's 16-bit code goes
// to the handler before it enters the box, one by one, whether it comes from a
// key, from an input method's commit or as one of several characters of one
// event; a code set to 0 drops it. Keys that type no character (arrows, Home,
// End, Delete) raise no KeyPress, and text that arrives another way (paste,
// drop, accessibility, setText) is not filtered.
//
// Text from outside the keyboard (a paste, a drop, an input method's commit,
// an assistive tool) passes the rules of outside_text.h first: it is taken
// whole or refused whole, the box then marked red. Paste, drop and an
// assistive tool's edits take the OutsideTextRoad; the undo history is held
// to an UndoBudget, so no sequence of edits makes the box grow without bound.
class TextBox : public TwipsControl<QLineEdit> {
public:
    using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

    // The longest text a box takes; a longer paste is refused whole.
    static constexpr int maxTextLength = int(outside_text::longest);

    TextBox(QWidget* container, const TwipsRect& twips, const QString& text);

    void onKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // Writes the text as the program does, shown from its start as a Windows
    // edit control shows it: the caret goes before the first character, so a
    // text longer than the box keeps its sign and leading digits in view.
    // (setText leaves the caret after the last one, where typing puts it.)
    void showText(const QString& text);

    // Marks the text red, to show that what it holds was refused, until the
    // operator edits it or the mark is taken off.
    void setRefused(bool refused);
    bool isRefused() const { return m_refused; }

    // Replaces the characters from start to end (either order, brought inside
    // the text) as a paste does, and says whether it did; a disabled, hidden
    // or read-only box takes nothing, and is not marked.
    bool replaceRange(qint64 start, qint64 end, const QString& replacement);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr char16_t backspaceCode = 8;

    struct Range {
        int start; // relative to the cursor, as an input method gives it
        int length;
    };

    // Marks the box when the road refused the text; says whether it was taken.
    bool take(OutsideTextRoad::Outcome outcome);
    QString passedCharacters(const QString& typed) const;
    Range replacementWithinText(const QString& committed, const QInputMethodEvent& event) const;
    bool removesSelection(const QString& committed, const QInputMethodEvent& event) const;
    bool commitFits(const QString& committed, const QInputMethodEvent& event) const;
    void commit(const QString& characters, Range replaced, const QList<QInputMethodEvent::Attribute>& selections);
    void judgeDrag(QDragMoveEvent* event);
    void typeOverSelection(const QString& characters);
    void type(const QString& characters);
    bool keyCanHonour(const QString& shortcutHint) const;

    OutsideTextRoad m_outside { *this };
    UndoBudget m_undo { *this };
    KeyPressHandler m_keyPress;
    QString m_lastText;
    bool m_refused = false;
};
