#include "dictionary/KeyOrder.h"

#include <algorithm>

namespace vocablix {

int CompareKeys(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = FoldKeyByte(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldKeyByte(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace vocablix
