// WorldData: the world load (version choice, the record readers of the slot's files, the creature files, the quick-save overlay, check sums, derived lists) and the world reset.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "battle/BattleData.h"
#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/IncubatorData.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "economy/GardenData.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/family/HouseLeader.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/ProfileData.h"
#include "platform/device/BoundedFile.h"
#include "platform/engine/Debug.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "world/AchievementData.h"
#include "ui/framework/TutorialData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldLoadState.h"
#include "talk/TelopData.h"

namespace kingdom {

namespace {

bool loading = false;
// The save file each being of the registry was read from, for the messages of the load's checks.
std::map<uint32_t, std::string> beingFiles;

void noteBeingFile(const AnimalData& mob, std::string_view fname) { beingFiles[mob.AnimalId()] = fname; }

std::string beingFile(uint32_t id)
{
    const auto found = beingFiles.find(id);
    return found == beingFiles.end() ? std::string("the creature files") : found->second;
}

// Marks the world as loading for the life of a load, whatever way it ends.
struct LoadingMark {
    LoadingMark() { loading = true; }
    ~LoadingMark() { loading = false; }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
};

// The save files read from their older compressed copy in this load, for the census's message.
std::set<std::string> olderTwins;

// The records of the slot's last commit, read once as the load begins, that its files are held to.
FileSystem::SlotGuard loadGuard;
// How the last save file that the load asked for opened, and whether it was there at all (it may be
// missing and refused, when the last save wrote it).
WorldData::SlotRead lastSlotRead = WorldData::SlotRead::Missing;
bool lastSlotFileMissing = false;

// No record of the slot's last commit is left (neither its record file nor the preferences hold
// one) and no staged copy is read: nothing tells which files the last save wrote, so the census
// holds every being against the slot's other files.
bool unrecordedSlot = false;
// In such a slot: some of its world files (its version text aside, which is always plain) are plain,
// so that its last save was a local one, which leaves the files it wrote plain; and the files read
// from their compressed copy even so: a plain file lost, or one that save did not write, which
// nothing tells apart then, so that the copy may be older than the last save.
bool unrecordedPlainSlot = false;
std::vector<std::string> unguardedTwins;
// What this load said of records that start anew, for the run's output.
std::vector<std::string> loadNotices;

// The size of the stored bytes (compressed for a compressed form) of the last save file opened.
int64_t storedSize()
{
    return static_cast<int64_t>(SaveManager::LastReadStamp().value_or(SaveManager::ReadStamp{}).size);
}

// Bytes of the slot's file of that name that are not what its last commit wrote: logged, naming the
// file and both sizes and check values; from: which form of the file they were read from.
void logNotLastSaved(std::string_view name, const FileSystem::CommitRecord& record, size_t size, uint32_t check,
                     std::string_view from)
{
    engine::Debug::LogError("world load: the save file " + std::string(name) +
                            " is refused: it is not the file the last save wrote (" + std::string(from) + " holds " +
                            std::to_string(size) + " bytes of check value " + FileSystem::HexCheck(check) + "; the last save wrote " +
                            std::to_string(record.size) + " bytes of check value " + FileSystem::HexCheck(*record.check) + ")");
}

// Tells, as a warning and a load notice, a slot loaded without any record of its last save, with
// the files read from a compressed copy that may be older than the last save.
void tellUnguardedSlot()
{
    const std::string slot = FileSystem::getSaveFolder();
    std::string twins;
    for (const std::string& name : unguardedTwins) {
        twins += (twins.empty() ? "" : ", ") + name;
    }
    engine::Debug::LogWarning(
        "world load: the slot " + slot + " is unguarded: neither its record file " + slot +
        std::string(FileSystem::slotRecordName) +
        " nor the preferences hold a record of its last save (a slot of an older build, or both records lost), so "
        "nothing tells whether its files are the ones that save wrote" +
        (twins.empty() ? std::string()
                       : "; read from their compressed copies, which may be older than that save, as no plain file of "
                         "them is there: " + twins));
    loadNotices.push_back("the slot " + slot + " is loaded without records" +
                          (twins.empty() ? std::string() : " (compressed copies read, which may be older: " + twins + ")"));
}

// A slot file that the file store refused to read (no regular file, or larger than its bound): logged,
// naming it; one larger than its record says the last save wrote is not that file.
void logRefused(std::string_view name, const SlotFile& file)
{
    const std::optional<FileSystem::CommitRecord> record = loadGuard.Record(name);
    engine::Debug::LogError("world load: the save file " + std::string(name) +
                            (record && record->check && file.tooLarge
                                 ? " is refused: it is not the file the last save wrote (" + file.why + ", the size the last save wrote)"
                                 : " is refused as damaged: " + file.why));
}

// The slot's file of that name as the load reads it: as ReadSlotFile reads it, or missing without
// being opened when no record of the last save names it (SlotGuard::PassesOver), each form that
// stands there (a file, or anything else at its name) named in a warning.
SlotFile readSlotFile(FileSystem& store, std::string_view name)
{
    if (!loadGuard.PassesOver(name)) {
        return store.ReadSlotFile(name, loadGuard.Bound(name));
    }
    for (const bool plain : {true, false}) {
        const std::string path = store.MakeDocumentSavePath(name, plain, false);
        if (engine::BoundedFile::Exists(path)) {
            engine::Debug::LogWarning("world load: the save file " + std::string(name) + " ('" + path +
                                      "') is not a file of the slot's last save; it is passed over (no record of that save names it)");
        }
    }
    return SlotFile{};
}

// Holds the slot's file of that name, as read (or missing), to the records of the last save: false,
// logged naming it, when no record that still guards the slot lets it pass. vouched: a record with a
// check value holds it as it is.
bool passesRecords(std::string_view name, const SlotFile& file, bool& vouched)
{
    const FileSystem::SlotGuard::Verdict verdict = loadGuard.Judge(name, file);
    vouched = verdict.vouched;
    if (!verdict.refused) {
        return true;
    }
    const int64_t size = verdict.record ? verdict.record->size : 0;
    if (file.outcome != SlotFile::Outcome::Read) {
        engine::Debug::LogError("world load: the save file " + std::string(name) +
                                " is refused: it is missing, but the last save wrote it (" + std::to_string(size) + " bytes)");
    } else if (verdict.record && verdict.record->check) {
        logNotLastSaved(name, *verdict.record, file.bytes.size(), file.check,
                        file.plain ? "its plain file" : "its compressed file (there is no plain file)");
    }
    return false;
}

// The slot's version file read into file and held to the records; false, logged naming it, when it
// is refused or not the one the last save wrote. A missing one (or one passed over) is left to the load.
bool readVersionFile(FileSystem& store, std::string_view name, SlotFile& file)
{
    file = readSlotFile(store, name);
    if (file.outcome == SlotFile::Outcome::Refused) {
        logRefused(name, file);
        return false;
    }
    bool vouched = false;
    return passesRecords(name, file, vouched);
}

void logMissing(WorldData::SaveFileName file)
{
    engine::Debug::LogError("world load: the save file " + WorldData::GetSaveFileName(file) +
                            " is missing");
}

void logDamaged(WorldData::SaveFileName file, const std::string& why)
{
    engine::Debug::LogError("world load: the save file " + WorldData::GetSaveFileName(file) +
                            " is damaged: " + why);
}

struct SizeCut {
    int64_t size;     // of the file at hand
    int64_t recorded; // what the last commit of the file wrote
};

// The slot's file of that name, of the size given, is shorter than its safe-save record says the
// last commit wrote. Never for a staged copy, whose files have no records.
std::optional<SizeCut> shorterThanSaved(std::string_view name, std::optional<int64_t> size)
{
    const std::optional<FileSystem::CommitRecord> record = loadGuard.Record(name);
    if (FileSystem::IsReadStaged() || !size || !record || *size >= record->size) {
        return std::nullopt;
    }
    return SizeCut{*size, record->size};
}

// An optional save file: missing keeps the member as it is (said once when its records start
// anew), unreadable refuses the slot.
bool openOptional(WorldData::SaveFileName file, std::string_view resetWhat, bool& open)
{
    switch (WorldData::openSlotFile(file)) {
    case WorldData::SlotRead::Open:
        open = true;
        return true;
    case WorldData::SlotRead::Missing:
        open = false;
        if (!resetWhat.empty()) {
            WorldData::logSlotFileReset(file, resetWhat);
        }
        return true;
    case WorldData::SlotRead::Unreadable:
        break;
    }
    open = false;
    return false;
}

// The home of a being: its own, else for a citizen its household's.
AreaName homeOf(const AnimalData& mob)
{
    AreaName home = mob.HomeArea();
    if (AreaNameExt::IsUnknown(home)) {
        if (const HumanData* man = mob.GetHuman()) {
            if (const std::shared_ptr<FamilyData> family = man->Familys()) {
                home = family->HomeArea();
            }
        }
    }
    return home;
}

// The stocked monster of a record, or null when it is no monster or not stocked.
std::shared_ptr<MonsterData> stockedMonster(const std::shared_ptr<AnimalData>& mob)
{
    if (!mob || !mob->IsStockSave() || !mob->GetMonster()) {
        return nullptr;
    }
    return std::shared_ptr<MonsterData>(mob, mob->GetMonster());
}

} // namespace

bool IsWorldLoading() { return loading; }

WorldData::SlotRead WorldData::openSlotFile(std::string_view name)
{
    FileSystem* store = FileSystem::Current();
    SlotFile file = store ? readSlotFile(*store, name) : SlotFile{};
    lastSlotRead = SlotRead::Unreadable;
    lastSlotFileMissing = file.outcome == SlotFile::Outcome::Missing;
    bool vouched = false;
    switch (file.outcome) {
    case SlotFile::Outcome::Refused:
        logRefused(name, file);
        return lastSlotRead;
    case SlotFile::Outcome::Missing:
        SaveManager::LoadOpen(std::move(file), true, SaveManager::ReadForm::None);
        if (passesRecords(name, SlotFile{}, vouched)) {
            lastSlotRead = SlotRead::Missing;
        }
        return lastSlotRead;
    case SlotFile::Outcome::Read:
        break;
    }
    // Only the bytes that the last commit wrote are read; a file that is not the one (damaged, or the
    // older compressed twin of a lost plain file) is refused before a value of it is read.
    if (!passesRecords(name, file, vouched)) {
        return lastSlotRead;
    }
    const bool plain = file.plain;
    SaveManager::ReadForm form = plain ? SaveManager::ReadForm::Plain : SaveManager::ReadForm::Compressed;
    // Without a check value to hold it to, a compressed file is the newest form when its record (of an
    // earlier build: last-write time and size) describes it, else the older twin of a lost plain file.
    const std::optional<FileSystem::CommitRecord> record = vouched ? std::nullopt : loadGuard.Record(name);
    if (!plain && record && !FileSystem::IsRecordedContent(*record, file.path, static_cast<int64_t>(file.bytes.size()), file.check)) {
        form = SaveManager::ReadForm::OlderCompressed;
    }
    if (!SaveManager::LoadOpen(std::move(file), true, form)) {
        SaveManager::Dispose();
        engine::Debug::LogError("world load: the save file " + std::string(name) +
                                " cannot be read: it is not a whole record file");
        return lastSlotRead;
    }
    lastSlotRead = SlotRead::Open;
    if (vouched) {
        return lastSlotRead;
    }
    if (form == SaveManager::ReadForm::OlderCompressed) {
        engine::Debug::LogWarning("world load: the plain file of the save file " + std::string(name) +
                                  " is missing; its older compressed copy is read");
    } else if (unrecordedPlainSlot && form == SaveManager::ReadForm::Compressed) {
        unguardedTwins.emplace_back(name);
    }
    // A plain file is what the last local commit of it wrote, and its record holds that size: one
    // shorter than that was cut or emptied since, even where what is left reads whole.
    if (const std::optional<SizeCut> cut =
            plain ? shorterThanSaved(name, static_cast<int64_t>(SaveManager::RemainingLoadBytes())) : std::nullopt) {
        SaveManager::Dispose();
        engine::Debug::LogError("world load: the save file " + std::string(name) + " is damaged: it holds " +
                                std::to_string(cut->size) + " of the " + std::to_string(cut->recorded) +
                                " bytes its last save wrote");
        lastSlotRead = SlotRead::Unreadable;
    }
    return lastSlotRead;
}

bool WorldData::endSlotFile(std::string_view name, std::string_view what)
{
    if (SaveManager::DisposeWhole()) {
        return true;
    }
    engine::Debug::LogError("world load: the save file " + std::string(name) + " is damaged: " + std::string(what) +
                            " cannot be read whole (a value is damaged, cut short, or bytes are left over)");
    return false;
}

void WorldData::logSlotFileReset(SaveFileName file, std::string_view what)
{
    const std::string name = GetSaveFileName(file);
    // A slot whose last commit came from a server copy holds none of the files that a server save
    // leaves out; only where no record tells that is their absence worth telling.
    if (IsSkipSaveFile(name) && !unrecordedSlot) {
        return;
    }
    const std::string text = "the save file " + name + " is missing; what it held (" + std::string(what) + ") starts anew";
    engine::Debug::LogWarning("world load: " + text);
    loadNotices.push_back(text);
}

std::vector<std::string> WorldData::TakeLoadNotices()
{
    std::vector<std::string> taken = std::move(loadNotices);
    loadNotices.clear();
    return taken;
}

bool WorldData::Load(bool initialFlag)
{
    const LoadingMark mark;
    beingFiles.clear();
    olderTwins.clear();
    loadNotices.clear();
    alreadySavedVersion = false;
    isLoadSaveDataFromServer = false;
    // The lunch list of the school held so far does not outlive the world it was made for.
    if (companys && companys->School) {
        companys->School->InitLunchList();
    }
    EventCheck::CleanAllEventCheck();

    FileSystem* store = FileSystem::Current();
    // A commit that could not be finished leaves the slot half old, half new: never loaded so.
    if (store && store->IsCommitPending() && !store->RecoverInterruptedCommit()) {
        engine::Debug::LogError("world load: an interrupted save commit cannot be finished; the slot is not read");
        InitialCleanupWorldData();
        return false;
    }
    loadGuard = FileSystem::SlotGuard::Read();
    unrecordedSlot = store && loadGuard.Source() == FileSystem::RecordSource::None && !FileSystem::IsReadStaged();
    unguardedTwins.clear();
    unrecordedPlainSlot = false;
    const std::string prefix = FileSystem::getSaveFolder();
    const std::string versionName = GetSaveFileName(SaveFileName::Version);
    // The slot's world files: none is a first start, and no record of an earlier game is held to it.
    const std::vector<std::string> worldFiles = store ? store->ListFiles(prefix + "ws*") : std::vector<std::string>();
    const bool firstPlay = worldFiles.empty();
    if (unrecordedSlot) {
        const std::string versionPlain = prefix + versionName + std::string(FileSystem::orgFileKey);
        for (const std::string& name : worldFiles) {
            unrecordedPlainSlot = unrecordedPlainSlot || (name.ends_with(FileSystem::orgFileKey) && name != versionPlain);
        }
    }
    // The version file, read once: held to the records, then its text taken.
    SlotFile versionFile;
    if (store && !firstPlay && !readVersionFile(*store, versionName, versionFile)) {
        InitialCleanupWorldData();
        return false;
    }
    // A version file that is missing (or passed over) leaves no version: nothing of it is read again.
    const std::shared_ptr<SaveVersion> version =
        store && versionFile.outcome == SlotFile::Outcome::Read ? store->ReadVersionText(versionName, versionFile) : nullptr;
    if (!version || !version->IsCurrentVersion()) {
        // A slot without any world file is a first start, nothing to tell; otherwise the slot is
        // refused for its version file.
        if (store && !firstPlay) {
            engine::Debug::LogError("world load: the save file " + versionName +
                                    (versionFile.outcome == SlotFile::Outcome::Missing ? " is missing" : " does not hold a known save version"));
        }
        InitialCleanupWorldData();
        return false;
    }
    saveVersionId = *version;

    bool loaded = false;
    if (version->IsNewSave5792()) {
        loaded = loadNew5792(initialFlag);
    } else {
        loaded = loadOld5792(initialFlag);
        if (loaded) {
            SetDisableSimleSavePC();
        }
    }
    if (!loaded) {
        InitialCleanupWorldData();
        return false;
    }
    // The achievements of limited events that no longer run are dropped.
    if (achievement) {
        achievement->CleanEventAchievement();
    }

    for (auto& entry : dictAnimals) {
        entry.second->ConvertSaveData();
    }
    recoverCitizens(initialFlag);
    RecoverMofu(false);
    RemakeThinkData();
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->ScheduleManager()) {
        gs->ScheduleManager()->ResetSchedule();
    }
    if (unrecordedSlot) {
        tellUnguardedSlot();
    }
    return true;
}

bool WorldData::loadNew5792(bool initialFlag)
{
    switch (openSlotFile(SaveFileName::Info)) {
    case SlotRead::Open:
        break;
    case SlotRead::Missing:
        logMissing(SaveFileName::Info);
        return false;
    case SlotRead::Unreadable:
        return false;
    }
    // A kingdom record that does not read whole would stand for a kingdom without its player
    // or its date: the slot is refused instead.
    std::shared_ptr<SaveInfo> info = SaveInfo::Load5792();
    if (info && !IsCoordinateVersion()) {
        // A save older than the outfit block may hold bytes after the warp list that its reader
        // leaves unread; only a record cut short is damage there.
        SaveManager::ReadByteArray(static_cast<int32_t>(SaveManager::RemainingLoadBytes()));
    }
    if (!endSlotFile(SaveFileName::Info, "the kingdom record") || !info) {
        return false;
    }
    saveData = std::move(info);
    saveData->SetIsChanged(false);

    std::optional<ProfileMap> profiles = loadNewProfile();
    if (!profiles) {
        return false; // logged by the reader
    }
    dicProfiles = std::move(*profiles);
    std::optional<FamilyList> familys = loadNewFamilys();
    if (!familys) {
        return false;
    }
    listFamilys = std::move(*familys);

    bool open = false;
    if (!openOptional(SaveFileName::Delete, "the list of deleted households", open)) {
        return false;
    }
    if (open) {
        FamilyList deleted;
        const int32_t count = SaveManager::ReadInt();
        const int32_t reads = SaveManager::CheckCount(count, FamilyData::LeastSavedBytes) ? count : 0;
        for (int32_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
            if (std::shared_ptr<FamilyData> family = FamilyData::Load5792()) {
                deleted.push_back(std::move(family));
            }
        }
        if (!endSlotFile(SaveFileName::Delete, "the deleted households")) {
            return false;
        }
        listDelFamilys = std::move(deleted);
    }
    FamilyData::ChangeCancel();

    if (!loadObjAnimals(initialFlag, true)) {
        return false;
    }
    initAreaTraffic();
    AnimalData::ChangeCancel(false);

    // The institutions: a missing file keeps the registry the reset made; the citizen index is
    // rebuilt from the beings either way.
    if (!openOptional(SaveFileName::Companys, "the institutions", open)) {
        return false;
    }
    if (open) {
        std::shared_ptr<CompanyData> loaded = CompanyData::Load5792();
        if (!endSlotFile(SaveFileName::Companys, "the institutions")) {
            companys.reset();
            return false;
        }
        if (loaded) {
            companys = std::move(loaded);
            companys->ChangeCancel();
        }
    }
    cleanupListHuman();

    areaFreeHouseNormal.reset();
    if (!openOptional(SaveFileName::FreeHouse, "the list of free houses", open)) {
        return false;
    }
    if (open) {
        std::vector<AreaName> areas;
        const uint16_t count = SaveManager::ReadUShort();
        const uint16_t reads = SaveManager::CheckCount(count, 2) ? count : 0;
        areas.reserve(reads);
        for (uint16_t i = 0; i < reads; ++i) {
            areas.push_back(static_cast<AreaName>(SaveManager::ReadUShort()));
        }
        if (!endSlotFile(SaveFileName::FreeHouse, "the free houses")) {
            return false;
        }
        areaFreeHouseNormal = std::move(areas);
    }
    if (!areaFreeHouseNormal || areaFreeHouseNormal->empty()) {
        remakeAreaFreeHouseNormal();
    }
    changeFreeHouse = false;

    // The drops and incubators: a missing file leaves the new, empty table.
    InitializeDrops();
    if (!openOptional(SaveFileName::Drops, "the drops and incubators", open)) {
        return false;
    }
    if (open) {
        dropData->Load5792();
        if (!endSlotFile(SaveFileName::Drops, "the drops and incubators")) {
            return false;
        }
    }

    // An optional record file: missing keeps the member as it is; one that does not read whole
    // leaves the member empty and fails the load.
    const auto loadRecord = [](SaveFileName file, std::string_view what, auto& member, auto read) {
        bool opened = false;
        if (!openOptional(file, what, opened)) {
            return false;
        }
        if (!opened) {
            return true;
        }
        auto record = read();
        if (!endSlotFile(file, what)) {
            member = nullptr;
            return false;
        }
        member = std::move(record);
        return true;
    };
    if (!loadRecord(SaveFileName::Party, "the dungeon parties", dungeonPartys, [] { return PartyManager::Load5792(); })) {
        return false;
    }
    // The battles in progress: a damaged file empties the list and fails the load.
    if (!openOptional(SaveFileName::Battle, "the battles", open)) {
        return false;
    }
    if (open) {
        std::optional<BattleList> battles = readBattles5792();
        if (!endSlotFile(SaveFileName::Battle, "the battles") || !battles) {
            listBattles.clear();
            return false;
        }
        listBattles = std::move(*battles);
        BattleData::ChangeCancel();
    }
    if (!loadRecord(SaveFileName::Wedding, "the wedding calendar", weddingSchedules, [] { return WeddingData::Load5792(); })) {
        return false;
    }
    if (!loadRecord(SaveFileName::Achievement, "the achievements", achievement, [] { return AchievementData::Load5792(); })) {
        return false;
    }
    // A world saved without the tutorial file starts with nothing finished.
    tutorialInfo = std::make_shared<TutorialData>();
    if (!loadRecord(SaveFileName::Tutorial, "the tutorial's progress", tutorialInfo, [] { return TutorialData::Load5792(); })) {
        return false;
    }
    if (!loadRecord(SaveFileName::History, "the chronicle", history, [] { return HistoryData::Load5792(); })) {
        return false;
    }
    // Without a ticker file the world gets a new ticker that is off; either way it is unchanged.
    telopMessages = newTelop();
    if (!loadRecord(SaveFileName::Telop, "the news ticker", telopMessages, [] { return TelopData::Load5792(); })) {
        telopMessages = newTelop();
        return false;
    }
    telopMessages->SetIsChanged(false);

    // Without "ws_farms" the slot ends here and the weather table stays as it is.
    if (!openOptional(SaveFileName::Farms, "the farms and gardens", open)) {
        return false;
    }
    if (!open) {
        return true;
    }
    std::shared_ptr<FarmData> farms = FarmData::Load5792();
    if (!endSlotFile(SaveFileName::Farms, "the farms and gardens")) {
        farmDatas.reset();
        return false;
    }
    if (std::shared_ptr<FarmData> merged = FarmData::LoadFarm(farms)) {
        farms = std::move(merged);
    }
    farmDatas = std::move(farms);
    if (farmDatas) {
        farmDatas->SetIsChanged(false);
    }
    GardenData::ChangeCancel();

    return loadWeathers5792();
}

bool WorldData::loadOld5792(bool /*initialFlag*/)
{
    // Slots of the object-stream generations are not read.
    engine::Debug::LogError("world load: the save " + saveVersionId.Version().value_or(std::string()) +
                            " is of an older generation that this build does not read");
    return false;
}

std::optional<WorldData::ProfileMap> WorldData::loadNewProfile()
{
    switch (openSlotFile(SaveFileName::Profiles)) {
    case SlotRead::Open:
        break;
    case SlotRead::Missing:
        logMissing(SaveFileName::Profiles);
        return std::nullopt;
    case SlotRead::Unreadable:
        return std::nullopt;
    }
    ProfileMap profiles;
    const int32_t count = SaveManager::ReadInt();
    // Each entry is its id and at least the profile's household id.
    const int32_t reads = SaveManager::CheckCount(count, 4 + ProfileData::LeastSavedBytes) ? count : 0;
    for (int32_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        const uint32_t id = SaveManager::ReadUInt();
        std::shared_ptr<ProfileData> profile = ProfileData::Load5792();
        profiles.insert_or_assign(id, std::move(profile));
    }
    // A profile cut short would read as a citizen of no sex and no birthday.
    if (!endSlotFile(SaveFileName::Profiles, "the profiles")) {
        return std::nullopt;
    }
    return profiles;
}

std::optional<WorldData::FamilyList> WorldData::loadNewFamilys()
{
    switch (openSlotFile(SaveFileName::Familys)) {
    case SlotRead::Open:
        break;
    case SlotRead::Missing:
        logMissing(SaveFileName::Familys);
        return std::nullopt;
    case SlotRead::Unreadable:
        return std::nullopt;
    }
    FamilyList familys;
    const int32_t count = SaveManager::ReadInt();
    const int32_t reads = SaveManager::CheckCount(count, FamilyData::LeastSavedBytes) ? count : 0;
    for (int32_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        if (std::shared_ptr<FamilyData> family = FamilyData::Load5792()) {
            familys.push_back(std::move(family));
        }
    }
    if (!endSlotFile(SaveFileName::Familys, "the households")) {
        return std::nullopt;
    }
    return familys;
}

bool WorldData::loadObjAnimals(bool initialFlag, bool new5792)
{
    CleanInchikiList();
    dictAnimals = AnimalMap();
    if (!appendObjAnimals(GetSaveFileName(SaveFileName::Animals0), true, new5792)) {
        return false;
    }
    for (SaveFileName file : {SaveFileName::Animals1, SaveFileName::Animals2, SaveFileName::Animals3,
                              SaveFileName::Animals4, SaveFileName::Animals5}) {
        if (!appendObjAnimals(GetSaveFileName(file), false, new5792)) {
            return false;
        }
    }
    if (initialFlag) {
        cacheHuman.reset();
        cachePlayer.reset();
        cleanupListHuman();
    } else if (!loadPC(new5792)) {
        return false;
    }
    if (dictAnimals.empty()) {
        engine::Debug::LogError("world load: the creature files hold no being");
        return false;
    }
    if (!testLoadCensus() || !testLoadCitizens() || !testLoadSumList(dictAnimals, initialFlag)) {
        return false;
    }
    // The active list only orders the beings, but one that does not read whole is damage.
    return loadListActiveAnimals(new5792);
}

bool WorldData::appendObjAnimals(std::string_view fname, bool stock, bool new5792)
{
    if (!new5792) {
        return false;
    }
    std::optional<AnimalList> list = loadAnimals5792(fname);
    if (!list) {
        if (lastSlotFileMissing) {
            engine::Debug::LogError("world load: the save file " + std::string(fname) + " is missing");
        }
        return false;
    }
    const SaveManager::ReadForm form = SaveManager::LastReadForm();
    if (form == SaveManager::ReadForm::OlderCompressed) {
        olderTwins.insert(std::string(fname));
    }
    if (list->empty()) {
        // An empty list is only what a save wrote when the file is as small as its record says:
        // a compressed file (the plain form is checked at its opening) that lost its beings.
        const std::optional<SizeCut> cut =
            form == SaveManager::ReadForm::Plain ? std::nullopt : shorterThanSaved(fname, storedSize());
        if (cut) {
            engine::Debug::LogError("world load: the save file " + std::string(fname) + " holds no being, but its last save wrote " +
                                    std::to_string(cut->recorded) + " bytes" +
                                    (olderTwins.contains(std::string(fname)) ? " (its plain file is missing; the older compressed copy is read)" : ""));
            return false;
        }
        return true;
    }
    SaveInfo::MonsterList stocked;
    for (std::shared_ptr<AnimalData>& mob : *list) {
        if (stock) {
            if (std::shared_ptr<MonsterData> monster = stockedMonster(mob)) {
                stocked.push_back(std::move(monster));
                continue;
            }
        }
        const uint32_t id = mob->AnimalId();
        if (auto it = dictAnimals.find(id); it != dictAnimals.end()) {
            // Two records of one id: one of them is dropped, a citizen perhaps (a damaged id, say).
            engine::Debug::LogWarning("world load: the save files " + beingFile(id) + " and " + std::string(fname) +
                                      " hold two records of the being " + std::to_string(id) + "; one is dropped");
            if (checkConflictAnimals3789(*it->second, *mob)) {
                continue;
            }
            dictAnimals.erase(id);
        }
        noteBeingFile(*mob, fname);
        dictAnimals.emplace(id, std::move(mob));
    }
    if (stock && saveData) {
        saveData->SetStockMonsters(std::move(stocked));
    }
    CleanInchikiList();
    return true;
}

bool WorldData::checkConflictAnimals3789(const AnimalData& old, const AnimalData& add)
{
    if (old.Tribe() != add.Tribe()) {
        // A citizen wins over any other kind; otherwise the first record stays.
        return !(!old.IsHuman() && add.IsHuman());
    }
    const HumanData* oldMan = old.GetHuman();
    const HumanData* addMan = add.GetHuman();
    if (!oldMan || !addMan || !oldMan->Profile() || !addMan->Profile()) {
        return true;
    }
    const int32_t oldAge = oldMan->Age();
    const int32_t addAge = addMan->Age();
    if (oldAge == 0 && addAge > 0) {
        return false;
    }
    if (oldAge > 0 && addAge == 0) {
        return true;
    }
    const bool oldLiving = oldMan->IsLiving();
    const bool addLiving = addMan->IsLiving();
    if (oldLiving && addLiving) {
        const auto birth = [](const HumanData& man) {
            const std::shared_ptr<GameDate> day = man.BirthDay();
            return day ? day->Value() : 0;
        };
        if (birth(*oldMan) < birth(*addMan)) {
            return false;
        }
        const auto job = [](const HumanData& man) {
            return man.GetJobTitle() ? static_cast<int32_t>(man.GetJobTitle()->Value()) : 0;
        };
        return !(job(*addMan) < job(*oldMan));
    }
    return !addLiving;
}

bool WorldData::loadPC(bool new5792)
{
    if (!new5792) {
        return true;
    }
    // A quick save that does not read whole holds the player's newest record: the load is refused
    // rather than going on with an older one (the reader logs the damage). Without the quick save its
    // last commit wrote, the slot would be the last full save laid under the newer records of the
    // quick save's other files: refused too (openSlotFile tells it).
    std::optional<AnimalList> list = loadAnimals5792(FileNamePC);
    if (!list) {
        return lastSlotRead == SlotRead::Missing;
    }
    if (list->empty()) {
        return true;
    }
    SaveInfo::MonsterList stocked;
    AnimalList others;
    for (std::shared_ptr<AnimalData>& mob : *list) {
        if (std::shared_ptr<MonsterData> monster = stockedMonster(mob)) {
            stocked.push_back(std::move(monster));
        } else {
            others.push_back(std::move(mob));
        }
    }
    if (saveData) {
        if (stocked.empty()) {
            saveData->SetStockMonsters(std::nullopt);
        } else {
            for (const std::shared_ptr<MonsterData>& monster : stocked) {
                dictAnimals.erase(monster->AnimalId());
            }
            saveData->SetStockMonsters(std::move(stocked));
        }
    }
    for (const std::shared_ptr<AnimalData>& mob : others) {
        noteBeingFile(*mob, FileNamePC);
        AddAnimal(mob);
    }
    cacheHuman.reset();
    cachePlayer.reset();
    cleanupListHuman();
    return true;
}

bool WorldData::testLoadCitizens()
{
    for (const auto& entry : dictAnimals) {
        const HumanData* man = entry.second ? entry.second->GetHuman() : nullptr;
        // The profiles hold every person ever born: a citizen without one has a damaged record
        // (its id, say) or lost its profile. The repairs give it a new one; the file is named.
        if (man && !man->Profile()) {
            engine::Debug::LogWarning("world load: the save file " + beingFile(entry.first) + " holds the citizen " +
                                      std::to_string(entry.first) + " without a profile; a new one is made");
        }
        // The save places every living citizen by sex: one of neither sex has a damaged profile
        // and would be left out of the next save.
        if (man && man->IsLiving() && !man->IsFemale() && !man->IsMale()) {
            logDamaged(SaveFileName::Profiles, "the living citizen " + std::to_string(man->ManId()) + " has no sex");
            return false;
        }
    }
    const uint32_t playerId = saveData ? saveData->PlayerId() : 0;
    const auto player = playerId != 0 ? dictAnimals.find(playerId) : dictAnimals.end();
    if (playerId != 0 && (player == dictAnimals.end() || !player->second || !player->second->GetHuman())) {
        engine::Debug::LogError("world load: the player " + std::to_string(playerId) +
                                " named by ws_info is in no creature file");
        return false;
    }
    return true;
}

bool WorldData::testLoadCensus()
{
    // Which creature file the save places a citizen of this profile in (fighters aside).
    const auto fileFor = [](ProfileData& prof) {
        if (prof.IsAdult()) {
            return std::string(prof.IsFemale() ? "ws_animals1" : "ws_animals2") + " or ws_animals5";
        }
        return std::string(prof.IsFemale() ? "ws_animals3" : "ws_animals4");
    };
    const auto why = [](const std::string& files) {
        std::string older;
        for (const std::string& name : olderTwins) {
            if (files.find(name) != std::string::npos) {
                older += " (" + name + " was read from its older compressed copy: its plain file is missing)";
            }
        }
        return older;
    };
    for (const auto& [id, prof] : dicProfiles) {
        // A baby without a being is a household entry of an earlier build that the repairs take
        // out of its household; every other living person is a citizen of some creature file.
        if (!prof || !prof->IsLiving() || prof->Age() == 0) {
            continue;
        }
        const auto found = dictAnimals.find(id);
        if (found != dictAnimals.end() && found->second && found->second->GetHuman()) {
            continue;
        }
        const std::string files = fileFor(*prof);
        engine::Debug::LogError("world load: the living citizen " + std::to_string(id) + " (" + prof->Name() +
                                ") of ws_profiles is in no creature file; the save file " + files +
                                " has lost it" + why(files));
        return false;
    }
    const uint32_t dragonId = saveData ? saveData->DragonId() : 0;
    if (dragonId != 0 && !dictAnimals.contains(dragonId)) {
        engine::Debug::LogError("world load: the kingdom's dragon " + std::to_string(dragonId) +
                                " named by ws_info is in no creature file; the save file ws_animals0 has lost it" +
                                why("ws_animals0"));
        return false;
    }
    return !unrecordedSlot || testLoadCensusOfEveryBeing();
}

bool WorldData::testLoadCensusOfEveryBeing()
{
    constexpr std::string_view unrecorded = " (the slot holds no record of its last save to tell which file is not its own)";
    // Households outlive their members, and profiles every person ever born: each person a
    // household names has a profile.
    for (const std::shared_ptr<FamilyData>& family : listFamilys) {
        if (!family || !family->DicPersons()) {
            continue;
        }
        for (const auto& [slot, person] : *family->DicPersons()) {
            if (person != 0 && !dicProfiles.contains(person)) {
                engine::Debug::LogError("world load: the household " + std::to_string(family->FamilyId()) +
                                        " of ws_familys names the person " + std::to_string(person) +
                                        ", whom the save file ws_profiles does not hold" + std::string(unrecorded));
                return false;
            }
        }
    }
    // Every kingdom has its tavern's and its library's steward, and nothing ends them.
    for (const auto& [group, place] : {std::pair{StewardGroup::Tavern, "tavern"}, std::pair{StewardGroup::Library, "library"}}) {
        if (!FindSteward(group)) {
            engine::Debug::LogError(std::string("world load: the ") + place +
                                    "'s steward is in no creature file; the save file ws_animals0 has lost her" +
                                    std::string(unrecorded));
            return false;
        }
    }
    // Friends are kept between persons and the beings that keep friends (imus, stewards, dragons,
    // ladas, mofus), none of which leaves the world: a friend that is neither is a lost being.
    for (const auto& [id, mob] : dictAnimals) {
        if (!mob || !mob->ListFriends()) {
            continue;
        }
        for (const FriendInfo& friendInfo : *mob->ListFriends()) {
            const uint32_t who = friendInfo.Who();
            if (who != 0 && !dictAnimals.contains(who) && !dicProfiles.contains(who)) {
                engine::Debug::LogError("world load: the being " + std::to_string(id) + " of the save file " + beingFile(id) +
                                        " names the being " + std::to_string(who) +
                                        " as a friend, but no creature file holds it; the save file ws_animals0 has lost it" +
                                        std::string(unrecorded));
                return false;
            }
        }
    }
    return true;
}

bool WorldData::testLoadSumList(const AnimalMap& dict, bool initialFlag)
{
    const uint32_t playerId = HumanData::PlayerId();
    for (const auto& entry : dict) {
        HumanData* man = entry.second ? entry.second->GetHuman() : nullptr;
        if (!man || !man->IsLiving()) {
            continue;
        }
        // Every living citizen's sum is refreshed; only the player's must have matched.
        if (!man->TestSum(initialFlag) && playerId != 0 && man->ManId() == playerId) {
            engine::Debug::LogError("world load: the player's record check sum does not match (read from " +
                                    beingFile(playerId) + ")");
            return false;
        }
    }
    return true;
}

bool WorldData::loadListActiveAnimals(bool new5792)
{
    listActiveAnimals = AnimalList();
    isChangeActiveList = false;
    bool open = false;
    if (!new5792 || !openOptional(SaveFileName::Actives, "the list of active beings", open)) {
        return false;
    }
    if (!open) {
        return true;
    }
    const std::optional<std::vector<uint32_t>> ids = SaveManager::ReadListUInt();
    if (!endSlotFile(SaveFileName::Actives, "the active beings")) {
        return false;
    }
    if (!ids) {
        return true;
    }
    for (uint32_t id : *ids) {
        if (auto it = dictAnimals.find(id); it != dictAnimals.end()) {
            listActiveAnimals.push_back(it->second);
        }
    }
    return true;
}

bool WorldData::remakeAreaFreeHouseNormal()
{
    areaFreeHouseNormal.emplace();
    std::unordered_set<int32_t> taken;
    for (const auto& entry : dictAnimals) {
        if (entry.second && entry.second->IsLiving()) {
            taken.insert(static_cast<int32_t>(homeOf(*entry.second)));
        }
    }
    std::vector<AreaName>& free = *areaFreeHouseNormal;
    for (AreaName area : AreaData::HomeAreas()) {
        if (AreaNameExt::IsUnknown(area) || taken.contains(static_cast<int32_t>(area)) ||
            std::find(free.begin(), free.end(), area) != free.end()) {
            continue;
        }
        free.push_back(area);
        changeFreeHouse = true;
    }
    if (free.empty()) {
        return false;
    }
    sortFreeHouse(free);
    return true;
}

void WorldData::cleanupListHuman()
{
    if (!companys) {
        companys = std::make_shared<CompanyData>();
    }
    companys->CleanupListHuman();
    cacheHuman.reset();
    cachePlayer.reset();
}

void WorldData::InitialCleanupWorldData()
{
    pauseMode = PauseMode::None;
    cacheHuman.reset();
    cachePlayer.reset();
    listPauseArea.reset();
    listWaitDraw.reset();
    secFrame = 0;
    tick1sec = 0;
    saveVersionId = SaveVersion();
    alreadySavedVersion = false;
    saveData = std::make_shared<SaveInfo>();
    dicProfiles = ProfileMap();
    CleanInchikiList();
    listFamilys = FamilyList();
    listDelFamilys = FamilyList();
    dictAnimals = AnimalMap();
    listActiveAnimals = AnimalList();
    isChangeActiveList = true;
    initAreaTraffic();
    companys = std::make_shared<CompanyData>();
    areaFreeHouseNormal.reset();
    changeFreeHouse = true;
    tutorialInfo = std::make_shared<TutorialData>();
    resetCalendarRecords();
    dungeonPartys = std::make_shared<PartyManager>();
    listBattles.clear();
    InitializeGarden();
    InitializeDrops();
    CleanAllJudge(false);
    initWeathers();
    HouseLeader::Cleanup();
}

} // namespace kingdom
