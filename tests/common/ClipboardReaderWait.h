#pragma once
// Waiting on a clipboard reader in the X11 and Wayland reader tests, which
// run the Qt event loop that carries the reader's notices.
#include <QtCore/qtestsupport_core.h>

#include "platform/Platform.h"

namespace vocablix {

// Runs the event loop until the condition holds, for at most ten seconds.
template <typename Condition>
bool WaitFor(Condition condition, int ms = 10000) {
    return QTest::qWaitFor(condition, ms);
}

// True once what the clipboard offers is known: text, none, or silence.
inline bool Answered(Clipboard& clipboard) {
    try {
        clipboard.ReadText();
        return true;
    } catch (const ClipboardError&) {
        return false;
    }
}

}  // namespace vocablix
