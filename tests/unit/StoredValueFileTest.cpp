#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/StoredValueFile.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

class ReadStoredValueFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vocablix-stored-value-test-" +
               std::to_string(std::hash<std::string>{}(testing::UnitTest::GetInstance()->current_test_info()->name())));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A file of `size` bytes counting up from 0, so that any byte out of place shows.
    std::string FileOf(std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
        const auto path = dir / ("bytes-" + std::to_string(size));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
        expected = bytes;
        return path.string();
    }

    std::filesystem::path dir;
    std::vector<std::uint8_t> expected;
};

// Sizes around two limits, one below the read's chunk of 64 KiB and one that
// takes several chunks: up to the limit the file is read whole; one byte more
// is refused by the table's error.
TEST_F(ReadStoredValueFileTest, ReadsAFileUpToTheLimitWholeAndRefusesOneByteMore) {
    struct Case {
        std::size_t limit;
        std::size_t size;
    };
    for (const Case c : {Case{100, 0}, Case{100, 99}, Case{100, 100}, Case{100, 101}, Case{100, 70000},
                         Case{200000, 199999}, Case{200000, 200000}, Case{200000, 200001}}) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit);
        const std::string path = FileOf(c.size);
        if (c.size <= c.limit) {
            EXPECT_EQ(ReadStoredValueFile(path, c.limit), expected);
            continue;
        }
        try {
            ReadStoredValueFile(path, c.limit);
            ADD_FAILURE() << "read a file over the limit";
        } catch (const TablaError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Tabla: Stored dictionary larger than the limit of " + std::to_string(c.limit) + " bytes");
        }
    }
}

TEST_F(ReadStoredValueFileTest, SaysWhichPathCannotBeRead) {
    for (const auto& path : {dir, dir / "absent.bin"}) {
        try {
            ReadStoredValueFile(path.string());
            ADD_FAILURE() << "read " << path;
        } catch (const TablaError& e) {
            ADD_FAILURE() << e.what();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot read " + path.string() + ": ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace vocablix
