#pragma once
// The clipboard watcher's tick (Timer1Timer): when the clipboard's text,
// lower-cased, differs from the last text handled, it is put into the search
// box, looked up, and shown in the tray hint and the tip.
#include <string>

namespace vocablix {

// What one tick uses from the main window and the system.
class WatcherHost {
public:
    virtual ~WatcherHost() = default;
    virtual bool ClipboardHasText() = 0;           // a format test, without reading
    virtual std::string ReadClipboardText() = 0;   // may throw
    virtual void EnableTimer(bool enabled) = 0;
    virtual void SetSearchText(const std::string& text) = 0;  // Edit1, raising its change handler
    virtual void LookUp(const std::string& text) = 0;         // BuscarPalabra
    virtual std::string CurrentIngles() = 0;
    virtual std::string CurrentEspanol() = 0;
    virtual std::string SuffixNote() = 0;                     // the caption of PSufijo
    virtual void SetTrayHint(const std::string& hint) = 0;
    virtual void ShowTip(const std::string& ingles, const std::string& espanol, const std::string& note) = 0;
};

class ClipboardWatcher {
public:
    explicit ClipboardWatcher(WatcherHost& host) : host_(host) {}

    // One tick. Errors of the read count as no change; errors after it pass
    // to the caller once the timer is enabled again.
    void Timer1Timer();

    // The last clipboard text handled: lower-cased, not trimmed.
    const std::string& UltimoTexto() const { return UltimoTexto_; }
    void SetUltimoTexto(std::string text) { UltimoTexto_ = std::move(text); }

private:
    WatcherHost& host_;
    std::string UltimoTexto_;
};

}  // namespace vocablix
