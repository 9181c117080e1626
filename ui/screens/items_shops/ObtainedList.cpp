// ObtainedList: adding and looking up keys, and the list's own file.
#include "ui/screens/items_shops/ObtainedList.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/storage/FileSystem.h"

namespace kingdom {

namespace {

constexpr size_t countSize = 2;
constexpr size_t keySize = 8;

} // namespace

ObtainedList::ObtainedList() = default;

void ObtainedList::Add(DataType type, uint64_t id, int32_t count, bool recordOrderFlag)
{
    if (id == 0 || count <= 0 || !recordOrderFlag || notRecord) {
        return;
    }
    const uint64_t key = keyOf(type, id);
    if (const auto found = std::find(list.begin(), list.end(), key); found != list.end()) {
        list.erase(found);
    }
    list.insert(list.begin(), key);
    // One key per call: a longer list read from a file shrinks step by step.
    if (max > 0 && static_cast<int64_t>(list.size()) > max) {
        list.pop_back();
    }
    updateFlag = true;
}

int32_t ObtainedList::GetIndex(DataType type, uint64_t id) const
{
    const uint64_t key = keyOf(type, id);
    const auto found = std::find(list.begin(), list.end(), key);
    if (found == list.end()) {
        return max + 1;
    }
    return static_cast<int32_t>(found - list.begin());
}

void ObtainedList::Clear()
{
    list.clear();
    updateFlag = true;
}

std::string ObtainedList::storeName()
{
    std::string name(fileName);
    const size_t slot = name.find("{0}");
    if (slot != std::string::npos) {
        name.replace(slot, 3, getSlotName());
    }
    return name;
}

std::vector<uint8_t> ObtainedList::saveData() const
{
    // The count field holds at most INT16_MAX keys; the file never claims more than it carries.
    const size_t count = std::min<size_t>(list.size(), INT16_MAX);
    std::vector<uint8_t> bytes;
    bytes.reserve(countSize + keySize * count);
    const auto count16 = static_cast<uint16_t>(count);
    bytes.push_back(static_cast<uint8_t>(count16 & 0xFF));
    bytes.push_back(static_cast<uint8_t>(count16 >> 8));
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = list[i];
        for (size_t b = 0; b < keySize; ++b) {
            bytes.push_back(static_cast<uint8_t>(key >> (8 * b)));
        }
    }
    return bytes;
}

void ObtainedList::setSaveData(std::span<const uint8_t> bytes)
{
    Clear();
    if (bytes.size() < countSize) {
        return;
    }
    const auto count = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    if (count < 1) {
        return;
    }
    // An interrupted write leaves fewer keys than the count claims: keep the whole ones.
    const size_t present = (bytes.size() - countSize) / keySize;
    const size_t n = std::min(static_cast<size_t>(count), present);
    list.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t at = countSize + keySize * i;
        uint64_t key = 0;
        for (size_t b = 0; b < keySize; ++b) {
            key |= static_cast<uint64_t>(bytes[at + b]) << (8 * b);
        }
        list.push_back(key);
    }
}

void ObtainedList::Save()
{
    if (!updateFlag) {
        return;
    }
    FileSystem* store = FileSystem::Current();
    if (!store) {
        return;
    }
    const std::vector<uint8_t> bytes = saveData();
    store->WriteFile(storeName(), bytes);
    // A failed write is not retried until the list changes again.
    updateFlag = false;
}

void ObtainedList::Load()
{
    FileSystem* store = FileSystem::Current();
    if (!store) {
        return;
    }
    // A missing file, or anything else in its place (which the read names), leaves the list as it is.
    const std::optional<std::vector<uint8_t>> bytes = store->ReadFile(storeName());
    if (!bytes) {
        return;
    }
    setSaveData(*bytes);
    updateFlag = false;
}

void ObtainedList::Delete()
{
    FileSystem* store = FileSystem::Current();
    if (!store) {
        return;
    }
    const std::string name = storeName();
    if (store->IsFileExists(name)) {
        store->DeleteFile(name);
    }
}

} // namespace kingdom
