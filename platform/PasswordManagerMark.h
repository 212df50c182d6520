#pragma once
// The mark a password manager puts beside a text it copies on X11 and
// Wayland, so that clipboard watchers leave the text alone: a target (X11)
// or type (Wayland) of this name whose data is "secret". The readers take
// the mark's presence alone as the mark: no other value is in use, and not
// asking for its data spares the owner a request (and the reader a wait on
// an owner that never answers it).
#include <string_view>

namespace vocablix {

inline constexpr std::string_view kPasswordManagerHint = "x-kde-passwordManagerHint";

}  // namespace vocablix
