#pragma once
#include <string>

namespace vocablix {

// What a tray tooltip shows of a hint: the part before the first "|", cut
// to 63 characters.
std::string TrayTooltip(const std::string& hint);

}  // namespace vocablix
