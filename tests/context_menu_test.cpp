// What Qt draws itself is French too, under a locale that is not.
#include "bench_window.h"
#include "qt_french.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>

class ContextMenuTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QVERIFY(useFrenchForQt(*QCoreApplication::instance()));
    }
    void textBoxMenuIsFrench();
    void menuNamesNoShortcutTheBoxDrops();
    void menuEntriesStillDoTheirWork();
    void numbersFollowTheFrenchLocale();
};

namespace {

// The action texts as shown, without mnemonics and shortcuts.
QStringList captions(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    return texts;
}

// What the window system sends on a right click; QTest's clicks go to the
// widget and never become one.
QMenu* openMenu(QWidget* box)
{
    const QPoint centre = box->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &rightClick);
    QMenu* menu = nullptr;
    for (int wait = 0; wait < 100 && !menu; ++wait) {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            QTest::qWait(10);
    }
    return menu;
}

QAction* entry(const QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == caption)
            return action;
    return nullptr;
}

} // namespace

void ContextMenuTest::textBoxMenuIsFrench()
{
    TextBox* box = form().MinMax().at(0);
    QMenu* menu = openMenu(box);
    QVERIFY(menu);
    const QStringList expected = { QStringLiteral("Annuler"),
        QStringLiteral("Rétablir"),
        QStringLiteral("Couper"),
        QStringLiteral("Copier"),
        QStringLiteral("Coller"),
        QStringLiteral("Supprimer"),
        QStringLiteral("Tout sélectionner") };
    QCOMPARE(captions(*menu), expected);
    menu->close();
}

// Qt's menu writes Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A beside its
// entries; those keys type control characters that the boxes drop, so no
// hint is shown, while a plain line edit keeps them.
void ContextMenuTest::menuNamesNoShortcutTheBoxDrops()
{
    QLineEdit plain;
    plain.show();
    QMenu* plainMenu = openMenu(&plain);
    QVERIFY(plainMenu);
    QVERIFY(entry(*plainMenu, QStringLiteral("Coller"))->text().contains(QLatin1Char('\t')));
    plainMenu->close();
    QTest::mouseClick(form().Depart().at(1), Qt::LeftButton); // Manuel: the value box takes input
    for (TextBox* box : { &form().Valeur(), form().MinMax().at(0), form().MinMax().at(1) }) {
        QMenu* menu = openMenu(box);
        QVERIFY(menu);
        for (const QAction* action : menu->actions())
            QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
        menu->close();
    }
}

// The entries keep their work: a paste from the menu is not filtered, and
// undo, select all and cut do what they say.
void ContextMenuTest::menuEntriesStillDoTheirWork()
{
    TextBox* box = form().MinMax().at(1);
    box->setFocus();
    box->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("9x9"));
    QMenu* menu = openMenu(box);
    QVERIFY(menu);
    entry(*menu, QStringLiteral("Coller"))->trigger();
    QCOMPARE(box->text(), QStringLiteral("1009x9"));
    menu->close();
    menu = openMenu(box);
    entry(*menu, QStringLiteral("Annuler"))->trigger();
    QCOMPARE(box->text(), QStringLiteral("100"));
    menu->close();
    menu = openMenu(box);
    entry(*menu, QStringLiteral("Tout sélectionner"))->trigger();
    QCOMPARE(box->selectedText(), QStringLiteral("100"));
    menu->close();
    menu = openMenu(box);
    entry(*menu, QStringLiteral("Couper"))->trigger();
    QCOMPARE(box->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
    menu->close();
}

void ContextMenuTest::numbersFollowTheFrenchLocale()
{
    QCOMPARE(QLocale().language(), QLocale::French);
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u202f234,5"));
}

QTEST_MAIN(ContextMenuTest)
#include "context_menu_test.moc"
