/*
 * Checks the parts that tie the program to Qt and the operating system: giving memory pages back,
 * text conversion, the clipboard, tray clicks and, on Linux and FreeBSD, the session's
 * environment. The clipboard and tray tests play the outside world through Qt, by filling the
 * application's clipboard or emitting the tray icon's signal, and then ask the class under test
 * what it made of it; they need a Qt application object to exist already. Larger sets of cases are
 * tables: a struct holds one case, PrintTo describes it in failure messages, and the rows follow
 * the test body. The clipboard and the environment belong to the whole process, so a clipboard
 * test sets its own content before it reads, and the session tests put back the variables they
 * change.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/QtPlatform.h"
#include "platform/QtText.h"
#include "platform/ReclaimablePages.h"
#include "platform/Session.h"

namespace vocablix {
namespace {

// Read-only bytes of the test program, several pages long, as the built-in
// dictionary is of the program.
constexpr std::array<std::uint8_t, 5 * 4096 + 123> MakeProgramData() {
    std::array<std::uint8_t, 5 * 4096 + 123> bytes{};
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32, which is well
        // defined and so allowed in a constant expression. From 12345 the state becomes
        // 3554416254, whose bits 16 to 23 give the first byte, 220. Varied bytes matter here: a
        // page that came back zeroed or from the wrong place would not compare equal.
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}
constexpr auto kProgramData = MakeProgramData();

// The bytes as they are in memory now: read through a volatile pointer, so
// that the compiler cannot answer from the constant it knows.
std::vector<std::uint8_t> ReadFromMemory(const std::uint8_t* data, std::size_t size) {
    const volatile std::uint8_t* bytes = data;
    std::vector<std::uint8_t> read(size);
    for (std::size_t i = 0; i < size; ++i) read[i] = bytes[i];
    return read;
}

TEST(ReclaimablePages, TheBytesReadTheSameAfterTheSystemMayHaveTakenThemBack) {
    const auto expected = MakeProgramData();  // made afresh at run time
    const std::vector<std::uint8_t> original(expected.begin(), expected.end());
    LetSystemReclaimPages(kProgramData);
    EXPECT_EQ(ReadFromMemory(kProgramData.data(), kProgramData.size()), original);
    LetSystemReclaimPages(std::span<const std::uint8_t>(kProgramData.data() + 1, 10));  // no whole page
    // The whole array is compared again, not just the ten bytes passed, so that damage to the page
    // around them would show too.
    EXPECT_EQ(ReadFromMemory(kProgramData.data(), kProgramData.size()), original);
}

TEST(QtText, ShowsWindows1252BytesAsTheirCharactersAndBack) {
    const std::string bytes = "a\xf1o 1\xba \x80 \x9b";
    EXPECT_EQ(ToQString(bytes), QString::fromUtf8("año 1º € ›"));
    EXPECT_EQ(FromQString(ToQString(bytes)), bytes);
    // A character that Windows-1252 lacks becomes a single question mark, although it takes three
    // bytes in UTF-8; only text within that code page survives the way there and back.
    EXPECT_EQ(FromQString(QString::fromUtf8("中x")), "?x");
}

TEST(QtClipboard, KeepsTheTextUntilTheClipboardAnnouncesAChange) {
    QtClipboard clipboard;
    int notices = 0;
    // Registered before the first change, so that the notices and ChangeCount start from the same
    // point and can be compared below.
    clipboard.OnChange([&] { ++notices; });
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\u00f1o\u20ac"));
    // The number is read, not assumed to be 1: the test asks only that it equals the notices and
    // is above zero, so a platform that announces one setText more than once passes as well.
    const std::uint64_t count = clipboard.ChangeCount();
    EXPECT_EQ(notices, static_cast<int>(count));
    EXPECT_GT(count, 0u);
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.ReadText(), "A\xf1o\x80");
    QGuiApplication::clipboard()->setText(QStringLiteral("walk"));
    EXPECT_GT(clipboard.ChangeCount(), count);
    EXPECT_EQ(clipboard.ReadText(), "walk");
    clipboard.SetText("zoo\xe9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("zoo\u00e9"));
}

// What a password manager puts beside its text, on Windows (Qt names a
// registered format application/x-qt-windows-mime;value="NAME") and on X11
// and Wayland, and whether the text is then secret: seen as no text, though
// a paste still takes it.
struct MarkCase {
    // Becomes the end of the test's name through the generator after the table, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    // Format names and their data, set beside the text "house"; empty for a text without any mark.
    std::vector<std::pair<QString, QByteArray>> formats;
    bool secret;
};

// WindowsFormat("Rich Text Format") gives application/x-qt-windows-mime;value="Rich Text Format";
// the quotes are part of the name.
QString WindowsFormat(const char* name) {
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(name));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkCase; without it a failure would show the struct's raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class QtClipboardMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(QtClipboardMarkTest, ATextMarkedSecretIsOnOfferOnlyToPaste) {
    const MarkCase& c = GetParam();
    auto* data = new QMimeData;  // the clipboard takes it
    data->setText(QStringLiteral("house"));
    for (const auto& [format, bytes] : c.formats) data->setData(format, bytes);
    // Made before the data is set, so the marked text reaches it as a change while it exists.
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(clipboard.HasText(), !c.secret);
    EXPECT_EQ(clipboard.ReadText(), c.secret ? "" : "house");
    EXPECT_TRUE(clipboard.HasTextToPaste());
    EXPECT_EQ(clipboard.ReadTextToPaste(), "house");
    EXPECT_EQ(clipboard.HasText(), !c.secret);  // the same once the text is kept
}

// The length is given because QByteArray would otherwise stop at the first zero byte, leaving this
// value empty and the next one a single byte long. Both are 32-bit numbers in little-endian order,
// 0 and 1.
const QByteArray kDword0("\0\0\0\0", 4);
const QByteArray kDword1("\1\0\0\0", 4);

// The history format marks a text secret only when its first four bytes are there and are zero.
// Eight bytes, four of 0 and four of 0x55, still count as 0 and hide the text; two zero bytes are
// too short to be a value and hide nothing. The exclusion format works by its presence alone, even
// with empty data.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtClipboardMarkTest,
    testing::Values(MarkCase{"Unmarked", {}, false},
                    MarkCase{"ExcludedFromMonitors",  // present, whatever its data
                             {{WindowsFormat("ExcludeClipboardContentFromMonitorProcessing"), QByteArray()}},
                             true},
                    MarkCase{"KeptOutOfHistory", {{WindowsFormat("CanIncludeInClipboardHistory"), kDword0}}, true},
                    MarkCase{"KeptOutOfHistoryInALongerBlock",
                             {{WindowsFormat("CanIncludeInClipboardHistory"), kDword0 + QByteArray(4, '\x55')}},
                             true},
                    MarkCase{"AllowedInHistory", {{WindowsFormat("CanIncludeInClipboardHistory"), kDword1}}, false},
                    MarkCase{"HistoryValueCutShort",
                             {{WindowsFormat("CanIncludeInClipboardHistory"), QByteArray(2, '\0')}}, false},
                    MarkCase{"OtherWindowsFormat", {{WindowsFormat("Rich Text Format"), "{\\rtf1 house}"}}, false},
                    MarkCase{"PasswordManagerHint", {{QStringLiteral("x-kde-passwordManagerHint"), "secret"}}, true}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The icon's activations as Qt reports them, and which of them open the main
// window: each click of a double-click on a window tray arrives as a Trigger
// before the DoubleClick; a StatusNotifier host sends one activation per click.
struct TrayClick {
    TrayHost host;
    // Emitted in this order, all on one tray object, so what an earlier reason leaves behind can
    // affect a later one.
    std::vector<QSystemTrayIcon::ActivationReason> reasons;
    // The total over the whole list, not a number for each reason.
    int expectedToggles;
};

// The double-click prints as "Window x3". Only the number of reasons is shown, so two
// StatusNotifier rows both print as "StatusNotifier x2"; the index in the test's name tells them
// apart.
void PrintTo(const TrayClick& c, std::ostream* os) {
    *os << (c.host == TrayHost::StatusNotifier ? "StatusNotifier" : "Window") << " x" << c.reasons.size();
}

class QtTrayIconActivation : public testing::TestWithParam<TrayClick> {};

TEST_P(QtTrayIconActivation, OpensTheWindowOncePerUserGesture) {
    QtTrayIcon tray(GetParam().host);
    int toggles = 0;
    tray.OnActivate([&] { ++toggles; });
    // Found as a child object, so the test relies on QtTrayIcon being the QObject parent of its
    // QSystemTrayIcon.
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    // Emitting the signal by hand needs no real click. The event loop does not run before the
    // count is compared, so a toggle put off to a timer would not be counted.
    for (QSystemTrayIcon::ActivationReason reason : GetParam().reasons) emit icon->activated(reason);
    EXPECT_EQ(toggles, GetParam().expectedToggles);
}

using R = QSystemTrayIcon::ActivationReason;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, QtTrayIconActivation,
    testing::Values(
        TrayClick{TrayHost::Window, {R::Trigger}, 0},                              // a single click
        TrayClick{TrayHost::Window, {R::Trigger, R::Trigger, R::DoubleClick}, 1},  // a double-click
        TrayClick{TrayHost::Window, {R::Context, R::MiddleClick}, 0},
        TrayClick{TrayHost::StatusNotifier, {R::Trigger}, 1},                      // Activate
        TrayClick{TrayHost::StatusNotifier, {R::Trigger, R::Trigger}, 2},          // twice: open, close
        TrayClick{TrayHost::StatusNotifier, {R::Context, R::MiddleClick}, 0}));   // menu, SecondaryActivate
// clang-format on

// The session's set-up (X11 under Wayland, the X display, the session bus) is
// a Linux and FreeBSD matter; elsewhere these classes and functions do nothing.
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
// Restores the variables a case changes.
class SessionTest : public testing::Test {
protected:
    void SetUp() override {
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is kept separately.
        for (const char* name : kNames) saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    void TearDown() override {
        // A variable that was unset is removed again, not left empty, since code that asks whether
        // it is set would see a difference.
        for (const auto& [name, value, set] : saved_) set ? qputenv(name, value) : qunsetenv(name);
    }
    // nullptr removes the variable, while "" sets it to an empty value.
    static void Set(const char* name, const char* value) { value ? qputenv(name, value) : qunsetenv(name); }

    // Any variable a case passes to Set must be listed here, or its changed value stays for the
    // tests that run later in this process.
    static constexpr const char* kNames[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM",
                                             "DBUS_SESSION_BUS_ADDRESS"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

// One environment and the platform expected from it. A nullptr in the first four fields unsets
// that variable, so nothing from the real session leaks into the case.
struct SessionCase {
    const char* sessionType;
    const char* waylandDisplay;
    const char* display;
    const char* chosenPlatform;
    const char* expectedPlatform;  // nullptr: left unset
};

void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << (c.sessionType ? c.sessionType : "-") << "/" << (c.chosenPlatform ? c.chosenPlatform : "-");
}

// SessionTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base and make the class
// ambiguous.
class PreferX11OnWaylandTest : public SessionTest, public testing::WithParamInterface<SessionCase> {};

TEST_P(PreferX11OnWaylandTest, ChoosesXcbOnlyOnWaylandWithXWaylandAndNoChoiceMade) {
    const SessionCase& c = GetParam();
    Set("XDG_SESSION_TYPE", c.sessionType);
    Set("WAYLAND_DISPLAY", c.waylandDisplay);
    Set("DISPLAY", c.display);
    Set("QT_QPA_PLATFORM", c.chosenPlatform);
    PreferX11OnWayland();
    if (c.expectedPlatform) {
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expectedPlatform);
    } else {
        // Asks whether the variable is set, because comparing qgetenv with "" would also accept
        // one set to an empty value.
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

// In the second row WAYLAND_DISPLAY alone is enough to recognise Wayland. In the third a platform
// already chosen is kept, in the fourth there is no DISPLAY and so no X server to turn to, and the
// last is a plain X11 session.
INSTANTIATE_TEST_SUITE_P(Cases, PreferX11OnWaylandTest,
                         testing::Values(SessionCase{"wayland", "wayland-0", ":0", nullptr, "xcb"},
                                         SessionCase{nullptr, "wayland-0", ":0", nullptr, "xcb"},
                                         SessionCase{"wayland", "wayland-0", ":0", "wayland", "wayland"},
                                         SessionCase{"wayland", "wayland-0", nullptr, nullptr, nullptr},
                                         SessionCase{"x11", nullptr, ":0", nullptr, nullptr}));

TEST_F(SessionTest, NoSessionBusIsLaunchedDuringStartUpAndTheEnvironmentIsRestoredAfter) {
    Set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    {
        // The object acts for as long as it lives, so it needs a name and a block of its own; the
        // check after the block sees what its destructor did.
        NoSessionBusLaunch noLaunch;
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

    // An address that is already set must pass through untouched, both while the object lives and
    // after it ends.
    Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    {
        NoSessionBusLaunch noLaunch;
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
    }
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
}

struct DisplayCase {
    const char* chosenPlatform;
    const char* display;
    const char* waylandDisplay;
    // A piece the message must contain, not the whole message; for an unreachable display it is
    // the display's name in quotes.
    const char* expectedWords;  // nullptr: the program may start
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << (c.chosenPlatform ? c.chosenPlatform : "-") << "/" << (c.display ? c.display : "-") << "/"
        << (c.waylandDisplay ? c.waylandDisplay : "-");
}

class GraphicalSessionTest : public SessionTest, public testing::WithParamInterface<DisplayCase> {};

// A missing or dead display matters only if X11 would be used. With nothing chosen and no DISPLAY,
// a WAYLAND_DISPLAY is enough to start, but with xcb chosen it does not help. With offscreen or
// wayland chosen, DISPLAY is not held against the start, even when it names the unreachable :4711.
TEST_P(GraphicalSessionTest, SaysSoInOneLineOnlyWhenX11HasNoDisplayToReach) {
    const DisplayCase& c = GetParam();
    Set("QT_QPA_PLATFORM", c.chosenPlatform);
    Set("DISPLAY", c.display);
    Set("WAYLAND_DISPLAY", c.waylandDisplay);
    const GraphicalSession session;
    const std::string& message = session.Missing();
    if (c.expectedWords) {
        EXPECT_NE(message.find(c.expectedWords), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    } else {
        EXPECT_EQ(message, "");
    }
}

// No X server listens on display 4711.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicalSessionTest,
                         testing::Values(DisplayCase{nullptr, nullptr, nullptr, "DISPLAY"},
                                         DisplayCase{"xcb", nullptr, "wayland-0", "DISPLAY"},
                                         DisplayCase{nullptr, ":4711", nullptr, "\":4711\""},
                                         DisplayCase{"xcb", ":4711", nullptr, "\":4711\""},
                                         DisplayCase{nullptr, nullptr, "wayland-0", nullptr},
                                         DisplayCase{"offscreen", nullptr, nullptr, nullptr},
                                         DisplayCase{"wayland", ":4711", nullptr, nullptr}));
#endif

}  // namespace
}  // namespace vocablix
