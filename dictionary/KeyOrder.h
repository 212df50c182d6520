#pragma once
// The dictionary's key order: letters A-Z count as a-z, every other byte
// compares by its unsigned code, and a text sorts before its extensions.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// A key's first eight bytes, folded, as a big-endian number with zeros past
// the key's end. Where two keys' numbers differ, they order the keys as
// CompareKeys does; equal numbers say nothing. `readableEnd` bounds the bytes
// that may be read past the key: a key far enough from it is read in one load.
inline std::uint64_t KeyPrefixWord(std::string_view key, const char* readableEnd) {
    std::uint64_t word = 0;
    const std::size_t size = key.size() < 8 ? key.size() : 8;
    if (std::endian::native == std::endian::little && size > 0 && readableEnd - key.data() >= 8) {
        std::memcpy(&word, key.data(), 8);
        if (size < 8) word &= ~std::uint64_t{0} >> (8 * (8 - size));
    } else {
        for (std::size_t i = 0; i < size; ++i) word |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * i);
    }
    // Folds A-Z to a-z in all eight bytes at once: a byte below 0x80 gets 0x20
    // added where it lies from 'A' to 'Z'.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    const std::uint64_t low7 = word & ~kHigh;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;
    word |= (fromA & ~pastZ & ~word & kHigh) >> 2;
    return __builtin_bswap64(word);  // first byte most significant (std::byteswap is C++23)
}

struct KeyLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareKeys(a, b) < 0; }
};

}  // namespace vocablix
