#pragma once
// A panel as the windows' layouts draw it: a solid background inside two
// 1-pixel bevels, an outer and an inner one, each raised or lowered.
#include <QWidget>
#include <functional>

class QPainter;

namespace vocablix {

enum class Bevel { Raised, Lowered };

// Both bevels along the edges of the rectangle: the outer on its edge, the
// inner just inside. A raised bevel is light on the top and left, dark on
// the bottom and right; a lowered one the other way round.
// The colours are the palette's Light and Dark, whatever the background.
void DrawBevels(QPainter& painter, const QRect& rect, Bevel outer, Bevel inner, const QPalette& palette);

class BevelPanel : public QWidget {
public:
    static constexpr int kBevelWidth = 2;  // the outer bevel and the inner one

    BevelPanel(QWidget* parent, const QColor& background, Bevel outer, Bevel inner);

    // Runs for a left click on the panel itself; clicks on its children (and
    // any their widgets pass on) do not count.
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace vocablix
