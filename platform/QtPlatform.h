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
// reader is not (Windows, the offscreen platform). A text is secret when the
// data beside it carries a password manager's mark: Windows' registered
// formats "ExcludeClipboardContentFromMonitorProcessing" (present) or
// "CanIncludeInClipboardHistory" (a DWORD 0), or the X11 and Wayland mark
// (PasswordManagerMark.h).
class QtClipboard : public QObject, public Clipboard {
public:
    QtClipboard();
    bool HasText() override { return Has(false); }
    std::string ReadText() override { return Read(false); }
    bool HasTextToPaste() override { return Has(true); }
    std::string ReadTextToPaste() override { return Read(true); }
    void SetText(const std::string& text) override;
    std::uint64_t ChangeCount() override { return changes_; }
    void OnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

private:
    bool Has(bool secretToo);
    std::string Read(bool secretToo);

    struct TextRead {
        std::string text;
        bool secret;
    };
    std::optional<TextRead> cached_;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;
};

// The clipboard reader for the platform the program runs on.
std::unique_ptr<Clipboard> MakeSystemClipboard();

class QtShell : public Shell {
public:
    void Open(const std::string& address) override;
};

// The pointer as Qt reads it. Under XWayland (Qt's X11 platform in a Wayland
// session) the position counts as known only while the X server finds the
// pointer over one of its windows.
class QtPointer : public Pointer {
public:
    QtPointer();
    PointerPosition Position() override;

private:
    bool underXWayland_;
};

class QtScreens : public Screens {
public:
    QRect Primary() override;
    QRect At(QPoint point) override;
    QRect AvailableAt(QPoint point) override;
};

// How the desktop holds the tray icon, which decides what opening it means.
enum class TrayHost {
    Window,          // the icon is a window in the tray (XEmbed, Windows): a double-click opens
    StatusNotifier,  // the icon is a D-Bus item shown by a StatusNotifier host: its activation opens
};

// The host Qt puts its tray icon on: a StatusNotifier host when the session
// bus has a StatusNotifierWatcher with a host registered, Qt's own test.
TrayHost SystemTrayHost();

// Whether the icon's activation for this reason opens (or closes) the main
// window. On a window tray the click that starts a double-click arrives as a
// Trigger first, which must not toggle too.
bool OpensMainWindow(QSystemTrayIcon::ActivationReason reason, TrayHost host);

class QtTrayIcon : public QObject, public TrayIcon {
public:
    QtTrayIcon();  // asks which host Qt uses, as the icon is created
    explicit QtTrayIcon(TrayHost host);
    bool Available() override;
    void Show(const QIcon& icon, QMenu* menu) override;
    void SetHint(const std::string& hint) override;
    void OnActivate(std::function<void()> handler) override;
    void Remove() override;

private:
    QSystemTrayIcon icon_{this};  // a child, so tests can find it and send it activations
    TrayHost host_;
    std::string hint_;
    std::function<void()> activate_;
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
