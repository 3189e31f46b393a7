// Every caption is drawn in a sans face the platform surely has (on Windows,
// where none of the faces the window names exists, the one built into the
// program), in the weight the window gives it: run in a Wine prefix without
// any Windows face as well as with them.
#include "bench_window.h"
#include "window_font.h"

#include <QFontInfo>

#include <functional>

class WindowFontTest : public BenchTestCase {
    Q_OBJECT

private slots:
    void windowFaceIsASans();
    void everyCaptionIsDrawnInTheWindowFace();
};

void WindowFontTest::windowFaceIsASans()
{
    const QStringList sans { QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Nimbus Sans"),
        QStringLiteral("DejaVu Sans") };
    const QFontInfo drawn(windowFont());
    // Where two foundries make a face, fontconfig names it "Family [foundry]".
    const QString family = drawn.family().section(QStringLiteral(" ["), 0, 0);
    QVERIFY2(sans.contains(family), qPrintable(QStringLiteral("the window's face is %1").arg(drawn.family())));
    QVERIFY(drawn.bold());
}

void WindowFontTest::everyCaptionIsDrawnInTheWindowFace()
{
    struct Caption {
        const char* name;
        std::function<QWidget&(Form1&)> control;
        bool bold;
    };
    const Caption captions[] = {
        { "BarrePourCent", [](Form1& f) -> QWidget& { return f.BarrePourCent(); }, true },
        { "Depart(0)", [](Form1& f) -> QWidget& { return *f.Depart().at(0); }, true },
        { "Depart(1)", [](Form1& f) -> QWidget& { return *f.Depart().at(1); }, true },
        { "Valeur", [](Form1& f) -> QWidget& { return f.Valeur(); }, true },
        { "GoJallvo", [](Form1& f) -> QWidget& { return f.GoJallvo(); }, true },
        { "PasEnMs", [](Form1& f) -> QWidget& { return f.PasEnMs(); }, true },
        { "VisuErreur", [](Form1& f) -> QWidget& { return f.VisuErreur(); }, true },
        { "MinMaxFrame", [](Form1& f) -> QWidget& { return f.MinMaxFrame(); }, true },
        { "MinMax(0)", [](Form1& f) -> QWidget& { return *f.MinMax().at(0); }, true },
        { "MinMaxGO", [](Form1& f) -> QWidget& { return f.MinMaxGO(); }, true },
        { "Frame1", [](Form1& f) -> QWidget& { return f.Frame1(); }, true },
        { "Couleur(0)", [](Form1& f) -> QWidget& { return *f.Couleur().at(0); }, true },
    };
    const QString face = QFontInfo(windowFont()).family();
    for (const Caption& caption : captions) {
        const QFontInfo drawn(caption.control(form()).font());
        const QString weight = drawn.bold() ? QStringLiteral(" bold") : QString();
        const QString size = QString::number(drawn.pixelSize());
        const QString seen = QStringLiteral("%1 is drawn in %2%3, %4 px, not in %5")
                                 .arg(QLatin1String(caption.name), drawn.family(), weight, size, face);
        QVERIFY2(drawn.family() == face && drawn.bold() == caption.bold, qPrintable(seen));
    }
}

QTEST_MAIN(WindowFontTest)
#include "window_font_test.moc"
