#pragma once
// The X clipboard behind the Clipboard interface: a reader thread with its
// own X connection asks each new owner for its text (XcbSelectionReader).
// Built only where xcb is found.
#include <memory>

#include "platform/SelectionClipboard.h"

namespace vocablix {

class XcbClipboard : public SelectionClipboard {
public:
    // nullptr when no X server with XFixes can be reached. Waits up to
    // startWaitMs for the first owner's answer.
    static std::unique_ptr<XcbClipboard> Connect(int startWaitMs = 1000);
    void SetText(const std::string& text) override;

private:
    XcbClipboard() = default;
};

}  // namespace vocablix
