#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "dictionary/Windows1252.h"
#include "tools/lookup/LookupCommand.h"
#include "VocablixVersion.h"
#include "common/FixtureDictionary.h"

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
    EXPECT_EQ(RunInProcess({}, "HOUSES\nzoo").out, "15\tI\tpron. yo.\t\n30\tZoo\ts. zool\xc3\xb3gico.\t\n");
    EXPECT_EQ(RunInProcess({"--copied"}, "HOUSES\n").out, "14\tHouse\ts. casa; v. albergar.\t Plural \n");
    EXPECT_EQ(RunInProcess({"--copied", "--", "--dump"}).out, "1\tAbandoned\tadj. abandonado.\t\n");
}

TEST(LookupCommand, LandingSaysWhetherTheEntryIsTheWordOrItsStem) {
    // Exact, plural, participle and gerund rules that reach the word's own
    // entry; a fallback, and a gerund and an adverb whose stems are no key.
    const CommandRun run = RunInProcess({"--copied", "--landing", "walk", "houses", "walked", "walking", "walkers",
                                         "farthing", "zly"});
    std::vector<std::string> landings;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) landings.push_back(line.substr(line.rfind('\t') + 1));
    EXPECT_EQ(landings, (std::vector<std::string>{"own", "own", "own", "own", "other", "other", "other"})) << run.out;
    EXPECT_EQ(RunInProcess({"walk"}).out.find("own"), std::string::npos);  // no column unless asked
}

TEST(LookupCommand, ConvertsInputToWindows1252) {
    // "ibérico" has a Windows-1252 form; the CJK character becomes "?".
    const auto stored = WriteStoredDictionary(std::vector<PacketEntry>{{"Ib\xe9rico", "x"}, {"Zz?", "y"}});
    EXPECT_EQ(RunInProcess({"ib\xc3\xa9rico", "zz\xe4\xb8\xad"}, "", Bytes(stored)).out,
              "1\tIb\xc3\xa9rico\tx\t\n2\tZz?\ty\t\n");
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
    const CommandRun run = RunInProcess(c.args, "", c.embedded ? std::optional<Bytes>(test::FixtureStoredValue()) : std::nullopt);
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
        dir = std::filesystem::temp_directory_path() / ("vocablix-lookup-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    CommandRun Execute(const std::string& arguments, const std::string& input = "") {
        const auto inFile = dir / "in";
        const auto errFile = dir / "err";
        std::ofstream(inFile) << input;
        const std::string command = std::string(VOCABLIX_LOOKUP_BINARY) + " " + arguments + " <" + inFile.string() +
                                    " 2>" + errFile.string();
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = ::pclose(pipe);
        std::stringstream err;
        err << std::ifstream(errFile).rdbuf();
        return {WEXITSTATUS(status), out, err.str()};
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
    const std::string pack = std::string(VOCABLIX_PACK_BINARY) + " --stored " + source.string() + " " + stored;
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

}  // namespace
}  // namespace vocablix
