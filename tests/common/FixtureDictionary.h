#pragma once
// A small dictionary in key order, shaped like the real one where it matters:
// equal keys, a blank translation, hyphens and spaces that sort before
// letters, two-capital headwords and a 20-character headword.
#include <cstdint>
#include <vector>

#include "dictionary/DataPacket.h"
#include "dictionary/Tabla.h"

namespace vocablix::test {

std::vector<PacketEntry> FixtureEntries();

// The fixture's stored value, built once.
const std::vector<std::uint8_t>& FixtureStoredValue();

// A stored value around any packet bytes, valid or not.
std::vector<std::uint8_t> StoredValueOf(const std::vector<std::uint8_t>& packet);

// Opens a table on a stored value that outlives it.
void OpenOn(Tabla& tabla, const std::vector<std::uint8_t>& storedValue);

}  // namespace vocablix::test
