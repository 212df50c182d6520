#include "platform/QtSingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace vocablix {
namespace {

// A later start may find the lock taken by a copy that has not begun to
// listen yet; it keeps trying this long before it gives up.
constexpr int kAnswerWaitMs = 3000;

QString SafeName(const QString& text) {
    QString safe;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
            safe += QLatin1Char(static_cast<char>(c));
        } else {
            safe += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0'));
        }
    }
    return safe;
}

// ":0" and ":0.0" name the same X display: the screen number is dropped.
QString DisplayName(const QString& display) {
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
    return colon >= 0 && dot > colon ? display.left(dot) : display;
}

}  // namespace

QString InstanceKey(const QString& user, const QString& display) {
    return QStringLiteral("vocablix-%1-%2").arg(SafeName(user), SafeName(DisplayName(display)));
}

QString InstanceKey() {
#if defined(Q_OS_UNIX)
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return InstanceKey(user, display);
}

QtSingleInstance::QtSingleInstance(const QString& directory, const QString& key)
    : lock_(QDir(directory).filePath(key + QStringLiteral(".lock"))),
#if defined(Q_OS_WIN)
      serverName_(key)  // a pipe name
#else
      serverName_(QDir(directory).filePath(key + QStringLiteral(".socket")))
#endif
{
    // A lock left by a copy that crashed is taken over at once; a lock whose
    // copy still runs is never taken, however old it is.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
        }
        if (anotherStart_) anotherStart_();
    });
}

QtSingleInstance::QtSingleInstance()
    : QtSingleInstance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), InstanceKey()) {}

bool QtSingleInstance::Claim() {
    const QDeadlineTimer deadline(kAnswerWaitMs);
    while (true) {
        if (lock_.tryLock(0)) {
            Listen();
            return true;
        }
        if (AskRunningCopyToShow()) return false;
        if (deadline.hasExpired()) {
            qWarning("Vocablix: another copy is running but does not answer");
            return false;
        }
        QThread::msleep(50);
    }
}

void QtSingleInstance::OnAnotherStart(std::function<void()> handler) { anotherStart_ = std::move(handler); }

bool QtSingleInstance::AskRunningCopyToShow() {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(500)) return false;
    socket.disconnectFromServer();
    return true;
}

void QtSingleInstance::Listen() {
    // This copy holds the lock, so a socket of the same name is a leftover
    // of a copy that crashed.
    QLocalServer::removeServer(serverName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName_)) {
        qWarning("Vocablix: later starts cannot reach this copy: %s", qUtf8Printable(server_.errorString()));
    }
}

}  // namespace vocablix
