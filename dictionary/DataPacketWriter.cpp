/*
 * Lays a packet out in one growing buffer: header, field descriptors, table properties, then
 * records, with numbers stored low byte first. The offset of the first record is not known when
 * the header is written, so it goes in as zero and is patched after the descriptors. A number too
 * large for its slot throws instead of being cut. The stored forms build on that result: entries
 * become a packet, the packet becomes bytes, and the length goes in front.
 */
#include <stdexcept>

#include "dictionary/DataPacket.h"

namespace vocablix {
namespace {

class ByteWriter {
public:
    void Unsigned(std::uint64_t value, std::size_t width) {
        // The width test comes first because shifting a 64-bit value by 64 is undefined. For 256
        // in one byte the shift leaves 1, so it throws.
        if (width < 8 && value >> (8 * width) != 0) {
            throw std::invalid_argument("value " + std::to_string(value) + " does not fit " + std::to_string(width) +
                                        " bytes");
        }
        for (std::size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void ShortName(std::string_view name) {
        Unsigned(name.size(), 1);
        Raw(name);
    }
    std::size_t Size() const { return bytes_.size(); }
    // Overwrites two bytes already written, low byte first, and leaves the size unchanged.
    void Patch16(std::size_t at, std::uint16_t value) {
        bytes_[at] = static_cast<std::uint8_t>(value);
        bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // Moves the buffer out, so this is the last call on a writer.
    std::vector<std::uint8_t> Release() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// The kind of value held picks the layout here, while the reader goes by the type word. The two
// must agree, or the bytes will be read back as something else.
void WriteProperty(ByteWriter& out, const PacketProperty& property) {
    out.ShortName(property.name);
    out.Unsigned(property.size, 2);
    out.Unsigned(property.type, 2);
    if (const auto* list = std::get_if<std::vector<std::int64_t>>(&property.value)) {
        out.Unsigned(list->size(), 4);
        for (std::int64_t element : *list) out.Unsigned(static_cast<std::uint64_t>(element), property.size);
    } else if (const auto* text = std::get_if<std::string>(&property.value)) {
        const bool terminated = (property.type & kBaseTypeMask) == kTypeText;
        // The length counts the terminating zero: INGESP is stored with length 7, as bytes 07 00
        // for a two-byte prefix.
        out.Unsigned(text->size() + (terminated ? 1 : 0), property.size);
        out.Raw(*text);
        if (terminated) out.Unsigned(0, 1);
    } else {
        // A negative number becomes a huge unsigned one, so it fits only a size of 8 and throws
        // for a narrower one.
        out.Unsigned(static_cast<std::uint64_t>(std::get<std::int64_t>(property.value)), property.size);
    }
}

void WriteProperties(ByteWriter& out, const std::vector<PacketProperty>& properties) {
    out.Unsigned(properties.size(), 2);
    for (const auto& property : properties) WriteProperty(out, property);
}

PacketProperty Width(std::int64_t width) { return {std::string(kWidthName), 2, kWidthType, width}; }

// Text with a one-byte length in front of each value.
PacketField TextField(std::string_view name, std::int64_t width) {
    // The 1 is the size of the length prefix, which limits a value to 255 bytes; the width in
    // characters travels separately, as the WIDTH property.
    return {std::string(name), 1, kTextType, 0, {Width(width)}};
}

}  // namespace

DataPacket DictionaryPacket(const std::vector<PacketEntry>& entries) {
    DataPacket packet;
    packet.fields = {TextField(kInglesName, kInglesWidth), TextField(kEspanolName, kEspanolWidth)};
    // The key order is a list with one element, 0x4001, whose low bits name field 1. It is stored
    // as the count 01 00 00 00 and then 01 40.
    packet.properties = {
        {"UPDATEMODE", 4, kUpdateModeType, std::int64_t{0}},
        {std::string(kDefaultOrderName), 2, kDefaultOrderType, std::vector<std::int64_t>{kOrderFlag | 1}},  // INGLES
        {"SERVER_COL", 2, kTextType, std::string("ACCGEN")},
        {"LCID", 4, kLcidType, std::int64_t{0x040C}},
        {"QUOTE_CHAR", 2, kTableTextType, std::string("`")},
        {"TABLE_NAME", 2, kTableTextType, std::string("INGESP")},
    };
    packet.records.reserve(entries.size());
    // Status 0 is the only record status the reader accepts.
    for (const auto& entry : entries) packet.records.push_back({0, {entry.ingles, entry.espanol}});
    return packet;
}

std::vector<std::uint8_t> WriteDataPacket(const DataPacket& packet) {
    if (packet.fields.size() > kMaxFields) throw std::invalid_argument("more than four fields");
    ByteWriter out;
    out.Raw(std::string_view(reinterpret_cast<const char*>(kSignature), sizeof kSignature));
    out.Unsigned(kHeaderFixedValue1, 4);
    out.Unsigned(kHeaderLength, 4);
    out.Unsigned(packet.fields.size(), 2);
    out.Unsigned(packet.records.size(), 4);
    out.Unsigned(kHeaderFixedValue3, 4);
    // Offset 22, the last two bytes of the 24-byte header.
    const std::size_t firstRecordAt = out.Size();
    out.Unsigned(0, 2);  // patched below, once the descriptors are laid out

    for (const auto& field : packet.fields) {
        out.ShortName(field.name);
        out.Unsigned(field.size, 2);
        out.Unsigned(field.type, 2);
        out.Unsigned(field.attributes, 2);
        WriteProperties(out, field.properties);
    }
    WriteProperties(out, packet.properties);
    // Must precede the patch, where the cast to 16 bits would silently drop the high part of a
    // larger offset.
    if (out.Size() > 0xFFFF) throw std::invalid_argument("descriptors longer than 65535 bytes");
    out.Patch16(firstRecordAt, static_cast<std::uint16_t>(out.Size()));

    for (const auto& record : packet.records) {
        if (record.values.size() != packet.fields.size()) throw std::invalid_argument("record has wrong value count");
        out.Unsigned(record.status, 1);
        std::uint8_t fieldStatus = 0;
        for (std::size_t i = 0; i < record.values.size(); ++i) {
            // An entry without a translation has its second value blank, which gives 1 << 2, or
            // 0x04.
            if (!record.values[i]) fieldStatus |= static_cast<std::uint8_t>(1u << (2 * i));
        }
        out.Unsigned(fieldStatus, 1);
        for (std::size_t i = 0; i < record.values.size(); ++i) {
            const PacketValue& value = record.values[i];
            // A blank leaves no bytes at all, whereas an empty varying value still writes a length
            // of 0.
            if (!value) continue;
            const PacketField& field = packet.fields[i];
            if (field.type & kVaryingBit) {
                out.Unsigned(value->size(), field.size);
            } else if (value->size() != field.size) {
                throw std::invalid_argument("fixed-size value of field " + field.name + " has the wrong size");
            }
            out.Raw(*value);
        }
    }
    return out.Release();
}

std::vector<std::uint8_t> WriteStoredData(const DataPacket& packet) {
    std::vector<std::uint8_t> packetBytes = WriteDataPacket(packet);
    // The reader takes the length as a signed 32-bit number, so a larger one would turn negative
    // and pass for no data.
    if (packetBytes.size() > 0x7FFFFFFF) throw std::invalid_argument("packet longer than 2 GiB");
    std::vector<std::uint8_t> stored;
    stored.reserve(4 + packetBytes.size());
    for (int i = 0; i < 4; ++i) stored.push_back(static_cast<std::uint8_t>(packetBytes.size() >> (8 * i)));
    stored.insert(stored.end(), packetBytes.begin(), packetBytes.end());
    return stored;
}

std::vector<std::uint8_t> WriteStoredDictionary(const std::vector<PacketEntry>& entries) {
    return WriteStoredData(DictionaryPacket(entries));
}

}  // namespace vocablix
