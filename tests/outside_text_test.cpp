// The rules a text box applies to text from outside, row by row: offsets at
// the ends of 32 bits and of 64, reversed, past the end and inside a
// surrogate pair; texts whole or holding U+0000 or half a character; lengths
// at the box's limit.
#include "toolkit/outside_text.h"

#include <QTest>

#include <climits>

namespace {

// In UTF-16 this is the high surrogate D83D followed by the low surrogate DE00, so emoji.left(1)
// and emoji.right(1) give the two lone halves that the rows below need.
const QString emoji = QString::fromUtf16(u"\U0001F600"); // two UTF-16 units
// Five units in all: 3, 0, the two halves, 0. Offset 3 falls between the halves; 2 and 4 are the
// pair's own edges.
const QString pair = QStringLiteral("30") + emoji + QStringLiteral("0"); // the pair at 2..4

} // namespace

// Qt Test runs a slot once for each row that its _data namesake adds. QFETCH looks a column up by
// name and type, so a column and the variable fetched from it have to change together.
class OutsideTextTest : public QObject {
    Q_OBJECT

private slots:
    void offsetsLandInsideAndOffPairs_data();
    void offsetsLandInsideAndOffPairs();
    void rangesAreInOrderInsideAndWhole_data();
    void rangesAreInOrderInsideAndWhole();
    void wholeTextsAreTaken_data();
    void wholeTextsAreTaken();
    void lengthIsMeasuredWithWhatIsReplaced_data();
    void lengthIsMeasuredWithWhatIsReplaced();
};

// An offset is first brought inside 0..size, then moved back to the pair's start if it would split
// one. The column is 64 bits wide so that values beyond int reach the function unwrapped.
void OutsideTextTest::offsetsLandInsideAndOffPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("expected");
    QTest::newRow("-2^31") << QStringLiteral("300") << qint64(INT_MIN) << 0;
    QTest::newRow("-1") << QStringLiteral("300") << qint64(-1) << 0;
    QTest::newRow("inside") << QStringLiteral("300") << qint64(2) << 2;
    QTest::newRow("at the end") << QStringLiteral("300") << qint64(3) << 3;
    QTest::newRow("past the end") << QStringLiteral("300") << qint64(4) << 3;
    QTest::newRow("2^31-1") << QStringLiteral("300") << qint64(INT_MAX) << 3;
    QTest::newRow("-2^63") << QStringLiteral("300") << qint64(LLONG_MIN) << 0;
    QTest::newRow("2^63-1") << QStringLiteral("300") << qint64(LLONG_MAX) << 3;
    QTest::newRow("empty text") << QString() << qint64(5) << 0;
    QTest::newRow("before the pair") << pair << qint64(2) << 2;
    // Offset 3 goes back to 2, the unit where the pair begins, not forward to 4.
    QTest::newRow("inside the pair") << pair << qint64(3) << 2;
    QTest::newRow("after the pair") << pair << qint64(4) << 4;
    // The literal is split because a hex escape takes in every hex digit that follows, and the 0
    // would become part of it. Offset 2 comes after a high surrogate but before an ordinary 0, so
    // it stays.
    QTest::newRow("a lone high surrogate is no pair") << QStringLiteral("3\xD83D"
                                                                        "0")
                                                      << qint64(2) << 2;
}

void OutsideTextTest::offsetsLandInsideAndOffPairs()
{
    QFETCH(QString, text);
    QFETCH(qint64, offset);
    QFETCH(int, expected);
    QCOMPARE(outside_text::offsetWithin(text, offset), expected);
}

// The ends may come in either order and are clamped like single offsets. A range that is not empty
// then grows outwards to take in whole pairs: its start moves back and its end moves forward.
void OutsideTextTest::rangesAreInOrderInsideAndWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedEnd");
    const QString box = QStringLiteral("300");
    QTest::newRow("whole 32 bits") << box << qint64(INT_MIN) << qint64(INT_MAX) << 0 << 3;
    QTest::newRow("reversed") << box << qint64(INT_MAX) << qint64(INT_MIN) << 0 << 3;
    // The end is clamped to 0 and lies before the start, so 2 and 0 come out as 0..2.
    QTest::newRow("down to -2^31+1") << box << qint64(2) << qint64(INT_MIN + 1) << 0 << 2;
    // Both ends clamp to 3, which leaves an empty range at the end of the text.
    QTest::newRow("past the end") << box << qint64(5) << qint64(99) << 3 << 3;
    QTest::newRow("empty inside") << box << qint64(1) << qint64(1) << 1 << 1;
    // As an end, 3 moves on to 4, where offsetWithin alone would answer 2 and leave the pair out.
    QTest::newRow("ending inside the pair") << pair << qint64(1) << qint64(3) << 1 << 4;
    QTest::newRow("starting inside the pair") << pair << qint64(3) << qint64(5) << 2 << 5;
    // The ends are put in order before they are widened: 3 becomes the end and moves to 4. Widened
    // as the start it was given as, it would go back to 2 and cut the pair off.
    QTest::newRow("inside the pair, reversed") << pair << qint64(3) << qint64(0) << 0 << 4;
    // An empty range has to stay empty. Widening both ways would give 2..4 and select a character
    // nobody asked for.
    QTest::newRow("empty inside the pair") << pair << qint64(3) << qint64(3) << 2 << 2;
}

void OutsideTextTest::rangesAreInOrderInsideAndWhole()
{
    QFETCH(QString, text);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedEnd);
    const outside_text::Range range = outside_text::rangeWithin(text, start, end);
    QCOMPARE(range.start, expectedStart);
    QCOMPARE(range.end, expectedEnd);
}

void OutsideTextTest::wholeTextsAreTaken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("digits and letters") << QStringLiteral("9x9-") << true;
    QTest::newRow("a character beyond 16 bits") << emoji << true;
    QTest::newRow("two of them") << emoji + emoji << true;
    // This string has a length of one, so unlike the empty text above it is refused.
    QTest::newRow("U+0000 alone") << QString(QChar(0)) << false;
    QTest::newRow("U+0000 inside") << QStringLiteral("7") + QChar(0) + QStringLiteral("7") << false;
    QTest::newRow("a lone high surrogate") << emoji.left(1) << false;
    QTest::newRow("a lone low surrogate") << emoji.right(1) << false;
    // Both halves are present, but low before high, so counting surrogates would not be enough:
    // their order decides.
    QTest::newRow("a pair backwards") << emoji.right(1) + emoji.left(1) << false;
    QTest::newRow("half of a pair at the end") << QStringLiteral("300") + emoji.left(1) << false;
}

void OutsideTextTest::wholeTextsAreTaken()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QCOMPARE(outside_text::isWhole(text), whole);
}

// The length that counts is size - replaced + incoming, and it may equal the limit but not pass
// it.
void OutsideTextTest::lengthIsMeasuredWithWhatIsReplaced_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("replaced");
    QTest::addColumn<qsizetype>("incoming");
    QTest::addColumn<bool>("fits");
    // Held as qsizetype so that the sums below keep the type of the columns, which Qt Test checks
    // when a row is filled.
    const qsizetype longest = outside_text::longest;
    QTest::newRow("into an empty box, the longest") << qsizetype(0) << qsizetype(0) << longest << true;
    QTest::newRow("into an empty box, one more") << qsizetype(0) << qsizetype(0) << longest + 1 << false;
    QTest::newRow("onto a full box") << longest << qsizetype(0) << qsizetype(1) << false;
    QTest::newRow("over a full box, all of it") << longest << longest << longest << true;
    // One unit goes and two come: longest - 1 + 2 is one over the limit.
    QTest::newRow("over a full box, one by two") << longest << qsizetype(1) << qsizetype(2) << false;
    QTest::newRow("beside three") << qsizetype(3) << qsizetype(0) << longest - 3 << true;
}

void OutsideTextTest::lengthIsMeasuredWithWhatIsReplaced()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, replaced);
    QFETCH(qsizetype, incoming);
    QFETCH(bool, fits);
    // The incoming text is all digits, hence whole, so the length alone decides the answer.
    QCOMPARE(outside_text::fits(size, replaced, QString(incoming, QLatin1Char('1'))), fits);
    QVERIFY(!outside_text::fits(0, 0, QStringLiteral("1") + QChar(0))); // whole first, whatever the length
}

// Starts a QCoreApplication without a GUI, enough for functions on strings; a test that creates
// widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(OutsideTextTest)
#include "outside_text_test.moc"
