/*
 * Builds the frameless About window at a fixed size from clickable pictures and text lines. The
 * two logos and the e-mail line carry click handlers that open an address through the shell, while
 * a left click that reaches the dialog itself closes it by way of Panel1Click. Both routes run
 * under the error report. Positions in the window are written as 1 + offset because a 1-pixel
 * border, drawn in paintEvent, surrounds the white panel.
 */
#include "ui/UAcerca.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include "Settings.h"
#include "platform/QtText.h"
#include "ui/ClickableLabel.h"
#include "ui/ErrorReport.h"
#include "ui/Links.h"
#include "ui/Resources.h"
#include "ui/Style.h"

namespace vocablix {
namespace {

// The 322-pixel window less its two border pixels leaves a panel 320 wide, half of which is 160.
constexpr int kCentreX = 1 + 160;  // the centre line of the white panel, in window coordinates

ClickableLabel* TextLine(QWidget* parent, const char* name, const QString& text, int top, const QColor& colour,
                         bool underline) {
    auto* label = new ClickableLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = style::BaseFont(true);
    font.setUnderline(underline);
    label->setFont(font);
    style::SetTextColour(label, colour);
    // Must come after the font is set and before the move, since centring needs the final width: a
    // label 121 pixels wide starts at 161 - 60 = 101.
    label->adjustSize();
    label->move(kCentreX - label->width() / 2, 1 + top);
    return label;
}

ClickableLabel* Picture(QWidget* parent, const char* name, const QString& resource, QRect bounds) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(QPixmap(resource));
    // Stretches the picture to the bounds given below, whatever its own size.
    label->setScaledContents(true);
    label->setGeometry(bounds);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

TVAcerca::TVAcerca(QWidget* owner, Shell& shell, Screens& screens)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), shell_(shell) {
    RegisterResources();
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setFont(style::BaseFont());
    setFixedSize(kWidth, kHeight);
    style::Fill(this, Qt::white);

    auto* Image2 = Picture(this, "Image2", QStringLiteral(":/pictures/logo.gif"), QRect(1 + 35, 1 + 10, 250, 50));
    Image2->onClick = ReportingErrors([this] { Image2Click(); });
    auto* Label2 = TextLine(this, "Label2", QStringLiteral("Visita nuestra página para obtener la última versión"), 65,
                            Qt::black, false);
    Label2->setCursor(Qt::PointingHandCursor);

    auto* Panel3 = new ClickableLabel(this);  // the navy frame around the maker's logo; a click on it does nothing
    Panel3->setGeometry(1 + 109, 1 + 130, 102, 94);
    style::Fill(Panel3, style::kNavy);
    // A child of Panel3, so its position counts from the frame's corner: 100 by 92 at (1, 1)
    // inside 102 by 94 leaves 1 pixel of navy on each side.
    auto* Image1 = Picture(Panel3, "Image1", QStringLiteral(":/pictures/maker.gif"), QRect(1, 1, 100, 92));
    Image1->setToolTip(QString::fromUtf8(settings::kMakerHost));
    Image1->onClick = ReportingErrors([this] { Image1Click(); });

    TextLine(this, "Label1", ToQString(settings::kCreditLine), 235, Qt::black, false);
    LEmail = TextLine(this, "LEmail", ToQString(settings::kAuthorEmail), 250, style::kBlue, true);
    LEmail->setCursor(Qt::PointingHandCursor);
    LEmail->onClick = ReportingErrors([this] { LEmailClick(); });

    CentreOnPrimaryScreen(screens);
}

void TVAcerca::CentreOnPrimaryScreen(Screens& screens) {
    const QRect screen = screens.Primary();
    // On a 1920 by 1080 screen at the origin this gives (799, 400). On a screen smaller than the
    // window the offset is held at 0, so the window starts at the screen's corner instead of
    // beyond it.
    move(screen.x() + std::max(0, (screen.width() - kWidth) / 2),
         screen.y() + std::max(0, (screen.height() - kHeight) / 2));
}

void TVAcerca::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);  // the white panel's 1-pixel border line
    // A 1-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so it
    // is made one smaller to keep them inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TVAcerca::mouseReleaseEvent(QMouseEvent* event) {
    // reject() hides the dialog without deleting it, so the base handler can still run afterwards.
    if (event->button() == Qt::LeftButton) RunReportingErrors([this] { Panel1Click(); });
    QDialog::mouseReleaseEvent(event);
}

void TVAcerca::Panel1Click() { reject(); }
void TVAcerca::LEmailClick() { shell_.Open(MailTo(FromQString(LEmail->text()))); }
void TVAcerca::Image1Click() { shell_.Open(MakerSite()); }
void TVAcerca::Image2Click() { shell_.Open(ProductPage()); }

}  // namespace vocablix
