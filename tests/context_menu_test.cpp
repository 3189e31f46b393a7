// What Qt draws itself is French too, under a locale that is not.
#include "bench_window.h"
#include "qt_french.h"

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

} // namespace

void ContextMenuTest::textBoxMenuIsFrench()
{
    TextBox* box = form().MinMax().at(0);
    // What the window system sends on a right click; QTest's clicks go to the
    // widget and never become one.
    const QPoint centre = box->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &rightClick);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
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

void ContextMenuTest::numbersFollowTheFrenchLocale()
{
    QCOMPARE(QLocale().language(), QLocale::French);
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u202f234,5"));
}

QTEST_MAIN(ContextMenuTest)
#include "context_menu_test.moc"
