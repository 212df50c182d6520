#include "platform/XcbClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/QtText.h"
#include "platform/XcbSelectionReader.h"

namespace vocablix {

std::unique_ptr<XcbClipboard> XcbClipboard::Connect(int startWaitMs) {
    std::unique_ptr<XcbClipboard> clipboard(new XcbClipboard);
    if (!clipboard->Start(XcbSelectionReader::Start, startWaitMs)) return nullptr;
    return clipboard;
}

void XcbClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

}  // namespace vocablix
