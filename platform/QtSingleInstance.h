#pragma once
// SingleInstance over Qt: a lock file says which copy runs, and that copy
// listens on a local socket; a later start that finds the lock taken
// connects to the socket, and the connection itself is the request to show.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include "platform/SingleInstance.h"

namespace vocablix {

class QtSingleInstance : public QObject, public SingleInstance {
public:
    // The lock file and (outside Windows) the socket live in directory,
    // named after key.
    QtSingleInstance(const QString& directory, const QString& key);
    // In the user's runtime directory, for this user and display.
    QtSingleInstance();
    bool Claim() override;
    void OnAnotherStart(std::function<void()> handler) override;

private:
    bool AskRunningCopyToShow();
    void Listen();

    QLockFile lock_;
    QString serverName_;
    QLocalServer server_;
    std::function<void()> anotherStart_;
};

}  // namespace vocablix
