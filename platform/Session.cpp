#include "platform/Session.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(VOCABLIX_HAVE_XCB)
#include <xcb/xcb.h>
#endif
#if defined(VOCABLIX_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace vocablix {

void PreferX11OnWayland() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
#endif
}

GraphicalSession::GraphicalSession() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb") return;  // the user chose another platform
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        // Without a choice, Qt takes Wayland where a Wayland display is set.
        if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
        missing_ = "Vocablix necesita una sesión gráfica: la variable DISPLAY no está definida.";
        return;
    }
#if defined(VOCABLIX_HAVE_XCB)
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        missing_ = "Vocablix necesita una sesión gráfica: no se puede abrir la pantalla \"" + display.toStdString() +
                   "\".";
        return;
    }
    connection_ = connection;
#endif
#endif
}

GraphicalSession::~GraphicalSession() {
#if defined(VOCABLIX_HAVE_XCB)
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
#endif
}

namespace {
constexpr char kSessionBus[] = "DBUS_SESSION_BUS_ADDRESS";
}

NoSessionBusLaunch::NoSessionBusLaunch() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsSet(kSessionBus)) {
        qputenv(kSessionBus, "disabled:");
        disabled_ = true;
    }
#endif
}

NoSessionBusLaunch::~NoSessionBusLaunch() {
    if (disabled_) qunsetenv(kSessionBus);
}

FontConfigWarmUp::FontConfigWarmUp() {
#if defined(VOCABLIX_HAVE_FONTCONFIG)
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vocablix
