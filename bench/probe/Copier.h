#pragma once
// What copies a text for the probe, as a copying program would: an X
// clipboard owner of the probe's own (ClipboardOwner), or a Wayland source
// running beside it (WaylandCopier).
#include <string>

namespace vocablix::probe {

class Copier {
public:
    virtual ~Copier() = default;
    // Puts the text on the clipboard from now on.
    virtual void Copy(const std::string& text) = 0;
    // Does what has come in; call when Fd() is readable.
    virtual void Serve() = 0;
    virtual int Fd() const = 0;
};

}  // namespace vocablix::probe
