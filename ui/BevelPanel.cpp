#include "ui/BevelPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Style.h"

namespace vocablix {
namespace {

// One 1-pixel bevel: the top and left edges in one colour, the bottom and
// right edges in the other; the top-right and bottom-left corners belong to
// the bottom-right colour and the top-left colour respectively.
void DrawBevel(QPainter& painter, const QRect& r, Bevel bevel, const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.setPen(bottomRight);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.right() - 1, r.bottom(), r.left() + 1, r.bottom());
}

}  // namespace

void DrawBevels(QPainter& painter, const QRect& rect, Bevel outer, Bevel inner, const QPalette& palette) {
    DrawBevel(painter, rect, outer, palette);
    DrawBevel(painter, rect.adjusted(1, 1, -1, -1), inner, palette);
}

BevelPanel::BevelPanel(QWidget* parent, const QColor& background, Bevel outer, Bevel inner)
    : QWidget(parent), outer_(outer), inner_(inner) {
    style::Fill(this, background);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevels(painter, rect(), outer_, inner_, palette());
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at) && onClick) {
        event->accept();
        onClick();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vocablix
