#pragma once
// The platform interfaces over Qt.
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

#include "platform/Platform.h"
#include "platform/QtSingleInstance.h"

namespace vocablix {

// Reads the system clipboard. The text is kept until the clipboard announces
// a change, so the watcher's five reads a second cost nothing while the
// clipboard stays the same, even with a large text on it.
class QtClipboard : public QObject, public Clipboard {
public:
    QtClipboard();
    bool HasText() override;
    std::string ReadText() override;
    void SetText(const std::string& text) override;

private:
    std::optional<std::string> cached_;
};

class QtShell : public Shell {
public:
    void Open(const std::string& address) override;
};

class QtPointer : public Pointer {
public:
    QPoint Position() override;
};

class QtScreens : public Screens {
public:
    QRect Primary() override;
    QRect At(QPoint point) override;
};

class QtTrayIcon : public QObject, public TrayIcon {
public:
    QtTrayIcon();
    bool Available() override;
    void Show(const QIcon& icon, QMenu* menu) override;
    void SetHint(const std::string& hint) override;
    void OnDoubleClick(std::function<void()> handler) override;
    void Remove() override;

private:
    QSystemTrayIcon icon_;
    std::string hint_;
    std::function<void()> doubleClick_;
};

// All of the above, for the running program.
struct QtPlatform {
    QtClipboard clipboard;
    QtShell shell;
    QtPointer pointer;
    QtScreens screens;
    QtTrayIcon tray;
    QtSingleInstance instance;
    Platform View() { return {clipboard, shell, pointer, screens, tray, instance}; }
};

}  // namespace vocablix
