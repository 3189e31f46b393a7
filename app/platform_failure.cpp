/*
 * Swaps Qt's message handler while a guard lives. The displaced handler sits in one file-wide
 * variable, so guards must not overlap: endPlainly would then forward to itself.
 */
#include "platform_failure.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previous = nullptr;

void endPlainly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        previous(type, context, message);
        return;
    }
    std::fputs("jalvo-bench : aucun écran trouvé, Qt n'a pu ouvrir sa plateforme d'affichage (DISPLAY, "
               "WAYLAND_DISPLAY, -platform) ; le banc s'arrête.\n",
        stderr);
    std::_Exit(EXIT_FAILURE); // Qt's state is half built: nothing more runs
}

} // namespace

// Qt returns its default handler when none was installed, so previous is callable.
PlatformFailureExit::PlatformFailureExit() { previous = qInstallMessageHandler(endPlainly); }

PlatformFailureExit::~PlatformFailureExit() { qInstallMessageHandler(previous); }
