#pragma once
// Fakes of the platform interfaces, for tests and for rendering screenshots:
// they record what the program asks of the system and answer as told.
#include <QIcon>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"

class QMenu;

namespace vocablix {

class FakeClipboard : public Clipboard {
public:
    bool HasText() override { return text_.has_value() && !secret_; }
    std::string ReadText() override { return Read(false); }
    bool HasTextToPaste() override { return text_.has_value(); }
    std::string ReadTextToPaste() override { return Read(true); }
    void SetText(const std::string& value) override { Put(value); }
    std::uint64_t ChangeCount() override { return changes_; }
    void OnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

    // Another program puts this on the clipboard (nullopt: no text on offer,
    // a picture say), and the clipboard announces the change. A password
    // manager marks its text as secret.
    void Put(std::optional<std::string> value, bool secret = false) {
        text_ = std::move(value);
        secret_ = secret;
        ++changes_;
        if (onChange_ && announces) onChange_();
    }
    const std::optional<std::string>& Text() const { return text_; }

    bool locked = false;                // another program holds the clipboard open
    const char* readFailure = nullptr;  // the read fails with this other error
    bool announces = true;              // Put sends the change notice
    int reads = 0;

private:
    std::string Read(bool secretToo) {
        ++reads;
        if (locked) throw ClipboardError();
        if (readFailure) throw std::runtime_error(readFailure);
        if (secret_ && !secretToo) return {};
        return text_.value_or("");
    }

    std::optional<std::string> text_;
    bool secret_ = false;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;
};

class FakeShell : public Shell {
public:
    void Open(const std::string& address) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        opened.push_back(address);
    }
    std::vector<std::string> opened;
    std::string failure;  // when set, every request fails with this message
};

class FakePointer : public Pointer {
public:
    PointerPosition Position() override {
        ++reads;
        const PointerPosition read{position, known};
        if (movesTo) position = *movesTo;  // the user moves the pointer right after it was read
        return read;
    }
    QPoint position{500, 400};
    bool known = true;  // false: position is the last place seen (XWayland, over a Wayland window)
    std::optional<QPoint> movesTo;
    int reads = 0;
};

class FakeScreens : public Screens {
public:
    QRect Primary() override { return screens.front(); }
    QRect At(QPoint point) override {
        for (const QRect& screen : screens) {
            if (screen.contains(point)) return screen;
        }
        return Primary();
    }
    QRect AvailableAt(QPoint point) override {
        const QRect screen = At(point);
        for (const QRect& area : available) {
            if (screen.contains(area)) return area;
        }
        return screen;
    }
    std::vector<QRect> screens{QRect(0, 0, 1024, 768)};  // the first is the primary one
    std::vector<QRect> available;  // the screens' areas without panels; a screen not here has none
};

class FakeTrayIcon : public TrayIcon {
public:
    bool Available() override { return available; }
    void Show(const QIcon& shownIcon, QMenu* shownMenu) override {
        shown = true;
        icon = shownIcon;
        menu = shownMenu;
    }
    void SetHint(const std::string& value) override { hint = value; }
    void OnActivate(std::function<void()> handler) override { activate = std::move(handler); }
    void Remove() override { shown = false; }

    bool available = true;  // false: the desktop has no notification area
    bool shown = false;
    QIcon icon;
    QMenu* menu = nullptr;
    std::string hint;
    std::function<void()> activate;  // what the user's click (or double-click) on the icon runs
};

class FakeSingleInstance : public SingleInstance {
public:
    bool Claim() override { return !anotherCopyRuns; }
    void OnAnotherStart(std::function<void()> handler) override { anotherStart = std::move(handler); }
    void OnQuitRequest(std::function<void()> handler) override { quitRequest = std::move(handler); }

    bool anotherCopyRuns = false;
    std::function<void()> anotherStart;  // what a later start would run
    std::function<void()> quitRequest;   // what "Vocablix --quit" would run
};

struct FakePlatform {
    FakeClipboard clipboard;
    FakeShell shell;
    FakePointer pointer;
    FakeScreens screens;
    FakeTrayIcon tray;
    FakeSingleInstance instance;
    Platform View() { return {clipboard, shell, pointer, screens, tray, instance}; }
};

}  // namespace vocablix
