// Another program on the screen, for the outside-text test:
//   drag_source X Y move|copy TEXT [TIMES [DROPPED TIMES [DELAY]]]
// shows a small undecorated window at X, Y, says "ready" once it is on the
// screen, starts dragging TEXT (repeated TIMES) when pressed, offering a move
// (with a copy as the other choice) or a copy only, and prints the action the
// drag ended with: MoveAction, CopyAction or IgnoreAction. Given DROPPED, it
// offers DROPPED (repeated) from the moment the drag has ended, as a source
// whose data changes between the hover and the drop; given DELAY, it answers
// each request for its data DELAY ms late, as a slow program.
//   drag_source plain X Y
// shows instead plain Qt at X, Y: a QLineEdit named "plain" (Qt's own
// accessible interface), which the test gives over AT-SPI only what the
// bench's gate keeps of each call, and under it a drop target that accepts a
// drag while it hovers and refuses it at the drop, printing "drop refused".
// Either says "ready" once it is on the screen.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class SlowText : public QMimeData {
public:
    explicit SlowText(int delay)
        : m_delay(delay)
    {
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        QThread::msleep(m_delay);
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    int m_delay;
};

struct Offer {
    QString text;
    QString dropped; // offered once the drag has ended
    bool move;
    int delay; // ms before each answer
};

class DragSource : public QWidget {
public:
    explicit DragSource(Offer offer)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
        , m_offer(std::move(offer))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::darkCyan);
        if (!m_ready) {
            m_ready = true;
            std::puts("ready");
            std::fflush(stdout);
        }
    }

    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* data = new SlowText(m_offer.delay);
        data->setText(m_offer.text);
        drag->setMimeData(data);
        const Qt::DropAction done = m_offer.move ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)
                                                 : drag->exec(Qt::CopyAction, Qt::CopyAction);
        data->setText(m_offer.dropped);
        const char* name = done == Qt::MoveAction ? "MoveAction"
            : done == Qt::CopyAction              ? "CopyAction"
            : done == Qt::IgnoreAction            ? "IgnoreAction"
                                                  : "other";
        std::printf("%s\n", name);
        std::fflush(stdout);
        // On X11 the drag answers before the target has fetched the text,
        // which it asks of this program: stay until the drag is done with.
        connect(drag, &QObject::destroyed, qApp, &QApplication::quit);
        QTimer::singleShot(5000 + m_offer.delay, qApp, &QApplication::quit);
    }

private:
    Offer m_offer;
    bool m_ready = false;
};

class RefusingTarget : public QWidget {
public:
    RefusingTarget() { setAcceptDrops(true); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkYellow); }
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        std::puts("drop refused");
        std::fflush(stdout);
    }
};

// A plain QLineEdit named "plain", with Qt's own accessible interface, and
// under it a drop target that accepts a drag while it hovers and refuses it
// at the drop, printing "drop refused".
class PlainPeer : public QWidget {
public:
    PlainPeer()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setWindowTitle(QStringLiteral("plain"));
        auto* layout = new QVBoxLayout(this);
        auto* edit = new QLineEdit;
        edit->setAccessibleName(QStringLiteral("plain"));
        layout->addWidget(edit);
        auto* target = new RefusingTarget;
        target->setAccessibleName(QStringLiteral("refusing target"));
        target->setMinimumHeight(60);
        layout->addWidget(target);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_ready)
            return;
        m_ready = true;
        std::puts("ready");
        std::fflush(stdout);
    }

private:
    bool m_ready = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("plain")) {
        PlainPeer peer;
        peer.setGeometry(arguments.at(2).toInt(), arguments.at(3).toInt(), 300, 120);
        peer.show();
        return app.exec();
    }
    if (arguments.size() < 5) {
        std::fputs("usage: drag_source X Y move|copy TEXT [TIMES [DROPPED TIMES [DELAY]]] | plain X Y\n", stderr);
        return 2;
    }
    const auto argument = [&arguments](qsizetype i, const QString& otherwise) {
        return arguments.size() > i ? arguments.at(i) : otherwise;
    };
    const QString text = arguments.at(4).repeated(argument(5, "1").toInt());
    const QString dropped = arguments.size() > 7 ? arguments.at(6).repeated(arguments.at(7).toInt()) : text;
    DragSource source({ text, dropped, arguments.at(3) == QLatin1String("move"), argument(8, "0").toInt() });
    source.setGeometry(arguments.at(1).toInt(), arguments.at(2).toInt(), 40, 40);
    source.show();
    return app.exec();
}
