#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "common/MainWindowFixture.h"
#include "dictionary/Windows1252.h"
#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "ui/SearchBox.h"

namespace vocablix::test {
namespace {

class WatcherTest : public MainWindowFixture {
protected:
    // These cases drive the timer's tick by hand; the clipboard's change
    // notices, which run it early, are tested below.
    WatcherTest() { fakes.clipboard.announces = false; }

    // One tick after the clipboard took this text (nullopt: a picture).
    void Copy(std::optional<std::string> text) {
        fakes.clipboard.Put(std::move(text));
        window->Timer1Timer();
    }
    bool TipShownAgain() {
        const bool shown = tip->isVisible();
        tip->TimerTimer();  // hide it for the next check
        return shown;
    }
    std::string TipText() const {
        QString text;
        for (const char* strip : {"TIngles", "TEspanol", "TSufijo"}) {
            text += tip->findChild<QLabel*>(QString::fromLatin1(strip))->text();
        }
        return FromQString(text);
    }
};

TEST_F(WatcherTest, ShowsACopiedWordInTheBoxPanelGridHintAndTip) {
    fakes.pointer.position = QPoint(600, 300);
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    Copy("Walked,");
    EXPECT_EQ(Edit1()->text(), "walked,");
    EXPECT_EQ(boxChanges.count(), 1);
    EXPECT_EQ(window->Watcher().UltimoTexto(), "walked,");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_EQ(fakes.tray.hint, "Walk: s. paseo; v. andar.");
    EXPECT_EQ(TipText(), " Walk  s. paseo; v. andar.  Participio ");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->geometry().bottom() + 1, 300);
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_EQ(Timer1()->interval(), 200);
    EXPECT_TRUE(errors.empty());
}

// A misspelling shows the entry it means, marked as a correction; a word
// the dictionary lacks shows itself as missing. Neither shows a neighbour's
// translation, though the grid opens where the word would be.
TEST_F(WatcherTest, ShowsACorrectionOrAMissingWordForWhatItIs) {
    struct Case {
        std::string copied;
        std::string current;  // the grid's entry
        std::string note;
        std::string hint;
        std::string tip;
    };
    const Case cases[] = {
        {"Hosue", "House", " Correcci\xf3n ", "House: s. casa; v. albergar.",
         " House  s. casa; v. albergar.  Correcci\xf3n "},
        {"wallked.", "Walk", " Correcci\xf3n, Participio ", "Walk: s. paseo; v. andar.",
         " Walk  s. paseo; v. andar.  Correcci\xf3n, Participio "},
        {"(Walkers)", "Zoo", " No est\xe1 ", "walkers: no est\xe1 en el diccionario",
         " walkers  no est\xe1 en el diccionario "},
    };
    for (const Case& c : cases) {
        Copy(c.copied);
        EXPECT_EQ(Current(), c.current) << c.copied;
        EXPECT_EQ(Note(), c.note) << c.copied;
        EXPECT_EQ(fakes.tray.hint, c.hint) << c.copied;
        EXPECT_EQ(TipText(), c.tip) << c.copied;
        EXPECT_TRUE(TipShownAgain()) << c.copied;
    }
    EXPECT_TRUE(errors.empty());
}

// A text with digits or signs that is no entry shows nothing at all: it may
// be a code or a password. A footnote mark after an entry is dropped.
TEST_F(WatcherTest, ShowsNothingForCodesAndDropsFootnoteMarks) {
    Copy("house");
    ASSERT_TRUE(TipShownAgain());
    for (const char* code : {"X7h2kq", "covid-19", "c++"}) {
        Copy(code);
        EXPECT_FALSE(TipShownAgain()) << code;
        EXPECT_EQ(fakes.tray.hint, "House: s. casa; v. albergar.") << code;
        EXPECT_EQ(Edit1()->text(), "house") << code;
    }
    Copy("walk\xb9");  // walk¹
    EXPECT_TRUE(TipShownAgain());
    EXPECT_EQ(Current(), "Walk");
}

TEST_F(WatcherTest, ALongCopiedTextShowsItsStartInTheBox) {
    window->show();
    Copy("walk" + std::string(200, 'x'));  // one long word, as a tip is shown only for a word
    EXPECT_EQ(Edit1()->cursorPosition(), 0);
    EXPECT_LT(Edit1()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);  // scrolled to its start
    QTest::keyClick(Edit1(), Qt::Key_End);  // typing still goes where the user puts the cursor
    QTest::keyClicks(Edit1(), "s");
    EXPECT_TRUE(Edit1()->text().endsWith("xs"));
}

TEST_F(WatcherTest, HandlesEachTextOnceWhateverTheCaseOrAPictureInBetween) {
    Copy("house");
    EXPECT_TRUE(TipShownAgain());
    Copy("house");  // the same text copied again: read once more, shown no more
    EXPECT_FALSE(TipShownAgain());
    Copy("House");
    EXPECT_FALSE(TipShownAgain());
    Copy(std::nullopt);  // a picture: the tick returns at once, without reading
    const int reads = fakes.clipboard.reads;
    Copy(std::nullopt);
    EXPECT_EQ(fakes.clipboard.reads, reads);
    EXPECT_FALSE(TipShownAgain());
    Copy("house");
    EXPECT_FALSE(TipShownAgain());
    Copy("\xc9xito");  // capitals outside ASCII stay: another text
    EXPECT_TRUE(TipShownAgain());
    Copy("\xe9xito");
    EXPECT_TRUE(TipShownAgain());
}

TEST_F(WatcherTest, AWordWithALineBreakIsAnotherTextButShowsTheSameWord) {
    Copy("walking");
    EXPECT_TRUE(TipShownAgain());
    Copy("Walking\r\n");  // a spreadsheet cell: another copy, though the same word
    EXPECT_TRUE(TipShownAgain());
    EXPECT_EQ(window->Watcher().UltimoTexto(), "walking\r\n");  // kept as copied, untrimmed
    EXPECT_EQ(TipText(), " Walk  s. paseo; v. andar.  Gerundio ");
    Copy("walking\r\n");
    EXPECT_FALSE(TipShownAgain());
    Copy("walking");
    EXPECT_TRUE(TipShownAgain());
}

TEST_F(WatcherTest, ReadsATextOnlyOnceWhileTheClipboardStaysTheSame) {
    Copy(std::string(1000, 'a'));
    const int reads = fakes.clipboard.reads;
    for (int tick = 0; tick < 5; ++tick) window->Timer1Timer();
    EXPECT_EQ(fakes.clipboard.reads, reads);
    EXPECT_TRUE(Timer1()->isActive());  // the tick still restarts the timer
    Copy("walk");
    EXPECT_EQ(fakes.clipboard.reads, reads + 1);
    EXPECT_EQ(Current(), "Walk");
}

TEST_F(WatcherTest, AWordTypedFirstIsLookedUpOnceWhenCopied) {
    Copy("zoo");
    Edit1()->setText("table");
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    Copy("table");
    EXPECT_EQ(boxChanges.count(), 0);
    EXPECT_EQ(TipText(), " Table  s. mesa. ");
}

TEST_F(WatcherTest, AClipboardThatCannotBeReadCountsAsNoChange) {
    fakes.clipboard.locked = true;
    Copy("walk");
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_TRUE(errors.empty());
    fakes.clipboard.locked = false;
    window->Timer1Timer();  // no new change announced: read again all the same
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(Current(), "Walk");
}

TEST_F(WatcherTest, AnotherErrorOfTheReadPassesOnAndTheTimerRunsOn) {
    fakes.clipboard.Put("walk");
    fakes.clipboard.readFailure = "out of memory";
    EXPECT_THROW(window->Timer1Timer(), std::runtime_error);
    EXPECT_TRUE(Timer1()->isActive());
    fakes.clipboard.readFailure = nullptr;
    window->Timer1Timer();  // the text was not taken as read
    EXPECT_EQ(Current(), "Walk");
}

// A sentence, an address, a number or an empty text copied to be pasted
// elsewhere: counted as seen, and nothing else changes.
TEST_F(WatcherTest, ATextThatCannotBeAWordOrPhraseShowsNoTip) {
    Copy("Walked,");
    tip->TimerTimer();
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    for (const char* text : {"The house is near the river.", "https://example.org/walk", "1984", "walk\nzoo", ""}) {
        Copy(text);
        EXPECT_FALSE(TipShownAgain()) << text;
        EXPECT_EQ(window->Watcher().UltimoTexto(), LowerAscii(text));
    }
    EXPECT_EQ(boxChanges.count(), 0);
    EXPECT_EQ(Edit1()->text(), "walked,");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_EQ(fakes.tray.hint, "Walk: s. paseo; v. andar.");
    Copy("walked,");  // a word again after them: shown
    EXPECT_TRUE(TipShownAgain());
    EXPECT_TRUE(errors.empty());
}

// A password manager marks the text it copies as secret: the tick returns
// at its first step, without reading it, so nothing shows it, though it is a
// word; the user's own paste into the search box still takes it.
TEST_F(WatcherTest, ATextMarkedSecretShowsNothingAndCanStillBePasted) {
    Copy("Walked,");
    tip->TimerTimer();
    const int row = DBGrid1()->currentIndex().row();
    const int reads = fakes.clipboard.reads;
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    fakes.clipboard.Put("house", true);
    window->Timer1Timer();
    EXPECT_FALSE(TipShownAgain());
    EXPECT_EQ(fakes.clipboard.reads, reads);
    EXPECT_EQ(boxChanges.count(), 0);
    EXPECT_EQ(Edit1()->text(), "walked,");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(DBGrid1()->currentIndex().row(), row);
    EXPECT_EQ(fakes.tray.hint, "Walk: s. paseo; v. andar.");
    EXPECT_EQ(window->Watcher().UltimoTexto(), "walked,");

    auto* box = dynamic_cast<SearchBox*>(Edit1());
    ASSERT_TRUE(box);
    box->clear();
    box->PasteFromClipboard();
    EXPECT_EQ(box->text(), "house");

    Copy("house");  // the same word copied unmarked: shown
    EXPECT_TRUE(TipShownAgain());
    EXPECT_EQ(fakes.tray.hint, "House: s. casa; v. albergar.");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WatcherTest, APhraseShowsTheEntryItStartsWith) {
    Copy("Audio frequency of the signal");
    EXPECT_TRUE(TipShownAgain());
    EXPECT_EQ(Edit1()->text(), "audio frequency of the signal");  // the box shows what was copied
    EXPECT_EQ(TipText(), " Audio frequency  s. audiofrecuencia. ");
    EXPECT_EQ(Current(), "Audio frequency");
}

TEST_F(WatcherTest, StartUpTakesTheClipboardsTextAsSeenAndLeavesItThere) {
    fakes.clipboard.Put("Copied Before Start");
    window->FormCreate(0);
    EXPECT_EQ(fakes.clipboard.Text(), "Copied Before Start");  // the user's clipboard is kept
    EXPECT_EQ(window->Watcher().UltimoTexto(), "copied before start");
    window->Timer1Timer();
    EXPECT_FALSE(tip->isVisible());
    Copy("walk");  // a text copied during the splash is shown by the first tick after it
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(WatcherTest, StartUpGoesOnWhenTheClipboardCannotBeRead) {
    fakes.clipboard.Put("walk");
    fakes.clipboard.locked = true;
    window->FormCreate(0);
    EXPECT_EQ(window->Watcher().UltimoTexto(), "");
    EXPECT_TRUE(errors.empty());
}

// The clipboard announces its changes, and each one runs the tick at once,
// while the timer stays stopped.
class EarlyTickTest : public MainWindowFixture {
protected:
    static void RunQueuedEvents() {
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    }
    void Announce(std::string text) {
        Timer1()->stop();  // every tick restarts it; only the notice may tick here
        fakes.clipboard.Put(std::move(text));
        RunQueuedEvents();
    }
};

TEST_F(EarlyTickTest, AnAnnouncedChangeRunsTheTickAndTheSameTextShowsOnce) {
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    Announce("house");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(Edit1()->text(), "house");
    EXPECT_TRUE(Timer1()->isActive());  // the tick restarted the timer as usual
    tip->TimerTimer();
    Announce("House");  // the same text from a new owner: read, not shown
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(boxChanges.count(), 1);
    EXPECT_EQ(fakes.clipboard.reads, 2);
}

TEST_F(EarlyTickTest, NoticesThatComeTogetherRunOneTickOnTheLatestText) {
    Timer1()->stop();
    fakes.clipboard.Put("walk");
    fakes.clipboard.Put("zoo");
    RunQueuedEvents();
    EXPECT_EQ(fakes.clipboard.reads, 1);
    EXPECT_EQ(Edit1()->text(), "zoo");
    EXPECT_EQ(Current(), "Zoo");
}

TEST_F(EarlyTickTest, AChangeAnnouncedDuringATickIsHandledAfterIt) {
    // While the tick puts "walk" into the search box, "zoo" is copied.
    bool copied = false;
    QObject::connect(Edit1(), &QLineEdit::textChanged, window.get(), [&] {
        if (!std::exchange(copied, true)) fakes.clipboard.Put("zoo");
    });
    QSignalSpy boxChanges(Edit1(), &QLineEdit::textChanged);
    Announce("walk");
    EXPECT_EQ(Edit1()->text(), "zoo");
    EXPECT_EQ(boxChanges.count(), 2);  // "walk", then "zoo": each once
    EXPECT_EQ(fakes.clipboard.reads, 2);
    EXPECT_TRUE(errors.empty());
}

// A table that opens but has no key order: every search fails.
std::vector<std::uint8_t> UnsearchableDictionary() {
    DataPacket packet = DictionaryPacket(FixtureEntries());
    std::erase_if(packet.properties, [](const PacketProperty& p) { return p.name == "DEFAULT_ORDER"; });
    return WriteStoredData(packet);
}

class WatcherErrorTest : public MainWindowFixture {
protected:
    WatcherErrorTest() : MainWindowFixture(Stored()) {}
    static const std::vector<std::uint8_t>& Stored() {
        static const auto stored = UnsearchableDictionary();
        return stored;
    }
};

TEST_F(WatcherErrorTest, AnErrorInTheLookUpIsReportedAndTheTimerRunsOn) {
    fakes.clipboard.Put("walk");
    QSignalSpy ticks(Timer1(), &QTimer::timeout);
    Timer1()->start();
    ASSERT_TRUE(ticks.wait(2000));      // one real tick, through the error report
    EXPECT_TRUE(Timer1()->isActive());  // enabled again after the failed tick
    Timer1()->stop();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Tabla: No index currently active");
    EXPECT_EQ(window->Watcher().UltimoTexto(), "walk");  // not tried again until another text comes
    const std::size_t reported = errors.size();
    EXPECT_NO_THROW(window->Timer1Timer());
    EXPECT_EQ(errors.size(), reported);
    EXPECT_TRUE(Timer1()->isActive());
}

}  // namespace
}  // namespace vocablix::test
