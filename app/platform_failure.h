#pragma once

// Qt ends a program whose platform cannot start (no X server nor Wayland
// compositor to connect to, over ssh say, or a platform that does not exist)
// with qFatal: an abort and a core dump. While one of these lives, such an
// end is said in French on stderr instead, followed by Qt's own words: the
// messages it gave while it tried ("could not connect to display :77",
// "Could not find the Qt platform plugin "nosuch"") and its fatal message,
// with the platforms it found; the program ends with exit code 1. Those
// messages are held back until then. When the platform starts, they are
// handed on where they went. Live across QApplication's construction only: that is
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
