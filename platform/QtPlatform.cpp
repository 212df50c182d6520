#include "platform/QtPlatform.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QtEndian>
#include <cstdlib>

#include "platform/PasswordManagerMark.h"
#include "platform/QtText.h"
#include "translation/TrayTooltip.h"
#if VOCABLIX_X11_CLIPBOARD
#include "platform/XcbClipboard.h"
#endif
#if VOCABLIX_WAYLAND_CLIPBOARD
#include "platform/WaylandClipboard.h"
#endif
#if VOCABLIX_STATUS_NOTIFIER
#include "platform/StatusNotifierHost.h"
#endif
#if VOCABLIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vocablix {
namespace {

// Whether the X server finds the pointer over one of its windows that shows
// something. Under XWayland it finds none while the pointer is over a Wayland
// window: no window at all, or (mutter) an invisible input-only window that
// covers the screen below all others.
bool XPointerOverAWindow() {
#if VOCABLIX_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Where the server refuses an answer, the position Qt read stands.
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root),
                                                                 nullptr);
    if (!pointer) return true;
    const xcb_window_t child = pointer->child;
    std::free(pointer);
    if (child == XCB_WINDOW_NONE) return false;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, child), nullptr);
    if (!attributes) return true;
    const bool shows = attributes->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
    std::free(attributes);
    return shows;
#else
    return true;
#endif
}

// The screen holding the point, else the primary one (none without screens).
const QScreen* ScreenAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Whether a password manager marks the data as secret (see QtClipboard). Qt
// names a registered Windows format application/x-qt-windows-mime;value="NAME".
bool MarkedSecret(const QMimeData& data) {
    const auto windowsFormat = [](const char* name) {
        return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(name));
    };
    if (data.hasFormat(QLatin1String(kPasswordManagerHint.data(), kPasswordManagerHint.size()))) return true;
    if (data.hasFormat(windowsFormat("ExcludeClipboardContentFromMonitorProcessing"))) return true;
    const QString history = windowsFormat("CanIncludeInClipboardHistory");
    if (!data.hasFormat(history)) return false;
    // A DWORD, little-endian; Windows may hand over a block longer than it.
    const QByteArray allowed = data.data(history);
    return allowed.size() >= 4 && qFromLittleEndian<quint32>(allowed.constData()) == 0;
}

}  // namespace

QtClipboard::QtClipboard() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        cached_.reset();
        ++changes_;
        if (onChange_) onChange_();
    });
}

bool QtClipboard::Has(bool secretToo) {
    if (cached_) return secretToo || !cached_->secret;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && (secretToo || !MarkedSecret(*data));
}

std::string QtClipboard::Read(bool secretToo) {
    if (!cached_) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) throw ClipboardError();
        std::string text = CopiedFromQString(data->text());
        text.resize(std::min(text.size(), text.find('\0')));  // plain text ends at its first NUL
        cached_ = TextRead{std::move(text), MarkedSecret(*data)};
    }
    if (cached_->secret && !secretToo) return {};
    return cached_->text;
}

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

std::unique_ptr<Clipboard> MakeSystemClipboard() {
#if VOCABLIX_WAYLAND_CLIPBOARD
    // On a Wayland session the windows stay on XWayland, which most
    // compositors hand the clipboard only while one of its windows has the
    // focus; where the compositor offers data-control, the clipboard is
    // followed through it instead. GNOME offers none, but passes the
    // clipboard on to X at once, so the X11 reader serves there.
    const QString platform = QGuiApplication::platformName();
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))) {
        if (auto wayland = WaylandClipboard::Connect()) return wayland;
    }
#endif
#if VOCABLIX_X11_CLIPBOARD
    // On X11 QClipboard waits on the GUI thread for the clipboard's owner,
    // up to five seconds a read; the X clipboard reader never does.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = XcbClipboard::Connect()) return x11;
    }
#endif
    return std::make_unique<QtClipboard>();
}

void QtShell::Open(const std::string& address) {
    // The result is not looked at: a missing browser or mail program is no error of ours.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

QtPointer::QtPointer()
    : underXWayland_(QGuiApplication::platformName() == QLatin1String("xcb") &&
                     !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {}

PointerPosition QtPointer::Position() {
    // Qt scales the position for the screen; whether the X server sees the
    // pointer is asked beside it.
    return {QCursor::pos(), !underXWayland_ || XPointerOverAWindow()};
}

QRect QtScreens::Primary() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect QtScreens::At(QPoint point) {
    const QScreen* screen = ScreenAt(point);
    return screen ? screen->geometry() : QRect();
}

QRect QtScreens::AvailableAt(QPoint point) {
    const QScreen* screen = ScreenAt(point);
    return screen ? screen->availableGeometry() : QRect();
}

TrayHost SystemTrayHost() {
#if VOCABLIX_STATUS_NOTIFIER
    if (StatusNotifierHostRegistered()) return TrayHost::StatusNotifier;
#endif
    return TrayHost::Window;
}

bool OpensMainWindow(QSystemTrayIcon::ActivationReason reason, TrayHost host) {
    return reason == (host == TrayHost::StatusNotifier ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick);
}

// Qt chooses the icon's host once, when the first icon is created (icon_);
// the same question, asked just before, has the same answer.
QtTrayIcon::QtTrayIcon() : QtTrayIcon(SystemTrayHost()) {}

QtTrayIcon::QtTrayIcon(TrayHost host) : host_(host) {
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (OpensMainWindow(reason, host_) && activate_) activate_();
    });
}

bool QtTrayIcon::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTrayIcon::Show(const QIcon& icon, QMenu* menu) {
    icon_.setIcon(icon);
    icon_.setContextMenu(menu);
    icon_.show();
}

void QtTrayIcon::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    icon_.setToolTip(ToQString(TrayTooltip(hint)));
    if (!icon_.isVisible()) icon_.show();  // the tray may have refused the icon at start
}

void QtTrayIcon::OnActivate(std::function<void()> handler) { activate_ = std::move(handler); }

void QtTrayIcon::Remove() { icon_.hide(); }

}  // namespace vocablix
