// WorldData: the creature files, a 16-bit count followed by each being's record.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "people/being/AnimalData.h"
#include "platform/device/BoundedFile.h"
#include "platform/engine/Debug.h"

namespace kingdom {

WorldData::AnimalList WorldData::readAnimals5792(bool* damaged)
{
    AnimalList list;
    const auto damage = [&list, damaged] {
        list.clear();
        if (damaged) {
            *damaged = true;
        }
    };
    const uint16_t count = SaveManager::ReadUShort();
    // A being's record starts with its tribe byte at least.
    if (!SaveManager::CheckCount(count, 1)) {
        return list;
    }
    list.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        std::shared_ptr<AnimalData> mob = AnimalData::Load5792();
        if (!mob) {
            // An unknown tribe: nothing after it can be read, and what was read is not trusted.
            damage();
            break;
        }
        if (mob->AnimalId() == 0) {
            // The writer never writes a being without id: the record is not one of its records.
            damage();
            break;
        }
        list.push_back(std::move(mob));
    }
    return list;
}

bool WorldData::writeAnimals5792(const AnimalList& list)
{
    // The writer stops at the first being it cannot write; the count says what follows.
    const auto end = std::find_if(list.begin(), list.end(),
                                  [](const std::shared_ptr<AnimalData>& mob) { return !mob || mob->AnimalId() == 0; });
    const size_t count = std::min<size_t>(static_cast<size_t>(end - list.begin()), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (!list[i]->Save5792()) {
            return false;
        }
    }
    return count == list.size() && !SaveManager::IsError();
}

std::optional<WorldData::AnimalList> WorldData::loadAnimals5792(std::string_view fileName)
{
    if (openSlotFile(fileName) != SlotRead::Open) {
        return std::nullopt;
    }
    bool damaged = false;
    AnimalList list = readAnimals5792(&damaged);
    // Every record the count names, and nothing after them: a file cut short, a record that does
    // not read or bytes after the last record are damage, never a shorter list.
    if (!SaveManager::DisposeWhole() || damaged) {
        engine::Debug::LogError("world load: the save file " + std::string(fileName) +
                                " is damaged: its beings do not read whole");
        return std::nullopt;
    }
    return list;
}

bool WorldData::IsSlotFile(std::string_view name)
{
    FileSystem* store = FileSystem::Current();
    // Anything with the file's name counts, a FIFO or a folder too, which the load then refuses.
    return store && (engine::BoundedFile::Exists(store->MakeDocumentSavePath(name, true, false)) ||
                     engine::BoundedFile::Exists(store->MakeDocumentSavePath(name, false, false)));
}

bool WorldData::saveAnimals5792(std::string_view fileName, const AnimalList& list, bool isTmp)
{
    if (!SaveManager::CreateOpen(fileName, isTmp)) {
        return false;
    }
    const bool written = writeAnimals5792(list);
    const bool closed = SaveManager::CloseSave();
    return written && closed;
}

} // namespace kingdom
