#pragma once
// A dark, high-contrast theme for window tests, and a measure of how far a
// drawn text stands out from its background.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

namespace vocablix::test {

// While it lives, the application's palette and the tooltip palette are a
// dark theme's: light text on black windows and tooltips, and black text on
// white button faces, so that text in the colour of one on the other's
// background cannot be read. Windows made
// meanwhile take these colours; the previous palettes come back at the end.
class ContrastTheme {
public:
    explicit ContrastTheme(const QColor& toolTipText = Qt::white)
        : application_(QApplication::palette()), toolTip_(QToolTip::palette()) {
        QPalette dark = application_;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, Qt::black);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, Qt::white);  // button faces the other way round
        dark.setColor(QPalette::ButtonText, Qt::black);
        dark.setColor(QPalette::ToolTipBase, Qt::black);
        dark.setColor(QPalette::ToolTipText, toolTipText);
        QApplication::setPalette(dark);
        QToolTip::setPalette(dark);
    }
    ~ContrastTheme() {
        QApplication::setPalette(application_);
        QToolTip::setPalette(toolTip_);
    }
    ContrastTheme(const ContrastTheme&) = delete;
    ContrastTheme& operator=(const ContrastTheme&) = delete;

private:
    QPalette application_;
    QPalette toolTip_;
};

// How far the pixel of the region that differs most from the background
// differs from it: the sum of the red, green and blue differences (0 to 765).
// Text drawn in the background's own colour gives 0.
inline int StandOut(const QImage& image, const QRect& region, const QColor& background) {
    int most = 0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            most = std::max(most, std::abs(pixel.red() - background.red()) +
                                      std::abs(pixel.green() - background.green()) +
                                      std::abs(pixel.blue() - background.blue()));
        }
    }
    return most;
}

// Text stands out enough to be read (the suffix panel's lime on green, the
// designed pair with the least difference, is 127).
constexpr int kReadable = 100;

}  // namespace vocablix::test
