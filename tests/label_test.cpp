// An auto-sized label measures each caption once and keeps the sizes: what
// changes a caption's size must make it measure again, and a long run of
// captions must not hand back a size that belongs to another.
#include "toolkit/label.h"

#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Change = std::function<void(Label&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionIsMeasuredAgainAfterAChange_data();
    void captionIsMeasuredAgainAfterAChange();
    void manyCaptionsEachKeepTheirOwnSize();

private:
    // A label as the percentage label is set up: centred, bold, auto-sized.
    Label& newLabel()
    {
        auto* label = new Label(window.get(), { 2400, 960, 210, 195 }, QStringLiteral("0%"));
        label->setAlignment(Qt::AlignCenter);
        label->setBold(true);
        label->setAutoSize(true);
        label->show();
        return *label;
    }
    static QSizeF size(const Label& label) { return { label.twipsWidth(), label.twipsHeight() }; }

    std::unique_ptr<QWidget> window;
    // A widget does not own the style it is given; this outlives every label.
    const std::unique_ptr<QStyle> windowsStyle { QStyleFactory::create(QStringLiteral("Windows")) };
};

void LabelTest::init()
{
    window = std::make_unique<QWidget>();
    window->resize(800, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void LabelTest::cleanup() { window.reset(); }

void LabelTest::captionIsMeasuredAgainAfterAChange_data()
{
    QTest::addColumn<Change>("setup"); // before the captions are measured
    QTest::addColumn<Change>("change");
    const Change none = [](Label&) {};
    QTest::newRow("larger font") << none << Change([](Label& l) {
        QFont larger = l.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        l.setFont(larger);
    });
    QTest::newRow("not bold") << none << Change([](Label& l) { l.setBold(false); });
    QTest::newRow("font from a style sheet") << none << Change([](Label& l) { l.setStyleSheet("font-size: 30px"); });
    QTest::newRow("another style") << Change([](Label& l) { l.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); })
                                   << Change([this](Label& l) { l.setStyle(windowsStyle.get()); });
    QTest::newRow("margin") << none << Change([](Label& l) { l.setMargin(7); });
    QTest::newRow("alignment") << none << Change([](Label& l) {
        l.setIndent(11); // an indent that only a left or right alignment applies
        l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    });
    QTest::newRow("indent") << Change([](Label& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); })
                            << Change([](Label& l) { l.setIndent(11); });
    QTest::newRow("frame") << none << Change([](Label& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); });
    QTest::newRow("thicker frame") << none << Change([](Label& l) {
        l.setFrameStyle(QFrame::Box | QFrame::Plain);
        l.setLineWidth(4);
    });
    QTest::newRow("contents margins") << none << Change([](Label& l) { l.setContentsMargins(3, 9, 3, 9); });
}

// Both captions are measured first; after the change each must take the
// size a label set up that way from the start gives it, which differs from
// the size measured before.
void LabelTest::captionIsMeasuredAgainAfterAChange()
{
    QFETCH(Change, setup);
    QFETCH(Change, change);
    Label& label = newLabel();
    setup(label);
    label.setCaption(QStringLiteral("100%"));
    const QSizeF before = size(label);
    label.setCaption(QStringLiteral("5%"));

    change(label);
    Label& fresh = newLabel();
    setup(fresh);
    change(fresh);
    for (const QString& caption : { QStringLiteral("100%"), QStringLiteral("5%"), QStringLiteral("100%") }) {
        label.setCaption(caption);
        fresh.setCaption(caption);
        QCOMPARE(size(label), size(fresh));
    }
    QVERIFY(size(label) != before);
}

// Past the captions a label keeps, it starts its list afresh: every caption,
// a new one or one seen long before, still takes its own size.
void LabelTest::manyCaptionsEachKeepTheirOwnSize()
{
    Label& label = newLabel();
    const auto fitsItsCaption = [&label] {
        const double scale = pixelsPerTwip(&label);
        return label.twipsWidth() == toTwips(label.sizeHint().width(), scale)
            && label.twipsHeight() == toTwips(label.sizeHint().height(), scale);
    };
    // From one digit to several, so that neighbours differ in size.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 700; ++i) {
            const int n = (i * 37 + round * 11) % 700;
            label.setCaption(QString::number(n * (n % 3 == 0 ? 1000 : 1)) + "%");
            QVERIFY2(fitsItsCaption(), qPrintable(label.text()));
        }
    }
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
