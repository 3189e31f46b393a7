// Another program that drags text onto the screen, for the drop test:
//   drag_source X Y move|copy TEXT [TIMES]
// shows a small undecorated window at X, Y, says "ready" once it is on the
// screen, starts dragging TEXT (repeated TIMES) when pressed, offering a move
// (with a copy as the other choice) or a copy only, and prints the action the
// drag ended with: MoveAction, CopyAction or IgnoreAction.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    DragSource(QString text, bool move)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
        , m_text(std::move(text))
        , m_move(move)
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
        auto* data = new QMimeData;
        data->setText(m_text);
        drag->setMimeData(data);
        const Qt::DropAction done = m_move ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)
                                           : drag->exec(Qt::CopyAction, Qt::CopyAction);
        const char* name = done == Qt::MoveAction ? "MoveAction"
            : done == Qt::CopyAction              ? "CopyAction"
            : done == Qt::IgnoreAction            ? "IgnoreAction"
                                                  : "other";
        std::printf("%s\n", name);
        std::fflush(stdout);
        // On X11 the drag answers before the target has fetched the text,
        // which it asks of this program: stay until the drag is done with.
        connect(drag, &QObject::destroyed, qApp, &QApplication::quit);
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }

private:
    QString m_text;
    bool m_move;
    bool m_ready = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 5) {
        std::fputs("usage: drag_source X Y move|copy TEXT [TIMES]\n", stderr);
        return 2;
    }
    const QString text = arguments.at(4).repeated(arguments.size() > 5 ? arguments.at(5).toInt() : 1);
    DragSource source(text, arguments.at(3) == QLatin1String("move"));
    source.setGeometry(arguments.at(1).toInt(), arguments.at(2).toInt(), 40, 40);
    source.show();
    return app.exec();
}
