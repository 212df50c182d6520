#include "translation/WordRanks.h"

#include <algorithm>

namespace vocablix {

int WordRanks::RankOf(std::string_view word) const {
    const std::uint32_t hash = Hash(word);
    const auto found = std::lower_bound(hashes_.begin(), hashes_.end(), hash);
    if (found == hashes_.end() || *found != hash) return 0;
    return ranks_[static_cast<std::size_t>(found - hashes_.begin())];
}

std::uint32_t WordRanks::Hash(std::string_view word) {
    std::uint32_t hash = 2166136261u;
    for (const char c : word) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace vocablix
