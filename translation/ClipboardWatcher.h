#pragma once
// The clipboard watcher's tick (Timer1Timer): when the clipboard's text,
// lower-cased, differs from the last text handled and can be a dictionary
// word or phrase, it is put into the search box, looked up, and shown in the
// tray hint and the tip: its entry, the entry a misspelling means with a
// correction note, or the word itself said to be missing. The text is read
// only when the clipboard's change count has moved since the last read, so
// a large text left on the clipboard costs no more than a small one.
#include <cstdint>
#include <optional>
#include <string>

#include "translation/WordAnswer.h"

namespace vocablix {

// What one tick uses from the main window and the system.
class WatcherHost {
public:
    virtual ~WatcherHost() = default;
    virtual bool ClipboardHasText() = 0;          // a format test, without reading
    virtual std::string ReadClipboardText() = 0;  // may throw ClipboardError
    virtual std::uint64_t ClipboardChangeCount() = 0;
    virtual void EnableTimer(bool enabled) = 0;
    // The text to look up for a copied text, or nothing when it gets no tip
    // (TextForTip).
    virtual std::optional<std::string> TextForTip(const std::string& copied) = 0;
    // What the dictionary answers for that text (AnswerFor).
    virtual WordAnswer Answer(const std::string& text) = 0;
    virtual void SetSearchText(const std::string& text) = 0;  // Edit1, raising its change handler
    virtual void LookUp(const std::string& text) = 0;         // BuscarPalabra
    virtual std::string CurrentIngles() = 0;
    virtual std::string CurrentEspanol() = 0;
    virtual std::string SuffixNote() = 0;  // the caption of PSufijo
    virtual void SetSuffixNote(const std::string& note) = 0;
    virtual void SetTrayHint(const std::string& hint) = 0;
    virtual void ShowTip(const std::string& ingles, const std::string& espanol, const std::string& note) = 0;
};

class ClipboardWatcher {
public:
    explicit ClipboardWatcher(WatcherHost& host) : host_(host) {}

    // One tick. A ClipboardError from the read counts as no change; other
    // errors pass to the caller once the timer is enabled again.
    void Timer1Timer();

    // The last clipboard text handled: lower-cased, not trimmed.
    const std::string& UltimoTexto() const { return UltimoTexto_; }
    void SetUltimoTexto(std::string text) {
        UltimoTexto_ = std::move(text);
        readAtCount_.reset();  // compare the clipboard with it at the next tick
    }

private:
    WatcherHost& host_;
    std::string UltimoTexto_;
    std::optional<std::uint64_t> readAtCount_;  // the change count of the last successful read
};

}  // namespace vocablix
