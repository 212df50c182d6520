#include "platform/QtSingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The lines of the request file.
constexpr char kShowRequest[] = "\n";
constexpr char kQuitRequest[] = "quit\n";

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

// The user's runtime directory; on Windows, where Qt's runtime location is
// the user's home folder, the user's temporary folder, out of sight.
QString InstanceDirectory() {
#if defined(Q_OS_WIN)
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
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
      requestPath_(QDir(directory).filePath(key + QStringLiteral(".show"))) {
    // A lock left by a copy that crashed is taken over at once; a lock whose
    // copy still runs is never taken, however old it is.
    lock_.setStaleLockTime(0);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { TakeRequests(); });
}

QtSingleInstance::QtSingleInstance() : QtSingleInstance(InstanceDirectory(), InstanceKey()) {}

// The request file goes before the lock, so that a later start finds either
// a running copy that hears it or a free lock.
QtSingleInstance::~QtSingleInstance() {
    if (listening_) QFile::remove(requestPath_);
}

// A request written to the request file of a lock that the system holds by
// nobody went to a dead copy: the lock is removed and taken.
bool QtSingleInstance::Claim() {
    const QDeadlineTimer deadline(kAnswerWaitMs);
    while (true) {
        if (TryLock()) {
            Listen();
            return true;
        }
        if (AskRunningCopy(kShowRequest)) {
            if (lock_.removeStaleLockFile()) continue;
            return false;
        }
        if (deadline.hasExpired()) {
            if (lock_.removeStaleLockFile()) continue;
            qWarning("Vocablix: another copy is running but does not answer");
            return false;
        }
        QThread::msleep(50);
    }
}

void QtSingleInstance::OnAnotherStart(std::function<void()> handler) { anotherStart_ = std::move(handler); }

void QtSingleInstance::OnQuitRequest(std::function<void()> handler) { quitRequest_ = std::move(handler); }

// The running copy holds the lock until its very end; a copy that has just
// taken the lock and does not listen yet is asked again.
bool QtSingleInstance::AskRunningCopyToQuit(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    bool asked = false;
    while (true) {
        if (TryLock()) {
            lock_.unlock();
            return true;
        }
        if (!asked) {
            asked = AskRunningCopy(kQuitRequest);
            if (asked && lock_.removeStaleLockFile()) return true;  // the request went to a dead copy
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

// Qt counts a lock as held while a process with the recorded number runs. A
// system that hands out numbers again (Wine does, from 32 on, after each
// start of its server) may give a dead copy's number to this very process:
// that lock is stale, and is removed unless the system says it is open.
bool QtSingleInstance::TryLock() {
    if (lock_.tryLock(0)) return true;
    qint64 holder = 0;
    QString host;
    QString application;
    if (lock_.getLockInfo(&holder, &host, &application) && holder == QCoreApplication::applicationPid() &&
        lock_.removeStaleLockFile()) {
        return lock_.tryLock(0);
    }
    return false;
}

// The request file exists only while the running copy watches it.
bool QtSingleInstance::AskRunningCopy(const char* request) {
    QFile file(requestPath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) return false;
    const qint64 size = static_cast<qint64>(qstrlen(request));
    return file.write(request, size) == size;
}

void QtSingleInstance::Listen() {
    // This copy holds the lock, so a request file is a leftover of a copy
    // that crashed, with requests that copy never took.
    QFile::remove(requestPath_);
    listening_ = CreateRequestFile();
}

// Creates the request file and watches it. A request written between the two
// steps changes nothing that the watch sees, so the file is read once now,
// after the event loop has started and the handler is in place.
bool QtSingleInstance::CreateRequestFile() {
    QFile request(requestPath_);
    if (!request.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning("Vocablix: later starts cannot reach this copy: %s", qUtf8Printable(request.errorString()));
        return false;
    }
    if (!watcher_.addPath(requestPath_)) {
        qWarning("Vocablix: later starts cannot reach this copy: %s cannot be watched", qUtf8Printable(requestPath_));
        return false;
    }
    QMetaObject::invokeMethod(
        this, [this] { TakeRequests(); }, Qt::QueuedConnection);
    return true;
}

// Empties the request file and shows the window once for every request
// taken together, or ends the program when one of them asks that. Emptying
// the file is a change too, which finds it empty.
void QtSingleInstance::TakeRequests() {
    if (!QFileInfo::exists(requestPath_)) {
        // Removed from outside: made again, so that later starts still get through.
        watcher_.removePath(requestPath_);
        CreateRequestFile();
        return;
    }
    QFile request(requestPath_);
    if (!request.open(QIODevice::ReadWrite)) return;
    const QByteArray requests = request.readAll();
    if (requests.isEmpty()) return;
    request.resize(0);
    request.close();
    if (requests.split('\n').contains(QByteArray(kQuitRequest).chopped(1))) {
        if (quitRequest_) quitRequest_();
    } else if (anotherStart_) {
        anotherStart_();
    }
}

}  // namespace vocablix
