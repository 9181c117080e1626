// WorldData: the save steps, one file each, under the skip-if-unchanged rule.
#include "world/registry/WorldData.h"

#include <functional>
#include <type_traits>
#include <unordered_set>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "battle/BattleData.h"
#include "battle/PartyManager.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "people/being/AnimalData.h"
#include "society/CompanyData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/ProfileData.h"
#include "world/AchievementData.h"
#include "talk/TelopData.h"
#include "world/HistoryData.h"
#include "world/calendar/WeddingData.h"
#include "world/save/SaveInfo.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/items_shops/ObtainedList.h"

namespace kingdom {

namespace {

// Writes one temporary save file: open, the writer, close. False when the open, the writer or
// the close failed.
bool writeSaveFile(WorldData::SaveFileName file, const std::function<bool()>& writer)
{
    // CloseSave is not reached on this path, so Dispose has to end the failed open here.
    if (!SaveManager::CreateOpen(WorldData::GetSaveFileName(file), true, false)) {
        SaveManager::Dispose();
        return false;
    }
    // The error state is read before the close, and the close runs whatever the writer returned.
    // Joining the three into one && chain would skip CloseSave after a failed writer and leave the
    // file open.
    const bool written = writer() && !SaveManager::IsError();
    const bool closed = SaveManager::CloseSave();
    return written && closed;
}

// A record of the registry with its own change mark: written when the slot is new or the record
// changed; a missing record is written as a fresh one.
template <class Record>
bool writeRecordFile(WorldData::SaveFileName file, const std::shared_ptr<Record>& record)
{
    const auto write = [](const Record& written) {
        // The return type of Save5792 decides at compile time. A record that returns bool passes
        // on its own verdict; any other counts as written, and a failed write in it is caught by
        // the IsError test in writeSaveFile.
        if constexpr (std::is_same_v<decltype(written.Save5792()), bool>) {
            return written.Save5792();
        } else {
            written.Save5792();
            return true;
        }
    };
    // A fresh record is made only when there is none: making one is not free (the institutions'
    // record tidies the citizens' lists when it is made).
    return writeSaveFile(file, [&record, &write] { return record ? write(*record) : write(Record()); });
}

// The count goes first and covers only the entries that are really written: a list of three with
// one null writes 2, then two households. Counting and writing must skip the same entries, or the
// count no longer matches what follows it. An error in the last household is not seen here but in
// writeSaveFile.
bool writeFamilyList(const WorldData::FamilyList& list)
{
    int32_t count = 0;
    for (const std::shared_ptr<FamilyData>& family : list) {
        count += family ? 1 : 0;
    }
    SaveManager::Write(count);
    for (const std::shared_ptr<FamilyData>& family : list) {
        if (SaveManager::IsError()) {
            return false;
        }
        if (family) {
            family->Save5792();
        }
    }
    return true;
}

} // namespace

bool WorldData::saveProcVersion()
{
    // The version text depends on no change mark: it is written for a new slot only, straight
    // through the file store instead of SaveManager.
    if (alreadySavedVersion) {
        return true;
    }
    FileSystem* store = FileSystem::Current();
    if (!store) {
        return false;
    }
    saveVersionId = SaveVersion();
    return store->WriteVersionText(GetSaveFileName(SaveFileName::Version), saveVersionId.Version().value_or(""));
}

bool WorldData::saveProcControl()
{
    if (alreadySavedVersion && !(saveData && saveData->IsChanged())) {
        return true;
    }
    if (!saveData) {
        return false;
    }
    if (!writeSaveFile(SaveFileName::Info, [] {
            saveData->Save5792();
            return true;
        })) {
        return false;
    }
    // The recently obtained items have a file of their own, written at once outside the save run.
    saveData->ObtainedList()->Save();
    // Reached only after the file was written and closed without error, so a failed step is not
    // noted as written and the record stays due for the next save.
    markWritten(SavedMark::Info);
    return true;
}

bool WorldData::saveProcProfile()
{
    // A living citizen without a household would leave its profile behind in this file.
    for (const auto& entry : dictAnimals) {
        AnimalData* mob = entry.second.get();
        if (HumanData* man = mob && !mob->IsEnemyPvP() ? mob->GetHuman() : nullptr) {
            keepCitizenInHousehold(*man);
        }
    }
    if (alreadySavedVersion && !ProfileData::IsChanged()) {
        return true;
    }
    if (!writeSaveFile(SaveFileName::Profiles, [] {
            int32_t count = 0;
            // Null profiles are left out of the count just as the loop below leaves them out; each
            // one written is preceded by its id.
            for (const auto& entry : dicProfiles) {
                count += entry.second ? 1 : 0;
            }
            SaveManager::Write(count);
            for (const auto& [id, profile] : dicProfiles) {
                if (SaveManager::IsError()) {
                    return false;
                }
                if (profile) {
                    SaveManager::Write(id);
                    profile->Save5792();
                }
            }
            return true;
        })) {
        return false;
    }
    markWritten(SavedMark::Profile);
    return true;
}

bool WorldData::saveProcFamilys()
{
    if (alreadySavedVersion && !FamilyData::IsChanged()) {
        return true;
    }
    if (!writeSaveFile(SaveFileName::Familys, [] { return writeFamilyList(listFamilys); })) {
        return false;
    }
    // Both household files hang on one mark. If this second write fails, the mark is not noted, so
    // the next save writes both again.
    if (!writeSaveFile(SaveFileName::Delete, [] { return writeFamilyList(listDelFamilys); })) {
        return false;
    }
    markWritten(SavedMark::Familys);
    return true;
}

bool WorldData::saveProcFreeHouse()
{
    if (alreadySavedVersion && !changeFreeHouse) {
        return true;
    }
    if (!writeSaveFile(SaveFileName::FreeHouse, [] {
            // A missing area list is written as a count of 0, not treated as a failure.
            const size_t count = areaFreeHouseNormal ? areaFreeHouseNormal->size() : 0;
            // The limit is tested before the cast to 16 bits: 65537 would otherwise be written as
            // 1, with 65537 entries behind it.
            if (count > SaveManager::MaxCount) {
                return false;
            }
            SaveManager::Write(static_cast<uint16_t>(count));
            for (size_t i = 0; i < count; ++i) {
                SaveManager::Write(static_cast<uint16_t>((*areaFreeHouseNormal)[i]));
            }
            return true;
        })) {
        return false;
    }
    markWritten(SavedMark::FreeHouse);
    return true;
}

bool WorldData::saveProcCompany()
{
    // A missing record does not count as unchanged. The step then writes a fresh one, which is not
    // kept in companys, so every later run writes the file again while the pointer stays null.
    if (alreadySavedVersion && companys && !companys->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Companys, companys)) {
        return false;
    }
    markWritten(SavedMark::Companys);
    return true;
}

// Writes one part of the creature split; index must be 0 to 5 and the steps must run in that
// order. They share the split in tmpListAnimals and a single change mark, which therefore may be
// noted only by the last step.
bool WorldData::saveAnimalsStep(int32_t index)
{
    if (alreadySavedVersion && !AnimalData::IsChanged()) {
        return true;
    }
    // Step 0 makes a new split even if one is left from a run that broke off. The later steps
    // reuse it: with a split per step, a being that changed lists in between could land in two
    // files or in none.
    if (index == 0 || !tmpListAnimals) {
        tmpListAnimals = SplitSaveAnimals();
    }
    // The file is found by adding the index, so the SaveFileName values for the creature files
    // must stay consecutive and in the order of the split.
    const auto file = static_cast<SaveFileName>(static_cast<int32_t>(SaveFileName::Animals0) + index);
    AnimalList& list = (*tmpListAnimals)[static_cast<size_t>(index)];
    bool ok = false;
    if (index == 0) {
        // The retired monsters kept for reuse travel with the other creatures.
        std::unordered_set<uint32_t> ids;
        // Entries are dereferenced untested here, so the split must not contain null.
        for (const std::shared_ptr<AnimalData>& mob : list) {
            ids.insert(mob->AnimalId());
        }
        // The stock is added to a copy, which keeps the shared split as it was. A monster whose id
        // is already present is skipped: with 7 and 9 in the list and 9 and 12 in the stock, the
        // file gets 7, 9 and 12.
        AnimalList withStock = list;
        if (saveData && saveData->StockMonsters()) {
            for (const std::shared_ptr<MonsterData>& monster : *saveData->StockMonsters()) {
                if (monster && ids.insert(monster->AnimalId()).second) {
                    withStock.push_back(monster);
                }
            }
        }
        ok = saveAnimals5792(GetSaveFileName(file), withStock);
    } else {
        updateSumSave(list);
        ok = saveAnimals5792(GetSaveFileName(file), list);
    }
    // The split is released even when this last write failed. Here ok speaks for the last file
    // alone, so the mark is right only if the caller stops at the first step that returns false.
    if (index == 5) {
        tmpListAnimals.reset();
        if (ok) {
            markWritten(SavedMark::AnimalsFull);
        }
    }
    return ok;
}

bool WorldData::saveProcAnimals0a() { return saveAnimalsStep(0); }
bool WorldData::saveProcAnimals1a() { return saveAnimalsStep(1); }
bool WorldData::saveProcAnimals2a() { return saveAnimalsStep(2); }
bool WorldData::saveProcAnimals3a() { return saveAnimalsStep(3); }
bool WorldData::saveProcAnimals4a() { return saveAnimalsStep(4); }
bool WorldData::saveProcAnimals5a() { return saveAnimalsStep(5); }

// The single-file form: it writes the list from getSaveMonsterList to the first creature file and
// does not touch the split. It notes no mark, so the beings still count as changed afterwards.
bool WorldData::saveProcAnimals0()
{
    if (alreadySavedVersion && !AnimalData::IsChanged()) {
        return true;
    }
    return saveAnimals5792(GetSaveFileName(SaveFileName::Animals0), getSaveMonsterList());
}

bool WorldData::saveListActiveAnimals()
{
    // Only ids are stored, and null entries are dropped. There is no skip test or mark here;
    // saveProcActive adds both.
    return writeSaveFile(SaveFileName::Actives, [] {
        std::vector<uint32_t> ids;
        ids.reserve(listActiveAnimals.size());
        for (const std::shared_ptr<AnimalData>& mob : listActiveAnimals) {
            if (mob) {
                ids.push_back(mob->AnimalId());
            }
        }
        // The vector is wrapped in an optional that has a value, so an empty active list is passed
        // on as an empty vector and not as an absent one.
        return SaveManager::Write(std::optional<std::vector<uint32_t>>(std::move(ids)));
    });
}

bool WorldData::saveProcActive()
{
    if (alreadySavedVersion && !isChangeActiveList) {
        return true;
    }
    if (!saveListActiveAnimals()) {
        return false;
    }
    markWritten(SavedMark::Active);
    return true;
}

bool WorldData::saveProcFarm()
{
    // Farms and garden plots share this file, so a change of either writes it. Unlike the
    // institutions, a missing farm record counts as unchanged here.
    if (alreadySavedVersion && (!farmDatas || !farmDatas->IsChanged()) && !GardenData::IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Farms, farmDatas)) {
        return false;
    }
    markWritten(SavedMark::Farms);
    return true;
}
bool WorldData::saveProcDrop()
{
    if (!dropData) {
        // The class keyword is needed because WorldData has a member function DropData that hides
        // the type's name.
        dropData = std::make_shared<class DropData>();
    }
    if (alreadySavedVersion && !dropData->IsChanged()) {
        return true;
    }
    // The drop record writes its own file, and the argument is true when the slot is new.
    if (!dropData->Save(!alreadySavedVersion)) {
        return false;
    }
    markWritten(SavedMark::Drops);
    return true;
}
bool WorldData::saveProcDungeon()
{
    if (alreadySavedVersion && dungeonPartys && !dungeonPartys->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Party, dungeonPartys)) {
        return false;
    }
    markWritten(SavedMark::Party);
    return true;
}
bool WorldData::saveProcWedding()
{
    if (alreadySavedVersion && weddingSchedules && !weddingSchedules->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Wedding, weddingSchedules)) {
        return false;
    }
    markWritten(SavedMark::Wedding);
    return true;
}

bool WorldData::saveProcWeather()
{
    if (alreadySavedVersion && !changedWeather) {
        return true;
    }
    // writeWeathers5792 gives no verdict that is used, so a failure shows only through the IsError
    // test or the close in writeSaveFile.
    if (!writeSaveFile(SaveFileName::Weather, [] {
            writeWeathers5792();
            return true;
        })) {
        return false;
    }
    markWritten(SavedMark::Weather);
    return true;
}

bool WorldData::saveProcTutorial()
{
    // The pending flag is cleared before the skip test, so one left by an earlier run cannot make
    // a skipped or failed step look written.
    if (tutorialInfo) {
        tutorialInfo->SetIsWrittenPending(false);
    }
    if (alreadySavedVersion && tutorialInfo && !tutorialInfo->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Tutorial, tutorialInfo)) {
        return false;
    }
    // This step uses the record's own pending flag in place of markWritten. When a fresh record
    // was written for a missing one, there is nothing to flag.
    if (tutorialInfo) {
        tutorialInfo->SetIsWrittenPending(true);
    }
    return true;
}
bool WorldData::saveProcTelop()
{
    if (alreadySavedVersion && telopMessages && !telopMessages->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Telop, telopMessages)) {
        return false;
    }
    markWritten(SavedMark::Telop);
    return true;
}

bool WorldData::saveProcBattle()
{
    if (alreadySavedVersion && !BattleData::IsChanged()) {
        return true;
    }
    // Here the writer's own result is passed on, so the battles can fail the step even without a
    // SaveManager error.
    if (!writeSaveFile(SaveFileName::Battle, [] { return writeBattles5792(); })) {
        return false;
    }
    markWritten(SavedMark::Battle);
    return true;
}

bool WorldData::saveProcAchievement()
{
    if (alreadySavedVersion && achievement && !achievement->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::Achievement, achievement)) {
        return false;
    }
    markWritten(SavedMark::Achievement);
    return true;
}
bool WorldData::saveProcHistory()
{
    // As with the other record files, a null history is not skipped but written as a fresh record.
    if (alreadySavedVersion && history && !history->IsChanged()) {
        return true;
    }
    if (!writeRecordFile(SaveFileName::History, history)) {
        return false;
    }
    markWritten(SavedMark::History);
    return true;
}

} // namespace kingdom
