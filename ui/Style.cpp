/*
 * Supplies the shared font and the tooltip colours, and recolours widgets through their palettes.
 * Fill and SetTextColour both use SetColour, which changes one role and keeps the others.
 */
#include "ui/Style.h"

#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace vocablix::style {
namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

QFont BaseFont(bool bold) {
    QFont font;
    // Tried in this order, so later families serve systems that lack the earlier ones.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QColor InfoBackground() { return QToolTip::palette().color(QPalette::ToolTipBase); }
QColor InfoText() { return QToolTip::palette().color(QPalette::ToolTipText); }

void Fill(QWidget* widget, const QColor& background) {
    // Without this a child widget leaves its Window colour unpainted and shows its parent.
    widget->setAutoFillBackground(true);
    SetColour(widget, QPalette::Window, background);
}

void SetTextColour(QWidget* widget, const QColor& text) { SetColour(widget, QPalette::WindowText, text); }

}  // namespace vocablix::style
