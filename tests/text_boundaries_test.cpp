// The text at, before and after an offset of a box, by every boundary an
// assistive tool asks for, at every offset of a few texts and past both
// ends: the pieces are those the operator sees, written out by hand.
#include "bench_window.h"
#include "toolkit/text_boundaries.h"

#include <QAccessible>

namespace {

using Type = QAccessible::TextBoundaryType;
using Pieces = QStringList; // one text cut into pieces, in order

const QString emoji = QString::fromUtf16(u"\U0001F600");

// The piece written as its start and text, as a failure shows it.
QString shown(QStringView text, text_boundaries::Piece piece)
{
    return QStringLiteral("%1 '%2'").arg(piece.start).arg(text.sliced(piece.start, piece.end - piece.start));
}

// The pieces' bounds, from the pieces as written.
QList<text_boundaries::Piece> bounds(const Pieces& pieces)
{
    QList<text_boundaries::Piece> bounds;
    int start = 0;
    for (const QString& piece : pieces) {
        bounds.append({ start, start + int(piece.size()) });
        start += int(piece.size());
    }
    return bounds;
}

// The index of the piece an offset (already inside the text) stands in, or
// after the last one: pieces.size() at the text's end.
qsizetype standing(const QList<text_boundaries::Piece>& pieces, int offset)
{
    qsizetype i = 0;
    while (i < pieces.size() && pieces[i].end <= offset)
        ++i;
    return i;
}

} // namespace

class TextBoundariesTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void operatorSeesThePieces_data();
    void operatorSeesThePieces();
    void everyOffsetOfEveryText_data();
    void everyOffsetOfEveryText();
    void boxAnswersAtItsEnd();
};

void TextBoundariesTest::operatorSeesThePieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    constexpr auto word = QAccessible::WordBoundary;
    constexpr auto sentence = QAccessible::SentenceBoundary;
    constexpr auto character = QAccessible::CharBoundary;
    constexpr auto line = QAccessible::LineBoundary;
    const QString pair = QStringLiteral("1") + emoji + QStringLiteral("0");
    const QString inPair = QStringLiteral("1 '") + emoji + QStringLiteral("'");
    const struct {
        const char* name;
        QString text;
        qint64 offset;
        QAccessible::TextBoundaryType type;
        QString at;
        const char* before;
        const char* after;
    } rows[] = {
        { "the caret after 300, a word", "300", 3, word, "0 '300'", "0 ''", "3 ''" },
        { "the caret after 300, a sentence", "300", 3, sentence, "0 '300'", "0 ''", "3 ''" },
        { "the caret after 300, a character", "300", 3, character, "3 ''", "2 '0'", "3 ''" },
        { "before 300, -1", "300", -1, word, "0 '300'", "0 ''", "3 ''" },
        { "the second word", "12 -5. 9x9!", 4, word, "3 '-5. '", "0 '12 '", "7 '9x9!'" },
        { "the second sentence, from 2^31-1", "12 -5. 9x9!", INT_MAX, sentence, "7 '9x9!'", "0 '12 -5. '", "11 ''" },
        { "inside a pair, a character", pair, 2, character, inPair, "0 '1'", "3 '0'" },
        { "a line from -2^31", "12 -5", INT_MIN, line, "0 '12 -5'", "0 ''", "5 ''" },
        { "an empty box", "", 0, word, "0 ''", "0 ''", "0 ''" },
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.text << r.offset << int(r.type) << r.at << r.before << r.after;
}

void TextBoundariesTest::operatorSeesThePieces()
{
    QFETCH(QString, text);
    QFETCH(qint64, offset);
    QFETCH(int, type);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(shown(text, text_boundaries::at(text, offset, Type(type))), at);
    QCOMPARE(shown(text, text_boundaries::before(text, offset, Type(type))), before);
    QCOMPARE(shown(text, text_boundaries::after(text, offset, Type(type))), after);
}

void TextBoundariesTest::everyOffsetOfEveryText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Pieces>("pieces");
    const Type whole[] = { QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary };
    const auto add = [](const char* name, Type type, const Pieces& pieces) {
        QTest::addRow("%s, boundary %d", name, int(type)) << int(type) << pieces;
    };
    add("300", QAccessible::CharBoundary, { "3", "0", "0" });
    add("300", QAccessible::WordBoundary, { "300" });
    add("300", QAccessible::SentenceBoundary, { "300" });
    add("empty", QAccessible::CharBoundary, {});
    add("empty", QAccessible::WordBoundary, {});
    add("empty", QAccessible::SentenceBoundary, {});
    add("words and sentences", QAccessible::CharBoundary, { "1", "2", " ", "-", "5", ".", " ", "9", "x", "9", "!" });
    add("words and sentences", QAccessible::WordBoundary, { "12 ", "-5. ", "9x9!" });
    add("words and sentences", QAccessible::SentenceBoundary, { "12 -5. ", "9x9!" });
    add("blanks first", QAccessible::WordBoundary, { "  ", "7 ", "8" });
    add("blanks first", QAccessible::SentenceBoundary, { "  7 8" });
    add("runs of end marks", QAccessible::WordBoundary, { "a?! ", "b.." });
    add("runs of end marks", QAccessible::SentenceBoundary, { "a?! ", "b.." });
    add("a pair", QAccessible::CharBoundary, { "1", emoji, "0" });
    add("a pair", QAccessible::WordBoundary, { "1" + emoji + "0" });
    for (const Type type : whole) {
        add("words and sentences", type, { "12 -5. 9x9!" });
        add("empty", type, {});
        add("a pair", type, { "1" + emoji + "0" });
    }
}

// At every offset, the piece the offset stands in (at the end: no
// character, or the last piece), the one before it and the one after it;
// offsets outside the text stand at its nearer end.
void TextBoundariesTest::everyOffsetOfEveryText()
{
    QFETCH(int, type);
    QFETCH(Pieces, pieces);
    const QString text = pieces.join(QString());
    const QList<text_boundaries::Piece> cut = bounds(pieces);
    const int size = int(text.size());
    const text_boundaries::Piece none { size, size };
    QList<qint64> offsets { qint64(INT_MIN), -1, qint64(size) + 1, qint64(INT_MAX) };
    for (int offset = 0; offset <= size; ++offset)
        offsets.append(offset);
    for (const qint64 offset : offsets) {
        int within = int(std::clamp<qint64>(offset, 0, size));
        if (within > 0 && within < size && text[within].isLowSurrogate())
            --within;
        qsizetype i = standing(cut, within);
        if (i == cut.size() && !cut.isEmpty() && type != QAccessible::CharBoundary)
            i = cut.size() - 1; // the last piece, which the caret stands after
        const text_boundaries::Piece at = i < cut.size() ? cut[i] : none;
        const text_boundaries::Piece before = i > 0 ? cut[i - 1] : text_boundaries::Piece { 0, 0 };
        const text_boundaries::Piece after = i + 1 < cut.size() ? cut[i + 1] : none;
        const QByteArray where = "at offset " + QByteArray::number(offset);
        QVERIFY2(shown(text, text_boundaries::at(text, offset, Type(type))) == shown(text, at), where);
        QVERIFY2(shown(text, text_boundaries::before(text, offset, Type(type))) == shown(text, before), where);
        QVERIFY2(shown(text, text_boundaries::after(text, offset, Type(type))) == shown(text, after), where);
    }
}

// The box's own interface answers by these pieces, where Qt's default spun
// for ever at the text's end with a word or a sentence.
void TextBoundariesTest::boxAnswersAtItsEnd()
{
    form().Valeur().setText(QStringLiteral("12 -5"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&form().Valeur())->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), QStringLiteral("-5"));
    QCOMPARE(std::pair(start, end), std::pair(3, 5));
    QCOMPARE(text->textBeforeOffset(5, QAccessible::SentenceBoundary, &start, &end), QString());
    QCOMPARE(std::pair(start, end), std::pair(0, 0));
    QCOMPARE(text->textAfterOffset(-1, QAccessible::WordBoundary, &start, &end), QStringLiteral("-5"));
    QCOMPARE(std::pair(start, end), std::pair(3, 5));
}

QTEST_MAIN(TextBoundariesTest)
#include "text_boundaries_test.moc"
