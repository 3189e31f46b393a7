#pragma once

// --help and --version print and end the program, before any window system
// is reached (they work without a display); any other argument is ignored,
// and Qt's own options (-platform...) are left to QApplication.
void answerCommandLine(int argc, char* argv[]);
