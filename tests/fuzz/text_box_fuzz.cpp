// Fuzzes an entry box with the bench's key filter against a plain QLineEdit
// given only what the filter keeps: keys (one character, several, Ctrl+H,
// editing keys with or without Shift), input-method commits that replace a
// range and set a selection, pre-edit text, selections, pastes (Shift+Insert)
// and an assistive tool's calls through the accessible interfaces (the text
// at, before and after an offset by every boundary among them), with any
// offsets (the ends of 32 bits, reversed, past the end, inside a surrogate
// pair) and texts holding U+0000 or half a character. After every step both
// must hold the same text, cursor and selection.
//
// What the plain line edit is given: a typed text whose characters all pass
// reaches it as the same key or commit; a backspace alone in a key as the
// Backspace key; a text with a backspace among others is put in literally,
// and then each backspace erases itself and the character before it (a
// surrogate pair is one character). A
// commit's range is cut to the text first (the line edit would pad the text
// with blanks or remove characters before it), and its selection set after.
// An assistive tool's call reaches the plain line edit with its offsets
// brought inside the text and off the middle of a pair (a range widened to
// whole characters): its reads, caret and selections through the line edit's
// own accessible interface, its edits as a paste over the range (Qt's own
// interface sets the whole text, caret at the end), and a text only when it
// is valid UTF-16 without U+0000 and the result is no longer than the box
// takes; a pasted text likewise.
#include "key_filter.h"
#include "toolkit/accessibility.h"
#include "toolkit/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

constexpr QChar backspace(8);

// The characters the boxes keep, written out again.
bool kept(QChar c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == backspace; }

QString keptOf(const QString& typed)
{
    QString result;
    for (const QChar c : typed)
        if (kept(c))
            result += c;
    return result;
}

const char16_t typedAlphabet[] = {
    u'0', u'1', u'5', u'9', u'-', 8, u'a', u'Z', u' ', u'.', u'\t', u'\r', 0x16, 0x03, 0x7f, 0xe9, 0xd83d, 0xde00, u'+'
};

struct Bench {
    QWidget container;
    TextBox* box = new TextBox(&container, { 0, 0, 3000, 400 }, QString());
    QLineEdit plain;
    QString log;

    Bench() { box->onKeyPress(filterTypedKey); }
};

Bench* bench = nullptr;

QString typedText(FuzzedDataProvider& data, int longest)
{
    QString text;
    const int length = data.ConsumeIntegralInRange(0, longest);
    for (int i = 0; i < length; ++i)
        text += QChar(data.PickValueInArray(typedAlphabet));
    return text;
}

QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() >= 32 && c.unicode() < 127 ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
    return shown;
}

void send(QWidget* target, QEvent* event) { QCoreApplication::sendEvent(target, event); }

void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    send(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    send(target, &release);
}

// The plain line edit's text just put in at the cursor, with its backspaces
// erasing as typed.
void eraseWithBackspaces(QLineEdit& edit, const QString& inserted)
{
    const int at = edit.cursorPosition() - int(inserted.size());
    QString before = edit.text().left(at);
    for (const QChar c : inserted) {
        if (c != backspace)
            before += c;
        else if (before.size() >= 2 && before.back().isLowSurrogate() && before.at(before.size() - 2).isHighSurrogate())
            before.chop(2); // a character beyond 16 bits, pasted
        else
            before.chop(1);
    }
    edit.setText(before + edit.text().mid(at + inserted.size()));
    edit.setCursorPosition(int(before.size()));
}

void typeIntoPlain(const QString& kept)
{
    QLineEdit& plain = bench->plain;
    if (kept.isEmpty())
        return;
    if (kept == QString(backspace))
        return sendKey(&plain, Qt::Key_Backspace, {}, kept);
    if (!kept.contains(backspace))
        return sendKey(&plain, Qt::Key_unknown, {}, kept);
    plain.insert(kept);
    eraseWithBackspaces(plain, kept);
}

void key(FuzzedDataProvider& data)
{
    static const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* text; // nullptr: typed text from the data
    } keys[] = {
        { Qt::Key_unknown, {}, nullptr },
        { Qt::Key_5, {}, u"5" },
        { Qt::Key_Minus, {}, u"-" },
        { Qt::Key_A, {}, u"a" },
        { Qt::Key_Backspace, {}, u"\b" },
        { Qt::Key_H, Qt::ControlModifier, u"\b" },
        { Qt::Key_V, Qt::ControlModifier, u"\x16" },
        { Qt::Key_Return, {}, u"\r" },
    };
    const auto& chosen = data.PickValueInArray(keys);
    const QString text = chosen.text ? QString::fromUtf16(chosen.text) : typedText(data, 4);
    bench->log += QStringLiteral("key %1 '%2'\n").arg(int(chosen.key)).arg(printable(text));
    sendKey(bench->box, chosen.key, chosen.modifiers, text);
    if (chosen.key == Qt::Key_Backspace)
        sendKey(&bench->plain, chosen.key, chosen.modifiers, text);
    else
        typeIntoPlain(keptOf(text));
}

void editingKey(FuzzedDataProvider& data)
{
    static const Qt::Key keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete };
    const Qt::Key chosen = data.PickValueInArray(keys);
    const auto modifiers = data.ConsumeBool() ? Qt::ShiftModifier : Qt::NoModifier;
    const QString text = chosen == Qt::Key_Delete ? QStringLiteral("\x7f") : QString();
    bench->log += QStringLiteral("editing key %1 shift %2\n").arg(int(chosen)).arg(modifiers != Qt::NoModifier);
    sendKey(bench->box, chosen, modifiers, text);
    sendKey(&bench->plain, chosen, modifiers, text);
}

// The range an input method names, cut to the text the commit meets.
std::pair<int, int> cutToText(const QLineEdit& edit, const QString& kept, int start, int length)
{
    const bool selectionGoes = edit.hasSelectedText() && (!kept.isEmpty() || length > 0);
    const int cursor = selectionGoes ? edit.selectionStart() : edit.cursorPosition();
    const int size = int(edit.text().size()) - (selectionGoes ? int(edit.selectedText().size()) : 0);
    const int from = std::min(std::max(cursor + start, 0), size);
    const int to = std::min(std::max(cursor + start + std::max(length, 0), from), size);
    return { from - cursor, to - from };
}

void commit(FuzzedDataProvider& data)
{
    using Attribute = QInputMethodEvent::Attribute;
    const QString text = typedText(data, 4);
    const int start = data.ConsumeIntegralInRange(-6, 6);
    const int length = data.ConsumeIntegralInRange(-2, 6);
    QList<Attribute> selection;
    if (data.ConsumeBool())
        selection.append(Attribute(QInputMethodEvent::Selection,
            data.ConsumeIntegralInRange(0, 8),
            data.ConsumeIntegralInRange(-3, 3),
            QVariant()));
    bench->log += QStringLiteral("commit '%1' (%2, %3)%4\n")
                      .arg(printable(text))
                      .arg(start)
                      .arg(length)
                      .arg(selection.isEmpty() ? QString()
                                               : QStringLiteral(" selecting %1, %2")
                                                     .arg(selection.front().start)
                                                     .arg(selection.front().length));
    QInputMethodEvent toBox(QString(), selection);
    toBox.setCommitString(text, start, length);
    send(bench->box, &toBox);

    QLineEdit& plain = bench->plain;
    const QString kept = keptOf(text);
    const auto [cutStart, cutLength] = cutToText(plain, kept, start, length);
    if (!kept.contains(backspace)) {
        QInputMethodEvent toPlain(QString(), selection);
        toPlain.setCommitString(kept, cutStart, cutLength);
        return send(&plain, &toPlain);
    }
    QInputMethodEvent toPlain;
    toPlain.setCommitString(kept, cutStart, cutLength);
    send(&plain, &toPlain);
    eraseWithBackspaces(plain, kept);
    if (!selection.isEmpty()) {
        QInputMethodEvent selecting(QString(), selection);
        send(&plain, &selecting);
    }
}

// Composing text never shows in the box: the plain line edit is given nothing.
void preEdit(FuzzedDataProvider& data)
{
    const QString text = typedText(data, 3);
    bench->log += QStringLiteral("pre-edit '%1'\n").arg(printable(text));
    QInputMethodEvent composing(text, {});
    send(bench->box, &composing);
}

void select(FuzzedDataProvider& data)
{
    const int size = int(bench->plain.text().size());
    const int start = data.ConsumeIntegralInRange(0, size);
    const int length = data.ConsumeIntegralInRange(-start, size - start);
    bench->log += QStringLiteral("select %1, %2\n").arg(start).arg(length);
    for (QLineEdit* edit : { static_cast<QLineEdit*>(bench->box), &bench->plain })
        edit->setSelection(start, length);
}

// What the box may take from outside, written out again: valid UTF-16, no
// U+0000, and no longer than the box holds once in.
bool keptFromOutside(const QString& text, qsizetype replaced)
{
    return QStringView(text).isValidUtf16() && !text.contains(QChar(0))
        && bench->plain.text().size() - replaced + text.size() <= TextBox::maxTextLength;
}

// Offsets an assistive tool may give: the ends of 32 bits, around the text.
int anyOffset(FuzzedDataProvider& data)
{
    static const int extremes[] = { INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX };
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        return data.PickValueInArray(extremes);
    return data.ConsumeIntegralInRange(-2, int(bench->plain.text().size()) + 2);
}

bool isPairMiddle(const QString& text, qint64 at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// An offset as the plain line edit is given it: inside the text, before a
// pair it would split.
int keptOffset(const QString& text, qint64 offset)
{
    const qint64 inside = std::min<qint64>(std::max<qint64>(offset, 0), text.size());
    return int(isPairMiddle(text, inside) ? inside - 1 : inside);
}

// A range by its two ends: in order, inside the text, widened to whole
// characters; an empty one stays where keptOffset puts it.
std::pair<int, int> keptRange(const QString& text, qint64 one, qint64 other)
{
    if (one == other)
        return { keptOffset(text, one), keptOffset(text, one) };
    const qint64 low = std::min<qint64>(std::max<qint64>(std::min(one, other), 0), text.size());
    const qint64 high = std::min<qint64>(std::max<qint64>(std::max(one, other), 0), text.size());
    return { int(isPairMiddle(text, low) ? low - 1 : low), int(isPairMiddle(text, high) ? high + 1 : high) };
}

const char16_t outsideAlphabet[] = { u'1', u'-', u'x', 0, 0xd83d, 0xde00, 0xe9 };

// Sometimes a whole character beyond 16 bits, sometimes half of one.
QString outsideText(FuzzedDataProvider& data)
{
    QString text;
    const int length = data.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < length; ++i)
        text += data.ConsumeBool() ? QString::fromUtf16(u"\U0001F600")
                                   : QString(QChar(data.PickValueInArray(outsideAlphabet)));
    return text;
}

struct Accessible {
    QAccessibleTextInterface* text;
    QAccessibleEditableTextInterface* editable;
};

Accessible accessibleOf(QWidget* widget)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    return { object->textInterface(), object->editableTextInterface() };
}

void pasteOver(int start, int end, const QString& text)
{
    bench->plain.setSelection(start, end - start);
    bench->plain.insert(text);
}

void paste(FuzzedDataProvider& data)
{
    QString text = typedText(data, 5);
    if (data.ConsumeBool())
        text += QStringLiteral("x7 ");
    bench->log += QStringLiteral("paste '%1'\n").arg(printable(text));
    QGuiApplication::clipboard()->setText(text);
    sendKey(bench->box, Qt::Key_Insert, Qt::ShiftModifier, QString());
    const QLineEdit& plain = bench->plain;
    if (text.isEmpty() && !plain.hasSelectedText())
        return;
    const int from = plain.hasSelectedText() ? plain.selectionStart() : plain.cursorPosition();
    const auto [start, end] = keptRange(plain.text(), from, plain.hasSelectedText() ? plain.selectionEnd() : from);
    if (keptFromOutside(text, end - start))
        pasteOver(start, end, text);
}

void accessibleCall(FuzzedDataProvider& data)
{
    const Accessible box = accessibleOf(bench->box);
    QAccessibleTextInterface* plain = accessibleOf(&bench->plain).text;
    const QString current = bench->plain.text();
    const int one = anyOffset(data);
    const int other = anyOffset(data);
    const auto [start, end] = keptRange(current, one, other);
    const int at = keptOffset(current, one);
    const QString text = outsideText(data);
    const int call = data.ConsumeIntegralInRange(0, 8);
    bench->log
        += QStringLiteral("accessible call %1 (%2, %3) '%4'\n").arg(call).arg(one).arg(other).arg(printable(text));
    switch (call) {
    case 0:
        if (box.text->text(one, other) != plain->text(start, end)) {
            std::fprintf(stderr, "%s\ntext(%d, %d) differs\n", qPrintable(bench->log), one, other);
            std::abort();
        }
        break;
    case 1:
        box.text->setCursorPosition(one);
        plain->setCursorPosition(at);
        break;
    case 2:
        box.text->addSelection(one, other);
        plain->addSelection(start, end);
        break;
    case 3:
        box.text->setSelection(0, one, other);
        plain->setSelection(0, start, end);
        break;
    case 4:
        box.editable->deleteText(one, other);
        pasteOver(start, end, QString());
        break;
    case 5:
        box.editable->insertText(one, text);
        if (keptFromOutside(text, 0))
            pasteOver(at, at, text);
        break;
    case 6:
        box.editable->replaceText(one, other, text);
        if (keptFromOutside(text, end - start))
            pasteOver(start, end, text);
        break;
    case 7:
        box.text->scrollToSubstring(one, other);
        plain->scrollToSubstring(start, end);
        break;
    default: { // reads that change nothing
        int from = 0;
        int to = 0;
        (void)box.text->characterRect(one);
        (void)box.text->textAtOffset(one, QAccessible::CharBoundary, &from, &to);
        (void)box.text->textBeforeOffset(other, QAccessible::WordBoundary, &from, &to);
        (void)box.text->attributes(one, &from, &to);
        (void)box.text->offsetAtPoint(QPoint(one, other));
    }
    }
}

// A piece the box's interface answered for a boundary, as two offsets and
// the text between them.
struct Piece {
    int start;
    int end;
    QString text;
};

bool splitsPair(const QString& text, int at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

[[noreturn]] void boundaryFault(const char* what, QAccessible::TextBoundaryType type, int offset)
{
    std::fprintf(stderr, "%s\nboundary %d at %d: %s\n", qPrintable(bench->log), int(type), offset, what);
    std::abort();
}

// A piece lies inside the text, is the text between its offsets, splits no
// surrogate pair, and has its boundary's shape: one character, or
// characters up to a blank (a word) or an end mark (a sentence) followed
// only by blanks.
void checkPiece(const Piece& piece, QAccessible::TextBoundaryType type, int offset)
{
    const QString content = bench->box->text();
    if (piece.start < 0 || piece.start > piece.end || piece.end > content.size())
        boundaryFault("outside the text", type, offset);
    if (piece.text != content.mid(piece.start, piece.end - piece.start))
        boundaryFault("not the text between its offsets", type, offset);
    if (splitsPair(content, piece.start) || splitsPair(content, piece.end))
        boundaryFault("splits a pair", type, offset);
    if (type == QAccessible::CharBoundary && piece.text.size() > 2)
        boundaryFault("more than a character", type, offset);
    const auto ends = [&](QChar c) {
        return type == QAccessible::WordBoundary ? c.isSpace() : c == u'.' || c == u'!' || c == u'?';
    };
    if (type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary) {
        const auto tail = std::find_if(piece.text.begin(), piece.text.end(), ends);
        const auto rest = std::find_if(tail, piece.text.end(), [&](QChar c) { return !ends(c) && !c.isSpace(); });
        if (rest != piece.text.end())
            boundaryFault("goes on past its end", type, offset);
    }
}

Piece pieceOf(QString (QAccessibleTextInterface::*read)(int, QAccessible::TextBoundaryType, int*, int*) const,
    int offset,
    QAccessible::TextBoundaryType type)
{
    Piece piece { -1, -1, {} };
    piece.text = (accessibleOf(bench->box).text->*read)(offset, type, &piece.start, &piece.end);
    checkPiece(piece, type, offset);
    return piece;
}

// The pieces at, before and after any offset, for any boundary, and the
// whole text walked piece by piece from its start: each piece begins where
// the one before it ends, and the one before it is that one again.
void boundaryCall(FuzzedDataProvider& data)
{
    static const QAccessible::TextBoundaryType types[] = { QAccessible::CharBoundary,
        QAccessible::WordBoundary,
        QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary,
        QAccessible::LineBoundary,
        QAccessible::NoBoundary };
    const QAccessible::TextBoundaryType type = data.PickValueInArray(types);
    const int offset = anyOffset(data);
    bench->log += QStringLiteral("boundary %1 at %2\n").arg(int(type)).arg(offset);
    const Piece at = pieceOf(&QAccessibleTextInterface::textAtOffset, offset, type);
    const Piece before = pieceOf(&QAccessibleTextInterface::textBeforeOffset, offset, type);
    const Piece after = pieceOf(&QAccessibleTextInterface::textAfterOffset, offset, type);
    if (before.end > at.start || after.start < at.end)
        boundaryFault("before or after overlaps the piece at the offset", type, offset);
    const int size = int(bench->box->text().size());
    Piece piece = pieceOf(&QAccessibleTextInterface::textAtOffset, 0, type);
    if (piece.start != 0)
        boundaryFault("the first piece does not start the text", type, 0);
    while (piece.end < size) {
        const Piece next = pieceOf(&QAccessibleTextInterface::textAfterOffset, piece.start, type);
        const Piece back = pieceOf(&QAccessibleTextInterface::textBeforeOffset, next.start, type);
        if (next.start != piece.end || next.end <= next.start || back.start != piece.start || back.end != piece.end)
            boundaryFault("the pieces do not follow one another", type, piece.start);
        piece = next;
    }
}

void check()
{
    const QLineEdit& box = *bench->box;
    const QLineEdit& plain = bench->plain;
    if (box.text() == plain.text() && box.cursorPosition() == plain.cursorPosition()
        && box.selectionStart() == plain.selectionStart() && box.selectedText() == plain.selectedText())
        return;
    std::fprintf(stderr,
        "%s\nbox '%s' cursor %d selection %d '%s'\nline edit '%s' cursor %d selection %d '%s'\n",
        qPrintable(bench->log),
        qPrintable(printable(box.text())),
        box.cursorPosition(),
        box.selectionStart(),
        qPrintable(printable(box.selectedText())),
        qPrintable(printable(plain.text())),
        plain.cursorPosition(),
        plain.selectionStart(),
        qPrintable(printable(plain.selectedText())));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

// Fonts, the clipboard and the input method are set up on first use and kept:
// the first steps run here, so that no input is blamed for that memory.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // kept to the end: libFuzzer leaves by exit()
    installAccessibility();
    bench = new Bench;
    const QString everyCharacter = QString::fromUtf16(typedAlphabet, std::size(typedAlphabet)) + "x7 ";
    bench->box->setText(everyCharacter);
    bench->plain.setText(everyCharacter);
    std::uint8_t warmUp[512];
    for (std::size_t i = 0; i < sizeof warmUp; ++i)
        warmUp[i] = static_cast<std::uint8_t>(i * 37 + 11);
    LLVMFuzzerTestOneInput(warmUp, sizeof warmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QString start = keptOf(typedText(data, 6));
    bench->box->setText(start);
    bench->plain.setText(start);
    bench->log = QStringLiteral("start '%1'\n").arg(printable(start));
    using Step = void (*)(FuzzedDataProvider&);
    static const Step steps[]
        = { key, editingKey, commit, commit, preEdit, select, paste, accessibleCall, boundaryCall };
    while (data.remaining_bytes() > 0) {
        data.PickValueInArray(steps)(data);
        check();
    }
    return 0;
}
