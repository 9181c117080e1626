// WorldData: the save runs (synchronous saves, the quick save of the player, the two-phase commit, the step tables and the creature split).
#include "world/registry/WorldData.h"

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "battle/BattleData.h"
#include "battle/PartyManager.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "economy/IncubatorData.h"
#include "ui/framework/TutorialData.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "world/AchievementData.h"
#include "talk/TelopData.h"
#include "world/HistoryData.h"
#include "world/calendar/WeddingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldLoadState.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

// A save runs already, or a load does: either way no other save may start.
bool isGameSaving()
{
    // Without a GameSystem no save counts as running, but a world load still blocks.
    const GameSystem* system = GameSystem::Instance();
    return (system && system->IsNowSaving()) || IsWorldLoading();
}

// Missing save data or a missing date gives false, so the callers do not refuse the save on that
// ground.
bool isBeforeStartDate()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsBeforeStart();
}

} // namespace

std::optional<std::string> WorldData::GetSaveFileName(int32_t index)
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0 || static_cast<size_t>(index) >= saveFileNames.size()) {
        return std::nullopt;
    }
    return std::string(saveFileNames[static_cast<size_t>(index)]);
}

const std::vector<WorldData::funcSaveProc>& WorldData::FunctionsSaveProc()
{
    // The position in this list is the step number SaveProcFunc takes, so moving an entry
    // renumbers the steps. The table is a static built once, and runTable relies on its address to
    // tell a full save from the others.
    static const std::vector<funcSaveProc> table{
        saveProcVersion,   saveProcControl,   saveProcProfile,   saveProcFamilys,  saveProcFreeHouse,
        saveProcCompany,   saveProcAnimals0a, saveProcAnimals1a, saveProcAnimals2a, saveProcAnimals3a,
        saveProcAnimals4a, saveProcAnimals5a, saveProcActive,    saveProcFarm,     saveProcDrop,
        saveProcDungeon,   saveProcWedding,   saveProcWeather,   saveProcTutorial, saveProcTelop,
        saveProcBattle,    saveProcAchievement, saveProcHistory};
    return table;
}

const std::vector<WorldData::funcSaveProc>& WorldData::FunctionsLocalSavePC()
{
    // The same steps as the full table, except that SaveFilePC at the end stands in for the six
    // creature steps and the active list.
    static const std::vector<funcSaveProc> table{
        saveProcVersion, saveProcControl, saveProcProfile, saveProcFamilys,  saveProcFreeHouse, saveProcCompany,
        saveProcFarm,    saveProcDrop,    saveProcDungeon, saveProcWedding,  saveProcWeather,   saveProcTutorial,
        saveProcTelop,   saveProcBattle,  saveProcAchievement, saveProcHistory, SaveFilePC};
    return table;
}

const std::vector<WorldData::funcSaveProc>& WorldData::FunctionsDungeonSaveProc()
{
    static const std::vector<funcSaveProc> table{saveProcVersion, saveProcControl,  saveProcAnimals0,
                                                 saveProcDungeon, saveProcTutorial, saveProcBattle,
                                                 saveProcAchievement, SaveFilePC};
    return table;
}

const std::vector<WorldData::funcSaveProc>& WorldData::FunctionsBattleSaveProc()
{
    // Only the tutorial and the battle are written; changes in other records keep their marks for
    // a later save.
    static const std::vector<funcSaveProc> table{saveProcTutorial, saveProcBattle};
    return table;
}

bool WorldData::IsNeedSave()
{
    // A slot that does not hold a complete set of the current format always needs the save.
    if (!alreadySavedVersion) {
        return true;
    }
    // A record that does not exist counts as unchanged, so the pointers need no test of their own.
    const auto changed = [](const auto& record) { return record && record->IsChanged(); };
    return FamilyData::IsChanged() || AnimalData::IsChanged() || GardenData::IsChanged() || ProfileData::IsChanged() ||
           changedWeather || changed(weddingSchedules) || changed(dungeonPartys) || changed(achievement) ||
           changed(history) || changed(telopMessages) || isChangeActiveList || changeFreeHouse || changed(saveData) ||
           changed(companys) || changed(farmDatas) || changed(dropData) || changed(tutorialInfo) ||
           BattleData::IsChanged();
}

// Opens a run by making saveTempBegin and saveTempCheck equal. Each failure raises saveTempCheck
// alone, so SaveProcFinalyze commits only if the two still match: from 7 both become 8, and a
// failed step makes it 9 against 8. Marks and the creature list of an earlier run are dropped
// here.
bool WorldData::SaveProcInitialyze(bool isServerSave)
{
    if (isServerSave) {
        // A server save gives up the flag at the start, so if the run fails IsNeedSave keeps
        // answering true until a later save commits.
        alreadySavedVersion = false;
    }
    ++saveTempCheck;
    saveTempBegin = saveTempCheck;
    pendingMarks = 0;
    tmpListAnimals.reset();
    if (FileSystem* store = FileSystem::Current()) {
        store->CreateSaveTemp();
    }
    return true;
}

// Runs one step of the full table by number, for a caller that spreads the save over several
// calls. A number outside the table returns false but leaves the counter alone; only a step that
// ran and failed spoils the run.
bool WorldData::SaveProcFunc(int32_t step)
{
    const std::vector<funcSaveProc>& table = FunctionsSaveProc();
    if (step < 0 || static_cast<size_t>(step) >= table.size() || !table[static_cast<size_t>(step)]) {
        return false;
    }
    if (!table[static_cast<size_t>(step)]()) {
        ++saveTempCheck;
        return false;
    }
    return true;
}

// Ends the run with a commit or by throwing the temporary files away. The return value is false in
// both cases; the outcome is in lastCommitDone and lastSaveFailed.
bool WorldData::SaveProcFinalyze(bool isServerSave, bool result)
{
    lastCommitDone = false;
    FileSystem* store = FileSystem::Current();
    if (saveTempBegin == saveTempCheck) {
        // A whole table that ran (result) replaces the quick save: its deletion is part of the
        // commit, so that no older quick save is ever laid over the files of this one.
        if (store && store->FinalyzeSaveTemp(result && isServerSave, result)) {
            // A committed run of the whole table (server, or local with result) leaves a complete set.
            if (isServerSave || result) {
                alreadySavedVersion = true;
            }
            // The change marks go only after the commit, so a failed save leaves the records
            // marked and the next one writes them again.
            clearWrittenMarks();
            lastCommitDone = true;
        }
    } else if (store) {
        // A step failed: the temporary files never reach the slot, and the records keep their marks.
        store->AbandonSaveTemp();
    }
    pendingMarks = 0;
    tmpListAnimals.reset();
    // This puts the counters out of step once more, so a second call without a new
    // SaveProcInitialyze cannot commit.
    ++saveTempCheck;
    lastSaveFailed = !lastCommitDone;
    if (lastSaveFailed) {
        reportSaveFailed();
    }
    return false;
}

// Counts and logs the failure even when there is no GameSystem to pass the error code to.
void WorldData::reportSaveFailed()
{
    ++failedSaveCount;
    engine::Debug::LogError("world save: the save failed");
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::WorldSaveFailed);
    }
}

// Clears the change flags of just those records whose bit was set in pendingMarks during this run.
// A short table therefore leaves the flags of the records it skipped, and a later save still picks
// them up.
void WorldData::clearWrittenMarks()
{
    const auto has = [](SavedMark mark) { return (pendingMarks & static_cast<uint32_t>(mark)) != 0; };
    if (has(SavedMark::Info) && saveData) {
        saveData->SetIsChanged(false);
    }
    if (has(SavedMark::Profile)) {
        ProfileData::ChangeCancel();
    }
    if (has(SavedMark::Familys)) {
        FamilyData::ChangeCancel();
    }
    if (has(SavedMark::FreeHouse)) {
        changeFreeHouse = false;
    }
    if (has(SavedMark::AnimalsFull)) {
        AnimalData::ChangeCancel(true);
    }
    if (has(SavedMark::Active)) {
        isChangeActiveList = false;
    }
    if (has(SavedMark::Weather)) {
        changedWeather = false;
    }
    if (has(SavedMark::Wedding) && weddingSchedules) {
        weddingSchedules->SetIsChanged(false);
    }
    if (has(SavedMark::Companys) && companys) {
        companys->ChangeCancel();
    }
    // One mark covers two stores: the farm table and the gardens are cleared together.
    if (has(SavedMark::Farms)) {
        if (farmDatas) {
            farmDatas->SetIsChanged(false);
        }
        GardenData::ChangeCancel();
    }
    if (has(SavedMark::Party) && dungeonPartys) {
        dungeonPartys->SetIsChanged(false);
    }
    if (has(SavedMark::Achievement) && achievement) {
        achievement->SetIsChanged(false);
    }
    if (has(SavedMark::History) && history) {
        history->SetIsChanged(false);
    }
    if (has(SavedMark::Telop) && telopMessages) {
        telopMessages->SetIsChanged(false);
    }
    // The drops mark also stands for the incubators, and either record may be missing.
    if (has(SavedMark::Drops)) {
        if (dropData) {
            dropData->SetChanged(false);
        }
        if (incubatorDatas) {
            incubatorDatas->SetChange(false);
        }
    }
    if (has(SavedMark::Battle)) {
        BattleData::ChangeCancel();
    }
    // The tutorial carries its own pending flag instead of a bit in pendingMarks, so both flags
    // are reset here.
    if (tutorialInfo && tutorialInfo->IsWrittenPending()) {
        tutorialInfo->SetIsChanged(false);
        tutorialInfo->SetIsWrittenPending(false);
    }
}

// Runs a table from start to commit in one call. The first step that fails, or is null, ends the
// loop and raises the counter, which makes SaveProcFinalyze abandon the files. The result is read
// from lastCommitDone, because the commit itself can fail after every step went well.
bool WorldData::runTable(const std::vector<funcSaveProc>& listFunc)
{
    SaveProcInitialyze(false);
    bool result = true;
    for (funcSaveProc step : listFunc) {
        if (!step || !step()) {
            ++saveTempCheck;
            result = false;
            break;
        }
    }
    // The full table run whole is a full save; the other tables are not.
    SaveProcFinalyze(false, result && &listFunc == &FunctionsSaveProc());
    if (!lastCommitDone) {
        return false;
    }
    alreadySavedVersion = true;
    return true;
}

// With nothing changed no file is written, yet OkSimpleCB still runs and the call succeeds. After
// a failed table it is not reached, so the quick save and the flag that forbids new ones stay.
bool WorldData::Save()
{
    if (isGameSaving()) {
        return false;
    }
    if (IsNeedSave() && !runTable(FunctionsSaveProc())) {
        return false;
    }
    OkSimpleCB();
    return true;
}

// Gives true when there is nothing to save, and false when another save or a load is under way.
// Unlike Save it does not call OkSimpleCB, so a partial table never lifts the ban on quick saves.
bool WorldData::saveBlock(const std::vector<funcSaveProc>& listFunc)
{
    if (isGameSaving()) {
        return false;
    }
    if (!IsNeedSave()) {
        return true;
    }
    return runTable(listFunc);
}

// Saves the drops alone, as a run of one step outside the tables. It does not ask IsNeedSave, so
// the write happens even when nothing is marked as changed.
bool WorldData::SaveDropsNow()
{
    if (isGameSaving() || !dropData) {
        return false;
    }
    SaveProcInitialyze(false);
    if (dropData->Save(true)) {
        markWritten(SavedMark::Drops);
    } else {
        ++saveTempCheck;
    }
    // Passing false for the result keeps this run from counting as a whole table, so an existing
    // quick save is not deleted with the commit.
    SaveProcFinalyze(false, false);
    return lastCommitDone;
}

// Wraps SaveFilePC for use as a step outside runTable: it raises the counter itself on failure.
// The tables list SaveFilePC directly, because runTable already does that.
bool WorldData::SaveProcFilePC()
{
    if (!SaveFilePC()) {
        ++saveTempCheck;
        return false;
    }
    return true;
}

// Follows a successful full save, called by Save or handed to StartSaveProc. The quick save is
// then out of date and is deleted, and quick saves are allowed again.
void WorldData::OkSimpleCB()
{
    if (FileSystem* store = FileSystem::Current()) {
        store->DeleteLocalSavePC();
    }
    isDisableSimpleSavePC = false;
}

// With block the save is done before the call returns; otherwise it is handed to the GameSystem.
bool WorldData::SavePC(bool block, bool show)
{
    if (IsDailyAngel() || isBeforeStartDate() || IsWorldLoading()) {
        return false;
    }
    // A quick save writes the institutions but not their members' records: after a change of
    // either, only a full save keeps the two in step.
    if (FamilyData::IsChanged() || (companys && companys->IsChanged()) || ProfileData::IsChanged()) {
        // The flag outlasts this call: later quick, dungeon and battle saves turn into full ones
        // until OkSimpleCB clears it.
        SetDisableSimleSavePC();
    }
    if (block) {
        return isDisableSimpleSavePC ? Save() : saveBlock(FunctionsLocalSavePC());
    }
    GameSystem* system = GameSystem::Instance();
    if (!system) {
        return false;
    }
    if (isDisableSimpleSavePC) {
        system->StartSaveProc(OkSimpleCB, nullptr, false, show);
    } else {
        system->StartLocalSavePcProc(show);
    }
    // Starting a save through the GameSystem also ends here, so true comes only from a blocking
    // save and false does not prove a failure.
    return false;
}

bool WorldData::SaveDungeon()
{
    if (isBeforeStartDate()) {
        return false;
    }
    // The full save takes over while quick saves are forbidden, as the dungeon table writes no
    // family or company records.
    return isDisableSimpleSavePC ? Save() : saveBlock(FunctionsDungeonSaveProc());
}

bool WorldData::SaveBattle()
{
    if (isBeforeStartDate()) {
        return false;
    }
    return isDisableSimpleSavePC ? Save() : saveBlock(FunctionsBattleSaveProc());
}

// Sorts the beings into six lists: 0 for those that are not human, 1 and 2 for adult women and
// men, 3 and 4 for girls and boys, 5 for adult knights and strikers. No being lands in two lists.
std::array<WorldData::AnimalList, 6> WorldData::SplitSaveAnimals()
{
    std::array<AnimalList, 6> lists;
    for (const auto& entry : dictAnimals) {
        const std::shared_ptr<AnimalData>& mob = entry.second;
        if (!mob) {
            continue;
        }
        if (!mob->IsHuman()) {
            lists[0].push_back(mob);
            continue;
        }
        const HumanData* man = mob->GetHuman();
        if (!man) {
            continue;
        }
        if (man->IsAdult()) {
            // Tested before the sex, so a female knight goes to list 5 and not to list 1. A child
            // never gets this far and stays in list 3 or 4.
            if (man->IsKnight() || man->IsStriker()) {
                lists[5].push_back(mob);
            } else if (man->IsFemale()) {
                lists[1].push_back(mob);
            } else if (man->IsMale()) {
                lists[2].push_back(mob);
            }
        } else if (man->IsFemale()) {
            lists[3].push_back(mob);
        } else if (man->IsMale()) {
            lists[4].push_back(mob);
        }
    }
    return lists;
}

// Joins the creatures of the world with the stocked monsters, which are kept in the save data and
// not taken from dictAnimals.
WorldData::AnimalList WorldData::getSaveMonsterList()
{
    AnimalList list;
    for (const auto& entry : dictAnimals) {
        if (entry.second && !entry.second->IsHuman()) {
            list.push_back(entry.second);
        }
    }
    if (saveData && saveData->StockMonsters()) {
        for (const std::shared_ptr<MonsterData>& monster : *saveData->StockMonsters()) {
            // Null entries must stay out, because writeAnimals5792 stops at the first one and
            // would drop all that follow.
            if (monster) {
                list.push_back(monster);
            }
        }
    }
    return list;
}

// Refreshes the sums of living humans only; other beings and the dead keep what they have.
void WorldData::updateSumSave(const AnimalList& list)
{
    for (const std::shared_ptr<AnimalData>& mob : list) {
        if (!mob || !mob->IsHuman()) {
            continue;
        }
        if (HumanData* man = mob->GetHuman(); man && man->IsLiving()) {
            man->UpdateSum();
        }
    }
}

// Writes the quick save's creature file. If any creature changed, it holds the player, the mofu,
// the humans that the dungeon needs saved and the stocked monsters; if none did, the player and
// the stocked monsters are enough.
bool WorldData::SaveFilePC()
{
    AnimalList list;
    if (AnimalData::IsChanged()) {
        for (const auto& entry : dictAnimals) {
            const std::shared_ptr<AnimalData>& mob = entry.second;
            if (mob && (mob->IsPlayer() || mob->IsMofu() || (mob->IsHuman() && mob->IsNeedSaveDungeon()))) {
                list.push_back(mob);
            }
        }
    } else if (HumanData* player = PlayerData()) {
        // PlayerData gives a plain pointer, so the player is looked up by id to get the shared one
        // the list needs.
        if (std::shared_ptr<AnimalData> mob = FindAnimal(player->AnimalId())) {
            list.push_back(std::move(mob));
        }
    }
    // The sums must be brought up to date before the write below, or the file would hold the old
    // ones.
    updateSumSave(list);
    if (saveData && saveData->StockMonsters()) {
        for (const std::shared_ptr<MonsterData>& monster : *saveData->StockMonsters()) {
            if (monster) {
                list.push_back(monster);
            }
        }
    }
    // A failed write returns false, and runTable or SaveProcFilePC then marks the run as failed.
    if (!saveAnimals5792(FileNamePC, list)) {
        return false;
    }
    alreadySavedVersion = true;
    return true;
}

} // namespace kingdom
