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

    // Null where Qt's was: a message without a category (Qt's "default")
    // is written without one.
    QMessageLogContext context() const
    {
        const auto pointer = [](const QByteArray& copy) { return copy.isNull() ? nullptr : copy.constData(); };
        return { pointer(file), line, pointer(function), pointer(category) };
    }
};

std::mutex heldLock; // Qt may start threads of its own while the platform starts
std::vector<HeldMessage> held;

// A message as Qt's own handler would write it (QT_MESSAGE_PATTERN).
void write(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fputs((qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The French line first, then Qt's own words in the order it gave them: its
// warnings while it tried the platform, then its end.
void endPlainly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("jalvo-bench : aucun écran trouvé, Qt n'a pu ouvrir sa plateforme d'affichage (DISPLAY, "
                   "WAYLAND_DISPLAY, -platform) ; le banc s'arrête.\n",
            stderr);
        const std::lock_guard lock(heldLock);
        for (const HeldMessage& kept : held)
            write(kept.type, kept.context(), kept.text);
        write(type, context, message);
        std::_Exit(EXIT_FAILURE); // Qt's state is half built: nothing more runs
    }
    const std::lock_guard lock(heldLock);
    held.push_back({ type, context.file, context.line, context.function, context.category, message });
}

} // namespace

// Qt returns its default handler when none was installed, so previous is callable.
PlatformFailureExit::PlatformFailureExit() { previous = qInstallMessageHandler(endPlainly); }

PlatformFailureExit::~PlatformFailureExit()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held)
        previous(message.type, message.context(), message.text);
    held.clear();
}
