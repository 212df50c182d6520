#pragma once
#include <string>
#include <thread>

namespace vocablix {

// On a Wayland session a client can neither read the clipboard in the
// background nor place a window by the pointer, so the program asks Qt for
// its X11 platform (XWayland), unless the user chose a platform. Call it
// before the application object is created.
void PreferX11OnWayland();

// Whether there is a graphical session for Qt: when Qt is to use X11 but
// there is no X display to reach (DISPLAY unset, or no server answers
// there), Missing() is the one line that tells the user so; Qt itself would
// abort with a core dump and advise reinstalling. Create it before the
// application object; on X11 its own connection stays open until it is
// destroyed, after the application object exists, because a bare X server
// resets when its last client leaves and would refuse Qt meanwhile.
class GraphicalSession {
public:
    GraphicalSession();
    ~GraphicalSession();
    GraphicalSession(const GraphicalSession&) = delete;
    GraphicalSession& operator=(const GraphicalSession&) = delete;
    const std::string& Missing() const { return missing_; }

private:
    std::string missing_;
    void* connection_ = nullptr;  // the X connection, while it is kept
};

// Without a session bus, Qt's first use of D-Bus (the tray icon asks whether
// the desktop has a D-Bus notification area) makes libdbus try to launch
// one: a fork and a dozen exec attempts during start-up. While an object of
// this class lives, the session bus address is "disabled:" when none is set,
// so nothing is launched; afterwards the environment is as it was, for the
// programs the user opens from ours.
class NoSessionBusLaunch {
public:
    NoSessionBusLaunch();
    ~NoSessionBusLaunch();
    NoSessionBusLaunch(const NoSessionBusLaunch&) = delete;
    NoSessionBusLaunch& operator=(const NoSessionBusLaunch&) = delete;

private:
    bool disabled_ = false;
};

// Reading the font configuration (a hundred small files and the caches)
// takes some milliseconds before the first text can be drawn. A thread reads
// it while Qt starts and waits for the X server; Qt's first use of fonts then
// finds it read. Should Qt get there first, fontconfig hands both the same
// configuration, so the thread only ever saves time. Joined on destruction.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace vocablix
