#pragma once
// The one error of reading the clipboard, which the watcher takes as "no
// change". Standard C++ only, so the watcher can catch it by its type.
#include <stdexcept>

namespace vocablix {

class ClipboardError : public std::runtime_error {
public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
};

}  // namespace vocablix
