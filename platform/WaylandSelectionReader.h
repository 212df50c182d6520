#pragma once
// Follows the clipboard of a Wayland compositor's seat through the
// data-control protocol, which tells a client of every new selection whether
// or not it has the keyboard focus (a program in the tray never has it):
// ext_data_control_v1 where the compositor offers it, else
// zwlr_data_control_manager_v1. On a thread and a Wayland connection of its
// own, it reads the text of each new selection once, through a pipe, in the
// first of kTextTypes that the source offers. A source that does not write
// its text within the time-out is taken as silent and not asked again until
// the next selection. A text whose source also offers the password
// manager's mark is reported as secret (PasswordManagerMark.h). Nothing here
// waits on the thread that made it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SelectionReader.h"

namespace vocablix {

class WaylandSelectionReader : public SelectionReader {
public:
    // Connects to the compositor named by WAYLAND_DISPLAY and starts
    // following the first seat's clipboard; report runs on the reader's
    // thread. nullptr when no compositor answers, or it offers no seat or
    // no data-control.
    static std::unique_ptr<WaylandSelectionReader> Start(Report report);
    ~WaylandSelectionReader() override;  // stops the thread and disconnects

    // "ext_data_control_manager_v1" or "zwlr_data_control_manager_v1".
    std::string_view Protocol() const;

    // Makes this UTF-8 text the seat's clipboard. The reader's thread hands
    // it to whoever asks until another selection replaces it.
    void SetText(std::string utf8);

    // The text types asked for, best first; the last two are Latin-1.
    static constexpr std::array<std::string_view, 5> kTextTypes = {"text/plain;charset=utf-8", "text/plain",
                                                                   "UTF8_STRING", "STRING", "TEXT"};

    struct Session;  // the connection and its thread

private:
    explicit WaylandSelectionReader(std::unique_ptr<Session> session);
    std::unique_ptr<Session> session_;
};

}  // namespace vocablix
