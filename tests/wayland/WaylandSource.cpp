// A Wayland clipboard source for the tests and the bench: it sets the seat's
// clipboard through zwlr_data_control_manager_v1 (no focus needed), offers
// the types it is told with a text for each, and can hold a type's data back
// forever, as a hung program would. It stays running between copies, so a
// copy costs no process start. Commands, one a line on standard input:
//   add TYPE TEXT   the next selection offers TYPE with TEXT (the rest of the line)
//   mute TYPE       the next selection offers TYPE and never writes it
//   set             sets the next selection; answers "set"
//   copy TEXT       add text/plain;charset=utf-8 TEXT, then set
//   clear           empties the clipboard; answers "cleared"
// It reports "send TYPE" for every request for data and "cancelled" when
// another selection replaces its own.
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SeatAndManager.h"
#include "wlr-data-control-unstable-v1-client.h"

namespace {

using Globals = SeatAndManager<zwlr_data_control_manager_v1>;

// What one selection offers: a text per type, or none for a muted type.
struct Offer {
    std::map<std::string, std::string> texts;
    std::vector<std::string> muted;
};

std::vector<int> gHeld;  // the descriptors of muted types, never written

void OnSend(void* data, zwlr_data_control_source_v1*, const char* type, int32_t fd) {
    const Offer& offer = *static_cast<Offer*>(data);
    std::printf("send %s\n", type);
    const auto text = offer.texts.find(type);
    if (text == offer.texts.end()) {
        gHeld.push_back(fd);
        return;
    }
    std::size_t written = 0;
    while (written < text->second.size()) {
        const ssize_t put = write(fd, text->second.data() + written, text->second.size() - written);
        if (put <= 0) break;
        written += static_cast<std::size_t>(put);
    }
    close(fd);
}

void OnCancelled(void* data, zwlr_data_control_source_v1* source) {
    std::printf("cancelled\n");
    zwlr_data_control_source_v1_destroy(source);
    delete static_cast<Offer*>(data);
}
const zwlr_data_control_source_v1_listener kSourceListener = {OnSend, OnCancelled};

class Source {
public:
    Source(wl_display* display, Globals globals)
        : display_(display),
          globals_(globals),
          device_(zwlr_data_control_manager_v1_get_data_device(globals.manager, globals.seat)) {}

    void Command(const std::string& line) {
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (verb == "add" || verb == "copy") {
            const std::size_t typeEnd = rest.find(' ');
            if (verb == "copy") {
                next_.texts["text/plain;charset=utf-8"] = rest;
            } else {
                next_.texts[rest.substr(0, typeEnd)] = typeEnd == std::string::npos ? "" : rest.substr(typeEnd + 1);
            }
            if (verb == "copy") Set();
        } else if (verb == "mute") {
            next_.muted.push_back(rest);
        } else if (verb == "set") {
            Set();
        } else if (verb == "clear") {
            zwlr_data_control_device_v1_set_selection(device_, nullptr);
            wl_display_roundtrip(display_);
            std::printf("cleared\n");
        } else {
            std::fprintf(stderr, "unknown command: %s\n", line.c_str());
        }
    }

private:
    void Set() {
        auto* offer = new Offer(std::move(next_));  // freed when the source is cancelled
        next_ = {};
        zwlr_data_control_source_v1* source = zwlr_data_control_manager_v1_create_data_source(globals_.manager);
        zwlr_data_control_source_v1_add_listener(source, &kSourceListener, offer);
        for (const auto& [type, text] : offer->texts) zwlr_data_control_source_v1_offer(source, type.c_str());
        for (const auto& type : offer->muted) zwlr_data_control_source_v1_offer(source, type.c_str());
        zwlr_data_control_device_v1_set_selection(device_, source);
        wl_display_roundtrip(display_);
        std::printf("set\n");
    }

    wl_display* display_;
    Globals globals_;
    zwlr_data_control_device_v1* device_;
    Offer next_;
};

}  // namespace

int main() {
    Globals globals{&zwlr_data_control_manager_v1_interface};
    if (!globals.Connect()) return 1;
    wl_display* display = globals.display;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Source source(display, globals);
    wl_display_roundtrip(display);
    std::printf("ready\n");

    std::string input;
    for (;;) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(fds, 2, -1);
        if (fds[0].revents & POLLIN) {
            if (wl_display_read_events(display) < 0) return 1;
        } else {
            wl_display_cancel_read(display);
        }
        if (wl_display_dispatch_pending(display) < 0) return 1;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[65536];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) break;  // the end of the commands
            input.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1)) {
                source.Command(input.substr(0, end));
            }
        }
    }
    wl_display_disconnect(display);
    return 0;
}
