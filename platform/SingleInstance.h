#pragma once
// One running copy of the program per user and display: a later start hands
// over to the running copy, which shows its main window, and then ends. A
// start with --quit asks the running copy to end instead.
#include <QString>
#include <functional>

namespace vocablix {

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // Makes this copy the running one and answers true; or, when another
    // copy already runs, asks it to show its main window and answers false.
    virtual bool Claim() = 0;
    // What the running copy does when a later start hands over to it.
    virtual void OnAnotherStart(std::function<void()> handler) = 0;
    // What the running copy does when it is asked to end (a setup program
    // replacing it runs "Vocablix --quit").
    virtual void OnQuitRequest(std::function<void()> handler) = 0;
};

// The name that every start by one user on one display shares. It is made
// of ASCII letters, digits, "-" and "_" only (any other byte becomes "_"
// and its two hex digits), so it serves as a file name.
QString InstanceKey(const QString& user, const QString& display);
// The same for this process's user and display.
QString InstanceKey();

}  // namespace vocablix
