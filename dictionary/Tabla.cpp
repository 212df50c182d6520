#include "dictionary/Tabla.h"

#include <algorithm>
#include <limits>

#include "dictionary/DataPacket.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

// The name of a packet field's kind, as the type-mismatch error states it.
std::string KindName(const PacketField& field) {
    switch (field.type & kBaseTypeMask) {
        case kTypeText: return "String";
        case kTypeInteger:
            return field.size == 1   ? "ShortInt"
                   : field.size == 2 ? "SmallInt"
                   : field.size == 4 ? "Integer"
                                     : "LargeInt";
        case kTypeInteger2:
            return field.size == 1 ? "Byte" : field.size == 2 ? "Word" : field.size == 4 ? "LongWord" : "LargeInt";
        default: return "Unknown";
    }
}

// The index of the first packet field with the field's name, if any.
std::optional<std::size_t> FieldIndex(const PacketDescriptors& packet, const StringField& field) {
    for (std::size_t i = 0; i < packet.fields.size(); ++i) {
        if (packet.fields[i].name == field.FieldName) return i;
    }
    return std::nullopt;
}

// Finds the packet field that a table field binds to, checking kind and width.
std::size_t BindField(const PacketDescriptors& packet, const StringField& field) {
    const std::optional<std::size_t> index = FieldIndex(packet, field);
    if (!index) throw TablaError("Field '" + field.FieldName + "' not found");
    const PacketField& bound = packet.fields[*index];
    if ((bound.type & kBaseTypeMask) != kTypeText || !(bound.type & kVaryingBit)) {
        throw TablaError("Type mismatch for field '" + field.FieldName +
                         "', expecting: String actual: " + KindName(bound));
    }
    const PacketProperty* width = bound.FindProperty(kWidthName);
    const auto* widthValue = width ? std::get_if<std::int64_t>(&width->value) : nullptr;
    const std::int64_t actual = widthValue ? *widthValue : 0;
    if (actual != field.Size) {
        throw TablaError("Size mismatch for field '" + field.FieldName + "', expecting: " + std::to_string(field.Size) +
                         " actual: " + std::to_string(actual));
    }
    return *index;
}

// True when the packet names a key order (DEFAULT_ORDER); it must be the
// headword field, ascending, the one order this table knows.
bool ReadKeyOrder(const PacketDescriptors& packet, std::size_t keyField) {
    const PacketProperty* order = packet.FindProperty(kDefaultOrderName);
    if (!order) return false;
    const auto* elements = std::get_if<std::vector<std::int64_t>>(&order->value);
    if (!elements || elements->size() != 1 ||
        ((*elements)[0] & kOrderFieldMask) != static_cast<std::int64_t>(keyField + 1)) {
        throw TablaError("Invalid data packet: unsupported DEFAULT_ORDER");
    }
    return true;
}

[[noreturn]] void RefuseLongValue(const StringField& field, std::size_t recordNumber) {
    throw TablaError("Invalid data packet: value of field '" + field.FieldName + "' in record " +
                     std::to_string(recordNumber) + " is longer than " + std::to_string(field.Size) + " characters");
}

// A record's value of one field; a blank value, or no such field, reads as empty.
std::string_view ValueOf(const PacketRecordView& record, std::optional<std::size_t> field) {
    if (!field || !record.values[*field]) return {};
    return *record.values[*field];
}

// True when the keys that keyAt gives for 0 to count - 1 are in key order;
// `readableEnd` bounds the bytes that may be read past any key. Most
// neighbouring headwords differ in their first eight bytes, so those are
// compared first as one number each, without a branch per byte; only a tie
// there takes the full comparison.
template <typename KeyAt>
bool InKeyOrder(std::size_t count, KeyAt keyAt, const char* readableEnd) {
    std::uint64_t previousWord = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view key = keyAt(i);
        const std::uint64_t word = KeyPrefixWord(key, readableEnd);
        if (i > 0 && word <= previousWord && (word < previousWord || CompareKeys(key, keyAt(i - 1)) < 0)) {
            return false;
        }
        previousWord = word;
    }
    return true;
}

}  // namespace

std::string StringField::AsString() const {
    const Tabla& t = table_;
    if (t.current_ < 0) return {};
    const TablaEntry entry = t.View(t.entries_[static_cast<std::size_t>(t.current_)]);
    return std::string(column_ == Column::Ingles ? entry.ingles : entry.espanol);
}

Tabla::Tabla() = default;

void Tabla::SetData(std::span<const std::uint8_t> storedValue) {
    RequireClosed();
    ownedValue_ = {};
    storedValue_ = storedValue;
}

// A vector's buffer stays where it is when the vector is moved, so the view
// taken here stays valid in ownedValue_.
void Tabla::SetData(std::vector<std::uint8_t>&& storedValue) {
    RequireClosed();
    ownedValue_ = std::move(storedValue);
    storedValue_ = ownedValue_;
}

void Tabla::Open() {
    if (active_) return;
    const std::optional<Bytes> packetBytes = storedValue_.empty() ? std::nullopt : ReadStoredData(storedValue_);
    if (!packetBytes) throw TablaError("Missing data provider or data packet");

    // One pass over the records. The reader's errors come before the table's
    // own, so the values are gathered by field name first, and the fields
    // are bound, with their errors, once every record has been read.
    const PacketReader packet(*packetBytes);
    const std::optional<std::size_t> ingles = FieldIndex(packet.Descriptors(), TablaINGLES);
    const std::optional<std::size_t> espanol = FieldIndex(packet.Descriptors(), TablaESPANOL);
    const char* const first = reinterpret_cast<const char*>(packetBytes->data());
    const char* const end = first + packetBytes->size();
    if (packetBytes->size() > std::numeric_limits<std::uint32_t>::max()) {
        throw TablaError("Invalid data packet: larger than 4 GiB");  // no stored value comes near
    }
    const auto offset = [first](std::string_view value) {
        return value.empty() ? std::uint32_t{0} : static_cast<std::uint32_t>(value.data() - first);
    };
    const auto length = [](std::string_view value) {
        return static_cast<std::uint8_t>(std::min<std::size_t>(value.size(), 255));
    };

    // The widths are checked while each record is at hand; the first value
    // too long, in stored order, is refused once the fields are bound.
    std::vector<StoredEntry> entries;
    entries.reserve(packet.RecordCount());
    std::optional<std::size_t> firstTooLong;
    const StringField* tooLongField = nullptr;
    packet.ReadRecords([&](const PacketRecordView& record) {
        const std::string_view headword = ValueOf(record, ingles);
        const std::string_view translation = ValueOf(record, espanol);
        if (!firstTooLong) [[likely]] {
            if (headword.size() > static_cast<std::size_t>(TablaINGLES.Size)) {
                tooLongField = &TablaINGLES;
            } else if (translation.size() > static_cast<std::size_t>(TablaESPANOL.Size)) {
                tooLongField = &TablaESPANOL;
            }
            if (tooLongField) firstTooLong = entries.size();
        }
        entries.push_back({offset(headword), offset(translation), length(headword), length(translation)});
    });
    const std::size_t inglesField = BindField(packet.Descriptors(), TablaINGLES);
    BindField(packet.Descriptors(), TablaESPANOL);
    const bool keyed = ReadKeyOrder(packet.Descriptors(), inglesField);
    if (firstTooLong) RefuseLongValue(*tooLongField, *firstTooLong + 1);

    // The stored entries are normally in key order already; a stable sort
    // keeps equal keys in their stored order if they are not. packet_ only
    // serves entries_, which stays empty until the table opens.
    packet_ = first;
    if (keyed && !InKeyOrder(
                     entries.size(), [&](std::size_t i) { return Key(entries[i]); }, end)) {
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const StoredEntry& a, const StoredEntry& b) { return CompareKeys(Key(a), Key(b)) < 0; });
    }

    entries_ = std::move(entries);
    keyed_ = keyed;
    if (keyed_) IndexKeyStarts();
    active_ = true;
    current_ = entries_.empty() ? -1 : 0;
    windowStart_ = 0;
    Notify(TablaChange::Refilled);
}

// The entries are views into the stored value, which must not change under them.
void Tabla::RequireClosed() const {
    if (active_) throw TablaError("Cannot perform this operation on an open dataset");
}

void Tabla::RequireOpen() const {
    if (!active_) throw TablaError("Cannot perform this operation on a closed dataset");
}

void Tabla::RequireSearchable() const {
    RequireOpen();
    if (!keyed_) throw TablaError("No index currently active");
}

std::string_view Tabla::SearchKey(std::string_view text) const {
    return text.substr(0, static_cast<std::size_t>(TablaINGLES.Size));  // the key field's width
}

namespace {

// The bucket of a key's byte at `at` (1 for the second), in key order: the
// key ends before it; a byte below 'a'; 'a' to 'z' (A-Z folded); a byte
// above 'z'.
int ByteBucket(std::string_view key, std::size_t at) {
    if (key.size() <= at) return 0;
    const unsigned char c = FoldKeyByte(static_cast<unsigned char>(key[at]));
    if (c < 'a') return 1;
    return c <= 'z' ? 2 + (c - 'a') : 28;
}
int SecondByteBucket(std::string_view key) { return ByteBucket(key, 1); }

}  // namespace

void Tabla::IndexKeyStarts() {
    std::size_t index = 0;
    while (index < entries_.size() && Key(entries_[index]).empty()) ++index;
    for (unsigned b = 0; b < 256; ++b) {
        while (index < entries_.size() && FoldKeyByte(static_cast<unsigned char>(Key(entries_[index])[0])) < b) ++index;
        firstByteStart_[b] = static_cast<std::uint32_t>(index);
    }
    firstByteStart_[256] = static_cast<std::uint32_t>(entries_.size());
    for (unsigned letter = 0; letter < 26; ++letter) {
        auto& starts = letterStart_[letter];
        index = firstByteStart_['a' + letter];
        const std::size_t end = firstByteStart_['a' + letter + 1];
        for (int bucket = 0; bucket < kSecondByteBuckets; ++bucket) {
            while (index < end && SecondByteBucket(Key(entries_[index])) < bucket) ++index;
            starts[static_cast<std::size_t>(bucket)] = static_cast<std::uint32_t>(index);
        }
        starts[kSecondByteBuckets] = static_cast<std::uint32_t>(end);
    }
    pairsIndexed_ = true;
    for (unsigned letter = 0; letter < 26 && pairsIndexed_; ++letter) {
        for (unsigned second = 0; second < 26 && pairsIndexed_; ++second) {
            const std::size_t begin = letterStart_[letter][2 + second];
            const std::size_t end = letterStart_[letter][2 + second + 1];
            if (end - begin > 65535) {
                pairsIndexed_ = false;
                break;
            }
            auto& starts = pairStart_[letter][second];
            index = begin;
            for (int bucket = 0; bucket < kSecondByteBuckets; ++bucket) {
                while (index < end && ByteBucket(Key(entries_[index]), 2) < bucket) ++index;
                starts[static_cast<std::size_t>(bucket)] = static_cast<std::uint16_t>(index - begin);
            }
            starts[kSecondByteBuckets] = static_cast<std::uint16_t>(end - begin);
        }
    }
}

int Tabla::FirstNotBelow(std::string_view key) const {
    RequireSearchable();
    if (key.empty()) return 0;  // every key is at least the empty one
    const unsigned first = FoldKeyByte(static_cast<unsigned char>(key[0]));
    std::uint32_t from = firstByteStart_[first];
    std::uint32_t to = firstByteStart_[first + 1];
    if (first >= 'a' && first <= 'z') {
        // Keys of an earlier bucket sort before the key and keys of a later
        // one after it, so the first key not below it lies in its own bucket
        // or, where that is empty, starts the next.
        const auto& starts = letterStart_[first - 'a'];
        const auto bucket = static_cast<std::size_t>(SecondByteBucket(key));
        from = starts[bucket];
        to = starts[bucket + 1];
        // Likewise by the third byte, where the second is a letter.
        if (pairsIndexed_ && bucket >= 2 && bucket < 28) {
            const auto& thirds = pairStart_[first - 'a'][bucket - 2];
            const auto third = static_cast<std::size_t>(ByteBucket(key, 2));
            to = from + thirds[third + 1];
            from += thirds[third];
        }
    }
    const auto found = std::lower_bound(entries_.begin() + from, entries_.begin() + to, key,
                                        [this](const StoredEntry& e, std::string_view k) { return CompareKeys(Key(e), k) < 0; });
    return static_cast<int>(found - entries_.begin());
}

int Tabla::PositionOfKey(std::string_view text) const {
    const std::string_view key = SearchKey(text);
    const int index = FirstNotBelow(key);
    if (index == RecordCount() || CompareKeys(Key(entries_[static_cast<std::size_t>(index)]), key) != 0) return 0;
    return index + 1;
}

int Tabla::NearestPosition(std::string_view text) const {
    // Past the end the last entry is taken; an empty table has none.
    return std::min(FirstNotBelow(SearchKey(text)), RecordCount() - 1) + 1;
}

bool Tabla::FindKey(std::string_view text) {
    const int position = PositionOfKey(text);
    if (position == 0) return false;
    MakeCurrent(position - 1);
    return true;
}

void Tabla::FindNearest(std::string_view text) { MakeCurrent(NearestPosition(text) - 1); }

void Tabla::MakeCurrent(int index) {
    current_ = index;
    // The current entry goes to row div 2 where the table allows it;
    // near either end the window is pinned to that end and stays full.
    const int lastStart = std::max(0, RecordCount() - windowRows_);
    windowStart_ = index < 0 ? 0 : std::clamp(index - (windowRows_ - 1) / 2, 0, lastStart);
    Notify(TablaChange::Refilled);
}

void Tabla::SetWindowRows(int rows) {
    windowRows_ = std::max(1, rows);
    if (current_ < 0) return;
    const int before = windowStart_;
    if (current_ >= windowStart_ + windowRows_) windowStart_ = current_ - windowRows_ + 1;
    windowStart_ = std::clamp(windowStart_, 0, std::min(current_, std::max(0, RecordCount() - windowRows_)));
    if (windowStart_ != before) Notify(TablaChange::Refilled);
}

void Tabla::MoveBy(int count) {
    RequireOpen();
    if (entries_.empty()) return;
    const long target = static_cast<long>(current_) + count;
    current_ = static_cast<int>(std::clamp<long>(target, 0, RecordCount() - 1));
    if (current_ < windowStart_) windowStart_ = current_;
    if (current_ >= windowStart_ + windowRows_) windowStart_ = current_ - windowRows_ + 1;
    Notify(TablaChange::Scrolled);
}

void Tabla::First() {
    RequireOpen();
    if (entries_.empty()) return;
    current_ = 0;
    windowStart_ = 0;
    Notify(TablaChange::Refilled);
}

void Tabla::Last() {
    RequireOpen();
    if (entries_.empty()) return;
    current_ = RecordCount() - 1;
    windowStart_ = std::max(0, RecordCount() - windowRows_);
    Notify(TablaChange::Refilled);
}

void Tabla::MoveTo(int position) {
    RequireOpen();
    if (entries_.empty()) return;
    MakeCurrent(std::clamp(position, 1, RecordCount()) - 1);
}

void Tabla::Subscribe(TablaObserver* observer) { observers_.push_back(observer); }

void Tabla::Unsubscribe(TablaObserver* observer) { std::erase(observers_, observer); }

void Tabla::Notify(TablaChange change) {
    for (TablaObserver* observer : observers_) observer->TablaChanged(change);
}

}  // namespace vocablix
