#pragma once
// Watches the top-level windows of an X display on its own connection:
// maps, unmaps and reparentings (a tray host embedding an icon) of every
// top-level window, and the exposures of windows it is told to watch. Also
// reads a screen pixel, to see when a window's content is on screen.
#include <xcb/xcb.h>

#include <cstdint>
#include <deque>
#include <map>

namespace vocablix::probe {

double NowMs();  // a monotonic clock

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool overrideRedirect = false;
};

struct WindowEvent {
    enum class Kind { Mapped, Unmapped, Reparented, Exposed } kind;
    xcb_window_t window;
    Geometry geometry;
    double atMs;
};

class WindowWatch {
public:
    explicit WindowWatch(xcb_connection_t* connection);
    int Fd() const { return xcb_get_file_descriptor(connection_); }
    // Reads what the server has sent; call when the fd is readable.
    void Read();
    bool Pop(WindowEvent& event);
    void Clear() { events_.clear(); }
    // From now on, reports the window's exposures too.
    void WatchExposures(xcb_window_t window);
    std::uint32_t Pixel(int x, int y);  // 0xRRGGBB

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::map<xcb_window_t, Geometry> windows_;
    std::deque<WindowEvent> events_;
};

}  // namespace vocablix::probe
