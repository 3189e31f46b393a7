/*
 * Reads scale settings and option names by Qt's rules, restarts the program at a given font dpi,
 * and filters repeated warnings. The readers and the restart keep no state here. The filter shares
 * the previous handler, a set of kinds and its lock: once installed, writeOnce reduces a warning
 * or critical message to its kind and passes on the first of each.
 */
#include "qt_start_edges.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <set>

#ifdef Q_OS_WIN
#include <process.h>
#else
#include <unistd.h>
#endif

namespace qt_edges {

std::optional<double> scaleFactor(const QByteArray& value)
{
    bool ok = false;
    const double factor = QString::fromLocal8Bit(value).toDouble(&ok);
    return ok ? std::optional(factor) : std::nullopt;
}

std::optional<QList<double>> screenScaleFactors(const QByteArray& value)
{
    QList<double> factors;
    for (const QString& entry : QString::fromLocal8Bit(value).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        // In "A=1.5;2" the first entry is read after its last "=", giving 1.5; the second has
        // none, so lastIndexOf gives -1, mid starts at 0 and the whole "2" is read.
        factors.append(entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1).toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return factors;
}

bool optionTakesValue(std::string_view name)
{
    static constexpr std::string_view withValue[] = { "display",
        "geometry",
        "icon",
        "name",
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "qmljsdebugger",
        "qwindowgeometry",
        "qwindowicon",
        "qwindowtitle",
        "session",
        "style",
        "stylesheet",
        "title",
        "visual" };
    return std::find(std::begin(withValue), std::end(withValue), name) != std::end(withValue);
}

void restartWithFontDpi(int dpi, char* const originalArgv[])
{
    qputenv("QT_FONT_DPI", QByteArray::number(dpi));
    // A successful exec drops what stdio still holds in its buffers, so they are written out
    // first.
    std::fflush(nullptr);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
#ifdef Q_OS_WIN
    _execv(program.constData(), originalArgv);
#else
    execv(program.constData(), originalArgv);
#endif
}

namespace {

QtMessageHandler previous = nullptr;
std::mutex kindsLock; // Qt writes from threads of its own too
std::set<QString> kindsWritten;
// Past this many kinds a new one is not written either: the memory a
// flooding client can make the set take stays small.
constexpr std::size_t mostKinds = 256;

// The message without what changes from one call to the next: numbers, what
// Qt quotes, and paths.
QString kindOf(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString kind = QString::number(type) + QLatin1Char(' ') + QLatin1String(context.category) + QLatin1Char(' ');
    // "read 12 of /a/b now" keeps "read", "of", "now" and the spaces between them, so the same
    // message with another number or path gives the same kind.
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        if (c == QLatin1Char('"')) {
            i = message.indexOf(QLatin1Char('"'), i + 1);
            if (i < 0)
                break; // an unclosed quote runs to the end
        } else if (c == QLatin1Char('/')) {
            while (i + 1 < message.size() && !message.at(i + 1).isSpace())
                ++i;
        } else if (!c.isDigit()) {
            kind.append(c);
        }
    }
    return kind;
}

void writeOnce(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const std::lock_guard lock(kindsLock);
        // The size is tested first: once the set is full, kinds already in it and new ones alike
        // stop here. Below that, insert reports false for a known kind.
        if (kindsWritten.size() >= mostKinds || !kindsWritten.insert(kindOf(type, context, message)).second)
            return;
    }
    // Debug, info and fatal messages come straight here, unfiltered; the lock is released by now,
    // so the previous handler runs outside it.
    previous(type, context, message);
}

} // namespace

void writeEachWarningOnce() { previous = qInstallMessageHandler(writeOnce); }

} // namespace qt_edges
