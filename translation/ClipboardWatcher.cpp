#include "translation/ClipboardWatcher.h"

#include "dictionary/Windows1252.h"
#include "translation/BuscarPalabra.h"
#include "translation/ClipboardError.h"

namespace vocablix {

void ClipboardWatcher::Timer1Timer() {
    if (!host_.ClipboardHasText()) return;
    host_.EnableTimer(false);

    // The timer runs again however the rest of the tick ends.
    struct ReenableTimer {
        WatcherHost& host;
        ~ReenableTimer() { host.EnableTimer(true); }
    } reenable{host_};

    // The count is taken before the read: a change in between only causes
    // one more read at the next tick, never a missed one.
    const std::uint64_t count = host_.ClipboardChangeCount();
    if (count == readAtCount_) return;  // the text last read is still there
    std::string nuevo;
    try {
        nuevo = LowerAscii(host_.ReadClipboardText());
    } catch (const ClipboardError&) {
        return;  // an unreadable clipboard counts as no change
    }
    readAtCount_ = count;

    if (nuevo == UltimoTexto_) return;
    UltimoTexto_ = nuevo;
    // A text that cannot be a word or phrase counts as seen, and nothing else
    // happens: the search box, the grid, the hint and the tip stay as they are.
    const std::optional<std::string> buscado = host_.TextForTip(nuevo);
    if (!buscado) return;
    const WordAnswer answer = host_.Answer(*buscado);
    host_.SetSearchText(nuevo);
    if (answer.kind == WordAnswer::Kind::Missing) {
        // The grid opens where the word would be; the tip and the hint say
        // that it is missing rather than show a neighbour's translation.
        host_.LookUp(*buscado);
        host_.SetSuffixNote(std::string(kNotaNoEsta));
        const std::string palabra(TrimWord(*buscado));
        const std::string falta(kNoEstaEnElDiccionario);
        host_.SetTrayHint(palabra + ": " + falta);
        host_.ShowTip(palabra, falta, "");
        return;
    }
    host_.LookUp(answer.lookUp);  // decides the entry and the note shown below
    std::string nota = host_.SuffixNote();
    if (answer.kind == WordAnswer::Kind::Suggested) {
        nota = CorrectionNote(nota);
        host_.SetSuffixNote(nota);
    }
    const std::string ingles = host_.CurrentIngles();
    const std::string espanol = host_.CurrentEspanol();
    host_.SetTrayHint(ingles + ": " + espanol);
    host_.ShowTip(ingles, espanol, nota);
}

}  // namespace vocablix
