#pragma once
// The clipboard of a Wayland session behind the Clipboard interface, for a
// compositor that offers data-control: a reader thread with its own Wayland
// connection reads each new selection's text (WaylandSelectionReader).
// Built only on Linux where wayland-client is found.
#include <memory>
#include <string_view>

#include "platform/SelectionClipboard.h"

namespace vocablix {

class WaylandSelectionReader;

class WaylandClipboard : public SelectionClipboard {
public:
    // nullptr when WAYLAND_DISPLAY names no compositor that answers, or it
    // offers no data-control. Waits up to startWaitMs for the first answer.
    static std::unique_ptr<WaylandClipboard> Connect(int startWaitMs = 1000);
    // Sets the seat's clipboard itself, through data-control: through
    // XWayland the text would reach Wayland programs only while one of our
    // windows has the focus.
    void SetText(const std::string& text) override;
    std::string_view Protocol();  // the data-control manager in use

private:
    WaylandClipboard() = default;
    WaylandSelectionReader& Wayland();
};

}  // namespace vocablix
