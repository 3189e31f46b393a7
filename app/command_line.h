#pragma once

// The one place that decides what the program takes from its command line.
// Only the options the help lists answer, spelt as it lists them: -h or
// --help, --help-all, -v or --version print and end the program, before any
// window system is reached (they work without a display). Qt's own options
// (-platform, -style, -reverse, ... with one dash or two) and their values
// are left to QApplication, as in any Qt program; any other argument is
// ignored.
void answerCommandLine(int argc, char* argv[]);
