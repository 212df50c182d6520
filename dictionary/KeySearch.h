#pragma once
// The two key searches a word look-up needs from the dictionary table.
#include <string_view>

namespace vocablix {

class KeySearch {
public:
    virtual ~KeySearch() = default;
    // Exact search: true, and the entry becomes current, when some headword
    // equals the key; false, changing nothing, otherwise.
    virtual bool FindKey(std::string_view key) = 0;
    // Nearest search: the first entry not below the key becomes current (the
    // last entry when every headword is below it).
    virtual void FindNearest(std::string_view key) = 0;
    // The current entry's translation; a search that knows none gives the
    // empty text.
    virtual std::string_view CurrentTranslation() { return {}; }
};

}  // namespace vocablix
