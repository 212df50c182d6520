#pragma once
// Takes the CLIPBOARD selection on its own X connection and hands its text
// to whoever asks, as a copying program does, with no process to start.
#include <xcb/xcb.h>

#include <string>

#include "probe/Copier.h"

namespace vocablix::probe {

class ClipboardOwner : public Copier {
public:
    explicit ClipboardOwner(xcb_connection_t* connection);
    // Owns the clipboard from now on with text; answers the request at once.
    void Copy(const std::string& text) override;
    // Answers the requests that have arrived; call when the fd is readable.
    void Serve() override;
    int Fd() const override { return xcb_get_file_descriptor(connection_); }

private:
    void Answer(const xcb_selection_request_event_t& request);

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t clipboard_, targets_, utf8_, text_;
    std::string text_value_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

}  // namespace vocablix::probe
