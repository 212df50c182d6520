#include "platform/WaylandClipboard.h"

#include "platform/QtText.h"
#include "platform/WaylandSelectionReader.h"

namespace vocablix {

std::unique_ptr<WaylandClipboard> WaylandClipboard::Connect(int startWaitMs) {
    std::unique_ptr<WaylandClipboard> clipboard(new WaylandClipboard);
    if (!clipboard->Start(WaylandSelectionReader::Start, startWaitMs)) return nullptr;
    return clipboard;
}

WaylandSelectionReader& WaylandClipboard::Wayland() { return static_cast<WaylandSelectionReader&>(Reader()); }

void WaylandClipboard::SetText(const std::string& text) { Wayland().SetText(ToQString(text).toStdString()); }

std::string_view WaylandClipboard::Protocol() { return Wayland().Protocol(); }

}  // namespace vocablix
