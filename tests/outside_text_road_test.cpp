// The road for text from outside on a plain line edit: when it takes a text
// whole, refuses it whole (the line edit untouched) or declines to measure
// it; what a drag is told while it moves and at the drop.
#include "toolkit/outside_text_road.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <utility>

using Outcome = OutsideTextRoad::Outcome;
// The data tables store each value by its metatype, so Outcome needs one before it can be a
// column. The macro has to stand outside any namespace and before the first addColumn<Outcome>.
Q_DECLARE_METATYPE(OutsideTextRoad::Outcome)

namespace {

// The most UTF-16 units the line edit may hold, counted after the edit. The rows are written
// relative to it, so it must stay equal to the limit the road itself applies.
constexpr int longest = 65536;

// Travels through the data tables as an int and is cast back in the test bodies, which spares it a
// metatype of its own.
enum class State { Open, Disabled, Hidden, ReadOnly };

// Member order matters: the window must exist before its child, and the line edit before the road
// that refers to it. Destruction runs backwards, so the road goes before the window deletes the
// line edit.
struct Road {
    QWidget window; // never shown: the line edit in it counts as visible to it
    QLineEdit* edit = new QLineEdit(&window);
    OutsideTextRoad road { *edit };

    // The road is already on the line edit when the text is set. QLineEdit's default limit of
    // 32767 would otherwise cut the rows that hold 65536 characters.
    explicit Road(const QString& held, State state = State::Open)
    {
        window.resize(400, 40);
        edit->setGeometry(0, 0, 400, 40);
        edit->setText(held);
        edit->setEnabled(state != State::Disabled);
        // In every state isVisible() is false, because the window is not shown; only this explicit
        // flag tells Hidden from the others.
        edit->setHidden(state == State::Hidden);
        edit->setReadOnly(state == State::ReadOnly);
    }
};

// One character outside the basic plane, so two UTF-16 units: size() is 2 and left(1) is a lone
// high surrogate.
const QString emoji = QString::fromUtf16(u"\U0001F600");

} // namespace

// Qt Test runs each test once per row of its _data slot, and each run builds a fresh Road. Only
// the clipboard outlives a run, so the paste tests set it themselves every time.
class OutsideTextRoadTest : public QObject {
    Q_OBJECT

private slots:
    void rangeIsTakenWholeOrRefusedWhole_data();
    void rangeIsTakenWholeOrRefusedWhole();
    void pasteGoesOverTheSelectionOrAtTheCursor_data();
    void pasteGoesOverTheSelectionOrAtTheCursor();
    void lineEditsOwnPasteIsHeldToTheSameLength_data();
    void lineEditsOwnPasteIsHeldToTheSameLength();
    void dragIsOfferedACopyOnlyWhenTextCouldEnter_data();
    void dragIsOfferedACopyOnlyWhenTextCouldEnter();
    void dropTellsTheSourceWhatWentIn_data();
    void dropTellsTheSourceWhatWentIn();
};

void OutsideTextRoadTest::rangeIsTakenWholeOrRefusedWhole_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("expected"); // the text afterwards
    const auto open = int(State::Open);
    const QString full(longest, '1');
    // 2 held + 65534 inserted = 65536, exactly the limit; the next row makes 65537.
    QTest::newRow("fills the box") << "12" << open << qint64(2) << qint64(2) << QString(longest - 2, '3')
                                   << Outcome::Taken << "12" + QString(longest - 2, '3');
    QTest::newRow("one too many") << "12" << open << qint64(2) << qint64(2) << QString(longest - 1, '3')
                                  << Outcome::Refused << "12";
    // The replaced part is subtracted before the length is judged: 65536 - 1 + 1 still fits, while
    // two for one makes 65537.
    QTest::newRow("a full box, one replaced by one")
        << full << open << qint64(0) << qint64(1) << "2" << Outcome::Taken << "2" + full.mid(1);
    QTest::newRow("a full box, one replaced by two")
        << full << open << qint64(0) << qint64(1) << "22" << Outcome::Refused << full;
    QTest::newRow("a full box, all replaced")
        << full << open << qint64(0) << qint64(longest) << "7" << Outcome::Taken << "7";
    QTest::newRow("unfiltered") << "12" << open << qint64(1) << qint64(1) << "x-" << Outcome::Taken << "1x-2";
    QTest::newRow("U+0000") << "12" << open << qint64(0) << qint64(2) << QStringLiteral("3\u00003") << Outcome::Refused
                            << "12";
    QTest::newRow("half a character") << "12" << open << qint64(0) << qint64(0) << emoji.left(1) << Outcome::Refused
                                      << "12";
    // The ends are put in order and brought within 0..2, so all of "12" is replaced. Subtracting
    // them as given would overflow 64 bits.
    QTest::newRow("reversed, past the ends of 64 bits")
        << "12" << open << qint64(LLONG_MAX) << qint64(LLONG_MIN) << "5" << Outcome::Taken << "5";
    // The units are 1, high half, low half, 2. End 2 falls between the halves and moves to 3, so
    // only the last "2" remains after the "9".
    QTest::newRow("ending inside a pair takes the pair")
        << "1" + emoji + "2" << open << qint64(0) << qint64(2) << "9" << Outcome::Taken << "92";
    // A box the operator cannot type into is not measured, so never marked.
    for (const auto& [name, state] :
        { std::pair { "disabled", State::Disabled }, { "hidden", State::Hidden }, { "read-only", State::ReadOnly } }) {
        QTest::addRow("%s, fits", name) << "12" << int(state) << qint64(0) << qint64(2) << "5" << Outcome::Declined
                                        << "12";
        // In an open line edit 2 + 65536 would be Refused; Declined here shows that the state
        // outranks the length.
        QTest::addRow("%s, too long", name)
            << "12" << int(state) << qint64(0) << qint64(0) << full << Outcome::Declined << "12";
    }
}

void OutsideTextRoadTest::rangeIsTakenWholeOrRefusedWhole()
{
    QFETCH(QString, held);
    QFETCH(int, state);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(QString, replacement);
    QFETCH(Outcome, outcome);
    QFETCH(QString, expected);
    Road r(held, State(state));
    // Attached after the constructor has set the held text, so that change is not counted.
    QSignalSpy changed(r.edit, &QLineEdit::textChanged);
    QCOMPARE(r.road.replaceRange(start, end, replacement), outcome);
    QCOMPARE(r.edit->text(), expected);
    // Holds because every Taken row alters the text; a row replacing a text by itself would emit
    // nothing and fail here.
    QCOMPARE(changed.isEmpty(), outcome != Outcome::Taken);
}

void OutsideTextRoadTest::pasteGoesOverTheSelectionOrAtTheCursor_data()
{
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength"); // 0: the caret alone, at selectFrom
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("at the caret") << 1 << 0 << "9x" << Outcome::Taken << "19x234";
    QTest::newRow("over the selection") << 1 << 2 << "9" << Outcome::Taken << "194";
    // Starting at 3 and going back 2 selects the same "23" as the row above, but leaves the cursor
    // at 1, the left end.
    QTest::newRow("over a selection made backwards") << 3 << -2 << "9" << Outcome::Taken << "194";
    QTest::newRow("nothing over the selection") << 1 << 2 << "" << Outcome::Taken << "14";
    // Taken does not mean changed: an empty paste at the caret succeeds and leaves "1234".
    QTest::newRow("nothing at the caret") << 1 << 0 << "" << Outcome::Taken << "1234";
    QTest::newRow("too long over the selection") << 0 << 4 << QString(longest + 1, '5') << Outcome::Refused << "1234";
    QTest::newRow("the longest over the selection")
        << 0 << 4 << QString(longest, '5') << Outcome::Taken << QString(longest, '5');
}

void OutsideTextRoadTest::pasteGoesOverTheSelectionOrAtTheCursor()
{
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, pasted);
    QFETCH(Outcome, outcome);
    QFETCH(QString, expected);
    Road r("1234");
    if (selectLength == 0)
        r.edit->setCursorPosition(selectFrom);
    else
        r.edit->setSelection(selectFrom, selectLength);
    QGuiApplication::clipboard()->setText(pasted);
    QSignalSpy edited(r.edit, &QLineEdit::textEdited);
    QCOMPARE(r.road.paste(QClipboard::Clipboard), outcome);
    QCOMPARE(r.edit->text(), expected);
    // setText does not emit textEdited, so this also shows that a paste goes in as an edit by the
    // user.
    QCOMPARE(edited.isEmpty(), expected == QStringLiteral("1234"));
}

// QLineEdit::paste called directly does not pass the road: the line edit cuts
// an over-long text to its length limit, one above the longest, and the
// validator then refuses it whole.
void OutsideTextRoadTest::lineEditsOwnPasteIsHeldToTheSameLength_data()
{
    QTest::addColumn<int>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the longest") << longest << true;
    QTest::newRow("one more") << longest + 1 << false;
    // 196608 characters are cut to 65537, still one too many, so nothing is left of them.
    QTest::newRow("far more") << 3 * longest << false;
}

void OutsideTextRoadTest::lineEditsOwnPasteIsHeldToTheSameLength()
{
    QFETCH(int, pasted);
    QFETCH(bool, taken);
    Road r("");
    QSignalSpy rejected(r.edit, &QLineEdit::inputRejected);
    QGuiApplication::clipboard()->setText(QString(pasted, '6'));
    r.edit->paste();
    // The line edit starts empty, so a paste kept in part would show as a size that is neither the
    // whole nor 0.
    QCOMPARE(r.edit->text().size(), taken ? pasted : 0);
    QCOMPARE(rejected.isEmpty(), taken);
}

void OutsideTextRoadTest::dragIsOfferedACopyOnlyWhenTextCouldEnter_data()
{
    QTest::addColumn<int>("held"); // characters already in the line edit
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("text"); // false: the drag carries only a picture
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("takes");
    const int open = int(State::Open);
    const int moveOrCopy = Qt::MoveAction | Qt::CopyAction;
    QTest::newRow("move or copy") << 2 << open << true << moveOrCopy << true;
    QTest::newRow("copy") << 2 << open << true << int(Qt::CopyAction) << true;
    QTest::newRow("a move only") << 2 << open << true << int(Qt::MoveAction) << false;
    QTest::newRow("a link only") << 2 << open << true << int(Qt::LinkAction) << false;
    QTest::newRow("no text") << 2 << open << false << moveOrCopy << false;
    // The dragged "42" would make 65537 and not fit, yet the drag is taken: during the move only
    // room for something counts, and the length is judged at the drop.
    QTest::newRow("room for one") << longest - 1 << open << true << moveOrCopy << true;
    QTest::newRow("no room") << longest << open << true << moveOrCopy << false;
    QTest::newRow("disabled") << 2 << int(State::Disabled) << true << moveOrCopy << false;
    QTest::newRow("hidden") << 2 << int(State::Hidden) << true << moveOrCopy << false;
    QTest::newRow("read-only") << 2 << int(State::ReadOnly) << true << moveOrCopy << false;
}

void OutsideTextRoadTest::dragIsOfferedACopyOnlyWhenTextCouldEnter()
{
    QFETCH(int, held);
    QFETCH(int, state);
    QFETCH(bool, text);
    QFETCH(int, offered);
    QFETCH(bool, takes);
    Road r(QString(held, '1'), State(state));
    QMimeData data;
    if (text)
        data.setText(QStringLiteral("42"));
    else
        data.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    // The event is const, so the road answers by its return value alone.
    const QDragMoveEvent move(QPoint(4, 20), Qt::DropActions(offered), &data, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(r.road.takesDrag(move), takes);
}

// Dropped at the end of "12".
void OutsideTextRoadTest::dropTellsTheSourceWhatWentIn_data()
{
    QTest::addColumn<int>("dropped"); // characters; 0 for "9x9"
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("state");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("expected");
    const int open = int(State::Open);
    const int moveOrCopy = Qt::MoveAction | Qt::CopyAction;
    // The expected action is a copy even here, where the source would also allow a move.
    QTest::newRow("unfiltered, a move offered") << 0 << moveOrCopy << open << Outcome::Taken << "129x9";
    QTest::newRow("just fits") << longest - 2 << int(Qt::CopyAction) << open << Outcome::Taken
                               << "12" + QString(longest - 2, '3');
    QTest::newRow("one too many") << longest - 1 << moveOrCopy << open << Outcome::Refused << "12";
    QTest::newRow("a move only") << 0 << int(Qt::MoveAction) << open << Outcome::Declined << "12";
    QTest::newRow("read-only") << 0 << moveOrCopy << int(State::ReadOnly) << Outcome::Declined << "12";
}

void OutsideTextRoadTest::dropTellsTheSourceWhatWentIn()
{
    QFETCH(int, dropped);
    QFETCH(int, offered);
    QFETCH(int, state);
    QFETCH(Outcome, outcome);
    QFETCH(QString, expected);
    Road r("12", State(state));
    QMimeData data;
    data.setText(dropped == 0 ? QStringLiteral("9x9") : QString(dropped, '3'));
    // x 396 in a line edit 400 wide lies far right of "12", so the drop position resolves to the
    // end of the text.
    QDropEvent drop(QPoint(396, 20), Qt::DropActions(offered), &data, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(r.road.drop(drop), outcome);
    QCOMPARE(r.edit->text(), expected);
    const bool taken = outcome == Outcome::Taken;
    QCOMPARE(drop.isAccepted(), taken);
    // A source told of a move would usually delete its own text, so a taken drop must report a
    // copy, and any other outcome no action.
    QCOMPARE(drop.dropAction(), taken ? Qt::CopyAction : Qt::IgnoreAction);
}

// Creates the QApplication that the widgets and the clipboard need, then runs the slots.
QTEST_MAIN(OutsideTextRoadTest)
#include "outside_text_road_test.moc"
