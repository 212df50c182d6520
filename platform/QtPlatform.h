#pragma once
// The platform interfaces over Qt.
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>
#include <optional>

#include "platform/Platform.h"
#include "platform/QtSingleInstance.h"

namespace vocablix {

// Reads the system clipboard through QClipboard, on the GUI thread. The text
// is kept until the clipboard announces a change. Used where the X clipboard
// reader is not (Windows, the offscreen platform).
class QtClipboard : public QObject, public Clipboard {
public:
    QtClipboard();
    bool HasText() override;
    std::string ReadText() override;
    void SetText(const std::string& text) override;
    std::uint64_t ChangeCount() override { return changes_; }
    void OnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

private:
    std::optional<std::string> cached_;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;
};

// The clipboard reader for the platform the program runs on.
std::unique_ptr<Clipboard> MakeSystemClipboard();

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
    std::unique_ptr<Clipboard> clipboard = MakeSystemClipboard();
    QtShell shell;
    QtPointer pointer;
    QtScreens screens;
    QtTrayIcon tray;
    QtSingleInstance instance;
    Platform View() { return {*clipboard, shell, pointer, screens, tray, instance}; }
};

}  // namespace vocablix
