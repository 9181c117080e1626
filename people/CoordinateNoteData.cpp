// CoordinateNoteData: the outfit notebook's slots and its saved form.
#include "people/CoordinateNoteData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

// Keeps outfits in a fixed array of slots and turns it into a compact saved block and back. Get
// does the range check that Subject relies on, while Set repeats it and raises the change mark
// that a successful Save clears. Sizing the array here works because max is declared before data
// in the class.
CoordinateNoteData::CoordinateNoteData() : data(static_cast<size_t>(max)) {}

std::shared_ptr<CoordinateData> CoordinateNoteData::Get(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= data.size()) {
        return nullptr;
    }
    return data[static_cast<size_t>(index)];
}

std::optional<std::string> CoordinateNoteData::Subject(int32_t index) const
{
    const std::shared_ptr<CoordinateData> outfit = Get(index);
    return outfit ? std::optional<std::string>(outfit->Name()) : std::nullopt;
}

void CoordinateNoteData::Set(int32_t index, std::shared_ptr<CoordinateData> val)
{
    if (index < 0 || static_cast<size_t>(index) >= data.size()) {
        return;
    }
    std::shared_ptr<CoordinateData>& slot = data[static_cast<size_t>(index)];
    // Returning early keeps the change mark down when the stored content would stay the same.
    if ((!slot && !val) || (slot && slot->Equals(val.get()))) {
        return;
    }
    slot = std::move(val);
    isUpdate = true;
}

bool CoordinateNoteData::Save()
{
    if (!IsValid()) {
        return false;
    }
    SaveManager::Write(static_cast<uint8_t>(data.size()));
    for (const std::shared_ptr<CoordinateData>& outfit : data) {
        // A nameless outfit is written like an empty slot, so it comes back as null after loading.
        if (!outfit || outfit->Name().empty()) {
            SaveManager::Write(static_cast<uint16_t>(0));
            continue;
        }
        SaveManager::Write(static_cast<uint16_t>(CoordinateData::ItemCount));
        for (uint32_t item : outfit->Data()) {
            SaveManager::Write(item);
        }
        const auto& view = outfit->ViewData();
        // The first view value keeps 32 bits; the others are cut to their low byte, so 0x1FF is
        // saved as 0xFF.
        SaveManager::Write(view[0]);
        SaveManager::Write(static_cast<uint8_t>(CoordinateData::ViewCount - 1));
        for (size_t i = 1; i < view.size(); ++i) {
            SaveManager::Write(static_cast<uint8_t>(view[i]));
        }
        SaveManager::Write(outfit->Name());
    }
    isUpdate = false;
    return true;
}

bool CoordinateNoteData::Load()
{
    const uint8_t count = SaveManager::ReadByte();
    // A block with 3 slots still gives the full array of 20, with the rest null.
    data.assign(count == 0 ? 0 : static_cast<size_t>(max), nullptr);
    for (uint8_t slot = 0; slot < count; ++slot) {
        const uint16_t items = SaveManager::ReadUShort();
        if (items == 0) {
            continue;
        }
        std::vector<uint32_t> ids(items);
        for (uint32_t& id : ids) {
            id = SaveManager::ReadUInt();
        }
        std::vector<uint32_t> view(CoordinateData::ViewCount, 0);
        view[0] = SaveManager::ReadUInt();
        const uint8_t bytes = SaveManager::ReadByte();
        for (size_t i = 0; i < bytes; ++i) {
            const uint8_t value = SaveManager::ReadByte();
            // Surplus view bytes are still read, so that the name after them starts at the right
            // place.
            if (i + 1 < view.size()) {
                view[i + 1] = value;
            }
        }
        std::string name = SaveManager::ReadString();
        // Checked before storing, so an outfit cut off by a read error never enters a slot; slots
        // filled earlier stay.
        if (SaveManager::IsError()) {
            return false;
        }
        if (slot < data.size()) {
            data[slot] = std::make_shared<CoordinateData>(std::move(name), ids, view);
        }
    }
    return !SaveManager::IsError();
}

} // namespace kingdom
