#include "translation/TrayTooltip.h"

#include <algorithm>

namespace vocablix {

std::string TrayTooltip(const std::string& hint) { return hint.substr(0, std::min<std::size_t>(hint.find('|'), 63)); }

}  // namespace vocablix
