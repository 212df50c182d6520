#pragma once
// Follows the X clipboard (the CLIPBOARD selection) on a thread of its own,
// over an X connection of its own, and reads its text once after each change
// of owner. XFixes tells it of every new owner. An owner that does not answer
// within the time-out is taken as silent and not asked again until the
// clipboard has a new owner. Nothing here waits on the thread that made it.
#include <functional>
#include <memory>
#include <string>

namespace vocablix {

// What the clipboard's current owner offers, as far as it is known.
struct SelectionContent {
    enum class Kind {
        Asking,  // a new owner is being asked
        Text,    // bytes holds its text
        NoText,  // no owner, or one that offers no text (a picture, say)
        Silent,  // the owner did not answer in time
    };
    enum class Encoding { Utf8, Latin1 };

    Kind kind = Kind::Asking;
    std::string bytes;
    Encoding encoding = Encoding::Utf8;
};

class XcbSelectionReader {
public:
    using Report = std::function<void(SelectionContent)>;

    // Connects to the X server named by DISPLAY and starts following the
    // clipboard; report runs on the reader's thread for every change of what
    // is known. nullptr when no X server with XFixes can be reached.
    static std::unique_ptr<XcbSelectionReader> Start(Report report);
    ~XcbSelectionReader();  // stops the thread and closes the connection

    XcbSelectionReader(const XcbSelectionReader&) = delete;
    XcbSelectionReader& operator=(const XcbSelectionReader&) = delete;

    // How long an owner has for each answer.
    static constexpr int kAnswerTimeoutMs = 5000;

private:
    struct Connection;
    explicit XcbSelectionReader(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> x_;
};

}  // namespace vocablix
