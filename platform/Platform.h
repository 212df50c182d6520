#pragma once
// What the windows and the clipboard watcher need from the system, behind
// small interfaces so that tests can put fakes in their place.
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/SingleInstance.h"
#include "translation/ClipboardError.h"

class QIcon;
class QMenu;

namespace vocablix {

// The clipboard's plain-text format, as Windows-1252 bytes. A text its owner
// marks as secret (a password manager's copy) is there for the user's own
// paste only: to everything else it counts as no text, so that it is never
// shown.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Whether text is on offer, without reading it; a secret text is not.
    virtual bool HasText() = 0;
    // The text up to its first NUL; the empty text when none is on offer or
    // it is secret. Throws ClipboardError when the clipboard cannot be read.
    virtual std::string ReadText() = 0;
    // The same for a paste, which takes a secret text too.
    virtual bool HasTextToPaste() = 0;
    virtual std::string ReadTextToPaste() = 0;
    virtual void SetText(const std::string& text) = 0;
    // Moves whenever the clipboard announces a change (new data or a new
    // owner). While it stays the same, ReadText gives the text it gave last.
    virtual std::uint64_t ChangeCount() = 0;
    // The handler runs on the GUI thread after each announced change.
    virtual void OnChange(std::function<void()> handler) = 0;
};

// The desktop shell's "open": a web page or a "mailto:" address.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(const std::string& address) = 0;
};

// Where the mouse pointer is, in screen coordinates. Under XWayland the X
// server sees the pointer only while it is over an X window; over a Wayland
// window it keeps the last place it saw, which is then not known to be where
// the pointer is.
struct PointerPosition {
    QPoint point;
    bool known = true;  // false: point is only the last place the pointer was seen
};

class Pointer {
public:
    virtual ~Pointer() = default;
    virtual PointerPosition Position() = 0;
};

class Screens {
public:
    virtual ~Screens() = default;
    virtual QRect Primary() = 0;
    virtual QRect At(QPoint point) = 0;  // the screen holding the point, else the primary one
    // The part of that screen that windows may use: without its panels.
    virtual QRect AvailableAt(QPoint point) = 0;
};

// The notification-area icon.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Whether the desktop has a notification area now. A shown icon goes
    // into one that appears later by itself.
    virtual bool Available() = 0;
    virtual void Show(const QIcon& icon, QMenu* menu) = 0;
    // The hint as the program builds it; the tray shows TrayTooltip(hint)
    // (translation/TrayTooltip.h).
    virtual void SetHint(const std::string& hint) = 0;
    // The user's way of opening the program from its icon: a double-click on
    // a tray that holds the icon as a window (XEmbed, Windows), one click on
    // a StatusNotifier host (which sends only an activation).
    virtual void OnActivate(std::function<void()> handler) = 0;
    virtual void Remove() = 0;
};

// The system services one running program uses.
struct Platform {
    Clipboard& clipboard;
    Shell& shell;
    Pointer& pointer;
    Screens& screens;
    TrayIcon& tray;
    SingleInstance& instance;
};

}  // namespace vocablix
