#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "VocablixVersion.h"
#include "common/FixtureDictionary.h"
#include "dictionary/Windows1252.h"
#include "tools/lookup/LookupCommand.h"

namespace vocablix {
namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun RunInProcess(const std::vector<std::string>& args, const std::string& input = "",
                        std::optional<Bytes> embedded = Bytes(test::FixtureStoredValue())) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunLookup(args, embedded, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(LookupCommand, PrintsPositionHeadwordTranslationAndNoteForEachWord) {
    const CommandRun run = RunInProcess({"walked", "Farther", "uttermost", "Walking,"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "29\tWalk\ts. paseo; v. andar.\t Participio \n"
              "13\tFarther\tadv. m\xc3\xa1s lejos.\t\n"  // Windows-1252 á printed as UTF-8
              "25\tUttermost\t\t\n"
              "29\tWalk\ts. paseo; v. andar.\t Gerundio \n");
    EXPECT_EQ(run.err, "");
}

TEST(LookupCommand, ReadsLinesFromStandardInputAndLowerCasesCopiedText) {
    // Typed in capitals, "HOUSES" takes no ending rule and stays on the
    // nearest entry, whose note names the entry the text means.
    EXPECT_EQ(RunInProcess({}, "HOUSES\nzoo").out,
              "15\tI\tpron. yo.\t \xc2\xbfHouse? \n30\tZoo\ts. zool\xc3\xb3gico.\t\n");
    EXPECT_EQ(RunInProcess({"--copied"}, "HOUSES\n").out, "14\tHouse\ts. casa; v. albergar.\t Plural \n");
    EXPECT_EQ(RunInProcess({"--copied", "--", "--dump"}).out, "0\t--dump\tno est\xc3\xa1 en el diccionario\t\n");
}

// Each input holds the words "walked" and "zoo", on lines ended as on Linux
// or as on Windows; a carriage return is no part of the word.
TEST(LookupCommand, TakesLinesEndedByLineFeedOrCarriageReturnAndLineFeed) {
    const std::string expected = RunInProcess({"walked", "zoo"}).out;
    ASSERT_EQ(expected, "29\tWalk\ts. paseo; v. andar.\t Participio \n30\tZoo\ts. zool\xc3\xb3gico.\t\n");
    for (const char* input : {"walked\nzoo\n", "walked\r\nzoo\r\n", "walked\r\nzoo", "walked\nzoo\r\n"}) {
        const CommandRun run = RunInProcess({}, input);
        EXPECT_EQ(run.out, expected) << testing::PrintToString(input);
        EXPECT_EQ(run.status, 0);
    }
}

// A line over the limit is skipped with a message naming it, and the lines
// after it are still looked up; the status then says that one was refused.
TEST(LookupCommand, SkipsAnInputLineLongerThanTheLimitAndGoesOn) {
    const std::string longest(kLookupLineLimit, 'a');
    const std::string tooLong(kLookupLineLimit + 1, 'a');
    const std::string skipped = "vocablix-lookup: line 1 is longer than " + std::to_string(kLookupLineLimit) +
                                " bytes; skipped\n";
    struct Case {
        const char* what;
        std::string firstLine;
        bool taken;
    };
    for (const Case& c :
         {Case{"the limit", longest + "\n", true}, Case{"the limit and CR LF", longest + "\r\n", true},
          Case{"one byte more", tooLong + "\n", false}, Case{"one byte more and CR LF", tooLong + "\r\n", false},
          Case{"ten megabytes", std::string(10 << 20, 'a') + "\n", false}}) {
        SCOPED_TRACE(c.what);
        const CommandRun run = RunInProcess({}, c.firstLine + "walk\n");
        const std::string walk = RunInProcess({"walk"}).out;
        if (c.taken) {
            EXPECT_EQ(run.out, RunInProcess({longest}).out + walk);
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.status, kLookupOk);
        } else {
            EXPECT_EQ(run.out, walk);
            EXPECT_EQ(run.err, skipped);
            EXPECT_EQ(run.status, kLookupDataError);
        }
    }
}

TEST(LookupCommand, LandingSaysOwnSuggestedOrMissing) {
    // Exact, plural, participle and gerund rules that reach the word's own
    // entry, the last through its silent e; misspellings of entries; a word
    // the fixture lacks, and a gerund and an adverb whose stems are no key.
    const CommandRun run = RunInProcess({"--copied", "--landing", "walk", "houses", "walked", "walking", "loving",
                                         "hosue", "wallked", "walkers", "farthing", "zly"});
    std::vector<std::string> landings;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) landings.push_back(line.substr(line.rfind('\t') + 1));
    EXPECT_EQ(landings, (std::vector<std::string>{"own", "own", "own", "own", "own", "suggested", "suggested",
                                                  "missing", "missing", "missing"}))
        << run.out;
    EXPECT_EQ(RunInProcess({"walk"}).out.find("own"), std::string::npos);  // no column unless asked
}

TEST(LookupCommand, CopiedAnswersAsTheTipDoes) {
    // The entry a misspelling means with the correction note (and the ending's
    // after it); a missing word as itself, never a neighbour's translation.
    EXPECT_EQ(RunInProcess({"--copied", "hosue", "wallked", "walkers"}).out,
              "14\tHouse\ts. casa; v. albergar.\t Correcci\xc3\xb3n \n"
              "29\tWalk\ts. paseo; v. andar.\t Correcci\xc3\xb3n, Participio \n"
              "0\twalkers\tno est\xc3\xa1 en el diccionario\t\n");
    // As typed, the grid stays on the nearest entry; the note says what is meant.
    EXPECT_EQ(RunInProcess({"--landing", "hosue", "walkers"}).out,
              "14\tHouse\ts. casa; v. albergar.\t \xc2\xbfHouse? \tsuggested\n"
              "30\tZoo\ts. zool\xc3\xb3gico.\t No est\xc3\xa1 \tmissing\n");
}

TEST(LookupCommand, ConvertsInputToWindows1252) {
    // "ibérico" has a Windows-1252 form; the CJK character becomes "?".
    const auto stored = WriteStoredDictionary(std::vector<PacketEntry>{{"Ib\xe9rico", "x"}, {"Z?z", "y"}});
    EXPECT_EQ(RunInProcess({"ib\xc3\xa9rico", "z\xe4\xb8\xadz"}, "", Bytes(stored)).out,
              "1\tIb\xc3\xa9rico\tx\t\n2\tZ?z\ty\t\n");
}

TEST(LookupCommand, DumpsEveryEntryInKeyOrder) {
    const CommandRun run = RunInProcess({"--dump"});
    EXPECT_EQ(run.status, 0);
    std::string expected;
    for (const auto& e : test::FixtureEntries()) {
        expected += Windows1252ToUtf8(e.ingles) + "\t" + Windows1252ToUtf8(e.espanol.value_or("")) + "\n";
    }
    EXPECT_EQ(run.out, expected);
}

TEST(LookupCommand, PrintsTheProjectVersionAndLooksNothingUp) {
    const CommandRun run = RunInProcess({"--version"}, "walk\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("vocablix-lookup ") + kVersion + "\n");
    EXPECT_EQ(run.err, "");
}

struct UsageCase {
    std::vector<std::string> args;
    bool embedded;
    int status;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    for (const auto& a : c.args) *os << a << ' ';
    *os << (c.embedded ? "" : "(no built-in dictionary)");
}

class LookupCommandUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(LookupCommandUsage, AnswersWithUsageAndStatus) {
    const auto& c = GetParam();
    const CommandRun run = RunInProcess(c.args, "",
                                        c.embedded ? std::optional<Bytes>(test::FixtureStoredValue()) : std::nullopt);
    EXPECT_EQ(run.status, c.status);
    const std::string& usageStream = c.status == 0 ? run.out : run.err;
    EXPECT_NE(usageStream.find("usage: vocablix-lookup"), std::string::npos);
    if (c.status != 0) {
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupCommandUsage,
                         testing::Values(UsageCase{{"--help"}, true, 0}, UsageCase{{"--bogus"}, true, 2},
                                         UsageCase{{"--data"}, true, 2}, UsageCase{{"--dump", "x"}, true, 2},
                                         UsageCase{{"walk"}, false, 2}));

// The real binary, run as a user would, on dictionaries written to files.
class LookupBinary : public testing::Test {
protected:
    void SetUp() override {
        // A name of its own, so that test programs running side by side do not meet.
        dir = std::filesystem::temp_directory_path() /
              ("vocablix-lookup-test-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Runs the command with `input` as its standard input, or with the output
    // of the shell command `feeder` through a pipe when one is given.
    CommandRun Execute(const std::string& arguments, const std::string& input = "", const std::string& feeder = "") {
        const auto inFile = dir / "in";
        const auto errFile = dir / "err";
        std::ofstream(inFile) << input;
        const std::string binary = std::filesystem::path(VOCABLIX_LOOKUP_BINARY).make_preferred().string();
        const std::string command = (feeder.empty() ? "" : feeder + " | ") + binary + " " + arguments +
                                    (feeder.empty() ? " <" + inFile.string() : "") + " 2>" + errFile.string();
#ifdef _WIN32
        // Text mode: the program's CR LF line ends read back as LF, as a Windows user's tools read them.
        FILE* pipe = ::_popen(command.c_str(), "r");
#else
        FILE* pipe = ::popen(command.c_str(), "r");
#endif
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
#ifdef _WIN32
        const int status = ::_pclose(pipe);  // the program's exit code itself
#else
        const int status = WEXITSTATUS(::pclose(pipe));
#endif
        std::stringstream err;
        err << std::ifstream(errFile).rdbuf();
        return {status, out, err.str()};
    }

    std::filesystem::path dir;
};

TEST_F(LookupBinary, AnswersFromAStoredValueFile) {
    const std::string data = WriteFile("ok.bin", test::FixtureStoredValue());
    const CommandRun run = Execute("--data " + data + " --copied", "Walked,\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "29\tWalk\ts. paseo; v. andar.\t Participio \n");
}

TEST_F(LookupBinary, ReadsTheFileThatThePackerWritesWithStored) {
    const auto source = dir / "source.tsv";
    std::ofstream(source) << "Go\tv. ir.\nHouse\ts. casa.\nWent\tpret. de to go: fue.\n";
    const std::string stored = (dir / "stored.bin").string();
    const std::string pack = std::filesystem::path(VOCABLIX_PACK_BINARY).make_preferred().string() + " --stored " +
                             source.string() + " " + stored;
    ASSERT_EQ(std::system(pack.c_str()), 0);
    const CommandRun run = Execute("--data " + stored + " --copied --landing", "HOUSES\nwent\n");
    EXPECT_EQ(run.out, "2\tHouse\ts. casa.\t Plural \town\n3\tWent\tpret. de to go: fue.\t\town\n");
}

TEST_F(LookupBinary, UsesTheDictionaryItCarriesWithoutData) {
    const CommandRun run = Execute("--copied Walked,");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\tWalk\t"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("\t Participio \n")) << run.out;
}

TEST_F(LookupBinary, RefusesABrokenDictionaryWithItsMessageAndNoOutput) {
    std::vector<std::uint8_t> packet(test::FixtureStoredValue().begin() + 4, test::FixtureStoredValue().end());
    packet.pop_back();
    const auto cut = test::StoredValueOf(packet);  // a packet cut in its last record
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    for (const Case& c : {Case{cut, "Tabla: Invalid data packet: value of field ESPANOL runs past the end\n"},
                          Case{{0, 0, 0, 0}, "Tabla: Missing data provider or data packet\n"}}) {
        const CommandRun run = Execute("--data " + WriteFile("bad.bin", c.bytes) + " walk");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    }
    const CommandRun missing = Execute("--data " + (dir / "absent.bin").string() + " walk");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

// A dictionary that cannot be read, or is larger than the limit, gets one
// line on standard error and status 1, whatever kind of path it comes by.
struct UnreadableData {
    const char* what;
    // The path, made in the test's directory; empty when this system cannot
    // make such a case.
    std::function<std::string(const std::filesystem::path& dir)> path;
    std::string message;  // how the line begins; PATH stands for the path
};

void PrintTo(const UnreadableData& c, std::ostream* os) { *os << c.what; }

class LookupBinaryRefusesData : public LookupBinary, public testing::WithParamInterface<UnreadableData> {};

TEST_P(LookupBinaryRefusesData, WithOneLineAndStatusOne) {
    const std::string path = GetParam().path(dir);
    if (path.empty()) GTEST_SKIP() << "cannot make this case here";
    std::string message = GetParam().message;
    if (const auto at = message.find("PATH"); at != std::string::npos) message.replace(at, 4, path);

    const CommandRun run = Execute("--data " + path + " walk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

const std::string kTooLarge = "Tabla: Stored dictionary larger than the limit of 67108864 bytes\n";

std::vector<UnreadableData> UnreadableDataCases() {
    std::vector<UnreadableData> cases = {
        {"a directory", [](const auto& dir) { return dir.string(); }, "vocablix-lookup: cannot read PATH: "},
        {"a missing file", [](const auto& dir) { return (dir / "absent.bin").string(); },
         "vocablix-lookup: cannot read PATH: No such file or directory\n"},
        {"a file one byte over 64 MiB",
         [](const auto& dir) {
             const auto path = dir / "big.bin";
             std::ofstream(path, std::ios::binary);
             std::filesystem::resize_file(path, (64u << 20) + 1);
             return path.string();
         },
         kTooLarge},
    };
#ifndef _WIN32
    cases.push_back({"a file without read permission",
                     [](const auto& dir) {
                         const auto path = dir / "locked.bin";
                         std::ofstream(path) << "x";
                         std::filesystem::permissions(path, std::filesystem::perms::none);
                         // Whoever may read any file (root) cannot make this case.
                         return std::ifstream(path) ? std::string() : path.string();
                     },
                     "vocablix-lookup: cannot read PATH: Permission denied\n"});
    cases.push_back({"a device without end", [](const auto&) { return std::string("/dev/zero"); }, kTooLarge});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupBinaryRefusesData, testing::ValuesIn(UnreadableDataCases()));

#ifndef _WIN32
// The dictionary may come through a pipe, which has no size to check first.
TEST_F(LookupBinary, ReadsTheDictionaryFromAPipeAndBoundsWhatItReads) {
    const std::string data = WriteFile("ok.bin", test::FixtureStoredValue());
    const CommandRun piped = Execute("--data /dev/stdin walked", "", "cat " + data);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "29\tWalk\ts. paseo; v. andar.\t Participio \n");

    const CommandRun endless = Execute("--data /dev/stdin walked", "", "cat /dev/zero");
    EXPECT_EQ(endless.status, 1);
    EXPECT_EQ(endless.err, kTooLarge);
}
#endif

}  // namespace
}  // namespace vocablix
