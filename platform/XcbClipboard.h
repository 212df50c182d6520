#pragma once
// The X clipboard behind the Clipboard interface. A reader thread with its
// own X connection asks each new owner for its text (XcbSelectionReader); the
// GUI thread only looks at the last answer, so a slow or silent owner never
// holds it up. Built only where xcb is found.
#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/Platform.h"
#include "platform/XcbSelectionReader.h"

namespace vocablix {

class XcbClipboard : public QObject, public Clipboard {
public:
    // nullptr when no X server with XFixes can be reached. Waits up to
    // startWaitMs for the first owner's answer, so that the text on the
    // clipboard at start can be read at once.
    static std::unique_ptr<XcbClipboard> Connect(int startWaitMs = 1000);
    ~XcbClipboard() override;

    // Text only once the owner has given it; while it is being asked, or was
    // silent, there is no text on offer.
    bool HasText() override;
    // Throws ClipboardError while the owner is being asked or was silent.
    std::string ReadText() override;
    void SetText(const std::string& text) override;
    std::uint64_t ChangeCount() override;
    void OnChange(std::function<void()> handler) override;

private:
    XcbClipboard() = default;
    void Take(SelectionContent content);  // on the reader's thread

    struct Known {
        SelectionContent::Kind kind = SelectionContent::Kind::Asking;
        std::shared_ptr<const std::string> text;  // Windows-1252, up to its first NUL
    };
    std::mutex mutex_;  // held only to swap or copy what is known
    std::condition_variable answered_;
    Known known_;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;  // used on the GUI thread only
    std::unique_ptr<XcbSelectionReader> reader_;
};

}  // namespace vocablix
