// WorldData: the world's top records, the save-file names, the application version and notice, the current area preference and the registry's reset.
#include "world/registry/WorldData.h"

#include "behaviour/ThinkData.h"
#include "behaviour/ThinkNPC.h"
#include "battle/BattleData.h"
#include "battle/PartyManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/EventCheck.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/PlayerPrefs.h"
#include "society/CompanyData.h"
#include "ui/framework/TutorialData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/DailyAngel.h"
#include "world/calendar/SkipData.h"

namespace kingdom {

// A value outside the table gives an empty string. A negative one is caught as well, since the
// cast turns it into a huge index.
std::string WorldData::GetSaveFileName(SaveFileName file)
{
    const auto index = static_cast<size_t>(file);
    return index < saveFileNames.size() ? std::string(saveFileNames[index]) : std::string();
}

// The position in saveFileNames is the SaveFileName value, so the table and the enum must keep the
// same order. For a server save the entries of cancelSaveFiles are left out.
std::vector<std::string> WorldData::GetSaveFileNames(bool isServerSave)
{
    std::vector<std::string> names;
    names.reserve(saveFileNames.size());
    for (size_t i = 0; i < saveFileNames.size(); ++i) {
        const auto file = static_cast<SaveFileName>(i);
        if (isServerSave && std::find(cancelSaveFiles.begin(), cancelSaveFiles.end(), file) != cancelSaveFiles.end()) {
            continue;
        }
        names.emplace_back(saveFileNames[i]);
    }
    return names;
}

// True for the names that a server save leaves out. The lookup has no range check, so each entry
// of cancelSaveFiles must have a name in saveFileNames.
bool WorldData::IsSkipSaveFile(std::string_view fname)
{
    if (fname.empty()) {
        return false;
    }
    return std::any_of(cancelSaveFiles.begin(), cancelSaveFiles.end(),
                       [&](SaveFileName file) { return saveFileNames[static_cast<size_t>(file)] == fname; });
}

// Null while there is no save data. The pointer is borrowed from that data, so don't keep it
// across Reset().
const GameDate* WorldData::Today()
{
    return saveData ? saveData->Today().get() : nullptr;
}

const std::optional<std::string>& WorldData::AppVersion()
{
    if (!appVersionRead) {
        // Set before the attempt, so a missing resource or a value that is not a string is not
        // tried again: the result stays none until Reset() clears the flag.
        appVersionRead = true;
        if (const std::optional<nlohmann::ordered_json> versions = ResourceLoad::Json("Versions")) {
            auto it = versions->find("Android");
            if (it != versions->end() && it->is_string()) {
                appVersion = it->get<std::string>();
            }
        }
    }
    return appVersion;
}

// Both parts are replaced together; passing none for one clears it instead of keeping the old
// text.
void WorldData::UpdateNoticeMessage(std::optional<std::string> title, std::optional<std::string> details)
{
    noticeTitle = std::move(title);
    noticeDetails = std::move(details);
}

AreaName WorldData::LoadCurrentAreaName()
{
    // The value unknown doubles as "not read yet". With nothing stored it stays unknown, and the
    // preference is looked up again on the next call.
    if (currentAreaName == AreaName::unknown) {
        const std::string stored = engine::PlayerPrefs::GetString(keyCurrentAreaName);
        if (!stored.empty()) {
            currentAreaName = EnumUtility::Parse<AreaName>(stored);
        }
    }
    return currentAreaName;
}

void WorldData::SaveCurrentAreaName(AreaName name)
{
    // Stored by name, not by number, so renaming an AreaName value would orphan stored
    // preferences. The cached value is updated too, so LoadCurrentAreaName() needs no new read.
    engine::PlayerPrefs::SetString(keyCurrentAreaName, EnumUtility::GetName(name));
    engine::PlayerPrefs::Save();
    currentAreaName = name;
}

void WorldData::InitCurrentAreaName()
{
    // An existing preference is left alone, whatever it holds; only a missing key gets the
    // starting area.
    if (!engine::PlayerPrefs::HasKey(keyCurrentAreaName)) {
        SaveCurrentAreaName(AreaName::area_port1);
    }
}

// A missing id reads as 0, the same number that CleanDungeonId5591() writes.
uint32_t WorldData::EventDungeonId5488()
{
    const std::string stored = engine::PlayerPrefs::GetString(KeySaveDungeonId);
    return stored.empty() ? 0 : EngineUtility::ParseUInt(stored);
}

// Without flush the caller has to see to PlayerPrefs::Save(), which lets several changes share one
// write.
void WorldData::CleanDungeonId5591(bool flush)
{
    engine::PlayerPrefs::SetString(KeySaveDungeonId, "0");
    if (flush) {
        engine::PlayerPrefs::Save();
    }
}

// Matches anywhere in the name, not just at the start, and is case-sensitive: "area_port1" passes,
// "Area_port1" does not.
bool WorldData::IsSceneAreaOrDungeon(std::string_view sceneName)
{
    return !sceneName.empty() &&
           (sceneName.find("area_") != std::string_view::npos || sceneName.find("dungeon_") != std::string_view::npos);
}

// Puts a new object in place; anyone still holding the old shared pointer keeps the old data.
void WorldData::RemakeThinkData()
{
    thinkData = std::make_shared<kingdom::ThinkData>();
}

// Returns the registry to its state before a world is loaded. Some records become null, so Today()
// gives null afterwards, while the think data, dungeon parties and tutorial data are replaced by
// new objects. Stored preferences are not touched. A new static member with world state needs a
// line here, or it leaks into the next world.
void WorldData::Reset()
{
    EventCheck::CleanAllEventCheck();
    pauseMode = PauseMode::None;
    listPauseArea.reset();
    secFrame = 0;
    countFrame = 0;
    viewFrameCount = 0;
    tick1sec = 0;
    blankTime = 0;
    delayLoadTimer = 0;
    frameTime = 0;
    isVolgo25F = false;
    isSkipping = false;
    stopWorldFlag = false;
    swapPCBusy = false;
    pushData.reset();
    changeCompanyEffectList.clear();
    currentAreaBounds.reset();
    saveData.reset();
    RemakeThinkData();
    companys.reset();
    resetCalendarRecords();
    SkipData::Reset();
    DailyAngel::ResetProgress();
    dungeonPartys = std::make_shared<PartyManager>();
    listBattles.clear();
    BattleData::ChangeCancel();
    farmDatas.reset();
    dropData.reset();
    incubatorDatas.reset();
    bookData.reset();
    cacheJudgeA.reset();
    cacheJudgeB.reset();
    cacheJudgeC.reset();
    tutorialInfo = std::make_shared<TutorialData>();
    // Drops only the cached area; the next LoadCurrentAreaName() reads the stored preference
    // again.
    currentAreaName = AreaName::unknown;
    newJobHouse = AreaName::unknown;
    saveVersionId = SaveVersion();
    weathers.reset();
    changedWeather = false;

    dictAnimals.clear();
    dicProfiles.clear();
    listFamilys.clear();
    listDelFamilys.clear();
    listActiveAnimals.clear();
    currentAreaAnimals.clear();
    currentAreaGardens.reset();
    listWaitDraw.reset();
    listBattleFast.reset();
    listInchikiNPC.reset();
    localMatchOld.reset();
    cacheHuman.reset();
    cachePlayer.reset();
    countMofu = -1;
    listCountAnimals.clear();
    listCountReserve.clear();

    alreadySavedVersion = false;
    lastCommitDone = false;
    lastSaveFailed = false;
    failedSaveCount = 0;
    pendingMarks = 0;
    tmpListAnimals.reset();
    areaFreeHouseNormal.reset();
    // Raised, not cleared, along with the active-list flag below: the lists they belong to have
    // just been emptied.
    changeFreeHouse = true;
    isChangeActiveList = true;
    isDisableSimpleSavePC = true;
    isMakingInitialData = false;
    isPending = true;
    isLoadSaveDataFromServer = false;
    // Must be cleared together with appVersion; otherwise AppVersion() would go on returning none
    // without reading again.
    appVersionRead = false;
    appVersion.reset();
    noticeTitle.reset();
    noticeDetails.reset();
    resetAccount();
    // These classes keep state of their own outside the registry, so clearing the members above
    // does not reach it.
    AnimalData::ResetClassState();
    ActionData::ResetClassState();
    ThinkNPC::ResetClassState();
    ProfileData::ChangeCancel();
    FamilyData::ChangeCancel();
}

} // namespace kingdom
