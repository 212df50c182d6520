#pragma once
// The dictionary the program carries: its stored value (32-bit length, then
// the data packet), generated at build time from assets/dictionary/dictionary.tsv.
#include <cstdint>
#include <span>

namespace vocablix {

std::span<const std::uint8_t> EmbeddedDictionary();

}  // namespace vocablix
