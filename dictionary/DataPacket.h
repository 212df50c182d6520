#pragma once
// The dictionary's stored form: a self-describing data packet with field
// descriptors, table properties and records, preceded in the stored value by
// its 32-bit length. PacketReader checks a packet in one forward pass and
// gives its records as views into the packet bytes, copying nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dictionary/DictionaryFormat.h"

namespace vocablix {

using Bytes = std::span<const std::uint8_t>;

struct PacketProperty {
    std::string name;
    std::uint16_t size = 0;
    std::uint16_t type = 0;
    // An integer, a text without its terminating zero, or a list of integers.
    std::variant<std::int64_t, std::string, std::vector<std::int64_t>> value;
};

struct PacketField {
    std::string name;
    std::uint16_t size = 0;
    std::uint16_t type = 0;
    std::uint16_t attributes = 0;
    std::vector<PacketProperty> properties;

    const PacketProperty* FindProperty(std::string_view propertyName) const;
};

// What stands before the records: the field descriptors and the table properties.
struct PacketDescriptors {
    std::vector<PacketField> fields;
    std::vector<PacketProperty> properties;

    const PacketProperty* FindProperty(std::string_view propertyName) const;
};

// A blank value (nullopt) is distinct from an empty one.
using PacketValue = std::optional<std::string>;

struct PacketRecord {
    std::uint8_t status = 0;
    std::vector<PacketValue> values;  // one per field
};

// A whole packet with its own copy of every value: what the writer lays out.
struct DataPacket : PacketDescriptors {
    std::vector<PacketRecord> records;
};

// One record as views into the packet bytes.
struct PacketRecordView {
    std::uint8_t status = 0;
    // One per field, in field order; a blank value is nullopt.
    std::array<std::optional<std::string_view>, kMaxFields> values;
};

// Reads a packet in one forward pass. The constructor reads and checks
// everything before the records; ReadRecords then reads and checks the
// records, handing each one to `visit` as views into the packet bytes, and
// checks that the last record ends at the packet's last byte. Both throw
// TablaError for a packet they cannot take; ReadRecords may do so after
// handing over the records before the fault. The bytes must outlive the
// reader and every view taken from it.
class PacketReader {
public:
    explicit PacketReader(Bytes packet);

    const PacketDescriptors& Descriptors() const { return descriptors_; }
    std::size_t RecordCount() const { return recordCount_; }
    void ReadRecords(const std::function<void(const PacketRecordView&)>& visit) const;

private:
    PacketDescriptors descriptors_;
    Bytes records_;  // from the first record to the packet's last byte
    std::size_t recordCount_ = 0;
};

// The packet inside a stored value, or nothing when its length is below 1.
// A value too short for its length prefix or for the length it states is
// refused with a TablaError.
std::optional<Bytes> ReadStoredData(Bytes storedValue);

// Parses a whole packet into its own copy or throws TablaError, as
// PacketReader does.
DataPacket ReadDataPacket(Bytes packet);

// One dictionary entry as the writer takes it. A translation of nullopt is
// stored blank.
struct PacketEntry {
    std::string ingles;
    std::optional<std::string> espanol;
};

// The dictionary's packet for these entries, in the order given: fields INGLES
// (width 20) and ESPANOL (width 80), and the six table properties.
DataPacket DictionaryPacket(const std::vector<PacketEntry>& entries);

// Lays out any packet the reader takes. Throws std::invalid_argument for a
// value that does not fit its length prefix or more than kMaxFields fields.
std::vector<std::uint8_t> WriteDataPacket(const DataPacket& packet);

// The stored value: the packet's 32-bit length, then the packet.
std::vector<std::uint8_t> WriteStoredData(const DataPacket& packet);
std::vector<std::uint8_t> WriteStoredDictionary(const std::vector<PacketEntry>& entries);

}  // namespace vocablix
