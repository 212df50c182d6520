/*
 * A centred label that holds the note twice: as the bytes given, which Caption returns, and
 * converted to a QString for display. SetNote sets both together.
 */
#include "ui/SuffixPanel.h"

#include <QPainter>

#include "platform/QtText.h"
#include "ui/BevelPanel.h"
#include "ui/Style.h"

namespace vocablix {

SuffixPanel::SuffixPanel(QWidget* parent) : QLabel(parent) {
    setFont(style::BaseFont());
    setAlignment(Qt::AlignCenter);
    const int bevels = BevelPanel::kBevelWidth;
    setContentsMargins(bevels, bevels, bevels, bevels);
    style::Fill(this, style::kGreen);
    style::SetTextColour(this, style::kLime);
}

void SuffixPanel::SetNote(std::string_view note) {
    caption_ = note;
    setText(ToQString(note));
}

void SuffixPanel::paintEvent(QPaintEvent* event) {
    // The label paints first, so the bevels are drawn over its background.
    QLabel::paintEvent(event);
    QPainter painter(this);
    DrawBevels(painter, rect(), Bevel::Raised, Bevel::Lowered, palette());
}

}  // namespace vocablix
