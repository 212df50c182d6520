// Gives a Wayland compositor's seat a pointer and moves it where it is told,
// through zwlr_virtual_pointer_manager_v1: a headless compositor has no
// pointer of its own, and XTest would move only XWayland's idea of it.
//   vocablix-wayland-pointer WIDTH HEIGHT
// reads "X Y" lines on its standard input (places on a WIDTH x HEIGHT
// layout) and answers each with "at X Y" once the compositor has moved the
// pointer. The pointer lives as long as the program.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "SeatAndManager.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace {

uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT  (then \"X Y\" lines on standard input)\n", argv[0]);
        return 2;
    }
    const auto width = static_cast<uint32_t>(std::atoi(argv[1]));
    const auto height = static_cast<uint32_t>(std::atoi(argv[2]));
    SeatAndManager<zwlr_virtual_pointer_manager_v1> globals{&zwlr_virtual_pointer_manager_v1_interface};
    if (!globals.Connect()) return 1;
    wl_display* display = globals.display;
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager,
                                                                                              globals.seat);
    wl_display_roundtrip(display);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    unsigned x = 0, y = 0;
    while (std::scanf("%u %u", &x, &y) == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) return 1;
        std::printf("at %u %u\n", x, y);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
