#pragma once

// Once the program's first window has been exposed, and so painted and
// flushed, appends to the file named by JALVO_FIRST_FRAME what the process has
// used so far (process_usage.h), then ends the process. Hooked into a Qt
// program from outside: preloaded on Linux (first_frame_preload.cpp), as a Qt
// plugin on Windows (first_frame_plugin.cpp). The watch is a child of the
// application, which it returns.
class QObject;
QObject* watchForTheFirstFrame();
