#include "probe/ClipboardOwner.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace vocablix::probe {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

ClipboardOwner::ClipboardOwner(xcb_connection_t* connection) : connection_(connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window_ = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard_ = Atom(connection, "CLIPBOARD");
    targets_ = Atom(connection, "TARGETS");
    utf8_ = Atom(connection, "UTF8_STRING");
    text_ = Atom(connection, "TEXT");
    xcb_flush(connection);
}

void ClipboardOwner::Copy(const std::string& text) {
    text_value_ = text;
    xcb_set_selection_owner(connection_, window_, clipboard_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void ClipboardOwner::Serve() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        }
        std::free(event);
    }
    xcb_flush(connection_);
}

void ClipboardOwner::Answer(const xcb_selection_request_event_t& request) {
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    if (request.target == targets_) {
        const std::vector<xcb_atom_t> offered{targets_, utf8_, XCB_ATOM_STRING, text_};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(offered.size()), offered.data());
    } else if (request.target == utf8_ || request.target == XCB_ATOM_STRING || request.target == text_) {
        const xcb_atom_t type = request.target == text_ ? xcb_atom_t{XCB_ATOM_STRING} : request.target;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                            static_cast<uint32_t>(text_value_.size()), text_value_.data());
    } else {
        property = XCB_ATOM_NONE;  // a format the probe does not offer
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

}  // namespace vocablix::probe
