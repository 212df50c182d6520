#include "translation/ClipboardWatcher.h"

#include "dictionary/Windows1252.h"

namespace vocablix {

void ClipboardWatcher::Timer1Timer() {
    if (!host_.ClipboardHasText()) return;
    host_.EnableTimer(false);

    std::string nuevo;
    try {
        nuevo = LowerAscii(host_.ReadClipboardText());
    } catch (...) {
        nuevo = UltimoTexto_;  // an unreadable clipboard counts as no change
    }

    // The timer runs again however the rest of the tick ends.
    struct ReenableTimer {
        WatcherHost& host;
        ~ReenableTimer() { host.EnableTimer(true); }
    } reenable{host_};

    if (nuevo == UltimoTexto_) return;
    UltimoTexto_ = nuevo;
    host_.SetSearchText(nuevo);
    host_.LookUp(nuevo);  // decides the entry and the note shown below
    const std::string ingles = host_.CurrentIngles();
    const std::string espanol = host_.CurrentEspanol();
    host_.SetTrayHint(ingles + ": " + espanol);
    host_.ShowTip(ingles, espanol, host_.SuffixNote());
}

}  // namespace vocablix
