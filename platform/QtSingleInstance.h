#pragma once
// SingleInstance over Qt Core: a lock file says which copy runs, and that
// copy watches a request file beside it; a later start that finds the lock
// taken appends a line to the request file, and the change is the request:
// an empty line asks it to show, a line "quit" to end. The running copy
// holds the lock file open (on Windows) or locked (flock), so a lock file
// that the system lets be removed is a dead copy's, whatever process number
// it names, and is taken over. (Qt's local sockets would serve as well, but they bring
// QtNetwork and its Kerberos and proxy libraries, 1.3 MB resident, into a tray program.)
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>

#include "platform/SingleInstance.h"

namespace vocablix {

class QtSingleInstance : public QObject, public SingleInstance {
public:
    // The lock file and the request file live in directory, named after key.
    QtSingleInstance(const QString& directory, const QString& key);
    // In the user's runtime directory (on Windows the temporary folder), for
    // this user and display.
    QtSingleInstance();
    ~QtSingleInstance() override;
    bool Claim() override;
    void OnAnotherStart(std::function<void()> handler) override;
    void OnQuitRequest(std::function<void()> handler) override;

    // Asks the copy that runs, if any, to end, and waits up to waitMs for it
    // to end: true when no copy runs any more.
    bool AskRunningCopyToQuit(int waitMs);

private:
    bool TryLock();
    bool AskRunningCopy(const char* request);
    void Listen();
    bool CreateRequestFile();
    void TakeRequests();

    QLockFile lock_;
    QString requestPath_;
    QFileSystemWatcher watcher_;
    bool listening_ = false;
    std::function<void()> anotherStart_;
    std::function<void()> quitRequest_;
};

}  // namespace vocablix
