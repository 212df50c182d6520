#include "ui/SuffixPanel.h"

#include "platform/QtText.h"
#include "ui/Style.h"

namespace vocablix {

SuffixPanel::SuffixPanel(QWidget* parent) : QLabel(parent) {
    setFont(style::BaseFont());
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, style::kGreen);
    colours.setColor(QPalette::WindowText, style::kLime);
    setPalette(colours);
}

void SuffixPanel::SetNote(std::string_view note) {
    caption_ = note;
    setText(ToQString(note));
}

}  // namespace vocablix
