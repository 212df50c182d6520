#include "dictionary/Tabla.h"

#include <algorithm>

#include "dictionary/DataPacket.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

const std::string kEmpty;

// The name of a packet field's kind, as the type-mismatch error states it.
std::string KindName(const PacketField& field) {
    switch (field.type & kBaseTypeMask) {
        case kTypeText: return "String";
        case kTypeInteger:
            return field.size == 1 ? "ShortInt" : field.size == 2 ? "SmallInt" : field.size == 4 ? "Integer" : "LargeInt";
        case kTypeInteger2:
            return field.size == 1 ? "Byte" : field.size == 2 ? "Word" : field.size == 4 ? "LongWord" : "LargeInt";
        default: return "Unknown";
    }
}

// Finds the packet field that a table field binds to, checking kind and width.
std::size_t BindField(const DataPacket& packet, const StringField& field) {
    for (std::size_t i = 0; i < packet.fields.size(); ++i) {
        const PacketField& candidate = packet.fields[i];
        if (candidate.name != field.FieldName) continue;
        if ((candidate.type & kBaseTypeMask) != kTypeText || !(candidate.type & kVaryingBit)) {
            throw TablaError("Type mismatch for field '" + field.FieldName + "', expecting: String actual: " +
                             KindName(candidate));
        }
        const PacketProperty* width = candidate.FindProperty("WIDTH");
        const auto* widthValue = width ? std::get_if<std::int64_t>(&width->value) : nullptr;
        const std::int64_t actual = widthValue ? *widthValue : 0;
        if (actual != field.Size) {
            throw TablaError("Size mismatch for field '" + field.FieldName + "', expecting: " +
                             std::to_string(field.Size) + " actual: " + std::to_string(actual));
        }
        return i;
    }
    throw TablaError("Field '" + field.FieldName + "' not found");
}

// True when the packet names a key order (DEFAULT_ORDER); it must be the
// headword field, ascending, the one order this table knows.
bool ReadKeyOrder(const DataPacket& packet, std::size_t keyField) {
    const PacketProperty* order = packet.FindProperty("DEFAULT_ORDER");
    if (!order) return false;
    const auto* elements = std::get_if<std::vector<std::int64_t>>(&order->value);
    if (!elements || elements->size() != 1 || ((*elements)[0] & 0x3FFF) != static_cast<std::int64_t>(keyField + 1)) {
        throw TablaError("Invalid data packet: unsupported DEFAULT_ORDER");
    }
    return true;
}

std::string TakeValue(PacketValue& value, const StringField& field, std::size_t recordNumber) {
    if (!value) return {};
    if (value->size() > static_cast<std::size_t>(field.Size)) {
        throw TablaError("Invalid data packet: value of field '" + field.FieldName + "' in record " +
                         std::to_string(recordNumber) + " is longer than " + std::to_string(field.Size) +
                         " characters");
    }
    return std::move(*value);
}

bool EntryLess(const TablaEntry& a, const TablaEntry& b) { return CompareKeys(a.ingles, b.ingles) < 0; }

}  // namespace

const std::string& StringField::AsString() const {
    const Tabla& t = table_;
    if (t.current_ < 0) return kEmpty;
    const TablaEntry& entry = t.entries_[static_cast<std::size_t>(t.current_)];
    return column_ == Column::Ingles ? entry.ingles : entry.espanol;
}

Tabla::Tabla() = default;

void Tabla::SetData(std::span<const std::uint8_t> storedValue) { storedValue_ = storedValue; }

void Tabla::Open() {
    if (active_) return;
    const std::optional<Bytes> packetBytes =
        storedValue_.empty() ? std::nullopt : ReadStoredData(storedValue_);
    if (!packetBytes) throw TablaError("Missing data provider or data packet");

    DataPacket packet = ReadDataPacket(*packetBytes);
    const std::size_t inglesField = BindField(packet, TablaINGLES);
    const std::size_t espanolField = BindField(packet, TablaESPANOL);
    const bool keyed = ReadKeyOrder(packet, inglesField);

    std::vector<TablaEntry> entries;
    entries.reserve(packet.records.size());
    for (std::size_t i = 0; i < packet.records.size(); ++i) {
        auto& values = packet.records[i].values;
        entries.push_back({TakeValue(values[inglesField], TablaINGLES, i + 1),
                           TakeValue(values[espanolField], TablaESPANOL, i + 1)});
    }
    packet = {};
    // The stored entries are normally in key order already; a stable sort
    // keeps equal keys in their stored order if they are not.
    if (keyed && !std::is_sorted(entries.begin(), entries.end(), EntryLess)) {
        std::stable_sort(entries.begin(), entries.end(), EntryLess);
    }

    entries_ = std::move(entries);
    keyed_ = keyed;
    active_ = true;
    storedValue_ = {};
    current_ = entries_.empty() ? -1 : 0;
    windowStart_ = 0;
    Notify(TablaChange::Refilled);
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

int Tabla::FirstNotBelow(std::string_view key) const {
    RequireSearchable();
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                  [](const TablaEntry& e, std::string_view k) { return CompareKeys(e.ingles, k) < 0; });
    return static_cast<int>(found - entries_.begin());
}

bool Tabla::FindKey(std::string_view text) {
    const std::string_view key = SearchKey(text);
    const int index = FirstNotBelow(key);
    if (index == RecordCount() || CompareKeys(entries_[static_cast<std::size_t>(index)].ingles, key) != 0) {
        return false;
    }
    MakeCurrent(index);
    return true;
}

void Tabla::FindNearest(std::string_view text) {
    // Past the end the last entry is taken; an empty table has none.
    MakeCurrent(std::min(FirstNotBelow(SearchKey(text)), RecordCount() - 1));
}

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
