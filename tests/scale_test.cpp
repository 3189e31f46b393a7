// Run once per QT_SCALE_FACTOR: the gauge keeps its twips geometry on screen
// and its edges stay on whole device pixels.
#include "bench_window.h"

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fillMatchesItsTwipsWidthAndIsSharp_data();
    void fillMatchesItsTwipsWidthAndIsSharp();
};

void ScaleTest::fillMatchesItsTwipsWidthAndIsSharp_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("150, a quarter") << "150";
    QTest::newRow("101, one unit") << "101";
    QTest::newRow("299, almost full") << "299";
}

void ScaleTest::fillMatchesItsTwipsWidthAndIsSharp()
{
    auto bench = openBench();
    QVERIFY(bench);
    Form1& form = bench->form;
    bench->feed.Depart_Click(1);
    QFETCH(QString, value);
    form.Valeur().setText(value);
    QTest::mouseClick(&form.GoJallvo(), Qt::LeftButton);

    const QImage image = form.grab().toImage();
    const double ratio = form.devicePixelRatioF();
    const double devicePerTwip = pixelsPerTwip(&form) * ratio;
    QCOMPARE(image.width(), qRound(form.width() * ratio));

    // A row inside the bar, above the percentage label.
    const int row = int((240 + 60) * devicePerTwip);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb grey = qRgb(224, 224, 224);
    const QRgb black = qRgb(0, 0, 0);
    int first = -1;
    const int outlineStart = int(std::ceil(120 * devicePerTwip)) + 2 * int(ratio);
    const int outlineEnd = int(18255 * devicePerTwip) - 2 * int(ratio);
    for (int x = outlineStart; x < outlineEnd; ++x) {
        const QRgb pixel = image.pixel(x, row) & 0xffffff;
        const QRgb opaque = pixel | 0xff000000;
        QVERIFY2(opaque == green || opaque == grey || opaque == black,
            qPrintable(QStringLiteral("blended pixel %1 at x %2").arg(opaque, 8, 16).arg(x)));
        if (opaque != grey && first < 0)
            first = x;
    }
    QVERIFY(first > 0);
    // Inverted: the fill shares the outline's right edge, so its extent runs
    // from its first pixel to that edge.
    const double rightEdge = std::round(18255 * devicePerTwip);
    const double expected = form.Barre(1).Width() * devicePerTwip;
    QVERIFY2(qAbs(rightEdge - first - expected) <= 1.0,
        qPrintable(QStringLiteral("fill %1 device pixels, expected %2").arg(rightEdge - first).arg(expected)));
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
