#pragma once
// The dictionary's key order: letters A-Z count as a-z, every other byte
// compares by its unsigned code, and a text sorts before its extensions.
#include <cstddef>
#include <string_view>

namespace vocablix {

// Lower-cases the ASCII letters A-Z only; every other byte stays as it is.
constexpr unsigned char FoldKeyByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Negative, zero or positive as a sorts before, equal to or after b. Inline,
// as opening the table compares every pair of neighbouring headwords.
inline int CompareKeys(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;  // neighbouring headwords share prefixes
        const unsigned char x = FoldKeyByte(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldKeyByte(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

struct KeyLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareKeys(a, b) < 0; }
};

}  // namespace vocablix
