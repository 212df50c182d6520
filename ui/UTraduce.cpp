#include "ui/UTraduce.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QThread>
#include <QWindow>

#include "dictionary/Windows1252.h"
#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "translation/ProbedLookup.h"
#include "translation/TipText.h"
#include "translation/WordAnswer.h"
#include "ui/BevelPanel.h"
#include "ui/ClickableLabel.h"
#include "ui/DictionaryGrid.h"
#include "ui/ErrorReport.h"
#include "ui/Links.h"
#include "ui/Resources.h"
#include "ui/SearchBox.h"
#include "ui/Style.h"
#include "ui/SuffixPanel.h"
#include "ui/UAcerca.h"
#include "ui/UTip.h"

namespace vocablix {
namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 196;
constexpr int kBannerHeight = 101;
constexpr int kSearchStripHeight = 34;

// A window released when the scope ends, also by an error: its destruction
// is queued and happens when the message loop next runs.
template <typename Window>
struct DeleteLater {
    void operator()(Window* window) const { window->deleteLater(); }
};
template <typename Window>
using ReleasedLater = std::unique_ptr<Window, DeleteLater<Window>>;

// Gives a widget, menu item or timer its designed name as its object name.
template <typename Object>
Object* Named(Object* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

}  // namespace

TVTraduce::TVTraduce(Platform& platform, std::span<const std::uint8_t> storedDictionary)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      platform_(platform) {
    RegisterResources();
    setWindowTitle(QStringLiteral("Vocablix 1.0"));
    setWindowIcon(ProgramIcon());
    setFont(style::BaseFont());

    // The tray icon needs only the icon and its menu, so it goes first and
    // reaches the tray while the rest is built. A dictionary that cannot be
    // read then takes the icon away again, so none stays behind.
    BuildMenus();
    platform_.tray.OnActivate(ReportingErrors([this] { Mostrar1Click(); }));
    platform_.tray.Show(windowIcon(), PopupMenu1);
    try {
        Tabla.SetData(storedDictionary);
        Tabla.Open();
    } catch (...) {
        platform_.tray.Remove();
        throw;
    }
    BuildClientArea();
    AddGrid();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(278, 176);
    // Laid out now, not at the first show, so the grid's rows (the table's
    // window) are right for a look-up made while the window is hidden.
    LayOutClientArea(QSize(kClientWidth, kClientHeight));

    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(kClipboardIntervalMs);
    connect(Timer1, &QTimer::timeout, this, ReportingErrors([this] { Timer1Timer(); }));
    Timer1->start();
    platform_.clipboard.OnChange([this] { QueueEarlyTick(); });

    // Without a notification area the window is the only way in, so it shows
    // when the message loop starts; the icon joins a tray that appears later.
    if (!platform_.tray.Available()) QTimer::singleShot(0, this, ReportingErrors([this] { TraerAlFrente(); }));
    platform_.instance.OnAnotherStart(ReportingErrors([this] { TraerAlFrente(); }));
    platform_.instance.OnQuitRequest(ReportingErrors([this] { Salir1Click(); }));
}

// The grid and its model watch the table. As child widgets they would be
// deleted by the QWidget destructor, after every member of this class, the
// table included, has gone; so they go first, while the table still lives.
TVTraduce::~TVTraduce() {
    platform_.clipboard.OnChange({});
    delete DBGrid1;
    platform_.tray.Remove();
}

void TVTraduce::BuildClientArea() {
    auto* client = new QWidget(this);
    client->installEventFilter(this);
    setCentralWidget(client);

    Panel1 = Named(new BevelPanel(client, Qt::white, Bevel::Lowered, Bevel::Raised), "Panel1");
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->onClick = ReportingErrors([this] { RxGIFAnimator1Click(); });
    RxGIFAnimator1 = Named(new ClickableLabel(Panel1), "RxGIFAnimator1");
    banner_ = new QMovie(QStringLiteral(":/pictures/banner.gif"), QByteArray(), this);
    RxGIFAnimator1->setMovie(banner_);
    RxGIFAnimator1->setGeometry(26, 10, 350, 50);
    RxGIFAnimator1->setCursor(Qt::PointingHandCursor);
    RxGIFAnimator1->onClick = ReportingErrors([this] { RxGIFAnimator1Click(); });
    banner_->start();
    banner_->setPaused(true);  // animates only while the window is shown

    Panel3 = Named(new BevelPanel(Panel1, palette().color(QPalette::Button), Bevel::Lowered, Bevel::Raised), "Panel3");
    Panel3->setCursor(Qt::ArrowCursor);  // the hand is for the banner only
    Label1 = Named(new QLabel(QStringLiteral("Buscar:"), Panel3), "Label1");
    style::SetTextColour(Label1, palette().color(QPalette::ButtonText));  // the text colour of the strip's button face
    Label1->move(60, 10);
    Label1->adjustSize();
    Edit1 = Named(new SearchBox(platform_.clipboard, Panel3), "Edit1");
    Edit1->setGeometry(105, 7, 108, 21);
    connect(Edit1, &QLineEdit::textChanged, this, ReportingErrors([this] { Edit1Change(); }));
    PSufijo = Named(new SuffixPanel(Panel3), "PSufijo");
    PSufijo->setGeometry(232, 7, 106, 21);

    // The grid's frame, in the grid's colour: the grid holds only whole rows,
    // and the few pixels below them look like the grid's empty part.
    Panel2 = Named(new BevelPanel(client, style::InfoBackground(), Bevel::Lowered, Bevel::Raised), "Panel2");
}

void TVTraduce::AddGrid() {
    DBGrid1 = Named(new DictionaryGrid(Tabla, Panel2), "DBGrid1");
    setTabOrder(Edit1, DBGrid1);
}

void TVTraduce::BuildMenus() {
    QMenu* Ar1 = Named(menuBar()->addMenu(QStringLiteral("&Archivo")), "Ar1");
    Named(Ar1->addAction(QStringLiteral("&Salir"), this, ReportingErrors([this] { Salir1Click(); })), "Salir2");

    QMenu* Opciones1 = Named(menuBar()->addMenu(QStringLiteral("&Opciones")), "Opciones1");
    Siemprevisible1 = Named(Opciones1->addAction(QStringLiteral("&Siempre visible")), "Siemprevisible1");
    Opciones1->addSeparator();
    Mostrar1 = Named(Opciones1->addAction(QStringLiteral("&Mostrar")), "Mostrar1");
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

    QMenu* Ayuda1 = Named(menuBar()->addMenu(QStringLiteral("A&yuda")), "Ayuda1");
    Named(Ayuda1->addAction(QStringLiteral("Contenido")), "Contenido1");  // no action
    Ayuda1->addSeparator();
    Named(Ayuda1->addAction(QStringLiteral("Página en Internet"), this,
                            ReportingErrors([this] { PginaenInternet1Click(); })),
          "PginaenInternet1");
    Ayuda1->addSeparator();
    Named(Ayuda1->addAction(QStringLiteral("&Acerca de .."), this, ReportingErrors([this] { About1Click(); })),
          "Acercade1");

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Named(PopupMenu1->addAction(QStringLiteral("Mostrar"), this, ReportingErrors([this] { Mostrar1Click(); })),
          "Mostrar2");
    PopupMenu1->addSeparator();
    Named(PopupMenu1->addAction(QStringLiteral("Acerca de .."), this, ReportingErrors([this] { About1Click(); })),
          "Acercade2");
    PopupMenu1->addSeparator();
    Named(PopupMenu1->addAction(QStringLiteral("Salir"), this, ReportingErrors([this] { Salir1Click(); })), "Salir1");

    // Menus are windows of their own, which take the application's font
    // unless given the window's.
    for (QMenu* menu : {Ar1, Opciones1, Ayuda1, PopupMenu1}) menu->setFont(font());
}

void TVTraduce::LayOutClientArea(QSize client) {
    const int bevels = BevelPanel::kBevelWidth;
    Panel1->setGeometry(0, 0, client.width(), kBannerHeight);
    Panel3->setGeometry(bevels, kBannerHeight - bevels - kSearchStripHeight, client.width() - 2 * bevels,
                        kSearchStripHeight);
    Panel2->setGeometry(0, kBannerHeight, client.width(), std::max(0, client.height() - kBannerHeight));
    DBGrid1->FitInto(
        QRect(bevels, bevels, std::max(0, Panel2->width() - 2 * bevels), std::max(0, Panel2->height() - 2 * bevels)));
}

bool TVTraduce::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) LayOutClientArea(centralWidget()->size());
    return QMainWindow::eventFilter(watched, event);
}

void TVTraduce::FormCreate(int splashMs) {
    Tabla.Open();  // already open: changes nothing
    // The text already on the clipboard counts as seen, so it is never shown;
    // the clipboard itself is left as the user had it.
    try {
        watcher_.SetUltimoTexto(LowerAscii(platform_.clipboard.ReadText()));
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
    // A minimized window is out of sight: it is brought back, not hidden.
    if (isVisible() && isMinimized()) {
        TraerAlFrente();
        return;
    }
    Mostrar1->setChecked(!Mostrar1->isChecked());
    if (Mostrar1->isChecked()) {
        TraerAlFrente();
    } else {
        hide();
    }
}

void TVTraduce::TraerAlFrente() {
    Mostrar1->setChecked(true);
    showNormal();  // also restores a minimized window
    raise();
    activateWindow();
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
    const std::string text = CopiedFromQString(Edit1->text());
    if (text.empty()) return;
    BuscarPalabra(text);
    // A text that is no entry nor form leaves the grid on the nearest entry,
    // where it would be; the panel says what a misspelling means, or that
    // the word is missing.
    if (!watcherSetsSearchText_ && !ProbeLookUp(Tabla, text).own) {
        PSufijo->SetNote(TypedTextNote(Tabla, AnswerFor(Tabla, text, EnglishWordRanks())));
    }
}

void TVTraduce::BuscarPalabra(const std::string& palabra) { vocablix::BuscarPalabra(Tabla, palabra, *PSufijo); }

void TVTraduce::Timer1Timer() { watcher_.Timer1Timer(); }

// A change the clipboard announces runs the tick at once instead of at the
// next timeout. The tick is queued, so it never runs inside another one, and
// notices that come while it waits add nothing: it reads the latest text.
void TVTraduce::QueueEarlyTick() {
    if (earlyTickQueued_) return;
    earlyTickQueued_ = true;
    QMetaObject::invokeMethod(this, ReportingErrors([this] {
                                  earlyTickQueued_ = false;
                                  Timer1Timer();
                              }),
                              Qt::QueuedConnection);
}

bool TVTraduce::ClipboardHasText() { return platform_.clipboard.HasText(); }
std::string TVTraduce::ReadClipboardText() { return platform_.clipboard.ReadText(); }
std::uint64_t TVTraduce::ClipboardChangeCount() { return platform_.clipboard.ChangeCount(); }
void TVTraduce::EnableTimer(bool enabled) {
    if (enabled) {
        Timer1->start();  // restarts the interval
    } else {
        Timer1->stop();
    }
}
void TVTraduce::SetSearchText(const std::string& text) {
    watcherSetsSearchText_ = true;
    Edit1->setText(ToQString(text));  // the box's handler reports its own errors
    watcherSetsSearchText_ = false;
    Edit1->setCursorPosition(0);  // a text longer than the box shows its start
}
std::optional<std::string> TVTraduce::TextForTip(const std::string& copied) {
    return vocablix::TextForTip(Tabla, copied);
}

WordAnswer TVTraduce::Answer(const std::string& text) { return AnswerFor(Tabla, text, EnglishWordRanks()); }
void TVTraduce::LookUp(const std::string& text) { BuscarPalabra(text); }
std::string TVTraduce::CurrentIngles() { return Tabla.TablaINGLES.AsString(); }
std::string TVTraduce::CurrentEspanol() { return Tabla.TablaESPANOL.AsString(); }
std::string TVTraduce::SuffixNote() { return PSufijo->Caption(); }
void TVTraduce::SetSuffixNote(const std::string& note) { PSufijo->SetNote(note); }
void TVTraduce::SetTrayHint(const std::string& hint) { platform_.tray.SetHint(hint); }

void TVTraduce::ShowTip(const std::string& ingles, const std::string& espanol, const std::string& note) {
    if (!VTip) return;
    VTip->PonerIngles(ingles);
    VTip->PonerEspanol(espanol);
    VTip->PonerSufijo(note);
    VTip->MostrarJuntoAlCursor();
}

}  // namespace vocablix
