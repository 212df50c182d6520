// Writes the fuzz corpus's seed to standard output: a small valid stored
// value made by the packet writer (a blank translation included).
#include <cstdio>

#include "dictionary/DataPacket.h"

int main() {
    const auto value = vocablix::WriteStoredDictionary(
        {{"Abbot", "s. abad."}, {"Uttermost", std::nullopt}, {"Walk", "v. andar."}});
    return std::fwrite(value.data(), 1, value.size(), stdout) == value.size() ? 0 : 1;
}
