#include "platform/XcbClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/QtText.h"

namespace vocablix {
namespace {

// The owner's bytes as Windows-1252 text, up to the first NUL.
std::string ToWindows1252(const SelectionContent& content) {
    const auto size = static_cast<qsizetype>(content.bytes.size());
    const QString text = content.encoding == SelectionContent::Encoding::Latin1
                             ? QString::fromLatin1(content.bytes.data(), size)
                             : QString::fromUtf8(content.bytes.data(), size);
    std::string windows1252 = FromQString(text);
    windows1252.resize(std::min(windows1252.size(), windows1252.find('\0')));
    return windows1252;
}

}  // namespace

std::unique_ptr<XcbClipboard> XcbClipboard::Connect(int startWaitMs) {
    std::unique_ptr<XcbClipboard> clipboard(new XcbClipboard);
    clipboard->reader_ = XcbSelectionReader::Start(
        [target = clipboard.get()](SelectionContent content) { target->Take(std::move(content)); });
    if (!clipboard->reader_) return nullptr;

    std::unique_lock lock(clipboard->mutex_);
    clipboard->answered_.wait_for(lock, std::chrono::milliseconds(startWaitMs),
                                  [&] { return clipboard->known_.kind != SelectionContent::Kind::Asking; });
    return clipboard;
}

XcbClipboard::~XcbClipboard() {
    reader_.reset();  // no report comes after this
}

void XcbClipboard::Take(SelectionContent content) {
    Known known{content.kind, nullptr};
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

bool XcbClipboard::HasText() {
    const std::lock_guard lock(mutex_);
    return known_.kind == SelectionContent::Kind::Text;
}

std::string XcbClipboard::ReadText() {
    Known known;
    {
        const std::lock_guard lock(mutex_);
        known = known_;
    }
    switch (known.kind) {
        case SelectionContent::Kind::Text: return *known.text;  // copied outside the lock
        case SelectionContent::Kind::NoText: return {};
        case SelectionContent::Kind::Asking:
        case SelectionContent::Kind::Silent: break;
    }
    throw ClipboardError();
}

void XcbClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

std::uint64_t XcbClipboard::ChangeCount() {
    const std::lock_guard lock(mutex_);
    return changes_;
}

void XcbClipboard::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

}  // namespace vocablix
