#pragma once
// A label (text or picture) that reports a left click. It takes every click
// itself, so a click on it never reaches the window behind.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace vocablix {

class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
    }
};

}  // namespace vocablix
