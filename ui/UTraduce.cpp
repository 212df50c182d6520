#include "ui/UTraduce.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QThread>

#include "dictionary/Windows1252.h"
#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "ui/ClickableLabel.h"
#include "ui/DictionaryGrid.h"
#include "ui/ErrorReport.h"
#include "ui/Links.h"
#include "ui/Style.h"
#include "ui/SuffixPanel.h"
#include "ui/UAcerca.h"
#include "ui/UTip.h"

namespace vocablix {
namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 196;
constexpr int kBannerHeight = 101;

QFrame* BevelledPanel(QWidget* parent, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

// A window released when the scope ends, also by an error: its destruction
// is queued and happens when the message loop next runs.
template <typename Window>
struct DeleteLater {
    void operator()(Window* window) const { window->deleteLater(); }
};
template <typename Window>
using ReleasedLater = std::unique_ptr<Window, DeleteLater<Window>>;

// Runs a menu or tray handler under the standard error report.
template <typename Handler>
auto Reporting(Handler handler) {
    return [handler] { RunReportingErrors(handler); };
}

}  // namespace

TVTraduce::TVTraduce(Platform& platform, std::span<const std::uint8_t> storedDictionary)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::WindowStaysOnTopHint),
      platform_(platform) {
    RegisterResources();
    setWindowTitle(QStringLiteral("Vocablix 1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vocablix.ico")));
    setFont(style::BaseFont());

    Tabla.SetData(storedDictionary);
    Tabla.Open();
    BuildClientArea();
    BuildMenus();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(278, 176);

    Timer1.setInterval(kClipboardIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, Reporting([this] { Timer1Timer(); }));
    Timer1.start();

    platform_.tray.OnDoubleClick(Reporting([this] { Mostrar1Click(); }));
    platform_.tray.Show(windowIcon(), &PopupMenu1);
}

// The grid and its model watch the table. As child widgets they would be
// deleted by the QWidget destructor, after every member of this class, the
// table included, has gone; so they go first, while the table still lives.
TVTraduce::~TVTraduce() {
    delete DBGrid1;
    platform_.tray.Remove();
}

void TVTraduce::BuildClientArea() {
    auto* client = new QWidget(this);
    client->installEventFilter(this);
    setCentralWidget(client);

    Panel1 = BevelledPanel(client, Qt::white);
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->installEventFilter(this);
    RxGIFAnimator1 = new ClickableLabel(Panel1);
    banner_ = new QMovie(QStringLiteral(":/pictures/banner.gif"), QByteArray(), this);
    RxGIFAnimator1->setMovie(banner_);
    RxGIFAnimator1->setGeometry(26, 10, 350, 50);
    RxGIFAnimator1->setCursor(Qt::PointingHandCursor);
    RxGIFAnimator1->onClick = Reporting([this] { RxGIFAnimator1Click(); });
    banner_->start();
    banner_->setPaused(true);  // animates only while the window is shown

    Panel3 = BevelledPanel(Panel1, palette().color(QPalette::Button));
    Label1 = new QLabel(QStringLiteral("Buscar:"), Panel3);
    Label1->move(60, 10);
    Label1->adjustSize();
    Edit1 = new QLineEdit(Panel3);
    Edit1->setGeometry(105, 7, 108, 21);
    connect(Edit1, &QLineEdit::textChanged, this, Reporting([this] { Edit1Change(); }));
    PSufijo = new SuffixPanel(Panel3);
    PSufijo->setGeometry(232, 7, 106, 21);

    Panel2 = BevelledPanel(client, palette().color(QPalette::Button));
    DBGrid1 = new DictionaryGrid(Tabla, Panel2);
    setTabOrder(Edit1, DBGrid1);
    LayOutClientArea();
}

void TVTraduce::BuildMenus() {
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    Salir2 = archivo->addAction(QStringLiteral("&Salir"), this, Reporting([this] { Salir1Click(); }));

    QMenu* opciones = menuBar()->addMenu(QStringLiteral("&Opciones"));
    Siemprevisible1 = opciones->addAction(QStringLiteral("&Siempre visible"));
    opciones->addSeparator();
    Mostrar1 = opciones->addAction(QStringLiteral("&Mostrar"));
    // The check marks are the toggles' only state, and their handlers flip
    // them; a menu click has flipped the mark already, so it is undone first.
    for (QAction* toggle : {Siemprevisible1, Mostrar1}) toggle->setCheckable(true);
    Siemprevisible1->setChecked(true);
    connect(Siemprevisible1, &QAction::triggered, this, [this](bool checked) {
        Siemprevisible1->setChecked(!checked);
        RunReportingErrors([this] { SiempreVisible1Click(); });
    });
    connect(Mostrar1, &QAction::triggered, this, [this](bool checked) {
        Mostrar1->setChecked(!checked);
        RunReportingErrors([this] { Mostrar1Click(); });
    });

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    Contenido1 = ayuda->addAction(QStringLiteral("Contenido"));  // no action
    ayuda->addSeparator();
    PginaenInternet1 = ayuda->addAction(QStringLiteral("Página en Internet"), this,
                                        Reporting([this] { PginaenInternet1Click(); }));
    ayuda->addSeparator();
    Acercade1 = ayuda->addAction(QStringLiteral("&Acerca de .."), this, Reporting([this] { About1Click(); }));

    Mostrar2 = PopupMenu1.addAction(QStringLiteral("Mostrar"), this, Reporting([this] { Mostrar1Click(); }));
    PopupMenu1.addSeparator();
    Acercade2 = PopupMenu1.addAction(QStringLiteral("Acerca de .."), this, Reporting([this] { About1Click(); }));
    PopupMenu1.addSeparator();
    Salir1 = PopupMenu1.addAction(QStringLiteral("Salir"), this, Reporting([this] { Salir1Click(); }));
}

void TVTraduce::LayOutClientArea() {
    const QSize client = centralWidget()->size();
    Panel1->setGeometry(0, 0, client.width(), kBannerHeight);
    Panel3->setGeometry(2, kBannerHeight - 36, client.width() - 4, 34);
    Panel2->setGeometry(0, kBannerHeight, client.width(), std::max(0, client.height() - kBannerHeight));
    DBGrid1->setGeometry(2, 2, std::max(0, Panel2->width() - 4), std::max(0, Panel2->height() - 4));
}

bool TVTraduce::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) LayOutClientArea();
    if (watched == Panel1 && event->type() == QEvent::MouseButtonRelease) {
        RunReportingErrors([this] { RxGIFAnimator1Click(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TVTraduce::FormCreate(int splashMs) {
    Tabla.Open();  // already open: changes nothing
    // The text already on the clipboard counts as seen, so it is never shown;
    // the clipboard itself is left as the user had it.
    try {
        Watcher.SetUltimoTexto(LowerAscii(platform_.clipboard.ReadText()));
    } catch (const std::exception&) {
    }
    // The splash: the About window, painted at once, held while nothing else runs.
    const ReleasedLater<TVAcerca> splash(new TVAcerca(this, platform_.shell, platform_.screens));
    splash->show();
    // Paint it before the pause: wait (briefly) until the window is on screen.
    QElapsedTimer waited;
    waited.start();
    while (!splash->windowHandle()->isExposed() && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    splash->repaint();
    QThread::msleep(static_cast<unsigned long>(splashMs));
}

void TVTraduce::Salir1Click() { close(); }

void TVTraduce::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

// The banner needs no frames while nobody can see it.
void TVTraduce::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    banner_->setPaused(false);
}

void TVTraduce::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    banner_->setPaused(true);
}

void TVTraduce::About1Click() {
    const ReleasedLater<TVAcerca> about(new TVAcerca(this, platform_.shell, platform_.screens));
    about->exec();
}

void TVTraduce::Mostrar1Click() {
    Mostrar1->setChecked(!Mostrar1->isChecked());
    if (Mostrar1->isChecked()) {
        show();
        raise();
        activateWindow();
    } else {
        hide();
    }
}

void TVTraduce::SiempreVisible1Click() {
    Siemprevisible1->setChecked(!Siemprevisible1->isChecked());
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, Siemprevisible1->isChecked());
    if (wasVisible) show();  // changing the flags hides the window
}

void TVTraduce::RxGIFAnimator1Click() { platform_.shell.Open(MakerSite()); }
void TVTraduce::PginaenInternet1Click() { platform_.shell.Open(ProductPage()); }

void TVTraduce::Edit1Change() {
    const std::string text = FromQString(Edit1->text());
    if (!text.empty()) BuscarPalabra(text);
}

void TVTraduce::BuscarPalabra(const std::string& palabra) { vocablix::BuscarPalabra(Tabla, palabra, *PSufijo); }

void TVTraduce::Timer1Timer() { Watcher.Timer1Timer(); }

bool TVTraduce::ClipboardHasText() { return platform_.clipboard.HasText(); }
std::string TVTraduce::ReadClipboardText() { return platform_.clipboard.ReadText(); }
void TVTraduce::EnableTimer(bool enabled) {
    if (enabled) {
        Timer1.start();  // restarts the interval
    } else {
        Timer1.stop();
    }
}
void TVTraduce::SetSearchText(const std::string& text) { Edit1->setText(ToQString(text)); }
void TVTraduce::LookUp(const std::string& text) { BuscarPalabra(text); }
std::string TVTraduce::CurrentIngles() { return Tabla.TablaINGLES.AsString(); }
std::string TVTraduce::CurrentEspanol() { return Tabla.TablaESPANOL.AsString(); }
std::string TVTraduce::SuffixNote() { return PSufijo->Caption(); }
void TVTraduce::SetTrayHint(const std::string& hint) { platform_.tray.SetHint(hint); }

void TVTraduce::ShowTip(const std::string& ingles, const std::string& espanol, const std::string& note) {
    if (!VTip) return;
    VTip->PonerIngles(ingles);
    VTip->PonerEspanol(espanol);
    VTip->PonerSufijo(note);
    VTip->MostrarJuntoAlCursor();
}

}  // namespace vocablix
