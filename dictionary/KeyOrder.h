#pragma once
// The dictionary's key order: letters A-Z count as a-z, every other byte
// compares by its unsigned code, and a text sorts before its extensions.
#include <string_view>

namespace vocablix {

// Lower-cases the ASCII letters A-Z only; every other byte stays as it is.
constexpr unsigned char FoldKeyByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Negative, zero or positive as a sorts before, equal to or after b.
int CompareKeys(std::string_view a, std::string_view b);

struct KeyLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareKeys(a, b) < 0; }
};

}  // namespace vocablix
