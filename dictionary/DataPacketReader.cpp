/*
 * Turns packet bytes into descriptors and record views, with every read going through a
 * bounds-checked cursor that moves only forward. Construction walks the header, the field
 * descriptors and the table properties in stored order, then keeps the tail that holds the
 * records; ReadRecords later walks that tail with a cursor of its own. The descriptors must end
 * exactly where the header says the records begin, and the last record exactly at the packet's
 * end. ReadDataPacket runs both steps and copies the views into strings of its own.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "dictionary/DataPacket.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw TablaError("Invalid data packet: " + why); }

// Kept out of line, so that the checks on the hot path stay small.
[[noreturn]] void RefuseCutShort(const char* what, std::size_t position) {
    Refuse(std::string("cut short in ") + what + " at byte " + std::to_string(position));
}

// A bounds-checked forward reader over the packet bytes.
class Cursor {
public:
    explicit Cursor(Bytes bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    Bytes Take(std::size_t count, const char* what) {
        // Comparing with what remains, rather than adding count to pos_, cannot wrap around for a
        // huge count. It also keeps pos_ at or below the size, which the subtraction in Remaining
        // depends on.
        if (count > Remaining()) [[unlikely]]
            RefuseCutShort(what, pos_);
        Bytes taken = bytes_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }

    // Reads a little-endian number by starting from its highest byte: for bytes 34 12 the value
    // becomes 0x12, then 0x1234. More than 8 bytes would shift the highest ones out, so callers
    // pass 1, 2, 4 or 8.
    std::uint64_t Unsigned(std::size_t width, const char* what) {
        Bytes raw = Take(width, what);
        std::uint64_t value = 0;
        for (std::size_t i = width; i-- > 0;) value = (value << 8) | raw[i];
        return value;
    }

    std::uint8_t U8(const char* what) { return Take(1, what)[0]; }
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Unsigned(2, what)); }
    std::uint32_t U32(const char* what) { return static_cast<std::uint32_t>(Unsigned(4, what)); }

    std::string_view Text(std::size_t length, const char* what) {
        Bytes raw = Take(length, what);
        return {reinterpret_cast<const char*>(raw.data()), raw.size()};
    }

    void SeekForward(std::size_t position, const char* what) {
        // Without this test the unsigned subtraction below would wrap for a position behind the
        // cursor.
        if (position < pos_) Refuse(std::string(what) + " points back to byte " + std::to_string(position));
        Take(position - pos_, what);
    }

private:
    Bytes bytes_;
    std::size_t pos_ = 0;
};

bool IsIntegerWidth(std::size_t width) { return width == 1 || width == 2 || width == 4 || width == 8; }

// Judges the base code alone and ignores the flag bits, so 0x8049 passes as text, code 9.
void CheckBaseType(std::uint16_t type, const std::string& owner) {
    const std::uint16_t base = type & kBaseTypeMask;
    if (base != kTypeInteger && base != kTypeInteger2 && base != kTypeText) {
        Refuse("unsupported type code " + std::to_string(base) + " in " + owner);
    }
}

// Narrow values are zero-extended: two bytes FF FF give 65535, and only an eight-byte value can
// come out negative.
std::int64_t ReadInteger(Cursor& in, std::size_t width, const std::string& owner) {
    if (!IsIntegerWidth(width)) Refuse("integer of " + std::to_string(width) + " bytes in " + owner);
    return static_cast<std::int64_t>(in.Unsigned(width, "an integer value"));
}

PacketProperty ReadProperty(Cursor& in) {
    PacketProperty property;
    property.name = in.Text(in.U8("a property name length"), "a property name");
    property.size = in.U16("a property size");
    property.type = in.U16("a property type");
    CheckBaseType(property.type, "property " + property.name);
    const bool isText = (property.type & kBaseTypeMask) == kTypeText;

    // The array bit is tested first, so it decides the layout even when the varying bit is set as
    // well.
    if (property.type & kArrayBit) {
        if (isText) Refuse("array of text in property " + property.name);
        if (!IsIntegerWidth(property.size)) Refuse("array element of " + std::to_string(property.size) + " bytes");
        const std::uint32_t count = in.U32("an array count");
        // The product is taken in 64 bits so that it cannot overflow, and the test stands before
        // reserve so that a huge count in a short packet is refused before any memory is set aside
        // for it.
        if (static_cast<std::uint64_t>(count) * property.size > in.Remaining()) {
            Refuse("array of property " + property.name + " runs past the end");
        }
        std::vector<std::int64_t> elements;
        elements.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) elements.push_back(ReadInteger(in, property.size, property.name));
        property.value = std::move(elements);
    } else if (property.type & kVaryingBit) {
        if (!IsIntegerWidth(property.size)) Refuse("length prefix of property " + property.name);
        const std::uint64_t length = in.Unsigned(property.size, "a property length");
        // Compared while still 64 bits wide, so the narrowing to size_t below cannot lose high
        // bits.
        if (length > in.Remaining()) Refuse("value of property " + property.name + " runs past the end");
        std::string text(in.Text(static_cast<std::size_t>(length), "a property value"));
        // A stored length of 7 gives the six characters of INGESP; a stored length of 0 leaves
        // nothing to remove.
        if (isText && !text.empty()) text.pop_back();  // the terminating zero
        property.value = std::move(text);
    } else {
        property.value = ReadInteger(in, property.size, property.name);
    }
    return property;
}

std::vector<PacketProperty> ReadProperties(Cursor& in, std::size_t count) {
    std::vector<PacketProperty> properties;
    for (std::size_t i = 0; i < count; ++i) properties.push_back(ReadProperty(in));
    return properties;
}

PacketField ReadField(Cursor& in) {
    PacketField field;
    field.name = in.Text(in.U8("a field name length"), "a field name");
    field.size = in.U16("a field size");
    field.type = in.U16("a field type");
    field.attributes = in.U16("field attributes");
    CheckBaseType(field.type, "field " + field.name);
    if (field.type & kArrayBit) Refuse("array field " + field.name);
    // For a varying field the size is the width of the length prefix, otherwise it is the byte
    // count of the value itself. ReadValue relies on this check and does not repeat it.
    if (!IsIntegerWidth(field.size)) Refuse("size " + std::to_string(field.size) + " of field " + field.name);
    field.properties = ReadProperties(in, in.U16("a field property count"));
    return field;
}

std::string_view ReadValue(Cursor& in, const PacketField& field) {
    if (field.type & kVaryingBit) {
        // Every value of the dictionary has a one-byte length: read it directly.
        const std::uint64_t length = field.size == 1 ? in.U8("a value length")
                                                     : in.Unsigned(field.size, "a value length");
        if (length > in.Remaining()) Refuse("value of field " + field.name + " runs past the end");
        return in.Text(static_cast<std::size_t>(length), "a value");
    }
    return in.Text(field.size, "a value");
}

// Reads the next record into `record`, which is reused from one record to the
// next: clearing it every time would cost more than reading the record.
void ReadRecord(Cursor& in, const std::vector<PacketField>& fields, PacketRecordView& record) {
    const std::size_t fieldCount = fields.size();
    record.status = in.U8("a record status");
    if (record.status != 0) Refuse("record status " + std::to_string(record.status));
    const unsigned fieldStatus = in.U8("a field status");
    // Each field owns two bits, the first field the lowest. With two fields, 0x04 means a value
    // and then a blank, while 0x10 sets a bit for a third field and is refused.
    if (fieldStatus >> (2 * fieldCount) != 0) Refuse("field status bits beyond the last field");
    // Each of the packet's fields is either assigned or reset, so nothing carries over from the
    // previous record; entries past fieldCount keep the nullopt they were constructed with.
    for (std::size_t i = 0; i < fieldCount; ++i) {
        switch ((fieldStatus >> (2 * i)) & 3) {
            case 0: record.values[i] = ReadValue(in, fields[i]); break;
            case 1: record.values[i].reset(); break;  // blank: no bytes follow
            default: Refuse("field status " + std::to_string((fieldStatus >> (2 * i)) & 3));
        }
    }
}

// The first match wins if a name occurs twice. The pointer leads into the vector and is valid only
// while that vector lives unchanged.
const PacketProperty* FindIn(const std::vector<PacketProperty>& properties, std::string_view name) {
    for (const auto& p : properties) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace

const PacketProperty* PacketField::FindProperty(std::string_view propertyName) const {
    return FindIn(properties, propertyName);
}

const PacketProperty* PacketDescriptors::FindProperty(std::string_view propertyName) const {
    return FindIn(properties, propertyName);
}

std::optional<Bytes> ReadStoredData(Bytes storedValue) {
    Cursor in(storedValue);
    // Read as signed, a length of 0xFFFFFFFF is -1 and so counts as no data, just as 0 does;
    // whatever follows it is then not looked at.
    const auto length = static_cast<std::int32_t>(in.U32("the stored length"));
    if (length < 1) return std::nullopt;
    // Surplus bytes are refused as well as missing ones.
    if (static_cast<std::size_t>(length) != in.Remaining()) {
        Refuse("stated length " + std::to_string(length) + " but " + std::to_string(in.Remaining()) + " bytes follow");
    }
    return storedValue.subspan(4);
}

PacketReader::PacketReader(Bytes packet) {
    Cursor in(packet);
    Bytes signature = in.Take(4, "the signature");
    if (!std::equal(signature.begin(), signature.end(), std::begin(kSignature))) Refuse("unknown signature");
    // This word and the one after the record count are stepped over without a check of their
    // content.
    in.U32("the header");
    const std::uint32_t headerLength = in.U32("the header length");
    const std::uint16_t fieldCount = in.U16("the field count");
    const std::uint32_t recordCount = in.U32("the record count");
    in.U32("the header");
    const std::uint16_t firstRecord = in.U16("the record offset");
    // The reads above add up to 24 bytes, so a smaller stated length contradicts them. A larger
    // one is accepted, and SeekForward skips the extra bytes.
    if (headerLength < kHeaderLength) Refuse("header length " + std::to_string(headerLength));
    if (fieldCount > kMaxFields) Refuse(std::to_string(fieldCount) + " fields");
    in.SeekForward(headerLength, "the header length");

    for (std::uint16_t i = 0; i < fieldCount; ++i) descriptors_.fields.push_back(ReadField(in));
    descriptors_.properties = ReadProperties(in, in.U16("the table property count"));
    if (in.Position() != firstRecord) {
        Refuse("records begin at byte " + std::to_string(in.Position()) + ", not at " + std::to_string(firstRecord));
    }

    // Every record takes at least two bytes, which bounds a forged count.
    if (recordCount > in.Remaining() / 2) Refuse("record count runs past the end");
    records_ = packet.subspan(in.Position());
    recordCount_ = recordCount;
}

void PacketReader::ReadRecords(const std::function<void(const PacketRecordView&)>& visit) const {
    // A fresh cursor on each call lets the records be read again from the start. Byte positions in
    // its errors therefore count from the first record, not from the packet's beginning.
    Cursor in(records_);
    PacketRecordView record;
    for (std::size_t i = 0; i < recordCount_; ++i) {
        ReadRecord(in, descriptors_.fields, record);
        // The same record object is passed each time and overwritten by the next read, so a
        // visitor must copy what it wants to keep from it.
        visit(record);
    }
    if (in.Remaining() != 0) Refuse(std::to_string(in.Remaining()) + " bytes left after the last record");
}

DataPacket ReadDataPacket(Bytes packet) {
    const PacketReader reader(packet);
    DataPacket result;
    // Assigns only the base part, which leaves the records to be filled below.
    static_cast<PacketDescriptors&>(result) = reader.Descriptors();
    result.records.reserve(reader.RecordCount());
    const std::size_t fieldCount = result.fields.size();
    reader.ReadRecords([&](const PacketRecordView& view) {
        PacketRecord& record = result.records.emplace_back();
        record.status = view.status;
        // Blank and empty stay apart in the copy: nullopt remains nullopt, and an empty view
        // becomes an empty string.
        for (std::size_t i = 0; i < fieldCount; ++i) record.values.emplace_back(view.values[i]);
    });
    return result;
}

}  // namespace vocablix
