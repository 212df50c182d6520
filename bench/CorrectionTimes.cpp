// Times the answer for copied words that are no entry nor form, spelling
// correction included (AnswerFor), on the dictionary the program carries:
// each word of the given files (one a line, or "word TAB ..."; "#" lines
// skipped) is answered ROUNDS times, and the median, 95th percentile and
// maximum of the per-word times are printed. A time of one whole answer, as
// the tip pays it, not an instruction count: the correction's cost is in
// its many small searches and allocations.
//   vocablix_correction_times ROUNDS FILE...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary/EmbeddedDictionary.h"
#include "dictionary/Tabla.h"
#include "dictionary/Windows1252.h"
#include "translation/WordAnswer.h"
#include "translation/WordRanks.h"

namespace {

std::vector<std::string> ReadWords(const char* path) {
    std::vector<std::string> words;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        words.push_back(vocablix::Utf8ToWindows1252(line.substr(0, line.find('\t'))));
    }
    return words;
}

double Percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0 || argc < 3) {
        std::fputs("usage: vocablix_correction_times ROUNDS FILE...\n", stderr);
        return 2;
    }
    vocablix::Tabla tabla;
    tabla.SetData(vocablix::EmbeddedDictionary());
    tabla.Open();
    const vocablix::WordRanks& ranks = vocablix::EnglishWordRanks();
    for (int file = 2; file < argc; ++file) {
        const std::vector<std::string> words = ReadWords(argv[file]);
        std::vector<double> times;  // microseconds, one a word and round
        int corrected = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& word : words) {
                const auto start = std::chrono::steady_clock::now();
                const vocablix::WordAnswer answer = vocablix::AnswerFor(tabla, word, ranks);
                const auto end = std::chrono::steady_clock::now();
                times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
                if (round == 0 && answer.kind == vocablix::WordAnswer::Kind::Suggested) ++corrected;
            }
        }
        if (times.empty()) continue;
        std::printf("%s: %zu words x %d rounds, %d corrected; answer time median %.0f us, 95th percentile %.0f us, "
                    "maximum %.0f us\n",
                    argv[file], words.size(), rounds, corrected, Percentile(times, 0.5), Percentile(times, 0.95),
                    *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
