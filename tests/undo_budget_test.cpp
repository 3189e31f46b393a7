// The undo budget on a plain line edit: when its history starts afresh, and
// that the caret and the selection stay where they were when it does.
#include "toolkit/undo_budget.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

using Lengths = QList<int>;
using Flags = QList<bool>;

// The whole text replaced by `length` characters, as a paste over a selection
// of all of it does, then counted.
void replaceAll(QLineEdit& edit, UndoBudget& budget, int length)
{
    const qsizetype before = edit.text().size();
    edit.selectAll();
    edit.insert(QString(length, '4'));
    budget.afterEdit(before);
}

} // namespace

class UndoBudgetTest : public QObject {
    Q_OBJECT

private slots:
    void historyStartsAfreshPastTheLimit_data();
    void historyStartsAfreshPastTheLimit();
    void caretAndSelectionOutliveTheRestart_data();
    void caretAndSelectionOutliveTheRestart();
};

// Each row starts from a text set with no history, then replaces it whole,
// edit by edit; `undo` says whether the line edit may still undo after each.
void UndoBudgetTest::historyStartsAfreshPastTheLimit_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<Lengths>("edits");
    QTest::addColumn<Flags>("undo");
    const int limit = int(UndoBudget::limit);
    QTest::newRow("the limit at once") << 0 << Lengths { limit } << Flags { true };
    QTest::newRow("one over at once") << 0 << Lengths { limit + 1 } << Flags { false };
    QTest::newRow("the old text counts with the new") << limit / 2 << Lengths { limit / 2 } << Flags { true };
    QTest::newRow("old and new, one over") << limit / 2 << Lengths { limit / 2 + 1 } << Flags { false };
    QTest::newRow("the same text pasted over itself") << 3000 << Lengths { 3000 } << Flags { false };
    QTest::newRow("spent across edits") << 0 << Lengths { 1000, 1000, 1000 } << Flags { true, true, false };
    QTest::newRow("counted afresh after a restart") << 0 << Lengths { 3000, 0, 2000 } << Flags { true, false, true };
}

void UndoBudgetTest::historyStartsAfreshPastTheLimit()
{
    QFETCH(int, held);
    QFETCH(Lengths, edits);
    QFETCH(Flags, undo);
    QLineEdit edit(QString(held, '1'));
    UndoBudget budget(edit);
    for (qsizetype i = 0; i < edits.size(); ++i) {
        replaceAll(edit, budget, edits[i]);
        QCOMPARE(edit.text().size(), edits[i]);
        QVERIFY2(edit.isUndoAvailable() == undo[i], qPrintable(QStringLiteral("after edit %1").arg(i + 1)));
    }
}

// Setting the text again, which empties the history, would leave the caret
// after the last character and drop the selection.
void UndoBudgetTest::caretAndSelectionOutliveTheRestart_data()
{
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength"); // negative: the caret at the selection's start
    QTest::addColumn<int>("cursor");
    QTest::newRow("caret alone, mid-text") << 10 << 0 << 10;
    QTest::newRow("caret alone, at the start") << 0 << 0 << 0;
    QTest::newRow("selection, caret at its end") << 10 << 20 << 30;
    QTest::newRow("selection, caret at its start") << 30 << -20 << 10;
}

void UndoBudgetTest::caretAndSelectionOutliveTheRestart()
{
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, cursor);
    QLineEdit edit;
    UndoBudget budget(edit);
    edit.insert(QString(int(UndoBudget::limit) + 1, '7'));
    if (selectLength == 0)
        edit.setCursorPosition(selectFrom);
    else
        edit.setSelection(selectFrom, selectLength);
    const QString selected = edit.selectedText();
    budget.afterEdit(0);
    QVERIFY(!edit.isUndoAvailable());
    QCOMPARE(edit.cursorPosition(), cursor);
    QCOMPARE(edit.selectedText(), selected);
    QCOMPARE(edit.selectionStart(), selectLength == 0 ? -1 : std::min(selectFrom, selectFrom + selectLength));
}

QTEST_MAIN(UndoBudgetTest)
#include "undo_budget_test.moc"
