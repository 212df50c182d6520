#pragma once
// For the tests' own Wayland clients: a connection to the compositor with
// its seat and one manager global bound (data-control for the clipboard
// source, virtual-pointer for the pointer).
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

template <typename Manager>
struct SeatAndManager {
    const wl_interface* managerInterface;
    wl_display* display = nullptr;
    wl_seat* seat = nullptr;
    Manager* manager = nullptr;

    // Connects and binds both; false, having said which is missing on
    // standard error, when the compositor or either global is not there.
    bool Connect() {
        display = wl_display_connect(nullptr);
        if (!display) {
            std::fprintf(stderr, "no Wayland compositor answers\n");
            return false;
        }
        static constexpr wl_registry_listener kListener = {OnGlobal, [](void*, wl_registry*, uint32_t) {}};
        wl_registry_add_listener(wl_display_get_registry(display), &kListener, this);
        wl_display_roundtrip(display);
        if (!seat || !manager) {
            std::fprintf(stderr, "the compositor offers no %s\n", managerInterface->name);
            return false;
        }
        return true;
    }

private:
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
        auto& self = *static_cast<SeatAndManager*>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self.seat) {
            self.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (std::strcmp(interface, self.managerInterface->name) == 0) {
            self.manager = static_cast<Manager*>(wl_registry_bind(registry, name, self.managerInterface, 1));
        }
    }
};
