// The file store's ties to the world registry: the current save slot, the safe-save records of the world files, the starting data and the stored account's name.
#include "core/storage/FileSystem.h"

#include <algorithm>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr std::string_view VersionFileName = "ws_version";

} // namespace

std::string FileSystem::getSaveFolder()
{
    if (readStaged) {
        return std::string(tmpSaveFolder);
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return (info ? info->GetSaveFolder() : std::string("sv1")) + "_";
}

const std::vector<std::string>& FileSystem::SlotRecordKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names = WorldData::GetSaveFileNames(false);
        names.emplace_back(quickSaveName);
        return names;
    }();
    return keys;
}

bool FileSystem::IsSlotRecordKey(std::string_view key)
{
    const std::vector<std::string>& keys = SlotRecordKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void FileSystem::CleanSafeSave()
{
    for (const std::string& key : SlotRecordKeys()) {
        engine::PlayerPrefs::DeleteKey(key);
    }
    isBrokenSave = false;
    engine::PlayerPrefs::Save();
}

bool FileSystem::CopyInitialData()
{
    ResourceLoad::SelectRandomInitialData();
    return CopyStartingKingdom();
}

bool FileSystem::CopyStartingKingdom()
{
    // The starting kingdom is a save set like any other: written under "tmp_" names and committed
    // whole, so that a full disk or a crash leaves the slot as it was or the new kingdom in it.
    CreateSaveTemp();
    for (std::string name : WorldData::GetSaveFileNames(false)) {
        if (name == VersionFileName) {
            name += orgFileKey;
        }
        auto bytes = ResourceLoad::InitialData(name);
        if (!bytes || !WriteFile(std::string(tmpSaveFolder) + name, *bytes)) {
            engine::Debug::LogError("file store: the starting data " + name + " could not be copied");
            AbandonSaveTemp();
            DeleteLocalSaveData();
            return false;
        }
    }
    // The set replaces every world file of the slot: the plain twins and the slot's other world
    // files go before the commit (a crash then leaves the older compressed set, which loads), the
    // quick save of an earlier game with it.
    deleteWorldFilesBesides(ListFiles(std::string(tmpSaveFolder) + "ws*"));
    if (!FinalyzeSaveTemp(true, true)) {
        engine::Debug::LogError("file store: the starting data could not be committed");
        DeleteLocalSaveData();
        return false;
    }
    return true;
}

bool FileSystem::LoadInitialData()
{
    if (!CopyInitialData()) {
        return false;
    }
    if (!WorldData::Load(true)) {
        DeleteLocalSaveData();
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return true;
    }
    const uint32_t playerId = HumanData::PlayerId();
    for (const auto& entry : companys->dictHumansData) {
        HumanData* man = entry.second.get();
        if (man && man->ManId() != playerId) {
            GiveStartingMoney(*man);
        }
    }
    return true;
}

void FileSystem::GiveStartingMoney(HumanData& man)
{
    if (man.Money() != 0) {
        return;
    }
    const int32_t amount = StartingMoney(man.Age(), man.IsAdult(), man.IsChild(), static_cast<int32_t>(man.Company()),
                                         EngineUtility::RangeRandom(0, 1000));
    if (amount >= 1) {
        man.SetMoney(man.Money() + amount);
    }
}

std::optional<std::string> FileSystem::getLocalname()
{
    const std::optional<RequestParams> account = WorldData::LoadLocalAccount();
    if (!account) {
        return std::nullopt;
    }
    const auto it = account->find("user_name");
    return it == account->end() ? std::nullopt : it->second;
}

} // namespace kingdom
