#pragma once
// How common an English word is: its rank among the most frequent words of
// English, for the spelling correction to prefer "finally" to "finale" for
// "finaly". The list travels inside the program as sorted 32-bit hashes of
// the words with their ranks (vocablix-pack --word-ranks), a tenth of the
// size of the words themselves; two words of the list never share a hash
// (the packer checks), and a word outside it that shares one only makes a
// rare word look common.
#include <cstdint>
#include <span>
#include <string_view>

namespace vocablix {

class WordRanks {
public:
    WordRanks() = default;
    // Hashes in ascending order, each with the rank of its word.
    WordRanks(std::span<const std::uint32_t> hashes, std::span<const std::uint16_t> ranks)
        : hashes_(hashes), ranks_(ranks) {}

    // 1 for the commonest word; 0 for a word not in the list.
    int RankOf(std::string_view word) const;

    // FNV-1a, 32 bits, over the word's bytes.
    static std::uint32_t Hash(std::string_view word);

private:
    std::span<const std::uint32_t> hashes_;
    std::span<const std::uint16_t> ranks_;
};

// The list the program carries (assets/dictionary/frequent-words.txt).
const WordRanks& EnglishWordRanks();

}  // namespace vocablix
