#pragma once
// Lets the system take back the memory pages of read-only bytes the program
// carries once it has read them through: the built-in dictionary is read
// whole once, to index it, and afterwards a look-up reads a few dozen of its
// entries. The pages come back from the program file when they are read
// again; nothing is lost, whatever the system does with them.
#include <cstdint>
#include <span>

namespace vocablix {

// Only for bytes of the program file itself (its read-only data); no effect
// where the system offers no such advice.
void LetSystemReclaimPages(std::span<const std::uint8_t> programData);

}  // namespace vocablix
