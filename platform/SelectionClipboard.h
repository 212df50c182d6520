#pragma once
// The Clipboard interface over a reader thread (SelectionReader) that asks
// each new clipboard owner for its text. The GUI thread only looks at the
// last answer, so a slow or silent owner never holds it up. The readers of
// X11 (XcbClipboard) and of Wayland (WaylandClipboard) build on it.
#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/Platform.h"
#include "platform/SelectionReader.h"

namespace vocablix {

class SelectionClipboard : public QObject, public Clipboard {
public:
    ~SelectionClipboard() override;

    // Text only once the owner has given it; while it is being asked, or was
    // silent, there is no text on offer.
    bool HasText() override;
    // Throws ClipboardError while the owner is being asked or was silent.
    std::string ReadText() override;
    bool HasTextToPaste() override;
    std::string ReadTextToPaste() override;
    std::uint64_t ChangeCount() override;
    void OnChange(std::function<void()> handler) override;

protected:
    SelectionClipboard() = default;
    using StartReader = std::function<std::unique_ptr<SelectionReader>(SelectionReader::Report)>;
    // Starts the reader, then waits up to startWaitMs for the first owner's
    // answer, so that the text on the clipboard at start can be read at
    // once. False when the reader could not start.
    bool Start(const StartReader& start, int startWaitMs);
    SelectionReader& Reader() { return *reader_; }

private:
    void Take(SelectionContent content);  // on the reader's thread
    bool Has(bool secretToo);
    std::string Read(bool secretToo);

    struct Known {
        SelectionContent::Kind kind = SelectionContent::Kind::Asking;
        std::shared_ptr<const std::string> text;  // Windows-1252, up to its first NUL
        bool secret = false;
    };
    std::mutex mutex_;  // held only to swap or copy what is known
    std::condition_variable answered_;
    Known known_;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;  // used on the GUI thread only
    std::unique_ptr<SelectionReader> reader_;
};

}  // namespace vocablix
