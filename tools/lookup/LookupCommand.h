#pragma once
// vocablix-lookup: looks words up in the dictionary from a terminal, with the
// same rules as the program's search box.
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dictionary/DataPacket.h"
#include "dictionary/Tabla.h"

namespace vocablix {

// Where a look-up of one word (Windows-1252, as given) leaves the table.
struct Landing {
    std::string headword;
    std::string translation;
    std::string note;
    // The entry is the word itself, a possessive's owner or the word less the
    // ending of the rule that fired, not a neighbour found by a nearest search.
    bool own = false;
};

// Looks the word up as the search box does, with BuscarPalabra.
Landing LookUp(Tabla& tabla, std::string_view word);

// Exit statuses.
inline constexpr int kLookupOk = 0;
inline constexpr int kLookupDataError = 1;
inline constexpr int kLookupUsageError = 2;

// The longest line of standard input looked up, in bytes without the line
// ending; a word or a copied phrase is far shorter.
inline constexpr std::size_t kLookupLineLimit = 4096;

// Runs the command on its arguments (without the program name). `embedded`
// is the dictionary the program carries, used when --data is not given.
int RunLookup(const std::vector<std::string>& args, std::optional<Bytes> embedded, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace vocablix
