// ObtainedList: the player's recently obtained items, newest first, kept in a small file of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom {

// Held by the kingdom's progress record (SaveInfo::ObtainedList). Item lists ordered by recent
// acquisition ask it for an item's position. The file is the count as a signed 16-bit number
// followed by that many 64-bit keys, all little-endian, newest first; it is written and read
// whole through the file store, outside the save runs.
class ObtainedList {
public:
    // The kind of a key, combined with the masked id.
    enum class DataType : uint64_t { Item = 0 };

    // The file name before the slot name is filled in for "{0}".
    static constexpr std::string_view fileName = "{0}_sys_obtained";
    static constexpr int32_t DefaultMax = 100;

    // Every id bit kept, room for DefaultMax keys, an empty list marked changed, recording on.
    ObtainedList();

    // Applied to an id before it is combined with its kind.
    uint64_t Mask() const { return mask; }
    void SetMask(uint64_t value) { mask = value; }
    // While set, Add records nothing (the new game's starting items are handed out so).
    bool NotRecord() const { return notRecord; }
    void SetNotRecord(bool value) { notRecord = value; }

    // Moves the key of (type, id) to the front, dropping the oldest key beyond the maximum (one
    // per call). Nothing for id 0, a count below 1, a false recordOrderFlag or while NotRecord.
    void Add(DataType type, uint64_t id, int32_t count, bool recordOrderFlag);
    // The 0-based position of the key (0 = newest); the maximum + 1 when absent.
    int32_t GetIndex(DataType type, uint64_t id) const;
    // Empties the list and marks it changed.
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(list.size()); }
    // The list always exists once the object does.
    bool isValid() const { return true; }

    // Writes the file when the list changed since it was last written or read, and the file store
    // exists. The changed mark is cleared whatever the write's result.
    void Save();
    // Replaces the list by the file's keys when the file store and the file exist; a file that
    // cannot be read leaves the list as it was. Either way a read clears the changed mark.
    void Load();
    // Deletes the file when it exists.
    static void Delete();

    // The file's bytes for the current list.
    std::vector<uint8_t> saveData() const;
    // Replaces the list by the keys in the bytes (marking it changed). A count below 1 gives an
    // empty list; a short buffer gives the whole keys it holds.
    void setSaveData(std::span<const uint8_t> bytes);

private:
    // The slot whose name fills the file name; the list has one file whatever the save slot.
    static std::string_view getSlotName() { return "sv1"; }
    // The file's name in the file store's folder.
    static std::string storeName();
    uint64_t keyOf(DataType type, uint64_t id) const { return static_cast<uint64_t>(type) | (id & mask); }

    uint64_t mask = ~uint64_t{0};
    std::vector<uint64_t> list;
    int32_t max = DefaultMax;
    bool updateFlag = true;
    bool notRecord = false;
};

} // namespace kingdom
