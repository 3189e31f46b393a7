#pragma once

// Qt ends a program whose platform cannot start (no X server nor Wayland
// compositor to connect to, over ssh say, or a platform that does not exist)
// with qFatal: an abort and a core dump. While one of these lives, such an
// end is said in French on stderr instead, and the program ends with exit
// code 1; the messages Qt gave while it tried ("could not connect to
// display", "Could not load the Qt platform plugin") are held back, so that
// the French line is the only one. When the platform starts, they are handed
// on where they went. Live across QApplication's construction only: that is
// where Qt picks and starts its platform, by its own rules (-platform,
// QT_QPA_PLATFORM, the session type, fallbacks), so none of them is guessed
// here.
class PlatformFailureExit {
public:
    PlatformFailureExit();
    ~PlatformFailureExit();
    PlatformFailureExit(const PlatformFailureExit&) = delete;
    PlatformFailureExit& operator=(const PlatformFailureExit&) = delete;
};
