#include "translation/ProbedLookup.h"

#include "dictionary/KeyOrder.h"
#include "translation/BuscarPalabra.h"

namespace vocablix {
namespace {

// The table's searches, answered by position only, keeping the key of the
// search that placed the look-up.
class PositionProbe : public KeySearch, public SuffixNoteSink {
public:
    explicit PositionProbe(const Tabla& tabla) : tabla_(tabla) {}

    bool FindKey(std::string_view key) override {
        const int position = tabla_.PositionOfKey(key);
        if (position != 0) Place(position, key);
        return position != 0;
    }
    void FindNearest(std::string_view key) override { Place(tabla_.NearestPosition(key), key); }
    void SetNote(std::string_view note) override { result_.note = note; }
    std::string_view CurrentTranslation() override {
        return result_.position == 0 ? std::string_view() : tabla_.EntryAt(result_.position).espanol;
    }

    ProbedLookup Result() {
        result_.own = result_.position != 0 &&
                      CompareKeys(tabla_.EntryAt(result_.position).ingles, placingKey_) == 0;
        return result_;
    }

private:
    void Place(int position, std::string_view key) {
        result_.position = position;
        placingKey_ = key;
    }

    const Tabla& tabla_;
    ProbedLookup result_;
    std::string placingKey_;
};

}  // namespace

ProbedLookup ProbeLookUp(const Tabla& tabla, std::string_view text) {
    PositionProbe probe(tabla);
    BuscarPalabra(probe, text, probe);
    return probe.Result();
}

}  // namespace vocablix
