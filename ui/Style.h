#pragma once
// Fonts and fixed colours the three windows share.
#include <QColor>
#include <QFont>

class QWidget;

namespace vocablix::style {

// The windows' base font: a small sans-serif at 11 pixels (8 point at 96 dpi).
QFont BaseFont(bool bold = false);

inline const QColor kAqua{0x00, 0xFF, 0xFF};
inline const QColor kLightGreen{0x80, 0xFF, 0x80};
inline const QColor kLightCyan{0xC1, 0xFF, 0xFF};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kLime{0x00, 0xFF, 0x00};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kBlue{0x00, 0x00, 0xFF};

// The system's tooltip colours: the background of the grid's and the tip's
// translations, and the text drawn on it. They are taken as a pair, so a
// dark or high-contrast theme keeps its translations readable.
QColor InfoBackground();
QColor InfoText();

// Fills the widget's background with the colour.
void Fill(QWidget* widget, const QColor& background);
// Draws the widget's text in the colour.
void SetTextColour(QWidget* widget, const QColor& text);

}  // namespace vocablix::style
