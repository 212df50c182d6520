// Opening the table from a dictionary-sized packet, word look-ups on a mix
// of words that take each path of BuscarPalabra and on plain words, the
// tip's decision, and the edge conversion of a large copied text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "dictionary/DataPacket.h"
#include "dictionary/EmbeddedDictionary.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/Tabla.h"
#include "translation/BuscarPalabra.h"
#include "translation/CopiedText.h"
#include "translation/TipText.h"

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

// The table's side of scrolling the grid over the whole dictionary, a row at
// a time: each step moves the current entry and refills the grid's window.
void BM_ScrollWholeDictionary(benchmark::State& state) {
    Tabla tabla;
    tabla.SetData(EmbeddedDictionary());
    tabla.Open();
    for (auto _ : state) {
        tabla.First();
        for (int row = 1; row < tabla.RecordCount(); ++row) tabla.MoveBy(1);
        benchmark::DoNotOptimize(tabla.TablaINGLES.AsString());
    }
    state.counters["rows"] = tabla.RecordCount();
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(tabla.RecordCount()) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScrollWholeDictionary)->Unit(benchmark::kMillisecond);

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

// Plain words of the dictionary the program carries, as they are copied
// most: the look-up's share of a copy.
void BM_BuscarPalabraPlainWords(benchmark::State& state) {
    Tabla tabla;
    tabla.SetData(EmbeddedDictionary());
    tabla.Open();
    DiscardNote note;
    const std::vector<std::string> words = {"house", "quickly", "table", "walk", "zoo", "abbot"};
    std::size_t i = 0;
    for (auto _ : state) {
        BuscarPalabra(tabla, words[i], note);
        if (++i == words.size()) i = 0;
    }
}
BENCHMARK(BM_BuscarPalabraPlainWords)->Unit(benchmark::kNanosecond);

// Whether a copied text gets a tip: a word, a phrase, a sentence, a URL.
void BM_TextForTip(benchmark::State& state) {
    Tabla tabla;
    tabla.SetData(EmbeddedDictionary());
    tabla.Open();
    const std::vector<std::string> texts = {"house", "walked,", "audio frequency of it", "the house is near the river.",
                                            "https://example.org/house"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextForTip(tabla, texts[i]));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_TextForTip)->Unit(benchmark::kNanosecond);

// The edge conversion of a 10 MB copied text (UTF-8, with accented letters
// and typographic apostrophes), and the tip's decision on it.
std::string TenMegabytesOfText() {
    const std::string line = "the caf\xc3\xa9 didn\xe2\x80\x99t open; walk on\n";
    std::string text;
    text.reserve(10 * 1024 * 1024 + line.size());
    while (text.size() < 10 * 1024 * 1024) text += line;
    return text;
}

void BM_CopiedText10MB(benchmark::State& state) {
    const std::string text = TenMegabytesOfText();
    for (auto _ : state) benchmark::DoNotOptimize(CopiedUtf8ToWindows1252(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CopiedText10MB)->Unit(benchmark::kMillisecond);

void BM_TextForTip10MB(benchmark::State& state) {
    Tabla tabla;
    tabla.SetData(EmbeddedDictionary());
    tabla.Open();
    const std::string text = CopiedUtf8ToWindows1252(TenMegabytesOfText());
    for (auto _ : state) benchmark::DoNotOptimize(TextForTip(tabla, text));
}
BENCHMARK(BM_TextForTip10MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vocablix
