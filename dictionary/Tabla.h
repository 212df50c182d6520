#pragma once
// Tabla: the in-memory dictionary table. It opens once from the stored data
// packet, keeps its entries in key order, has one current entry read through
// TablaINGLES / TablaESPANOL, and keeps a window of R rows around the current
// entry for a grid, notifying its views after every change. Its entries are
// views into the stored value's bytes, which it does not copy.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/DictionaryFormat.h"
#include "dictionary/KeySearch.h"

namespace vocablix {

class Tabla;

// A text field object bound by name to a field of the table's data.
class StringField {
public:
    enum class Column { Ingles, Espanol };

    StringField(const Tabla& table, Column column, std::string_view fieldName, int size)
        : table_(table), column_(column), FieldName(fieldName), Size(size) {}

    // The current entry's value, exactly as stored; empty when blank or when
    // there is no current entry.
    std::string AsString() const;

private:
    const Tabla& table_;
    Column column_;

public:
    const std::string FieldName;
    const int Size;  // width in characters
};

// Views into the stored value's bytes, valid as long as the table.
struct TablaEntry {
    std::string_view ingles;
    std::string_view espanol;  // a blank translation reads as the empty text
};

// What a view has to redraw after a change of the table.
enum class TablaChange {
    Refilled,  // the window was filled afresh (open, search, jump)
    Scrolled,  // the current entry moved by some rows; the window scrolled as little as needed
};

class TablaObserver {
public:
    virtual ~TablaObserver() = default;
    virtual void TablaChanged(TablaChange change) = 0;
};

class Tabla : public KeySearch {
public:
    Tabla();
    Tabla(const Tabla&) = delete;
    Tabla& operator=(const Tabla&) = delete;

    // The stored value (32-bit length, then the packet), only while the table
    // is closed. The entries will be views into these bytes, so they must
    // outlive the table, as the dictionary the program carries does.
    void SetData(std::span<const std::uint8_t> storedValue);
    // The same, for bytes the table keeps as long as it lives, such as a
    // dictionary read from a file.
    void SetData(std::vector<std::uint8_t>&& storedValue);

    // Builds the table from the stored value. Does nothing when already open.
    // On any error the table stays closed and empty.
    void Open();
    bool Active() const { return active_; }

    bool FindKey(std::string_view key) override;
    void FindNearest(std::string_view key) override;
    std::string_view CurrentTranslation() override {
        return RecNo() == 0 ? std::string_view() : EntryAt(RecNo()).espanol;
    }

    // The same two searches without moving the current entry, for a look-up
    // tried before it is shown: the 1-based position of the entry the search
    // would make current, 0 when it would find none.
    int PositionOfKey(std::string_view key) const;
    int NearestPosition(std::string_view key) const;

    // Position of the current entry, 1 for the first; 0 when there is none.
    int RecNo() const { return current_ + 1; }
    int RecordCount() const { return static_cast<int>(entries_.size()); }
    // The entry at a 1-based position, for views.
    TablaEntry EntryAt(int position) const { return View(entries_.at(position - 1)); }

    // The grid's window: R rows, at least 1.
    void SetWindowRows(int rows);
    int WindowRows() const { return windowRows_; }
    // 1-based position of the window's first entry; 0 when the table is empty.
    int WindowStart() const { return entries_.empty() ? 0 : windowStart_ + 1; }

    // Grid moves. MoveBy stops at either end; First heads the window with the
    // first entry, Last ends it with the last; MoveTo places the entry at a
    // 1-based position as a search does.
    void MoveBy(int count);
    void First();
    void Last();
    void MoveTo(int position);

    void Subscribe(TablaObserver* observer);
    void Unsubscribe(TablaObserver* observer);

    StringField TablaINGLES{*this, StringField::Column::Ingles, kInglesName, kInglesWidth};
    StringField TablaESPANOL{*this, StringField::Column::Espanol, kEspanolName, kEspanolWidth};

private:
    friend class StringField;

    // Where an entry's values lie in the packet: 12 bytes an entry instead of
    // the 32 of two views, as the table holds every entry while the program
    // runs. A value longer than 255 bytes is never kept: the packet is refused.
    struct StoredEntry {
        std::uint32_t ingles = 0;  // offsets from the packet's first byte
        std::uint32_t espanol = 0;
        std::uint8_t inglesLength = 0;
        std::uint8_t espanolLength = 0;
    };
    TablaEntry View(const StoredEntry& entry) const {
        return {{packet_ + entry.ingles, entry.inglesLength}, {packet_ + entry.espanol, entry.espanolLength}};
    }
    std::string_view Key(const StoredEntry& entry) const { return {packet_ + entry.ingles, entry.inglesLength}; }

    void RequireClosed() const;
    void RequireOpen() const;
    void RequireSearchable() const;
    std::string_view SearchKey(std::string_view text) const;  // the text cut to the key's width
    int FirstNotBelow(std::string_view key) const;            // index of the first entry not below the key
    void IndexKeyStarts();
    void MakeCurrent(int index);                              // refills the window around index
    void Notify(TablaChange change);

    std::span<const std::uint8_t> storedValue_;
    std::vector<std::uint8_t> ownedValue_;  // the stored value, when the table keeps it
    const char* packet_ = nullptr;          // the first byte of the packet inside the stored value
    std::vector<StoredEntry> entries_;
    // The keys whose folded first byte is b lie at [firstByteStart_[b],
    // firstByteStart_[b + 1]) of entries_ (keys in key order, empty ones
    // first): a key search looks only there. 1 KiB, for a third fewer
    // comparisons a search.
    std::array<std::uint32_t, 257> firstByteStart_{};
    // Of the keys that start with the letter 'a' + l, those whose second byte
    // falls in bucket k (SecondByteBucket) lie at [letterStart_[l][k],
    // letterStart_[l][k + 1]): 3 KiB, for about five fewer comparisons a
    // search of a word.
    static constexpr int kSecondByteBuckets = 29;
    std::array<std::array<std::uint32_t, kSecondByteBuckets + 1>, 26> letterStart_{};
    // Of the keys that start with the letters 'a' + l and 'a' + m, those
    // whose third byte falls in bucket k (the same buckets) lie at
    // letterStart_[l][2 + m] + pairStart_[l][m][k], up to the next: 40 KiB,
    // for about four fewer comparisons a search of a word, as the dictionary
    // grew past 45,000 entries. Offsets fit 16 bits while no two letters
    // start more than 65,535 keys; a larger table searches without them.
    std::array<std::array<std::array<std::uint16_t, kSecondByteBuckets + 1>, 26>, 26> pairStart_{};
    bool pairsIndexed_ = false;
    bool active_ = false;
    bool keyed_ = false;  // the data named a key order
    int current_ = -1;
    int windowStart_ = 0;
    int windowRows_ = 1;
    std::vector<TablaObserver*> observers_;
};

}  // namespace vocablix
