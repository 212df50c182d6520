#pragma once
// What a clipboard reader learns of the clipboard's content, and the base of
// the readers that follow a system's clipboard on a thread of their own
// (XcbSelectionReader, WaylandSelectionReader).
#include <functional>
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
    bool secret = false;  // the owner marks the text as a password manager's (PasswordManagerMark.h)
};

class SelectionReader {
public:
    // Runs on the reader's thread for every change of what is known.
    using Report = std::function<void(SelectionContent)>;

    SelectionReader() = default;
    virtual ~SelectionReader() = default;  // stops the thread; no report comes after it
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // How long an owner has for each answer.
    static constexpr int kAnswerTimeoutMs = 5000;
};

}  // namespace vocablix
