#pragma once
// Follows the X clipboard (the CLIPBOARD selection) on a thread of its own,
// over an X connection of its own, and reads its text once after each change
// of owner. XFixes tells it of every new owner. An owner that does not answer
// within the time-out is taken as silent and not asked again until the
// clipboard has a new owner. A text whose owner lists the password manager's
// mark among its targets is reported as secret (PasswordManagerMark.h).
// Nothing here waits on the thread that made it.
#include <memory>

#include "platform/SelectionReader.h"

namespace vocablix {

class XcbSelectionReader : public SelectionReader {
public:
    // Connects to the X server named by DISPLAY and starts following the
    // clipboard; report runs on the reader's thread for every change of what
    // is known. nullptr when no X server with XFixes can be reached.
    static std::unique_ptr<XcbSelectionReader> Start(Report report);
    ~XcbSelectionReader() override;  // stops the thread and closes the connection

private:
    struct Connection;
    explicit XcbSelectionReader(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> x_;
};

}  // namespace vocablix
