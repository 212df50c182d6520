#include "ui/UTip.h"

#include <QShowEvent>
#include <algorithm>

#include "platform/QtText.h"
#include "ui/Style.h"

namespace vocablix {
namespace {

QWidget* SolidPanel(QWidget* parent, const QColor& colour) {
    auto* panel = new QWidget(parent);
    style::Fill(panel, colour);
    return panel;
}

QLabel* Strip(QWidget* parent, const char* name, const QColor& background, const QColor& text, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(style::BaseFont(bold));
    label->setTextFormat(Qt::PlainText);  // "&" is drawn as it is
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    style::Fill(label, background);
    style::SetTextColour(label, text);
    return label;
}

}  // namespace

TVTip::TVTip(Pointer& pointer, Screens& screens, QWidget* parent)
    // A tool-tip window: no frame, no taskbar entry, above other windows, and
    // it never takes the focus from the program where the word was copied.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      pointer_(pointer),
      screens_(screens) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(style::BaseFont());
    Panel1 = SolidPanel(this, Qt::black);
    // Each strip's text colour comes with its background: black on the fixed
    // light colours, the system's tooltip text on its tooltip background.
    TIngles = Strip(Panel1, "TIngles", style::kAqua, Qt::black, true);
    Panel2 = SolidPanel(Panel1, Qt::black);
    TEspanol = Strip(Panel1, "TEspanol", style::InfoBackground(), style::InfoText(), false);
    Panel3 = SolidPanel(Panel1, Qt::black);
    TSufijo = Strip(Panel1, "TSufijo", style::kLightGreen, Qt::black, false);
    SetStrip(TIngles, "TIngles");
    SetStrip(TEspanol, "TEspanol");
    SetStrip(TSufijo, "sufijo");
    setGeometry(250, 173, 331, kHeight);
    LayOutStrips();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kLifeMs);
    Timer->setTimerType(Qt::PreciseTimer);
    connect(Timer, &QTimer::timeout, this, &TVTip::TimerTimer);
}

void TVTip::PonerIngles(const std::string& s) { SetStrip(TIngles, ToQString(" " + s + " ")); }
void TVTip::PonerEspanol(const std::string& s) { SetStrip(TEspanol, ToQString(" " + s + " ")); }
void TVTip::PonerSufijo(const std::string& s) { SetStrip(TSufijo, ToQString(s)); }

void TVTip::SetStrip(QLabel* label, const QString& text) {
    label->setText(text);
    // Each strip is as wide as its text; an empty one as wide as a space.
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text));
    LayOutStrips();
}

void TVTip::LayOutStrips() {
    // A 1-pixel black frame, the strips side by side with 1-pixel black
    // separators, and one more black column before the right frame.
    const int inner = kHeight - 2;
    int x = 1;
    for (QWidget* strip : {static_cast<QWidget*>(TIngles), Panel2, static_cast<QWidget*>(TEspanol), Panel3,
                           static_cast<QWidget*>(TSufijo)}) {
        const int width = (strip == Panel2 || strip == Panel3) ? 1 : strip->width();
        strip->setGeometry(x, 1, width, inner);
        x += width;
    }
    Panel1->setGeometry(0, 0, width(), kHeight);
}

void TVTip::MostrarJuntoAlCursor() {
    const int tipWidth = TIngles->width() + TEspanol->width() + TSufijo->width() + 5;
    const PointerPosition pointer = pointer_.Position();  // read once: x and y from the same moment
    int left = pointer.point.x();
    int top = pointer.point.y() - kHeight;  // the bottom edge at the pointer
    if (!pointer.known) {
        // Where the pointer is, the system cannot tell (XWayland, the pointer
        // over a Wayland window); its last known place may be far from the
        // user. The tip goes to one fixed place instead, on that last place's
        // screen: centred at the top of the area its panels leave free.
        const QRect area = screens_.AvailableAt(pointer.point);
        left = area.x() + (area.width() - tipWidth) / 2;
        top = area.y();
    }
    // Kept on the screen of that place, wherever it lies in the desktop (a
    // screen above or left of the primary one has negative coordinates): its
    // right edge clamps the tip, the tip never starts left of its left edge,
    // nor higher than 1 pixel below its top.
    const QRect screen = screens_.At(pointer.point);
    left = std::max(std::min(left, screen.x() + screen.width() - tipWidth), screen.x());
    top = std::max(top, screen.y() + 1);
    setGeometry(left, top, tipWidth, kHeight);
    LayOutStrips();
    // The tip's text as its window's name, for screen readers and window
    // lists (no frame shows it): "Walk: s. paseo; v. andar. (Participio)".
    const QString note = TSufijo->text().trimmed();
    setWindowTitle(TIngles->text().trimmed() + QStringLiteral(": ") + TEspanol->text().trimmed() +
                   (note.isEmpty() ? QString() : QStringLiteral(" (") + note + QStringLiteral(")")));
    show();
    raise();
}

void TVTip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// Starts the five-second life when the tip goes from hidden to visible; an
// update while visible does not restart it.
void TVTip::FormShow() {
    if (!Timer->isActive()) Timer->start();
}

void TVTip::TimerTimer() {
    Timer->stop();
    hide();
}

}  // namespace vocablix
