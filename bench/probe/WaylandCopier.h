#pragma once
// Copies on a Wayland seat through a source program started once
// (vocablix-wayland-source), fed one "copy TEXT" line per copy: the copying
// client is not started per copy, as a program the user copies in is not.
#include <sys/types.h>

#include "probe/Copier.h"

namespace vocablix::probe {

class WaylandCopier : public Copier {
public:
    explicit WaylandCopier(const std::string& sourceProgram);
    ~WaylandCopier() override;
    bool Started() const { return pid_ > 0; }
    void Copy(const std::string& text) override;
    void Serve() override;  // drains what the source reports
    int Fd() const override { return out_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;   // its standard input
    int out_ = -1;  // its standard output
};

}  // namespace vocablix::probe
