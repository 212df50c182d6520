#include "platform/Session.h"

#include <QByteArray>
#include <QtGlobal>

namespace vocablix {

void PreferX11OnWayland() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
#endif
}

}  // namespace vocablix
