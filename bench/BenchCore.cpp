// Opening the table from a dictionary-sized packet, and word look-ups on a
// mix of words that take each path of BuscarPalabra.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "dictionary/DataPacket.h"
#include "dictionary/EmbeddedDictionary.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/Tabla.h"
#include "translation/BuscarPalabra.h"

namespace vocablix {
namespace {

constexpr int kEntries = 13221;

// A dictionary of kEntries made-up words in key order, with a few real
// headwords the look-up mix needs.
const std::vector<std::uint8_t>& StoredValue() {
    static const std::vector<std::uint8_t> stored = [] {
        std::mt19937 random(1996);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::uniform_int_distribution<int> wordLength(3, 15);
        std::uniform_int_distribution<int> translationLength(4, 62);
        std::vector<PacketEntry> entries = {{"Walk", "v. andar."},
                                            {"Love", "v. amar."},
                                            {"House", "s. casa."},
                                            {"Quick", "adj. r\xe1pido."},
                                            {"Quickly", "adv. r\xe1pidamente."}};
        while (entries.size() < kEntries) {
            std::string word(static_cast<std::size_t>(wordLength(random)), ' ');
            for (char& c : word) c = static_cast<char>(letter(random));
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
            std::string translation(static_cast<std::size_t>(translationLength(random)), 'x');
            entries.push_back({word, "s. " + translation});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const PacketEntry& a, const PacketEntry& b) {
            return CompareKeys(a.ingles, b.ingles) < 0;
        });
        return WriteStoredDictionary(entries);
    }();
    return stored;
}

void BM_OpenTable(benchmark::State& state) {
    const auto& stored = StoredValue();
    for (auto _ : state) {
        Tabla tabla;
        tabla.SetData(stored);
        tabla.Open();
        benchmark::DoNotOptimize(tabla.RecordCount());
    }
    state.counters["packet_bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

// The dictionary the program carries.
void BM_OpenEmbeddedDictionary(benchmark::State& state) {
    for (auto _ : state) {
        Tabla tabla;
        tabla.SetData(EmbeddedDictionary());
        tabla.Open();
        benchmark::DoNotOptimize(tabla.RecordCount());
    }
    state.counters["packet_bytes"] = static_cast<double>(EmbeddedDictionary().size());
}
BENCHMARK(BM_OpenEmbeddedDictionary)->Unit(benchmark::kMillisecond);

class DiscardNote : public SuffixNoteSink {
public:
    void SetNote(std::string_view note) override { benchmark::DoNotOptimize(note.data()); }
};

void BM_BuscarPalabra(benchmark::State& state) {
    Tabla tabla;
    tabla.SetData(StoredValue());
    tabla.Open();
    tabla.SetWindowRows(5);
    DiscardNote note;
    // exact, plural, gerund, adverb, participle (all three searches), fallback, trimmed
    const std::vector<std::string> words = {"quickly", "houses", "walking", "lovely",
                                            "walked",  "zzzz",   "house.)", "kisses"};
    std::size_t i = 0;
    for (auto _ : state) {
        BuscarPalabra(tabla, words[i], note);
        if (++i == words.size()) i = 0;
    }
}
BENCHMARK(BM_BuscarPalabra)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vocablix
