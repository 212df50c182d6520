#pragma once
// The dictionary's fixed shape, named once: the table's two text fields and
// their widths, and the numbers of its data packet's layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vocablix {

// The two fields of an entry, with their widths in characters. The headword
// is the key, so a search key is cut to its width too.
inline constexpr std::string_view kInglesName = "INGLES";
inline constexpr int kInglesWidth = 20;
inline constexpr std::string_view kEspanolName = "ESPANOL";
inline constexpr int kEspanolWidth = 80;

// Packet header.
inline constexpr std::uint8_t kSignature[4] = {0x96, 0x19, 0xE0, 0xBD};
inline constexpr std::uint32_t kHeaderLength = 24;      // the fixed header; the first field descriptor follows
inline constexpr std::uint32_t kHeaderFixedValue1 = 1;  // at offset 4; no meaning is read from it
inline constexpr std::uint32_t kHeaderFixedValue3 = 3;  // at offset 18; no meaning is read from it

// Two status bits per field fit one byte for up to four fields.
inline constexpr std::size_t kMaxFields = 4;

// Type word bits.
inline constexpr std::uint16_t kBaseTypeMask = 0x003F;
inline constexpr std::uint16_t kVaryingBit = 0x0040;
inline constexpr std::uint16_t kArrayBit = 0x0080;
inline constexpr std::uint16_t kUnreadTypeBit = 0x8000;  // set on some table properties; nothing reads a meaning in it

// Base type codes this reader takes.
inline constexpr std::uint16_t kTypeInteger = 1;
inline constexpr std::uint16_t kTypeInteger2 = 2;
inline constexpr std::uint16_t kTypeText = 9;

// The type words of the dictionary's packet.
inline constexpr std::uint16_t kTextType = kTypeText | kVaryingBit;              // 0x0049: text with a length prefix
inline constexpr std::uint16_t kWidthType = kTypeInteger2;                       // 0x0002: a field's WIDTH
inline constexpr std::uint16_t kUpdateModeType = kUnreadTypeBit | kTypeInteger;  // 0x8001
inline constexpr std::uint16_t kDefaultOrderType = kArrayBit | kTypeInteger2;    // 0x0082: a list of fields
inline constexpr std::uint16_t kLcidType = kTypeInteger;                         // 0x0001
inline constexpr std::uint16_t kTableTextType = kUnreadTypeBit | kTextType;      // 0x8049

// The properties the table reads: a field's width, and the table's key order.
inline constexpr std::string_view kWidthName = "WIDTH";
inline constexpr std::string_view kDefaultOrderName = "DEFAULT_ORDER";

// A DEFAULT_ORDER element: the field number (from 1) in its low bits.
inline constexpr std::int64_t kOrderFieldMask = 0x3FFF;
inline constexpr std::int64_t kOrderFlag = 0x4000;

}  // namespace vocablix
