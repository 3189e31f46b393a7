// The gate fails open: where it finds no adaptor of Qt's, whichever of it and
// Qt's bridge starts first, the application stays served by Qt's adaptor and
// stderr says once that the gate stands aside; where the adaptor is, the gate
// takes its place, also after the bridge started. Run with the bridge up
// (with_atspi_bridge.sh); no bench window is made, whose boxes would set the
// gate up where Qt keeps its adaptor.
#include "toolkit/atspi_gate.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

namespace {

const QString connection = QStringLiteral("a11y");
const QString adaptorPath = QStringLiteral("/org/a11y/atspi/accessible");

// GetRole sent with an argument: Qt's adaptor reads none and answers, the
// gate refuses what libatspi never sends. Sent to the application itself.
QDBusMessage roleWithAnArgument()
{
    QDBusConnection bus(connection);
    QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(),
        adaptorPath + QStringLiteral("/root"),
        QStringLiteral("org.a11y.atspi.Accessible"),
        QStringLiteral("GetRole"));
    call << 0;
    return bus.call(call, QDBus::Block, 5000);
}

bool servedByQtAlone() { return roleWithAnArgument().type() == QDBusMessage::ReplyMessage; }

} // namespace

class AtspiGateAsideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void asideWhenStartedBeforeTheBridge();
    void asideWhenStartedAfterTheBridge();
    void inPlaceWhenStartedAfterTheBridge();
    void cleanupTestCase();

private:
    int asideLines();

    QTemporaryFile m_stderr;
    int m_savedStderr = -1;
    bool m_activeBeforeGate = true;
};

// What the gate writes goes to a file of the test's, read by asideLines().
void AtspiGateAsideTest::initTestCase()
{
    QVERIFY(m_stderr.open());
    m_savedStderr = dup(STDERR_FILENO);
    QVERIFY(dup2(m_stderr.handle(), STDERR_FILENO) >= 0);
    m_activeBeforeGate = QAccessible::isActive();
    guardAccessibilityBusAt(connection, adaptorPath + QStringLiteral("/moved"));
}

void AtspiGateAsideTest::cleanupTestCase()
{
    if (m_savedStderr >= 0)
        dup2(m_savedStderr, STDERR_FILENO);
}

int AtspiGateAsideTest::asideLines()
{
    std::fflush(stderr);
    QFile written(m_stderr.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return -1;
    return int(written.readAll().count("le filtre AT-SPI s'efface"));
}

void AtspiGateAsideTest::asideWhenStartedBeforeTheBridge()
{
    QVERIFY2(!m_activeBeforeGate, "the bridge started before the gate could");
    QTRY_VERIFY(QAccessible::isActive());
    QTRY_VERIFY(QDBusConnection(connection).objectRegisteredAt(adaptorPath));
    QTRY_COMPARE(asideLines(), 1);
    QVERIFY(servedByQtAlone());
}

void AtspiGateAsideTest::asideWhenStartedAfterTheBridge()
{
    guardAccessibilityBusAt(QStringLiteral("a11y-moved"), adaptorPath);
    QTRY_COMPARE(asideLines(), 2);
    QVERIFY(servedByQtAlone());
}

void AtspiGateAsideTest::inPlaceWhenStartedAfterTheBridge()
{
    guardAccessibilityBusAt(connection, adaptorPath);
    QTRY_VERIFY(!servedByQtAlone());
    QCOMPARE(roleWithAnArgument().errorMessage(), QStringLiteral("libatspi makes no such call"));
    QTest::qWait(100);
    QCOMPARE(asideLines(), 2);
}

QTEST_MAIN(AtspiGateAsideTest)
#include "atspi_gate_aside_test.moc"
