// The X clipboard reader against a real X server (run by x11-tests.sh under
// Xvfb), with xclip, a Qt program and a silent test client as the
// clipboard's owners.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>

#include <memory>
#include <optional>

#include "platform/XcbClipboard.h"
#include "tests/common/ClipboardReaderWait.h"

namespace vocablix {
namespace {

const char* gSilentOwner = nullptr;  // the path of the silent test client
const char* gQtOwner = nullptr;      // the path of vocablix_qt_clipboard_owner
// One reader for all cases, as in the program, which connects once: the X
// server may drop a connection made right after the same process closed one.
XcbClipboard* gClipboard = nullptr;

class XcbClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gClipboard);
        clipboard = gClipboard;
        clipboard->OnChange([this] { ++notices; });
    }
    void TearDown() override {
        if (!clipboard) return;
        clipboard->OnChange({});
        const std::uint64_t before = clipboard->ChangeCount();
        bool ownerKilled = false;  // the last owner still holds the clipboard
        for (auto& owner : owners) {
            ownerKilled = ownerKilled || owner->state() == QProcess::Running;
            owner->kill();
            owner->waitForFinished();
        }
        // The next case starts once the reader has seen the clipboard lose its owner.
        if (ownerKilled) {
            EXPECT_TRUE(
                WaitFor([&] { return clipboard->ChangeCount() > before && Answered() && !clipboard->HasText(); }));
        }
    }

    // An xclip that owns the clipboard with these bytes as TARGET, until killed.
    void Own(const QByteArray& bytes, const QString& target = QStringLiteral("UTF8_STRING")) {
        const std::uint64_t before = clipboard->ChangeCount();
        auto& owner = owners.emplace_back(std::make_unique<QProcess>());
        owner->start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-t", target, "-i"});
        ASSERT_TRUE(owner->waitForStarted());
        owner->write(bytes);
        owner->closeWriteChannel();
        ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before && Answered(); }));
    }
    // A Qt program that owns the clipboard with this text and FORMAT=DATA
    // beside it, until killed.
    void OwnWithQt(const QString& text, const QStringList& formats) {
        ASSERT_TRUE(gQtOwner);
        const std::uint64_t before = clipboard->ChangeCount();
        auto& owner = owners.emplace_back(std::make_unique<QProcess>());
        owner->start(QString::fromLocal8Bit(gQtOwner), QStringList{text} + formats);
        ASSERT_TRUE(owner->waitForReadyRead(5000)) << owner->readAllStandardError().toStdString();
        ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before && Answered(); }));
    }
    // True once the owner's answer (or its silence) is known.
    bool Answered() { return vocablix::Answered(*clipboard); }

    XcbClipboard* clipboard = nullptr;
    std::vector<std::unique_ptr<QProcess>> owners;
    int notices = 0;
};

struct TextCase {
    const char* name;
    QByteArray offered;
    const char* target;
    std::string expected;  // Windows-1252
};

class XcbClipboardTextTest : public XcbClipboardTest, public testing::WithParamInterface<TextCase> {};

TEST_P(XcbClipboardTextTest, ReadsTheOwnersTextAsWindows1252) {
    const TextCase& c = GetParam();
    Own(c.offered, QString::fromLatin1(c.target));
    EXPECT_TRUE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, XcbClipboardTextTest,
                         testing::Values(TextCase{"Utf8", QByteArray("a\xc3\xb1o 1\xc2\xba \xe2\x82\xac \xe4\xb8\xad"),
                                                  "UTF8_STRING", "a\xf1o 1\xba \x80 ?"},
                                         TextCase{"Latin1", QByteArray("Walked, a\xf1o"), "STRING", "Walked, a\xf1o"},
                                         TextCase{"EndsAtNul", QByteArray("walk\0ed", 7), "UTF8_STRING", "walk"},
                                         TextCase{"Empty", QByteArray(), "UTF8_STRING", ""},
                                         TextCase{"InPartsOverINCR", QByteArray(20 << 20, 'w'), "UTF8_STRING",
                                                  std::string(20 << 20, 'w')}),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// What a Qt owner offers beside its text, and whether the text is then
// secret: no text to be shown, though a paste still takes it.
struct MarkCase {
    const char* name;
    QStringList formats;  // FORMAT=DATA
    bool secret;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class XcbClipboardMarkTest : public XcbClipboardTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(XcbClipboardMarkTest, ATextMarkedByAPasswordManagerIsOnOfferOnlyToPaste) {
    const MarkCase& c = GetParam();
    OwnWithQt(QStringLiteral("house"), c.formats);
    EXPECT_EQ(clipboard->HasText(), !c.secret);
    EXPECT_EQ(clipboard->ReadText(), c.secret ? "" : "house");
    EXPECT_TRUE(clipboard->HasTextToPaste());
    EXPECT_EQ(clipboard->ReadTextToPaste(), "house");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XcbClipboardMarkTest,
    testing::Values(MarkCase{"Unmarked", {}, false},
                    MarkCase{"OtherFormatBeside", {QStringLiteral("text/html=<b>house</b>")}, false},
                    MarkCase{"PasswordManagerHint", {QStringLiteral("x-kde-passwordManagerHint=secret")}, true},
                    MarkCase{"HintAmongOthers",
                             {QStringLiteral("text/html=<b>house</b>"), QStringLiteral("x-kde-passwordManagerHint=secret")},
                             true}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(XcbClipboardTest, EachNewOwnerMovesTheCountAndSendsANotice) {
    Own("house");
    const std::uint64_t count = clipboard->ChangeCount();
    const int noticesBefore = notices;
    Own("house");  // the same text again, from a new owner
    EXPECT_GT(clipboard->ChangeCount(), count);
    EXPECT_TRUE(WaitFor([&] { return notices > noticesBefore; }));
    EXPECT_EQ(clipboard->ReadText(), "house");
}

TEST_F(XcbClipboardTest, AnOwnerWithoutTextOffersNone) {
    Own(QByteArray("\x89PNG\r\n", 6), QStringLiteral("image/png"));
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), "");
}

TEST_F(XcbClipboardTest, NoOwnerLeftMeansNoText) {
    Own("walk");
    const std::uint64_t count = clipboard->ChangeCount();
    owners.back()->kill();
    owners.back()->waitForFinished();
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > count && Answered(); }));
    EXPECT_FALSE(clipboard->HasText());
}

TEST_F(XcbClipboardTest, ASilentOwnerIsUnreadableUntilTheNextOwnerAnswers) {
    ASSERT_TRUE(gSilentOwner);
    // Counted before the owner starts: the reader may see it take the
    // clipboard before this test could count.
    const std::uint64_t before = clipboard->ChangeCount();
    QProcess silent;
    silent.start(QString::fromLocal8Bit(gSilentOwner), {});
    ASSERT_TRUE(silent.waitForReadyRead(5000));
    // The owner is there once it has said so, but the reader may not have
    // seen it take the clipboard yet: wait until it has.
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() > before; }));
    // While the owner is asked, and after its time is up, nothing is on offer.
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_THROW(clipboard->ReadText(), ClipboardError);
    ASSERT_TRUE(WaitFor([&] { return clipboard->ChangeCount() >= before + 2; }));  // asked, then silent
    const std::uint64_t silentCount = clipboard->ChangeCount();
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_THROW(clipboard->ReadText(), ClipboardError);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    EXPECT_EQ(clipboard->ChangeCount(), silentCount);  // not asked again
    Own("zoo");                                        // the next owner is asked at once
    EXPECT_GT(clipboard->ChangeCount(), silentCount);
    EXPECT_EQ(clipboard->ReadText(), "zoo");
    silent.kill();
    silent.waitForFinished();
}

}  // namespace
}  // namespace vocablix

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) vocablix::gSilentOwner = argv[1];
    if (argc > 2) vocablix::gQtOwner = argv[2];
    const std::unique_ptr<vocablix::XcbClipboard> clipboard = vocablix::XcbClipboard::Connect();
    vocablix::gClipboard = clipboard.get();
    return RUN_ALL_TESTS();
}
