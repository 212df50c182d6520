#include <gtest/gtest.h>

#include <functional>

#include "common/FixtureDictionary.h"
#include "dictionary/DataPacket.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

using test::FixtureEntries;
using test::FixtureStoredValue;

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

Bytes PacketOf(const std::vector<std::uint8_t>& stored) { return Bytes(stored).subspan(4); }

TEST(DataPacketWriter, LaysOutTheHeaderDescriptorsAndPropertiesAtTheirOffsets) {
    const auto& stored = FixtureStoredValue();
    const std::vector<std::uint8_t> p(stored.begin() + 4, stored.end());
    EXPECT_EQ(U32At(stored, 0), p.size());
    EXPECT_EQ(U32At(p, 0), 0xBDE01996u);
    EXPECT_EQ(U32At(p, 4), 1u);
    EXPECT_EQ(U32At(p, 8), 24u);
    EXPECT_EQ(U16At(p, 12), 2u);
    EXPECT_EQ(U32At(p, 14), FixtureEntries().size());  // unaligned record count
    EXPECT_EQ(U32At(p, 18), 3u);
    EXPECT_EQ(U16At(p, 22), 204u);

    struct NameAt {
        std::size_t offset;
        std::string name;
    };
    for (const NameAt& n :
         {NameAt{24, "INGLES"}, NameAt{51, "ESPANOL"}, NameAt{81, "UPDATEMODE"}, NameAt{100, "DEFAULT_ORDER"},
          NameAt{124, "SERVER_COL"}, NameAt{148, "LCID"}, NameAt{161, "QUOTE_CHAR"}, NameAt{180, "TABLE_NAME"}}) {
        ASSERT_EQ(p[n.offset], n.name.size()) << n.name;
        EXPECT_EQ(std::string(p.begin() + n.offset + 1, p.begin() + n.offset + 1 + n.name.size()), n.name);
    }
    EXPECT_EQ(U16At(p, 79), 6u);  // table property count
    // "INGESP" is stored with its terminating zero: length 7.
    const std::vector<std::uint8_t> tableName(p.begin() + 195, p.begin() + 204);
    EXPECT_EQ(tableName, (std::vector<std::uint8_t>{7, 0, 'I', 'N', 'G', 'E', 'S', 'P', 0}));
    // The first record: status 0, field status 0, "Abandoned" with length 9, no terminator.
    EXPECT_EQ(p[204], 0);
    EXPECT_EQ(p[205], 0);
    EXPECT_EQ(p[206], 9);
    EXPECT_EQ(std::string(p.begin() + 207, p.begin() + 216), "Abandoned");
}

TEST(DataPacketReader, ReadsBackWhatTheWriterWrote) {
    const DataPacket packet = ReadDataPacket(PacketOf(FixtureStoredValue()));
    ASSERT_EQ(packet.fields.size(), 2u);
    EXPECT_EQ(packet.fields[0].name, "INGLES");
    EXPECT_EQ(packet.fields[0].type, 0x0049);
    EXPECT_EQ(std::get<std::int64_t>(packet.fields[0].FindProperty("WIDTH")->value), 20);
    EXPECT_EQ(std::get<std::int64_t>(packet.fields[1].FindProperty("WIDTH")->value), 80);

    ASSERT_EQ(packet.properties.size(), 6u);
    EXPECT_EQ(std::get<std::string>(packet.FindProperty("TABLE_NAME")->value), "INGESP");
    EXPECT_EQ(std::get<std::string>(packet.FindProperty("QUOTE_CHAR")->value), "`");
    EXPECT_EQ(packet.FindProperty("TABLE_NAME")->type, 0x8049);
    EXPECT_EQ(std::get<std::int64_t>(packet.FindProperty("LCID")->value), 0x040C);
    EXPECT_EQ(std::get<std::vector<std::int64_t>>(packet.FindProperty("DEFAULT_ORDER")->value),
              std::vector<std::int64_t>{0x4001});

    const auto entries = FixtureEntries();
    ASSERT_EQ(packet.records.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(packet.records[i].values[0], entries[i].ingles);
        EXPECT_EQ(packet.records[i].values[1], entries[i].espanol);
    }
}

TEST(DataPacketReader, KeepsBlankDistinctFromEmptyAndReadsOnAfterABlank) {
    const auto stored = WriteStoredDictionary({{"Blank", std::nullopt}, {"Empty", ""}, {"Next", "s. x."}});
    const DataPacket packet = ReadDataPacket(PacketOf(stored));
    EXPECT_EQ(stored[4 + 204 + 1], 0x04);  // field status of the blank translation
    EXPECT_FALSE(packet.records[0].values[1].has_value());
    EXPECT_EQ(packet.records[1].values[1], std::optional<std::string>(""));
    EXPECT_EQ(packet.records[2].values[0], std::optional<std::string>("Next"));
}

TEST(DataPacketReader, RefusesAPacketCutShortAtAnyByte) {
    const Bytes packet = PacketOf(FixtureStoredValue());
    for (std::size_t length = 0; length < packet.size(); ++length) {
        EXPECT_THROW(ReadDataPacket(packet.first(length)), TablaError) << "cut at " << length;
    }
}

// Mutations of a valid packet that the reader must refuse whole.
struct Corruption {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;  // on the packet bytes
};

void PrintTo(const Corruption& c, std::ostream* os) { *os << c.what; }

class DataPacketReaderRefuses : public testing::TestWithParam<Corruption> {};

TEST_P(DataPacketReaderRefuses, WithATablaError) {
    const auto& stored = FixtureStoredValue();
    std::vector<std::uint8_t> packet(stored.begin() + 4, stored.end());
    GetParam().apply(packet);
    try {
        ReadDataPacket(packet);
        FAIL() << "accepted: " << GetParam().what;
    } catch (const TablaError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Tabla: ", 0), 0u) << e.what();
    }
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataPacketReaderRefuses,
    testing::Values(
        Corruption{"a byte left over", [](auto& p) { p.push_back(0); }},
        Corruption{"another signature", [](auto& p) { p[0] = 0x97; }},
        Corruption{"a record count past the end", [](auto& p) { p[14] = 0xFF; p[15] = 0xFF; p[16] = 0xFF; p[17] = 0x7F; }},
        Corruption{"one record too many", [](auto& p) { p[14]++; }},
        Corruption{"one record too few", [](auto& p) { p[14]--; }},
        Corruption{"a wrong first-record offset", [](auto& p) { p[22] = 203; }},
        Corruption{"a header length past the end", [](auto& p) { p[8] = 0xFF; p[9] = 0xFF; p[10] = 0xFF; }},
        Corruption{"a field count of five", [](auto& p) { p[12] = 5; }},
        Corruption{"a value length past the end", [](auto& p) { p[p.size() - 11] = 0xFF; /* length of "v. zumbar." */ }},
        Corruption{"a record status of 1", [](auto& p) { p[204] = 1; }},
        Corruption{"a field status of 2", [](auto& p) { p[205] = 2; }},
        Corruption{"field status bits beyond the fields", [](auto& p) { p[205] = 0x10; }},
        Corruption{"an unknown type code", [](auto& p) { p[24 + 7 + 2] = 0x44; }},
        Corruption{"an array count past the end", [](auto& p) { p[100 + 18] = 0xFF; p[100 + 19] = 0xFF; }},
        // Elements of size 0 must not let a huge count through to an allocation.
        Corruption{"an array of empty elements", [](auto& p) { p[100 + 14] = 0; p[100 + 21] = 0xFF; }}));
// clang-format on

TEST(ReadStoredData, GivesNoPacketForALengthBelowOne) {
    for (std::vector<std::uint8_t> stored :
         {std::vector<std::uint8_t>{0, 0, 0, 0}, std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1, 2}}) {
        EXPECT_FALSE(ReadStoredData(stored).has_value());
    }
}

TEST(ReadStoredData, RefusesALengthThatDisagreesWithTheBytes) {
    auto stored = FixtureStoredValue();
    stored.pop_back();
    EXPECT_THROW(ReadStoredData(stored), TablaError);
    stored.push_back(0);
    stored.push_back(0);
    EXPECT_THROW(ReadStoredData(stored), TablaError);
    EXPECT_THROW(ReadStoredData(std::vector<std::uint8_t>{1, 0}), TablaError);
}

TEST(DataPacketWriter, RefusesAValueTooLongForItsLengthByte) {
    EXPECT_THROW(WriteStoredDictionary({{std::string(256, 'a'), "x"}}), std::invalid_argument);
}

}  // namespace
}  // namespace vocablix
