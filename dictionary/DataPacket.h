#pragma once
// The dictionary's stored form: a self-describing data packet with field
// descriptors, table properties and records, preceded in the stored value by
// its 32-bit length. ReadDataPacket parses it in one forward pass.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vocablix {

using Bytes = std::span<const std::uint8_t>;

// Type word bits.
inline constexpr std::uint16_t kBaseTypeMask = 0x003F;
inline constexpr std::uint16_t kVaryingBit = 0x0040;
inline constexpr std::uint16_t kArrayBit = 0x0080;

// Base type codes this reader takes.
inline constexpr std::uint16_t kTypeInteger = 1;
inline constexpr std::uint16_t kTypeInteger2 = 2;
inline constexpr std::uint16_t kTypeText = 9;

inline constexpr std::uint8_t kSignature[4] = {0x96, 0x19, 0xE0, 0xBD};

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

// A blank value (nullopt) is distinct from an empty one.
using PacketValue = std::optional<std::string>;

struct PacketRecord {
    std::uint8_t status = 0;
    std::vector<PacketValue> values;  // one per field
};

struct DataPacket {
    std::vector<PacketField> fields;
    std::vector<PacketProperty> properties;
    std::vector<PacketRecord> records;

    const PacketProperty* FindProperty(std::string_view propertyName) const;
};

// The packet inside a stored value, or nothing when its length is below 1.
// A value too short for its length prefix or for the length it states is
// refused with a TablaError.
std::optional<Bytes> ReadStoredData(Bytes storedValue);

// Parses a whole packet or throws TablaError; never reads past its last byte.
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
// value that does not fit its length prefix or more than four fields.
std::vector<std::uint8_t> WriteDataPacket(const DataPacket& packet);

// The stored value: the packet's 32-bit length, then the packet.
std::vector<std::uint8_t> WriteStoredData(const DataPacket& packet);
std::vector<std::uint8_t> WriteStoredDictionary(const std::vector<PacketEntry>& entries);

}  // namespace vocablix
