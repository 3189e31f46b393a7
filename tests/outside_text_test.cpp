// The plain Qt program the outside-text test sets beside the bench:
//   outside_text_peer X Y
// shows, at X, Y, a plain QLineEdit named "plain" (Qt's own accessible
// interface), which the test gives over AT-SPI only what the bench's gate
// keeps of each call, and under it a plain drop target that accepts a drag
// while it hovers and refuses it at the drop, printing "drop refused". It
// says "ready" once it is on the screen.
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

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

class Peer : public QWidget {
public:
    Peer()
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
    if (arguments.size() < 3) {
        std::fputs("usage: outside_text_peer X Y\n", stderr);
        return 2;
    }
    Peer peer;
    peer.setGeometry(arguments.at(1).toInt(), arguments.at(2).toInt(), 300, 120);
    peer.show();
    return app.exec();
}
