#include "probe/WindowWatch.h"

#include <cstdlib>
#include <ctime>

namespace vocablix::probe {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

WindowWatch::WindowWatch(xcb_connection_t* connection)
    : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

void WindowWatch::Read() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const double at = NowMs();
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (e->parent == root_) {
                    windows_[e->window] = {e->x, e->y, e->width, e->height, e->override_redirect != 0};
                }
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (e->event == root_) {
                    windows_[e->window] = {e->x, e->y, e->width, e->height, e->override_redirect != 0};
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (e->event == root_)
                    events_.push_back({WindowEvent::Kind::Mapped, e->window, windows_[e->window], at});
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                if (e->event == root_) {
                    events_.push_back({WindowEvent::Kind::Unmapped, e->window, windows_[e->window], at});
                }
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (e->event == root_ && e->parent != root_) {
                    events_.push_back({WindowEvent::Kind::Reparented, e->window, windows_[e->window], at});
                }
                break;
            }
            case XCB_EXPOSE: {
                const auto* e = reinterpret_cast<xcb_expose_event_t*>(event);
                events_.push_back({WindowEvent::Kind::Exposed, e->window, windows_[e->window], at});
                break;
            }
            default: break;
        }
        std::free(event);
    }
}

bool WindowWatch::Pop(WindowEvent& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

void WindowWatch::WatchExposures(xcb_window_t window) {
    const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

std::uint32_t WindowWatch::Pixel(int x, int y) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(x), static_cast<int16_t>(y),
                      1, 1, ~0u),
        nullptr);
    std::uint32_t pixel = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        const uint8_t* data = xcb_get_image_data(reply);
        pixel = (std::uint32_t{data[2]} << 16) | (std::uint32_t{data[1]} << 8) | data[0];
    }
    std::free(reply);
    return pixel;
}

}  // namespace vocablix::probe
