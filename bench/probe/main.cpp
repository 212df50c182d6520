// Measures the running program under an X server with a tray host and no
// window manager, from X events alone (no helper process in any figure):
//  - launch to splash mapped and painted, and to tray icon embedded;
//  - resident memory after start and after copies, and idle CPU;
//  - latency from a copy (this probe takes the clipboard itself) to the
//    tip mapped, exposed and painted, over copies at random offsets.
//   vocablix-probe [--wayland-source SOURCE] PROGRAM [STARTS [COPIES [IDLE_SECONDS]]]
// With --wayland-source the copies come from that Wayland source program
// (tests/wayland/WaylandSource.cpp), started once, on a Wayland desktop
// whose XWayland is the X display.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "probe/ClipboardOwner.h"
#include "probe/WaylandCopier.h"
#include "probe/WindowWatch.h"

extern char** environ;

namespace vocablix::probe {
namespace {

constexpr int kSplashWidth = 322, kSplashHeight = 280;
constexpr std::uint32_t kWhite = 0xFFFFFF, kAqua = 0x00FFFF;

const char* const kWords[] = {
    "walk",    "house",   "table",    "quick",   "love",    "zoo",     "book",     "friend",  "water",   "light",
    "night",   "money",   "world",    "school",  "family",  "city",    "child",    "story",   "music",   "river",
    "garden",  "window",  "market",   "letter",  "summer",  "winter",  "mountain", "island",  "village", "doctor",
    "teacher", "kitchen", "bridge",   "forest",  "flower",  "animal",  "morning",  "evening", "answer",  "question",
    "number",  "picture", "language", "country", "weather", "journey", "harbour",  "bakery",  "orange",  "lemon",
    "onion",   "apple",   "bread",    "cheese",  "butter",  "chair",   "door",     "floor",   "wall",    "roof",
    "street",  "road",    "car",      "train",   "ship",    "plane",   "horse",    "dog",     "cat",     "bird",
    "fish",    "tree",    "leaf",     "grass",   "stone",   "sand",    "sea",      "sky",     "cloud",   "rain",
    "snow",    "wind",    "fire",     "earth",   "sun",     "moon",    "star",     "king",    "queen",   "army",
    "church",  "castle",  "glass",    "paper",   "pencil"};

struct Program {
    pid_t pid = -1;
    double launchedMs = 0;
};

Program Launch(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    Program program;
    program.launchedMs = NowMs();
    if (posix_spawn(&program.pid, path.c_str(), &actions, nullptr, argv, environ) != 0) program.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return program;
}

void Stop(const Program& program) {
    kill(program.pid, SIGTERM);
    waitpid(program.pid, nullptr, 0);
}

long RssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));  // past the command name
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stol(field);  // user and system time
    }
    return ticks;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void PrintFigures(const char* what, const std::vector<double>& values, std::size_t tried) {
    std::printf("%s (%zu of %zu): median %.1f ms, 95th percentile %.1f ms, min %.1f, max %.1f\n", what, values.size(),
                tried, Percentile(values, 50), Percentile(values, 95),
                values.empty() ? -1 : *std::min_element(values.begin(), values.end()),
                values.empty() ? -1 : *std::max_element(values.begin(), values.end()));
}

// The probe's one loop: waits on both X connections, serves the clipboard,
// and hands every window event to onEvent, which says when it is done;
// between events onIdle runs about every millisecond. False on the deadline.
class Loop {
public:
    Loop(WindowWatch& watch, Copier& owner) : watch_(watch), owner_(owner) {}

    bool Until(
        double deadlineMs, const std::function<bool(const WindowEvent&)>& onEvent,
        const std::function<bool()>& onIdle = [] { return false; }) {
        while (NowMs() < deadlineMs) {
            pollfd fds[] = {{watch_.Fd(), POLLIN, 0}, {owner_.Fd(), POLLIN, 0}};
            poll(fds, 2, 1);
            owner_.Serve();
            watch_.Read();
            WindowEvent event{};
            while (watch_.Pop(event)) {
                if (onEvent(event)) return true;
            }
            if (onIdle()) return true;
        }
        return false;
    }
    void Sleep(double ms) {
        Until(NowMs() + ms, [](const WindowEvent&) { return false; });
    }

private:
    WindowWatch& watch_;
    Copier& owner_;
};

void MeasureStarts(const std::string& path, int starts, WindowWatch& watch, Loop& loop) {
    std::vector<double> splashMapped, splashPainted, trayEmbedded;
    for (int run = 0; run < starts; ++run) {
        watch.Clear();
        const Program program = Launch(path);
        double mapped = -1, painted = -1, embedded = -1;
        Geometry splash;
        loop.Until(
            program.launchedMs + 10000,
            [&](const WindowEvent& e) {
                if (e.kind == WindowEvent::Kind::Mapped && e.geometry.width == kSplashWidth &&
                    e.geometry.height == kSplashHeight && mapped < 0) {
                    mapped = e.atMs - program.launchedMs;
                    splash = e.geometry;
                }
                if (e.kind == WindowEvent::Kind::Reparented && embedded < 0) embedded = e.atMs - program.launchedMs;
                return painted >= 0 && embedded >= 0;
            },
            [&] {
                if (mapped >= 0 && painted < 0 && watch.Pixel(splash.x + 5, splash.y + 5) == kWhite) {
                    painted = NowMs() - program.launchedMs;
                }
                return painted >= 0 && embedded >= 0;
            });
        std::printf("  start %d: splash mapped %.1f ms, painted %.1f ms; tray icon embedded %.1f ms\n", run + 1, mapped,
                    painted, embedded);
        if (mapped >= 0) splashMapped.push_back(mapped);
        if (painted >= 0) splashPainted.push_back(painted);
        if (embedded >= 0) trayEmbedded.push_back(embedded);
        Stop(program);
        loop.Sleep(300);
    }
    const auto tried = static_cast<std::size_t>(starts);
    PrintFigures("Launch to splash mapped", splashMapped, tried);
    PrintFigures("Launch to splash painted", splashPainted, tried);
    PrintFigures("Launch to tray icon embedded", trayEmbedded, tried);
}

double IdleCpuPercent(pid_t pid, double seconds, Loop& loop) {
    const long before = CpuTicks(pid);
    loop.Sleep(seconds * 1000);
    return 100.0 * static_cast<double>(CpuTicks(pid) - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

// pixels: whether the root window's pixels are the screen's (not on a
// rootless XWayland, whose root shows nothing of the windows).
void MeasureCopies(const std::string& path, int copies, double idleSeconds, bool pixels, WindowWatch& watch,
                   Copier& owner, Loop& loop) {
    watch.Clear();
    const Program program = Launch(path);
    bool splashSeen = false;
    loop.Until(program.launchedMs + 15000, [&](const WindowEvent& e) {
        const bool splash = e.geometry.width == kSplashWidth && e.geometry.height == kSplashHeight;
        if (splash && e.kind == WindowEvent::Kind::Mapped) splashSeen = true;
        return splashSeen && splash && e.kind == WindowEvent::Kind::Unmapped;
    });
    loop.Sleep(1000);
    const long rssStart = RssKiB(program.pid);
    std::printf("Resident memory after start: %ld KiB\n", rssStart);
    std::printf("CPU over %.0f s idle, nothing on the clipboard: %.2f %%\n", idleSeconds,
                IdleCpuPercent(program.pid, idleSeconds, loop));

    std::mt19937 random(12345);
    std::uniform_real_distribution<double> offset(0, 600);
    xcb_window_t tip = XCB_WINDOW_NONE;
    bool tipMapped = false;
    std::vector<double> toMapped, toExposed, toPainted;
    long rssAfter20 = -1;
    const int wordCount = static_cast<int>(std::size(kWords));
    for (int copy = -1; copy < copies; ++copy) {  // copy -1 warms up: the tip's window is made then
        loop.Until(
            NowMs() + 8000,
            [&](const WindowEvent& e) {
                if (e.window == tip && e.kind == WindowEvent::Kind::Unmapped) tipMapped = false;
                return !tipMapped;
            },
            [&] { return !tipMapped; });
        loop.Sleep(offset(random));
        watch.Clear();
        const double copied = NowMs();
        owner.Copy(kWords[(copy + 1) % wordCount] + std::string(copy + 1 >= wordCount ? "s" : ""));
        double mapped = -1, exposed = -1, painted = -1;
        Geometry shown;
        loop.Until(
            copied + 3000,
            [&](const WindowEvent& e) {
                if (e.kind == WindowEvent::Kind::Mapped && e.geometry.overrideRedirect && mapped < 0) {
                    tip = e.window;
                    tipMapped = true;
                    shown = e.geometry;
                    mapped = e.atMs - copied;
                }
                if (e.kind == WindowEvent::Kind::Exposed && e.window == tip && exposed < 0) exposed = e.atMs - copied;
                return copy < 0 ? mapped >= 0 : ((painted >= 0 || !pixels) && exposed >= 0);
            },
            [&] {
                if (pixels && mapped >= 0 && painted < 0 && watch.Pixel(shown.x + 3, shown.y + 7) == kAqua) {
                    painted = NowMs() - copied;
                }
                return copy >= 0 && (painted >= 0 || !pixels) && exposed >= 0;
            });
        if (copy < 0) {
            if (tip != XCB_WINDOW_NONE) watch.WatchExposures(tip);
            continue;
        }
        if (mapped >= 0) toMapped.push_back(mapped);
        if (exposed >= 0) toExposed.push_back(exposed);
        if (painted >= 0) toPainted.push_back(painted);
        if (copy + 1 == 20) rssAfter20 = RssKiB(program.pid);
    }
    const auto tried = static_cast<std::size_t>(copies);
    PrintFigures("Copy to tip mapped", toMapped, tried);
    PrintFigures("Copy to tip exposed", toExposed, tried);
    if (pixels) PrintFigures("Copy to tip painted (its pixels on screen)", toPainted, tried);
    std::printf("Resident memory after 20 copies: %ld KiB; after %d copies: %ld KiB\n", rssAfter20, copies,
                RssKiB(program.pid));
    loop.Sleep(6000);  // the last tip hides
    std::printf("CPU over %.0f s idle, a word on the clipboard: %.2f %%\n", idleSeconds,
                IdleCpuPercent(program.pid, idleSeconds, loop));
    Stop(program);
}

}  // namespace
}  // namespace vocablix::probe

int main(int argc, char** argv) {
    using namespace vocablix::probe;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    std::string waylandSource;
    if (argc > 2 && std::string(argv[1]) == "--wayland-source") {
        waylandSource = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--wayland-source SOURCE] PROGRAM [STARTS [COPIES [IDLE_SECONDS]]]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const int starts = argc > 2 ? std::atoi(argv[2]) : 10;
    const int copies = argc > 3 ? std::atoi(argv[3]) : 80;
    const double idleSeconds = argc > 4 ? std::atof(argv[4]) : 20;

    xcb_connection_t* watching = xcb_connect(nullptr, nullptr);
    xcb_connection_t* owning = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watching) || xcb_connection_has_error(owning)) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    WindowWatch watch(watching);
    ClipboardOwner x11Owner(owning);
    std::unique_ptr<WaylandCopier> waylandCopier;
    if (!waylandSource.empty()) {
        waylandCopier = std::make_unique<WaylandCopier>(waylandSource);
        if (!waylandCopier->Started()) {
            std::fprintf(stderr, "cannot start %s\n", waylandSource.c_str());
            return 1;
        }
    }
    Copier& owner = waylandCopier ? static_cast<Copier&>(*waylandCopier) : x11Owner;
    Loop loop(watch, owner);
    if (starts > 0) MeasureStarts(program, starts, watch, loop);
    if (copies > 0) MeasureCopies(program, copies, idleSeconds, !waylandCopier, watch, owner, loop);
    xcb_disconnect(owning);
    xcb_disconnect(watching);
    return 0;
}
