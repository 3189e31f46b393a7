#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <string_view>

// Where the program's start stands in front of a behaviour of Qt, one
// function each, with the Qt versions it was measured on (6.4 on Debian 12,
// 6.8 on Debian 13). The test named with each shows the behaviour on plain
// Qt: once it fails on a new Qt, the function can go.
namespace qt_edges {

// Qt 6.4, 6.8: QT_SCALE_FACTOR as Qt reads it when it starts (a C-locale
// number, blanks around allowed), which it takes however small or large.
// nullopt when it is no number. Test: scaling (rows marked "taken").
[[nodiscard]] std::optional<double> scaleFactor(const QByteArray& value);

// Qt 6.4, 6.8: QT_SCREEN_SCALE_FACTORS as Qt reads it: factors in screen
// order or "name=factor", separated by ";", empty entries skipped. nullopt
// when a factor is no number (Qt skips that one). Qt 6.4 takes a factor of
// any size; Qt 6.8 on X leaves one below 1 aside, but still takes "inf" and
// 1000. Test: scaling.
[[nodiscard]] std::optional<QList<double>> screenScaleFactors(const QByteArray& value);

// Qt 6.4, 6.8: whether NAME (without its dashes) is one of Qt's options that
// take the next argument as their value (QCoreApplication, QGuiApplication,
// QApplication and the X11 platform), which QApplication takes out of argv
// only once it has started its platform. Test: qt_options_with_value.
[[nodiscard]] bool optionTakesValue(std::string_view name);

// Qt 6.4, 6.8: Qt reads QT_FONT_DPI once in a process, when its platform
// starts, and takes it before the platform's own dpi (Xft.dpi on X): a dpi
// is changed only by starting the program again. Starts the program anew
// (in the same process; on Windows, in a new one that replaces it), with
// QT_FONT_DPI at `dpi` and the arguments it was
// given (before QApplication took its own out of them); returns only when
// that fails. Test: scaling.
void restartWithFontDpi(int dpi, char* const originalArgv[]);

// Qt 6.4, 6.8: Qt's AT-SPI adaptor writes a warning on stderr for each call
// on a bus path where no object lives, so any client on the bus can flood
// the log. From this call on, each kind of warning (its category and its
// text, numbers and quoted parts aside) is written once. Test:
// unknown_paths_plain_qt.
void writeEachWarningOnce();

} // namespace qt_edges
