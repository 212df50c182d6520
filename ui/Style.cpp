#include "ui/Style.h"

#include <QToolTip>

namespace vocablix::style {

QFont BaseFont(bool bold) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QColor InfoBackground() { return QToolTip::palette().color(QPalette::ToolTipBase); }

}  // namespace vocablix::style
