#include "platform/SelectionClipboard.h"

#include "platform/QtText.h"

namespace vocablix {
namespace {

// The owner's bytes as Windows-1252 text, up to the first NUL.
std::string ToWindows1252(const SelectionContent& content) {
    const auto size = static_cast<qsizetype>(content.bytes.size());
    const QString text = content.encoding == SelectionContent::Encoding::Latin1
                             ? QString::fromLatin1(content.bytes.data(), size)
                             : QString::fromUtf8(content.bytes.data(), size);
    std::string windows1252 = CopiedFromQString(text);
    windows1252.resize(std::min(windows1252.size(), windows1252.find('\0')));
    return windows1252;
}

}  // namespace

bool SelectionClipboard::Start(const StartReader& start, int startWaitMs) {
    reader_ = start([this](SelectionContent content) { Take(std::move(content)); });
    if (!reader_) return false;

    std::unique_lock lock(mutex_);
    answered_.wait_for(lock, std::chrono::milliseconds(startWaitMs),
                       [&] { return known_.kind != SelectionContent::Kind::Asking; });
    return true;
}

SelectionClipboard::~SelectionClipboard() {
    reader_.reset();  // no report comes after this
}

void SelectionClipboard::Take(SelectionContent content) {
    Known known{content.kind, nullptr, content.secret};
    if (content.kind == SelectionContent::Kind::Text) {
        known.text = std::make_shared<const std::string>(ToWindows1252(content));
    }
    {
        const std::lock_guard lock(mutex_);
        known_ = std::move(known);
        ++changes_;
    }
    answered_.notify_all();
    // The notice reaches the GUI thread through its event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (onChange_) onChange_();
        },
        Qt::QueuedConnection);
}

bool SelectionClipboard::HasText() { return Has(false); }
bool SelectionClipboard::HasTextToPaste() { return Has(true); }
std::string SelectionClipboard::ReadText() { return Read(false); }
std::string SelectionClipboard::ReadTextToPaste() { return Read(true); }

// Each look copies what is known under the lock: a text and its mark are
// always taken together.
bool SelectionClipboard::Has(bool secretToo) {
    const std::lock_guard lock(mutex_);
    return known_.kind == SelectionContent::Kind::Text && (secretToo || !known_.secret);
}

std::string SelectionClipboard::Read(bool secretToo) {
    Known known;
    {
        const std::lock_guard lock(mutex_);
        known = known_;
    }
    switch (known.kind) {
        case SelectionContent::Kind::Text:
            if (known.secret && !secretToo) return {};
            return *known.text;  // copied outside the lock
        case SelectionContent::Kind::NoText: return {};
        case SelectionContent::Kind::Asking:
        case SelectionContent::Kind::Silent: break;
    }
    throw ClipboardError();
}

std::uint64_t SelectionClipboard::ChangeCount() {
    const std::lock_guard lock(mutex_);
    return changes_;
}

void SelectionClipboard::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

}  // namespace vocablix
