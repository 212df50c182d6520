// The Wayland clipboard reader against a real compositor (run by
// wayland-tests.sh under a headless sway), with a source client of the
// tests' own (vocablix-wayland-source) and wl-copy / wl-paste.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>

#include <memory>

#include "platform/WaylandClipboard.h"
#include "tests/common/ClipboardReaderWait.h"

namespace vocablix {
namespace {

const char* gSourceTool = nullptr;  // the path of vocablix-wayland-source
WaylandClipboard* gClipboard = nullptr;

// One running vocablix-wayland-source, and what it has reported.
class Source {
public:
    Source() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QString::fromLocal8Bit(gSourceTool), {});
        started_ = process_.waitForStarted() && WaitFor([&] { return Said("ready"); });
    }
    ~Source() {
        process_.kill();
        process_.waitForFinished();
    }
    bool Started() const { return started_; }
    // Sends commands (lines) and waits for the answer to the last one.
    bool Do(const QByteArray& commands, const QByteArray& answer) {
        const int before = Count(answer);
        process_.write(commands);
        return WaitFor([&] { return Count(answer) > before; });
    }
    int Count(const QByteArray& line) {
        output_ += process_.readAllStandardOutput();
        return static_cast<int>(output_.split('\n').count(line));
    }
    bool Said(const QByteArray& line) { return Count(line) > 0; }
    int Requests() {  // requests for data, of any type
        output_ += process_.readAllStandardOutput();
        int count = 0;
        for (const QByteArray& line : output_.split('\n')) count += line.startsWith("send ") ? 1 : 0;
        return count;
    }

private:
    QProcess process_;
    QByteArray output_;
    bool started_ = false;
};

class WaylandClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gClipboard);
        clipboard = gClipboard;
        clipboard->OnChange([this] { ++notices; });
        source = std::make_unique<Source>();
        ASSERT_TRUE(source->Started());
    }
    void TearDown() override {
        clipboard->OnChange({});
        if (!selectionLeft) return;
        // The next case starts with an empty clipboard, as the reader sees it.
        const std::uint64_t before = clipboard->ChangeCount();
        source->Do("clear\n", "cleared");
        EXPECT_TRUE(WaitFor(
            [&] { return clipboard->ChangeCount() > before && Answered(*clipboard) && !clipboard->HasText(); }));
    }
    // Sets a selection through the source and waits until the reader knows
    // what it offers.
    void Select(const QByteArray& commands) {
        const std::uint64_t before = clipboard->ChangeCount();
        selectionLeft = true;
        ASSERT_TRUE(source->Do(commands + "set\n", "set"));
        ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before && Answered(*clipboard); }));
    }

    WaylandClipboard* clipboard = nullptr;
    std::unique_ptr<Source> source;
    int notices = 0;
    bool selectionLeft = false;  // a selection of the case's is on the clipboard
};

struct TextCase {
    const char* name;
    QByteArray commands;   // what the source offers
    std::string expected;  // Windows-1252
    const char* asked;     // the one type the reader asks for
};

class WaylandClipboardTextTest : public WaylandClipboardTest, public testing::WithParamInterface<TextCase> {};

TEST_P(WaylandClipboardTextTest, ReadsTheBestTypeOnceAsWindows1252) {
    const TextCase& c = GetParam();
    Select(c.commands);
    EXPECT_TRUE(clipboard->HasText());
    const std::string text = clipboard->ReadText();
    EXPECT_EQ(text.size(), c.expected.size());
    EXPECT_TRUE(text == c.expected) << text.substr(0, 80);
    EXPECT_EQ(source->Requests(), 1);
    EXPECT_TRUE(source->Said(QByteArray("send ") + c.asked));
}

const QByteArray kNonLatin1 = "a\xc3\xb1o 1\xc2\xba \xe2\x82\xac \xe4\xb8\xad";  // "año 1º € 中"

INSTANTIATE_TEST_SUITE_P(
    Cases, WaylandClipboardTextTest,
    testing::Values(TextCase{"Utf8", "add text/plain;charset=utf-8 " + kNonLatin1 + "\n", "a\xf1o 1\xba \x80 ?",
                             "text/plain;charset=utf-8"},
                    TextCase{"Utf8BeforePlain", "add text/plain plain\nadd text/plain;charset=utf-8 utf8\n", "utf8",
                             "text/plain;charset=utf-8"},
                    TextCase{"PlainBeforeX11Types", "add UTF8_STRING x11\nadd STRING x11\nadd text/plain plain\n",
                             "plain", "text/plain"},
                    TextCase{"PlainIsUtf8", "add text/plain " + kNonLatin1 + "\n", "a\xf1o 1\xba \x80 ?", "text/plain"},
                    TextCase{"Utf8StringBeforeString", "add STRING latin\nadd UTF8_STRING " + kNonLatin1 + "\n",
                             "a\xf1o 1\xba \x80 ?", "UTF8_STRING"},
                    TextCase{"StringIsLatin1", "add TEXT other\nadd STRING Walked, a\xf1o\n", "Walked, a\xf1o",
                             "STRING"},
                    TextCase{"TextIsLatin1", "add image/png png\nadd TEXT a\xf1o\n", "a\xf1o", "TEXT"},
                    TextCase{"EndsAtNul", QByteArray("add text/plain walk\0ed\n", 23), "walk", "text/plain"},
                    TextCase{"Empty", "add text/plain;charset=utf-8 \n", "", "text/plain;charset=utf-8"},
                    TextCase{"Long", "add text/plain;charset=utf-8 " + QByteArray(1 << 20, 'w') + "\n",
                             std::string(1 << 20, 'w'), "text/plain;charset=utf-8"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// What a source offers beside its text, and whether the text is then
// secret: no text to be shown, though a paste still takes it. The mark's
// own data is never asked for.
struct MarkCase {
    const char* name;
    QByteArray commands;
    bool secret;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class WaylandClipboardMarkTest : public WaylandClipboardTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(WaylandClipboardMarkTest, ATextMarkedByAPasswordManagerIsOnOfferOnlyToPaste) {
    const MarkCase& c = GetParam();
    Select(c.commands + "add text/plain;charset=utf-8 house\n");
    EXPECT_EQ(clipboard->HasText(), !c.secret);
    EXPECT_EQ(clipboard->ReadText(), c.secret ? "" : "house");
    EXPECT_TRUE(clipboard->HasTextToPaste());
    EXPECT_EQ(clipboard->ReadTextToPaste(), "house");
    EXPECT_EQ(source->Requests(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaylandClipboardMarkTest,
    testing::Values(MarkCase{"Unmarked", "", false},
                    MarkCase{"OtherTypeBeside", "add text/html <b>house</b>\n", false},
                    MarkCase{"PasswordManagerHint", "add x-kde-passwordManagerHint secret\n", true},
                    MarkCase{"HintAmongOthers", "add text/html <b>house</b>\nadd x-kde-passwordManagerHint secret\n",
                             true}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(WaylandClipboardTest, ASelectionIsReadOnceAndEachNewOneMovesTheCount) {
    Select("add text/plain;charset=utf-8 house\n");
    const std::uint64_t count = clipboard->ChangeCount();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(clipboard->ReadText(), "house");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    EXPECT_EQ(source->Requests(), 1);  // not asked again while it stays
    EXPECT_EQ(clipboard->ChangeCount(), count);

    const int noticesBefore = notices;
    Select("add text/plain;charset=utf-8 house\n");  // the same text, as a new selection
    EXPECT_GT(clipboard->ChangeCount(), count);
    EXPECT_TRUE(WaitFor([&] { return notices > noticesBefore; }));
    EXPECT_EQ(source->Requests(), 2);
    EXPECT_EQ(clipboard->ReadText(), "house");
}

TEST_F(WaylandClipboardTest, ASelectionWithoutTextOffersNone) {
    Select("add image/png png\n");
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), "");
    EXPECT_EQ(source->Requests(), 0);
}

TEST_F(WaylandClipboardTest, ASilentSourceIsUnreadableUntilTheNextSelection) {
    const std::uint64_t before = clipboard->ChangeCount();
    selectionLeft = true;
    ASSERT_TRUE(source->Do("mute text/plain;charset=utf-8\nset\n", "set"));
    // While the source is asked, and after its time is up, nothing is on offer.
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before; }));
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_THROW(clipboard->ReadText(), ClipboardError);
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() >= before + 2; }));  // asked, then silent
    const std::uint64_t silentCount = clipboard->ChangeCount();
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_THROW(clipboard->ReadText(), ClipboardError);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    EXPECT_EQ(clipboard->ChangeCount(), silentCount);  // not asked again
    EXPECT_EQ(source->Requests(), 1);

    // The next selection, from another program, is read at once.
    QProcess copy;
    copy.start(QStringLiteral("wl-copy"), {QStringLiteral("zoo")});
    ASSERT_TRUE(copy.waitForFinished());
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > silentCount && Answered(*clipboard); }));
    EXPECT_EQ(clipboard->ReadText(), "zoo");
}

TEST_F(WaylandClipboardTest, NoSelectionMeansNoText) {
    Select("add text/plain;charset=utf-8 walk\n");
    const std::uint64_t count = clipboard->ChangeCount();
    ASSERT_TRUE(source->Do("clear\n", "cleared"));
    selectionLeft = false;
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > count && Answered(*clipboard); }));
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), "");
}

TEST_F(WaylandClipboardTest, TheTextOnTheClipboardAtStartIsKnownOnceConnected) {
    Select("add text/plain;charset=utf-8 Copied Before Start\n");
    const int requests = source->Requests();
    // Read before Connect returns, so the program can count it as seen
    // before its first look at the clipboard.
    const std::unique_ptr<WaylandClipboard> started = WaylandClipboard::Connect();
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->HasText());
    EXPECT_EQ(started->ReadText(), "Copied Before Start");
    EXPECT_TRUE(WaitFor([&] { return source->Requests() == requests + 1; }));
}

TEST_F(WaylandClipboardTest, SetTextReachesWaylandPrograms) {
    const std::uint64_t before = clipboard->ChangeCount();
    selectionLeft = true;
    clipboard->SetText("zoo\xe9");
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before && clipboard->HasText(); }));
    EXPECT_EQ(clipboard->ReadText(), "zoo\xe9");  // the reader reads its own text back
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    ASSERT_TRUE(paste.waitForFinished());
    EXPECT_EQ(paste.readAllStandardOutput(), QByteArray("zoo\xc3\xa9"));
}

}  // namespace
}  // namespace vocablix

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) vocablix::gSourceTool = argv[1];
    const std::unique_ptr<vocablix::WaylandClipboard> clipboard = vocablix::WaylandClipboard::Connect();
    if (clipboard) std::printf("Reading the clipboard through %s\n", std::string(clipboard->Protocol()).c_str());
    vocablix::gClipboard = clipboard.get();
    return RUN_ALL_TESTS();
}
