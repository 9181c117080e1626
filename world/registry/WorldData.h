// WorldData: the static registry of the world: every being by id, profiles, households, the scene lists of the player's area, the pause reasons, the frame upkeep and the world's top records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "platform/engine/Bounds.h"
#include "server/features/GiftMode.h"
#include "server/http/RequestParams.h"
#include "battle/MatchGroup.h"
#include "battle/PartyList.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardGroup.h"
#include "world/areas/AreaData.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldTag.h"
#include "world/areas/AreaName.h"
#include "world/save/SaveVersion.h"
#include "events/schedule/EventLabel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AccountData;
class AchievementData;
class Animal;
class AnimalData;
class CompanyData;
class GardenData;
class BeastData;
class DropData;
class BoostRequest;
class DateTime;
class FamilyData;
class GamePoint;
class HumanData;
class LadaData;
class MasterDungeonStage;
class PartyManager;
class ProfileData;
class AppearanceData;
class EnchantData;
class NativeAbility;
class PersonalityData;
class SaveInfo;
class StewardData;
class TelopData;
class TutorialData;
class WeatherData;
class GameDate;

// A class with static members only. The registry owns the beings, profiles and households by
// std::shared_ptr; its caches hold them by std::weak_ptr, so a being that leaves the world is not
// kept alive by them. Maps whose order decides anything (heirs, judges, rebuilds, first matches)
// are insertion-ordered.
//
// Sources by concern: WorldData.cpp (records, flags, save-file names, version and notice, reset),
// WorldDataAnimals.cpp (beings, citizens, profiles, households, caches, area traffic),
// WorldDataLists.cpp (the player's area lists, the drawing queue, population lists and sorting),
// WorldDataRecords.cpp (the creature files), WorldDataPause.cpp, WorldDataFrame.cpp,
// WorldDataAccount.cpp (the online account, its skip counter, the gift-check dates and the boost dates),
// WorldDataWeather.cpp (the weather of the zones and "ws_weather"), WorldDataLoad.cpp (the world load
// and its readers), WorldDataLoadRepair.cpp (the repairs that follow a load), WorldDataHouses.cpp (the
// free houses), WorldDataPopulation.cpp (making and removing citizens), WorldDataPlayer.cpp (the change
// of player character, the kept previous player, the institution-change effect queue, model reloads),
// WorldDataSkip.cpp (the time skip).
class WorldData {
public:
    using AnimalMap = tsl::ordered_map<uint32_t, std::shared_ptr<AnimalData>>;
    using ProfileMap = tsl::ordered_map<uint32_t, std::shared_ptr<ProfileData>>;
    using AnimalList = std::vector<std::shared_ptr<AnimalData>>;
    using HumanList = std::vector<std::shared_ptr<HumanData>>;
    using FamilyList = std::vector<std::shared_ptr<FamilyData>>;
    // A comparison of two citizens: negative puts the first one first.
    using DelegateSort = std::function<int32_t(const HumanData&, const HumanData&)>;

    static constexpr int32_t MaxMoney = 9999999;
    static constexpr int32_t CountLadaShed = 8;
    static constexpr int32_t ItemNameLimit = 12;
    static constexpr int32_t NicknameLimit = 12;
    static constexpr int32_t AccountNameLimit = 16;
    static constexpr int32_t AccountPassLimit = 16;

#define KINGDOM_WORLD_SAVE_FILE_NAME(X)                                                              \
    X(Achievement, 0) X(Animals0, 1) X(Animals1, 2) X(Animals2, 3) X(Animals3, 4) X(Animals4, 5)       \
    X(Animals5, 6) X(Battle, 7) X(Companys, 8) X(Delete, 9) X(Drops, 10) X(Familys, 11) X(Farms, 12)   \
    X(FreeHouse, 13) X(Info, 14) X(Party, 15) X(Profiles, 16) X(Telop, 17) X(Tutorial, 18)             \
    X(Version, 19) X(Weather, 20) X(Wedding, 21) X(History, 22) X(Actives, 23)
    KINGDOM_ENUM_IN_CLASS(SaveFileName, int32_t, KINGDOM_WORLD_SAVE_FILE_NAME)
#undef KINGDOM_WORLD_SAVE_FILE_NAME

    // The steps of the full save, in order.
#define KINGDOM_WORLD_SAVE_PROC(X)                                                                   \
    X(Version, 0) X(Control, 1) X(Profile, 2) X(Familys, 3) X(FreeHouse, 4) X(Company, 5)              \
    X(Animals0, 6) X(Animals1, 7) X(Animals2, 8) X(Animals3, 9) X(Animals4, 10) X(Animals5, 11)        \
    X(Active, 12) X(Farm, 13) X(Drop, 14) X(Dungeon, 15) X(Wedding, 16) X(Weather, 17) X(Tutorial, 18) \
    X(Telop, 19) X(Battle, 20) X(Achievement, 21) X(History, 22)
    KINGDOM_ENUM_IN_CLASS(SaveProc, int32_t, KINGDOM_WORLD_SAVE_PROC)
#undef KINGDOM_WORLD_SAVE_PROC

    // The orders of citizen lists.
#define KINGDOM_WORLD_SORT_TYPE(X)                                                                   \
    X(AgeAscendingOrder, 0) X(AgeDescendingOrder, 1) X(OlderAscendingOrder, 2)                         \
    X(OlderDescendingOrder, 3) X(AgilityAscendingOrder, 4) X(AgilityDescendingOrder, 5)                \
    X(StrengthAscendingOrder, 6) X(StrengthDescendingOrder, 7) X(SpiritAscendingOrder, 8)              \
    X(SpiritDescendingOrder, 9) X(JobPointYearAscendingOrder, 10) X(JobPointYearDescendingOrder, 11)   \
    X(ExplorePointYearAscendingOrder, 12) X(ExplorePointYearDescendingOrder, 13)
    KINGDOM_ENUM_IN_CLASS(SortType, int32_t, KINGDOM_WORLD_SORT_TYPE)
#undef KINGDOM_WORLD_SORT_TYPE

    // Why the world stands still: one bit per reason, any number of them at once.
#define KINGDOM_WORLD_PAUSE_MODE(X)                                                                  \
    X(None, 0) X(DailyAngel, 1) X(Item, 2) X(Mission, 4) X(Map, 8) X(Config, 16) X(Menu, 32) X(Boost, 64) \
    X(Fishing, 128) X(Etc, 256) X(Mail, 512) X(ItemFusion, 1024) X(Talk, 2048) X(Profile, 4096)        \
    X(Shop, 8192) X(Battle, 16384) X(Event, 32768) X(LoginBonus, 65536) X(Alert, 131072)               \
    X(Calendar, 262144) X(Swap, 524288) X(Equip, 1048576) X(Web, 2097152) X(Ending, 4194304)           \
    X(Ranking, 8388608) X(WarpEvent, 16777216) X(Effect, 33554432) X(Guide, 67108864)                  \
    X(WaitBattle, 134217728) X(Background, 268435456) X(SkipSave, 536870912) X(Effect2, 1073741824)
    KINGDOM_ENUM_IN_CLASS(PauseMode, int32_t, KINGDOM_WORLD_PAUSE_MODE)
#undef KINGDOM_WORLD_PAUSE_MODE

    friend constexpr PauseMode operator|(PauseMode a, PauseMode b)
    {
        return static_cast<PauseMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
    }
    friend constexpr PauseMode operator&(PauseMode a, PauseMode b)
    {
        return static_cast<PauseMode>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
    }
    friend constexpr PauseMode operator~(PauseMode a) { return static_cast<PauseMode>(~static_cast<int32_t>(a)); }

    // ---- Pause reasons ----

    // Any reason set.
    static bool IsPauseWorld() { return pauseMode != PauseMode::None; }
    static bool IsDailyAngel() { return CheckPauseMode(PauseMode::DailyAngel); }
    static bool IsItemView() { return CheckPauseMode(PauseMode::Item); }
    static bool IsMission() { return CheckPauseMode(PauseMode::Mission); }
    static bool IsMenu() { return CheckPauseMode(PauseMode::Menu); }
    static bool IsMail() { return CheckPauseMode(PauseMode::Mail); }
    static bool IsTalk() { return CheckPauseMode(PauseMode::Talk); }
    static bool IsProfile() { return CheckPauseMode(PauseMode::Profile); }
    static bool IsPauseShop() { return CheckPauseMode(PauseMode::Shop); }
    static bool IsEventPause() { return CheckPauseMode(PauseMode::Event); }
    static bool IsLoginBonus() { return CheckPauseMode(PauseMode::LoginBonus); }
    static bool IsAlert() { return CheckPauseMode(PauseMode::Alert); }
    static bool IsWarpEvent() { return CheckPauseMode(PauseMode::WarpEvent); }
    static bool IsGuideView() { return CheckPauseMode(PauseMode::Guide); }
    static bool IsBattlePause() { return CheckPauseMode(PauseMode::WaitBattle); }
    static bool IsBackground() { return CheckPauseMode(PauseMode::Background); }
    static bool IsBattle5765() { return CheckPauseMode(PauseMode::Battle | PauseMode::WaitBattle); }

    // The current set of reasons.
    static PauseMode CurrentPauseMode() { return pauseMode; }
    // True when any bit of mode is set.
    static bool CheckPauseMode(PauseMode mode) { return (pauseMode & mode) != PauseMode::None; }

    // Adds the reason(s). The first reason ends the game-system object's jump guard and sets its
    // pause flag.
    static void PauseAllAnimals(PauseMode mode);
    // Removes the reason(s) (Event takes SkipSave with it, None removes everything); when none is
    // left, clears the pause flag.
    static void ResumeAllAnimals(PauseMode mode);
    // While any reason is set: clears the pause flag and lets the creatures go on, keeping the bits.
    static void ResumeAllAnimals();
    // Sets the pause flag and the WarpEvent reason without the first-pause steps.
    static void PauseEventWarp();
    // Removes WarpEvent; when no reason is left, forgets the recorded areas and clears the pause
    // flag (otherwise nothing would ever clear it).
    static void ClearEventWarp();
    // Called whenever the player's area is set: a pause recorded in another area is released.
    static void RecoverPauseTrouble();
    // Stops or restarts one creature's walk; nothing for none.
    static void PauseSingleAnimal(AnimalData* mob);
    static void CancelSinglePause(AnimalData* mob);
    // The areas the player stood in while the current pause lasted; none outside a pause.
    static const std::optional<std::vector<AreaName>>& ListPauseArea() { return listPauseArea; }

    // ---- Frame upkeep ----

    // Once a frame with the frame's time (called by the game-system object's frame step).
    static void TickFrame(float deltaTime);
    // Frames counted in the last full second.
    static int32_t FrameCount() { return viewFrameCount; }

    // A time skip runs (set and cleared by the field scene's skip command).
    static bool IsSkipping() { return isSkipping; }
    static void SetIsSkipping(bool value) { isSkipping = value; }
    // While set the world tick does not advance.
    static bool StopWorldFlag() { return stopWorldFlag; }
    static void SetStopWorldFlag(bool value) { stopWorldFlag = value; }

    // The bounds of the walkable ground of the current area, set by the area controller; none
    // before a field set them.
    static const std::optional<engine::Bounds>& CurrentAreaBounds() { return currentAreaBounds; }
    static void SetCurrentAreaBounds(std::optional<engine::Bounds> value) { currentAreaBounds = value; }
    // Enters the player into the area: its creature list and drawing queue; none when it is no
    // area or there is no player.
    static std::optional<AnimalList> AreaJumpPlayer(AreaName toArea);

    // The name is not empty and holds "area_" or "dungeon_".
    static bool IsSceneAreaOrDungeon(std::string_view sceneName);

    // ---- Beings ----

    // Every being of the world by id, in the order they were entered.
    static const AnimalMap& DictAnimals() { return dictAnimals; }
    // The being of the id; null for 0 or an id not present.
    static std::shared_ptr<AnimalData> FindAnimal(uint32_t animalId);
    static bool IsExistAnimal(uint32_t who) { return FindAnimal(who) != nullptr; }
    static int32_t AnimalsCount() { return static_cast<int32_t>(dictAnimals.size()); }
    // Stores the being under its id, replacing a being of the same id; a citizen first drops the
    // cached pool of adults. Nothing for null or id 0.
    static void AddAnimal(const std::shared_ptr<AnimalData>& mob);
    // Takes a being out of every registry: the player's area, the being map (a traveller stays
    // there), the active queue, the citizen registry and the other citizens' friend lists, and
    // forgets it in the caches.
    static void RemoveAnimal(const std::shared_ptr<AnimalData>& mob);
    // Where newcomers and new beings appear.
    static constexpr AreaName NewPortArea() { return AreaName::area_port1; }

    // ---- Citizens, profiles, households ----

    // The citizen of an id, living or not: the citizen registry first, then every being; null
    // for 0 or an id that no citizen has. The last answer is cached.
    static std::shared_ptr<HumanData> FindHuman(uint32_t id);
    // The living, visible citizen of a person id, or null.
    static std::shared_ptr<HumanData> FindLifeHuman(uint32_t animalId);
    // Every person's profile, living or dead, by person id.
    static ProfileMap& DicProfiles() { return dicProfiles; }
    static std::shared_ptr<ProfileData> FindProfile(uint32_t manId);
    // Every household; the ones given up since the last day's friends phase.
    static FamilyList& ListFamilys() { return listFamilys; }
    static FamilyList& ListDelFamilys() { return listDelFamilys; }
    static std::shared_ptr<FamilyData> FindFamily(uint32_t famId);
    // The first household where the person is a parent, else the first where it is a child.
    static std::shared_ptr<FamilyData> ScanFamilyByHumanID(uint32_t manId);
    // Some citizen, in any state, bears that given name / family name (exact comparison).
    static bool IsAlreadyUsedFirstName(std::string_view name);
    static bool IsAlreadyUsedFamilyName(std::string_view name);

    // Drops the cached pool of living adults and the mofu count (citizens came or went).
    static void CleanInchikiList();
    static void ResetCountMofu() { countMofu = -1; }
    // The number of mofus, counted again when it is -1.
    static int32_t CountMofu();
    // With a living player, up to twice as many mofus as mofu areas: each new one lives in a mofu
    // area drawn among those other than the player's (none when no other is left). The argument
    // has no effect.
    static void RecoverMofu(bool initialFlag);
    // The sacred beast of today, at home on its start area, entered in the being map.
    static std::shared_ptr<BeastData> CreateBeast();
    // The first steward of that group; null when none.
    static std::shared_ptr<StewardData> FindSteward(StewardGroup group);
    // A citizen drawn from the pool of living adults who share the player's gains (the pool is
    // filled from the citizen registry when empty, unless the kingdom has not started); null when
    // the pool is empty.
    static std::shared_ptr<HumanData> PeekActiveHuman();

    // Last year's tournament keys, remembered by citizen id at the yearly reset of points.
    static void PushLocalMatchOld(uint32_t who, int32_t point);
    // The remembered key, 0 when none.
    static int32_t PeekLocalMatchOld(uint32_t who);
    // Forgets every remembered key.
    static void ClearLocalMatchOld() { localMatchOld.reset(); }

    // ---- Population lists (new lists owned by the caller, in the registry's order) ----

    // Visible, living beings whose current area is the area.
    static AnimalList GetAreaAnimals(AreaName area);
    // The same without dungeon members and opponents.
    static AnimalList GetDungeonWaitFreeAnimals(AreaName area);
    static AnimalList GetLadaListAll();
    // Ladas in a milking area with happiness above 0 / at most 4.
    static std::vector<std::shared_ptr<LadaData>> GetMilkLadaList();
    static std::vector<std::shared_ptr<LadaData>> GetBrushLadaList();
    // Empty for any area but area_ranch2.
    static AnimalList GetLadaListArea(AreaName area);
    static AnimalList GetMofuListArea(AreaName area);
    // Living, born, visible citizens who are not opponents.
    static HumanList GetHumans();
    // Living, born, visible citizens (opponents included) whose given or family name contains
    // the word; in English the test ignores letter case. An empty word gives GetHumans().
    static HumanList GetHumansFromName(std::string_view word);
    // Sorts the list in place by the order (stable, so ties keep their order) and returns it.
    static HumanList& SortHuman(SortType order, HumanList& list);

    // ---- The player's area and the drawing queue ----

    // The beings of the player's area (the registry's own list).
    static const AnimalList& CurrentAreaAnimals() { return currentAreaAnimals; }
    // False for none; for a citizen whether it is unborn; for any other being whether it is hidden.
    static bool testFetus(const AnimalData* ad);
    // Adds the being to the area list once and, while it has no actor and is not unborn, to the
    // drawing queue once (when the queue exists).
    static void AppendCurrentAreaAnimals(const std::shared_ptr<AnimalData>& man);
    static void DeleteCurrentAreaAnimals(AnimalData* man);
    // Retires every arena opponent citizen: no weapons, skills or worn slot, off the area list and
    // out of view, out of its dungeon party, hidden.
    static void FinishdAllEnemyPvP();
    // The drawing queue: beings of the player's area that wait for their actor; none before the
    // first area entry.
    static const std::optional<AnimalList>& ListDelayViewMember() { return listWaitDraw; }
    static int32_t ListDelayViewCount() { return listWaitDraw ? static_cast<int32_t>(listWaitDraw->size()) : 0; }
    static bool IsDelayDrawing(const AnimalData* ad);
    // Removes every queue entry with the being's id.
    static void CancelWaitDraw(const AnimalData* ad);
    // A new empty queue.
    static void ResetWaitDraw();
    // With an area scene controller, has it destroy the being's actor; without one, only takes
    // the being off the drawing queue.
    static void EraseAnimalView(AnimalData* clr);
    // When the being waits in the queue, puts it once on the list a starting battle draws first.
    static bool CancelDelayForBattle(const std::shared_ptr<AnimalData>& ad);
    static const std::optional<AnimalList>& ListBattleFast() { return listBattleFast; }
    // A queued being other than the player that must appear at once is drawn now and leaves the
    // queue (the draw timer restarts); false when it is the player or not queued.
    static bool WakeUpDelays(AnimalData* mob);
    // The area scene controller makes the being's actor; null without one.
    static Animal* addCharacter(AnimalData* mob);
    // The actors of the area scene controller; 0 without one.
    static int32_t getCharactersCount();
    // False only while the player waits for its actor: true without a player, in a dungeon area,
    // or once the player is shown (which restarts the draw timer under an area scene controller).
    static bool TestFinishedDrawPC();
    // One step of the drawing queue (schedule: called by the frame tick rather than the area
    // entry): the battle batch, a priority being, or a timed draw whose wait grows with the crowd;
    // true when a being was drawn, moved on or dropped.
    static bool loadDelayAnimals(bool schedule);
    // Seconds since a being was last taken from the queue.
    static float DelayLoadTimer() { return delayLoadTimer; }
    // The player stands in an arena or Fomos area, or a battle or match battle pause is set.
    static bool isPvP5765();
    // The garden plots of an area; none when the farm table has none there.
    static std::optional<std::vector<std::shared_ptr<GardenData>>> GetAreaGardens(AreaName area);
    // The garden plots of the player's area, set by the area entry.
    static const std::optional<std::vector<std::shared_ptr<GardenData>>>& CurrentAreaGardens() { return currentAreaGardens; }
    // A job's house waits to be offered to the player by the frame tick.
    static void PushJobHousePC(AreaName jobHouse) { newJobHouse = jobHouse; }
    // Set by the dungeon when the player beat the boss of the last floor; the frame tick grants its
    // achievement once the player is back in the field.
    static bool IsVolgo25F() { return isVolgo25F; }
    static void SetIsVolgo25F(bool value) { isVolgo25F = value; }
    // The queue of active beings.
    static const AnimalList& ListActiveAnimals() { return listActiveAnimals; }
    // The next being of the queue that is living, not hidden and in no event (the queue is
    // rebuilt from the registry and sorted when empty, once more when it runs out); null when none.
    static std::shared_ptr<AnimalData> GetActiveAnimal();
    // The beings left in the queue, or the whole population when it is empty.
    static int32_t CountActiveAnimals();
    // A shown being leaves the queue.
    static void RemoveActiveList(AnimalData* mob);
    // The player first, then the priority beings, those of the player's area, the rest.
    static void sortListActiveAnimals();

    // ---- Area traffic (the area unknown is never counted) ----

    // Beings in the area, plus with enablePurpose the ones heading for it.
    static int32_t GetAreaTraffic(AreaName area, bool enablePurpose);
    static void AppendAreaTraffic(AreaName area);
    static void RemoveAreaTraffic(AreaName area);
    static void ReserveAreaTraffic(AreaName area);
    static void RemoveReservedTraffic(AreaName area);
    static void UpdateAreaTraffic(AreaName oldArea, AreaName nextArea);

    // ---- Creature files: a 16-bit count, then each being's record ----

    // Reads the beings of the open stream. A record of unknown tribe or without id discards the
    // list read so far and, when given, sets damaged.
    static AnimalList readAnimals5792(bool* damaged = nullptr);
    // Writes the count of the beings that can be written (up to the first null or id-0 being)
    // and their records to the open stream; false when not all could be written.
    static bool writeAnimals5792(const AnimalList& list);
    // The same on the save file of that name (a temporary file of the save run when isTmp);
    // nullopt when the file is missing or does not read whole (logged as damage).
    static std::optional<AnimalList> loadAnimals5792(std::string_view fileName);
    static bool saveAnimals5792(std::string_view fileName, const AnimalList& list, bool isTmp = true);
    // The current slot holds the save file of that name, plain or compressed.
    static bool IsSlotFile(std::string_view name);

    // ---- Save files ----

    static constexpr std::array<std::string_view, 24> saveFileNames{
        "ws_achievement", "ws_animals0", "ws_animals1", "ws_animals2", "ws_animals3", "ws_animals4",
        "ws_animals5",    "ws_battle",   "ws_companys", "ws_delete",   "ws_drops",    "ws_familys",
        "ws_farms",       "ws_freehouse", "ws_info",    "ws_party",    "ws_profiles", "ws_telop",
        "ws_tutorial",    "ws_version",  "ws_weather",  "ws_wedding",  "ws_history",  "ws_actives"};
    // The files left out of the server copy of the save.
    static constexpr std::array<SaveFileName, 5> cancelSaveFiles{SaveFileName::Battle, SaveFileName::Weather,
                                                                 SaveFileName::Actives, SaveFileName::Telop,
                                                                 SaveFileName::FreeHouse};
    static constexpr std::string_view FileNameAccount = "ws_account";
    static std::string GetSaveFileName(SaveFileName file);
    // Every save file in the enumeration's order; for a server save without the cancelled ones.
    static std::vector<std::string> GetSaveFileNames(bool isServerSave);
    // The name is one of the files left out of the server copy.
    static bool IsSkipSaveFile(std::string_view fname);

    // The player's next quick save must be a full one.
    static bool IsDisableSimpleSavePC() { return isDisableSimpleSavePC; }
    static void SetDisableSimleSavePC() { isDisableSimpleSavePC = true; }
    static bool IsAlreadySaved() { return alreadySavedVersion; }

    // True while a new world is being made.
    static bool IsMakingInitialData() { return isMakingInitialData; }
    static void SetIsMakingInitialData(bool value) { isMakingInitialData = value; }
    // The server's service mode is Pending.
    static bool IsPending() { return isPending; }
    static void SetIsPending(bool value) { isPending = value; }
    static bool IsLoadSaveDataFromServer() { return isLoadSaveDataFromServer; }
    static void SetIsLoadSaveDataFromServer(bool value) { isLoadSaveDataFromServer = value; }

    // ---- Application version and the server notice ----

    // The member "Android" of the resource "Versions", read once; none while it is missing.
    static const std::optional<std::string>& AppVersion();
    static const std::optional<std::string>& NoticeTitle() { return noticeTitle; }
    static const std::optional<std::string>& NoticeDetails() { return noticeDetails; }
    static bool IsNoticeTitle() { return noticeTitle && !noticeTitle->empty(); }
    static bool IsNoticeDetails() { return noticeDetails && !noticeDetails->empty(); }
    static void UpdateNoticeMessage(std::optional<std::string> title, std::optional<std::string> details);

    // ---- The online account ----

    // The current account; null until one is read or stored.
    static const std::shared_ptr<AccountData>& Account() { return accountData; }
    // The account's login parameters, read from "ws_account" (which holds only name and password)
    // when none is held; none when there is no account. Drops the gift-check dates.
    static std::optional<RequestParams> LoadLocalAccount();
    // The guest's login parameters; nothing is kept or written. Drops the gift-check dates.
    static RequestParams LoadGuestAccount();
    // Makes a new current account (the skip state falls back to the old one's) and writes it as
    // "ws_account"; false when the write failed. Drops the gift-check dates.
    static bool SaveAccount(const std::string& name, const std::string& pass, int32_t left,
                            const std::optional<std::string>& nickname, bool isStaff,
                            const std::optional<std::string>& begSkip);
    // Keeps the server's user number and login key in the current account (not in the file);
    // false without an account, a number or a key.
    static bool SaveAccount(uint32_t uid, const std::optional<std::string>& cryptCode);
    // Renames the current account and rewrites "ws_account"; false without an account or when
    // the write failed.
    static bool ChangeAccount(const std::string& name, const std::string& pass);
    // The nickname of the event rankings; nothing (none) without an account.
    static void UpdateNickname(const std::optional<std::string>& nickname);
    static std::optional<std::string> MyNickname();
    static void SetMyNickname(const std::optional<std::string>& nickname) { UpdateNickname(nickname); }
    // The server's skip state; nothing without an account.
    static void UpdateSkipEnviron(const std::optional<std::string>& begTime, int32_t leftCount);
    // The common parameters: the queue's user info pair, plus the skip state when it changed.
    static RequestParams MakeSkipParam();
    // The account's user number; 0 without an account.
    static uint32_t MyAccountID();
    // The account's name and password; none without an account.
    static std::optional<std::string> MyAccountName();
    static std::optional<std::string> MyAccountPass();
    // The queue's user id as a number; 0 when none or unreadable.
    static uint32_t MyAccountNumber();
    static bool IsAccountStaff();
    // The outside social service's name, encrypted external id and its vector; none without an
    // account.
    static std::optional<std::string> MyLobiName();
    static std::optional<std::string> LobiEncryptedExternalId();
    static std::optional<std::string> LobiEncryptIv();
    // The account's login parameters; none without an account.
    static std::optional<RequestParams> GetAccountPair();
    // The account name has at least 6 characters and begins with "Guest".
    static bool IsGuestAccount();
    // Forgets the last gift checks.
    static void ResetDateGiftCheck();
    // Whether the gift mode must be asked again: never asked; asked on another calendar day; or,
    // the same day, last asked before 10:00 while it is 10:00 or later now. OfflineCheck is asked
    // again the same day until the offline state came from the server and no caravan is waiting
    // at its end.
    static bool TestNeedGiftCheck(GiftMode mode);
    // Forgets the last OfflineCheck.
    static void CleanOfflineCache();
    // Forgets the current account (removed on the server) and the gift-check dates.
    static void CacheClear();
    // When each gift mode was last asked in this run; none until the first check.
    using GiftCheckDates = tsl::ordered_map<GiftMode, DateTime>;
    static const std::optional<GiftCheckDates>& CacheDateGiftCheck();
    // Records the server-corrected now as the mode's last check.
    static void UpdateGiftCheckDate(GiftMode mode);
    // Skips left and seconds until the next one comes back; 0 without an account.
    static int32_t GetLeftSkipCount();
    static int32_t GetLeftSkipSec();
    // Spends or adds skips on the account's counter; false without an account.
    static bool DecSkipCount(int32_t dec);
    static bool AddSkipCount(int32_t add);

    // The end of the boost period and its update time from the server's date texts; an empty,
    // unreadable or "0000-00-00 00:00:00" text means none.
    static void InitBoostCom(const std::optional<std::string>& text);
    static void UpdateBoostCom(const std::optional<std::string>& text);
    static std::optional<DateTime> BoostLimitDate();
    static std::optional<DateTime> BoostUpdateDate();
    // The server's last boost update; the smallest date-time when none.
    static DateTime GetBoostUpdateTime();
    // The part of an hour of world boost left (0 to 1): the server time to the boost's end, at
    // most an hour; 0 without a boost, once it has ended, or without the game system's clock.
    static float LeftBoost();
    // A world boost runs.
    static bool IsBoost() { return LeftBoost() > 0.0f; }
    // The boost ends at value (a local grant or the server's answer); the request in flight is
    // forgotten.
    static void SuccessBoost(const DateTime& value);
    // The boost request last sent, until the next end is applied; null when none.
    static const std::shared_ptr<BoostRequest>& ReqBoost();
    // Extends the boost by sec seconds from the later of now and its current end, and reports
    // the old and the new end to the server; false for sec not above 0 or an end at the greatest
    // date-time.
    static bool AddBoostSec(float sec);
    // Grants an hour of boost (half an hour for half) through AddBoostSec, topped so that never
    // more than an hour is left: nothing with an hour or more left.
    static void ResetBoost(bool half);
    // The citizens' love boost: the player is married, not yet grown or past prime; false
    // without a player.
    static bool IsBoostLoveNPC();
    static constexpr int32_t limitBoost = 3600;

    // ---- The world's records ----

    // The kingdom's progress record; null while no world is loaded.
    static const std::shared_ptr<SaveInfo>& SaveData() { return saveData; }
    static void SetSaveData(std::shared_ptr<SaveInfo> value) { saveData = std::move(value); }
    // The record's current day; null while no world is loaded or the record has no day.
    static const GameDate* Today();
    // The think table of the loaded world: made at start and at each world load.
    static const std::shared_ptr<class ThinkData>& ThinkData() { return thinkData; }
    static void RemakeThinkData();
    // The institutions; null while no world is loaded.
    static const std::shared_ptr<CompanyData>& Companys() { return companys; }
    // The tutorial record; null while no world is loaded.
    static const std::shared_ptr<TutorialData>& TutorialInfo() { return tutorialInfo; }
    static void SetCompanys(std::shared_ptr<CompanyData> value) { companys = std::move(value); }
    // The player's citizen record, found by the kingdom record's player id and cached; null while
    // there is no player.
    static HumanData* PlayerData();

    // The player's current area; while unknown, read from the preference "Current Area Name".
    static AreaName LoadCurrentAreaName();
    // Stores the area as the player's current area, in the registry and in the preferences.
    static void SaveCurrentAreaName(AreaName name);
    static constexpr std::string_view keyCurrentAreaName = "Current Area Name";
    // Without a stored current area, stores the new-game port.
    static void InitCurrentAreaName();

    // The preference key under which the dungeon controller keeps the limited-event dungeon the
    // player is in.
    static constexpr std::string_view KeySaveDungeonId = "EventDungeonId";
    // That value as a decimal number, 0 when empty.
    static uint32_t EventDungeonId5488();
    // Sets the value to "0"; with flush the preferences are written out at once.
    static void CleanDungeonId5591(bool flush);

    // The paused areas are rebuilt on the next pause.
    static void clearPauseAreaList() { listPauseArea.reset(); }

    // ---- The loaded save version ----

    // The version of the world loaded last (the current version for a new world).
    static const SaveVersion& SaveVersionId() { return saveVersionId; }
    static void SetSaveVersionId(SaveVersion value) { saveVersionId = std::move(value); }
    // The loaded version carries the saved outfits ("save201912240" and later).
    static bool IsCoordinateVersion() { return saveVersionId.VersionNumber() > 201912239; }

    // ---- Weather ----

    using WeatherMap = tsl::ordered_map<AreaData::WeatherZone, std::shared_ptr<WeatherData>>;
    // The weather of each zone; none before a new world or a load fills it.
    static const std::optional<WeatherMap>& Weathers() { return weathers; }
    static void SetWeathers(std::optional<WeatherMap> value) { weathers = std::move(value); }
    // The table changed since "ws_weather" was last written.
    static bool IsChangedWeather() { return changedWeather; }
    static void SetChangedWeather(bool value) { changedWeather = value; }
    // A new table with one fresh weather for each zone Plain .. DarkCave; marks it changed.
    static void initWeathers();
    // Every zone draws its weather anew; a draw that gives a weather marks the table changed.
    static void UpdateWeathers();
    // The table on the open stream: int32 count, then per zone the zone byte and its weather byte.
    static void writeWeathers5792();
    // The table from the open stream; none for a count of 0.
    static std::optional<WeatherMap> readWeathers5792();
    // Writes "ws_weather" (a temporary file of the save run) when the table changed; the mark is
    // cleared first. False when nothing needed writing or the write failed.
    static bool saveWeathers5792();
    // Reads "ws_weather"; a missing or empty table is made anew and drawn. False when the stream
    // failed; the change mark is clear afterwards.
    static bool loadWeathers5792();

    // ---- Loading the world (WorldDataLoad*.cpp) ----

    // Rebuilds the registry from the save slot; false, with the world reset to an empty one,
    // when the version is not accepted, a required file is missing or broken, a file is not the
    // one the slot's last commit wrote (by its record's size and check value), no being was read
    // or the player's check sum does not match. initialFlag: the slot holds fresh starting data
    // (no quick save is read, every check sum passes).
    static bool Load(bool initialFlag);
    // What the last load said of records that start anew (a missing file that no record names),
    // one line each, taken once: the headless game tells them in its output.
    static std::vector<std::string> TakeLoadNotices();
    // Resets every registry to a new empty world.
    static void InitialCleanupWorldData();

    // How a save file of the slot opened for reading.
    enum class SlotRead { Open, Missing, Unreadable };
    // Opens the slot's save file of that name for reading: the file store reads it once (the plain
    // form first), within the bound that the records of the last save give it, and those records hold
    // it. A file that is there but cannot be read (no regular file, larger than its bound, not one zlib
    // stream, not the one the last save wrote) is logged at error level, naming it, and refuses the
    // slot, as does a missing one that the last save wrote; one read from its older compressed copy is
    // said at warning level.
    static SlotRead openSlotFile(std::string_view name);
    static SlotRead openSlotFile(SaveFileName file) { return openSlotFile(GetSaveFileName(file)); }
    // Ends the read of an open save file, which must have been read whole (no damaged value, none
    // cut short, no byte left over); false, logged at error level naming the file and `what`, when not.
    static bool endSlotFile(std::string_view name, std::string_view what);
    static bool endSlotFile(SaveFileName file, std::string_view what) { return endSlotFile(GetSaveFileName(file), what); }
    // A missing save file whose records start anew: said at warning level, naming it, and kept for
    // the run's output (TakeLoadNotices), unless it is one of the files a server copy leaves out and
    // the slot's records tell that its last commit did not write it.
    static void logSlotFileReset(SaveFileName file, std::string_view what);

    // The reader of the record-stream generations ("save201703170" and later).
    static bool loadNew5792(bool initialFlag);
    // The object-stream generations are not read: always false.
    static bool loadOld5792(bool initialFlag);
    // "ws_profiles" / "ws_familys"; none when missing or broken.
    static std::optional<ProfileMap> loadNewProfile();
    static std::optional<FamilyList> loadNewFamilys();
    // The six creature files, the quick save and the check sums.
    static bool loadObjAnimals(bool initialFlag, bool new5792);
    // Adds the beings of one creature file; with stock, stocked monsters go to the kingdom
    // record's stock list. False when the file is missing or broken.
    static bool appendObjAnimals(std::string_view fname, bool stock, bool new5792);
    // Two records of one id: true keeps the old one.
    static bool checkConflictAnimals3789(const AnimalData& old, const AnimalData& add);
    // Lays "pc_autosave_d" over the registry; false when the file is there but does not read whole.
    static bool loadPC(bool new5792);
    // The beings read agree with the slot's other records: every living citizen has a sex (its
    // profile is whole) and the player named by the kingdom record is among them. False, logged
    // with the file to blame, when not.
    static bool testLoadCitizens();
    // The census of the creature files agrees with the slot's other records: every living person
    // of the profiles is a citizen of some creature file, and the dragon that the kingdom record
    // names is a being of "ws_animals0". Where no record of the slot's last commit is left, every
    // being is held against the other files too: each person a household names has a profile, the
    // tavern and the library each have their steward, and every friend that a being names is a
    // person of the profiles or a being (the imu its owner names among them). False, logged at
    // error level naming the file that should hold the one missing, when not.
    static bool testLoadCensus();
    static bool testLoadCensusOfEveryBeing();
    // Refreshes every living citizen's check sum; false only when the player's did not match.
    static bool testLoadSumList(const AnimalMap& dict, bool initialFlag);
    // "ws_actives": the ids, in file order, that name a registered being.
    static bool loadListActiveAnimals(bool new5792);
    // The home areas nobody lives in, cheapest first; false when there is none.
    static bool remakeAreaFreeHouseNormal();
    // The repairs of the citizens after a load (in their fixed order).
    static void recoverCitizens(bool initialFlag);
    // A royal living outside the castle joins the people, unless the citizen or the spouse is
    // the monarch, the heir, or a child of the heir.
    static void recoverRoyalOutside(HumanData& hd);
    // A half-kept engagement of an adult: with both engaged, only a coming wedding of the two
    // keeps the citizen's side; with the partner's side lost, the citizen's booking of the two
    // gives it back to the partner, and no booking ends the citizen's.
    static void recoverFiance4055(HumanData& hd);
    // The head of a fighters' family who still holds the plain fighter's title becomes its leader.
    static void recoverStriker4135(HumanData& hd);
    // A player in an event dungeon whose limited event is no longer on leaves its party.
    static void rescue5488(const HumanData& pc);
    // A citizen with a being and no profile, or whose living profile has no household (or one that
    // does not exist), would be lost by the next save and load (a profile of household 0 is saved
    // as none). Gives it a household
    // (the one that lists it, else a new one) and, when missing, a new adult profile; logged. False
    // when nothing was missing or no household id is left.
    static bool keepCitizenInHousehold(HumanData& man);

    // The free homes; none until a load or the rebuild makes the list.
    static const std::optional<std::vector<AreaName>>& AreaFreeHouseNormal() { return areaFreeHouseNormal; }
    static void SetAreaFreeHouseNormal(std::optional<std::vector<AreaName>> value)
    {
        areaFreeHouseNormal = std::move(value);
    }
    // The free-home list changed since "ws_freehouse" was last written.
    static bool IsChangeFreeHouse() { return changeFreeHouse; }
    static void SetChangeFreeHouse(bool value) { changeFreeHouse = value; }
    // The active queue changed since "ws_actives" was last written.
    static bool IsChangeActiveList() { return isChangeActiveList; }
    static void SetChangeActiveList(bool value) { isChangeActiveList = value; }

    // The quick save of the player.
    static constexpr std::string_view FileNamePC = "pc_autosave_d";

    // Back to the start state of a process (new game, back to title, tests).
    static void Reset();

    // Scene tags, exits, entrances, layers and the traffic rebuild.
#include "world/registry/WorldDataAreas.inc"

    // The save steps, the step tables and the quick save of the player.
#include "world/registry/WorldDataSave.inc"

    // Further concerns, one fragment each.
#include "world/registry/WorldDataDungeon.inc"
#include "world/registry/WorldDataBattles.inc"
#include "world/registry/WorldDataProgress.inc"
#include "world/registry/WorldDataHouses.inc"
#include "world/registry/WorldDataMarriage.inc"
#include "world/registry/WorldDataPopulation.inc"
#include "world/registry/WorldDataCalendar.inc"
#include "world/registry/WorldDataNews.inc"
#include "world/registry/WorldDataPlayer.inc"

private:
    static void resetAccount();
    // Rebuilds the institutions' citizen registry from the beings and drops the citizen caches.
    static void cleanupListHuman();

    // Clears the pause flag; the end of a scripted event quick-saves the player.
    static void resumeAllAnimals(PauseMode bits);
    static void appendPauseArea();
    static void SetGamePauseFlag(bool value);

    static inline PauseMode pauseMode = PauseMode::None;
    static inline std::optional<std::vector<AreaName>> listPauseArea;

    static inline float secFrame = 0;
    static inline int32_t countFrame = 0;
    static inline int32_t viewFrameCount = 0;
    static inline float tick1sec = 0;
    // Seconds of quiet after delayed work started.
    static inline float blankTime = 0;
    static inline float delayLoadTimer = 0;
    // The time of the current frame, as the frame tick was given it.
    static inline float frameTime = 0;
    static inline bool isVolgo25F = false;
    static inline std::optional<std::vector<std::shared_ptr<GardenData>>> currentAreaGardens;
    static inline bool isSkipping = false;
    static inline bool stopWorldFlag = false;
    static inline std::optional<engine::Bounds> currentAreaBounds;

    static void forgetCaches(const AnimalData* mob);
    static bool removeCount(tsl::ordered_map<AreaName, int32_t>& counts, AreaName area);

    static inline std::shared_ptr<SaveInfo> saveData;
    static inline std::shared_ptr<class ThinkData> thinkData;
    static inline std::shared_ptr<CompanyData> companys;
    static inline std::shared_ptr<TutorialData> tutorialInfo;
    static inline AreaName currentAreaName = AreaName::unknown;
    static inline SaveVersion saveVersionId;
    static inline std::optional<WeatherMap> weathers;
    static inline bool changedWeather = false;

    static inline AnimalMap dictAnimals;
    static inline ProfileMap dicProfiles;
    static inline FamilyList listFamilys;
    static inline FamilyList listDelFamilys;
    static inline AnimalList listActiveAnimals;
    static inline AnimalList currentAreaAnimals;
    static inline std::optional<AnimalList> listWaitDraw;
    static inline std::optional<AnimalList> listBattleFast;
    static inline std::optional<HumanList> listInchikiNPC;
    static inline std::optional<tsl::ordered_map<uint32_t, int32_t>> localMatchOld;
    static inline std::weak_ptr<HumanData> cacheHuman;
    static inline std::weak_ptr<HumanData> cachePlayer;
    static inline int32_t countMofu = -1;
    static inline tsl::ordered_map<AreaName, int32_t> listCountAnimals;
    static inline tsl::ordered_map<AreaName, int32_t> listCountReserve;

    static inline bool alreadySavedVersion = false;
    static inline std::optional<std::vector<AreaName>> areaFreeHouseNormal;
    static inline bool changeFreeHouse = true;
    static inline bool isChangeActiveList = true;
    static inline bool isDisableSimpleSavePC = true;
    static inline bool isMakingInitialData = false;
    static inline bool isPending = true;
    static inline bool isLoadSaveDataFromServer = false;
    static inline bool appVersionRead = false;
    static inline std::optional<std::string> appVersion;
    static inline std::optional<std::string> noticeTitle;
    static inline std::optional<std::string> noticeDetails;
    static inline std::shared_ptr<AccountData> accountData;
    // Defined with the account, where DateTime is complete.
    static std::optional<GiftCheckDates> cacheDateGiftCheck;
};

} // namespace kingdom
