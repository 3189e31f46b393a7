#include "platform_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

QtMessageHandler previous = nullptr;

// A message Qt gave while its platform started, kept with copies of what its
// context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock; // Qt may start threads of its own while the platform starts
std::vector<HeldMessage> held;

void endPlainly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("jalvo-bench : aucun écran trouvé, Qt n'a pu ouvrir sa plateforme d'affichage (DISPLAY, "
                   "WAYLAND_DISPLAY, -platform) ; le banc s'arrête.\n",
            stderr);
        std::_Exit(EXIT_FAILURE); // Qt's state is half built: nothing more runs
    }
    const std::lock_guard lock(heldLock);
    held.push_back({ type, context.file, context.line, context.function, context.category, message });
}

} // namespace

PlatformFailureExit::PlatformFailureExit() { previous = qInstallMessageHandler(endPlainly); }

PlatformFailureExit::~PlatformFailureExit()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.file.constData(), message.line, message.function.constData(), message.category.constData());
        previous(message.type, context, message.text);
    }
    held.clear();
}
