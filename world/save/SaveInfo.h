// SaveInfo: the kingdom's progress record: the clock, the id counters, the people of the day, king, parliament, contest, players' log, kingdom level, character slots, saved events and the smaller kingdom-wide lists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/VoskConData.h"
#include "core/util/DateTime.h"
#include "core/util/EnumTable.h"
#include "economy/ItemLabel.h"
#include "events/schedule/EventLabel.h"
#include "people/being/ManID.h"
#include "people/profile/ProfileData.h"
#include "society/ParliamentaryData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AppearanceData;
class BeastData;
class CoordinateNoteData;
class DragonData;
class EnchantData;
class GameDate;
class HumanData;
class KingData;
class MonsterData;
class ObtainedList;
class ParliamentaryData;
class PersonalityData;
class PlayersLogData;
class SaveEvent;
class SlotPC;
class VoskConData;
enum class AccessoryType : uint8_t;

// The world registry holds exactly one (WorldData::SaveData); the world save writes it as "ws_info".
// Every operation that stores something marks the record changed unless its comment says otherwise.
class SaveInfo {
public:
    using SlotPC = kingdom::SlotPC;
    using SaveEvent = kingdom::SaveEvent;
    using SlotList = std::vector<std::shared_ptr<SlotPC>>;
    using EventList = std::vector<std::shared_ptr<SaveEvent>>;
    using MonsterList = std::vector<std::shared_ptr<MonsterData>>;

    static constexpr int32_t LimitSlotMax = 10;
    static constexpr int32_t defaultLimitWarpArea = 3;
    static constexpr int32_t LimitWarpAreaMax = 20;
    static constexpr int32_t countryLimitLevel = 255;
    // The item whose every piece held opens one more warp slot.
    static constexpr uint32_t WarpSlotItemId = ItemLabel::WarpAreaAddSlot;

#define KINGDOM_SAVE_INFO_SAVE_ZONE(X) X(sv1, 0) X(sv2) X(sv3) X(sv4) X(sv5) X(sv6) X(sv7) X(sv8) X(sv9)
    KINGDOM_ENUM_IN_CLASS(saveZone, int32_t, KINGDOM_SAVE_INFO_SAVE_ZONE)
#undef KINGDOM_SAVE_INFO_SAVE_ZONE

    // A new kingdom: the clock one period before the start date, no player, no id handed out, sex
    // Male, a new king, parliament, contest and players' log, nobody of the day, the smallest
    // date-time as the last automatic boost, folder sv1, 3 slots, every list absent.
    SaveInfo();
    ~SaveInfo();
    SaveInfo(const SaveInfo&) = delete;
    SaveInfo& operator=(const SaveInfo&) = delete;

    // ---- Record ----

    // The record in its order (see the reader).
    void Save5792() const;
    // Reads the record; null when the reader reports an error after the warp destinations (the
    // caller then restores or resets the world). The outfit block is read only when the loaded save
    // version has it; a failure inside it keeps the record read so far.
    static std::shared_ptr<SaveInfo> Load5792();

    // ---- Changes ----

    // The record's own mark or the parliament's, the contest's or the players' log's.
    bool IsChanged() const;
    // Sets or clears all four marks.
    void SetIsChanged(bool value);

    // ---- Clock, player and ids ----

    // The kingdom clock, shared by every reader; other records copy its value.
    const std::shared_ptr<GameDate>& Today() const { return today; }

    uint32_t PlayerId() const { return playerId; }
    void SetPlayerId(uint32_t value);

    // The counter plus one, stored. Once a counter holds the largest value it stays there and 0
    // (no id) is returned.
    uint32_t NextAnimalId() { return nextId(nextAnimalId); }
    uint32_t NextFamilyId() { return nextId(nextFamilyId); }
    uint32_t NextBattleId() { return nextId(nextBattleId); }
    // The last ids handed out (the readers restore them).
    uint32_t LastAnimalId() const { return nextAnimalId; }
    void SetNextAnimalId(uint32_t value) { nextAnimalId = value; }
    uint32_t LastFamilyId() const { return nextFamilyId; }
    void SetNextFamilyId(uint32_t value) { nextFamilyId = value; }
    uint32_t LastBattleId() const { return nextBattleId; }
    void SetNextBattleId(uint32_t value) { nextBattleId = value; }

    // The sex handed out last.
    ProfileData::SexCode Sex() const { return sex; }
    // Male gives Female, anything else Male; returns the new value.
    ProfileData::SexCode NextSex();
    // Female when a draw of 0..999 is below 500, else Male.
    void InitialRandomSex();
    // Against a surplus of more than two boys (girls) among the kingdom's children, babies and
    // unborn (travellers left out) a girl (boy), leaving the alternation alone; otherwise NextSex.
    ProfileData::SexCode NextBabySex();

    // ---- People of the day ----

    uint32_t TodayBaby() const { return todayBaby; }
    void SetTodayBaby(uint32_t value);
    const std::optional<ManID>& TodayBorn() const { return todayBorn; }
    void SetTodayBorn(std::optional<ManID> value);
    const std::optional<ManID>& TodayStudent() const { return todayStudentPC; }
    void SetTodayStudent(std::optional<ManID> value);
    const std::optional<ManID>& TodayAdult() const { return todayAdultPC; }
    void SetTodayAdult(std::optional<ManID> value);
    uint32_t PregnancyTodayID() const { return pregnancyToday; }
    void SetPregnancyTodayID(uint32_t value);
    const std::optional<ManID>& TomorrowDead() const { return tomorrowDead; }
    // The old value moves into TodayDead first.
    void SetTomorrowDead(std::optional<ManID> value);
    const std::optional<ManID>& TodayDead() const { return todayDead; }

    // ---- Embedded records ----

    const std::shared_ptr<kingdom::KingData>& KingData() const { return kingData; }
    const std::shared_ptr<ParliamentaryData>& Parliament() const { return parliamentaryData; }
    const std::shared_ptr<VoskConData>& Contest() const { return voskconDat; }
    const std::shared_ptr<PlayersLogData>& PlayersLog() const { return playersLog; }

    // ---- Boosts and the roaming beast ----

    int32_t PcCharmBoostValue() const { return pcCharmBoostValue; }
    int32_t PcCharmBoostTime() const { return pcCharmBoostTime; }
    void SetPcCharmBoost(int32_t value, int32_t time);
    uint32_t BeastId() const { return beastId; }
    void SetBeastId(uint32_t value);
    int32_t BeastCount() const { return beastCount; }
    void SetBeastCount(int32_t value);
    const DateTime& LastAutoBoostTime() const { return lastAutoBoostTime; }
    void SetLastAutoBoostTime(const DateTime& value);

    // Boost time is left (the world's boost end lies ahead of the server-corrected now).
    static bool IsBoost();
    // The boost left as a fraction of one hour, 0 .. 1.
    static float LeftBoost();
    // The length of the daily boost: 1800 s for a premium player, else 300 s.
    static int32_t autoBoostSec();
    // The daily boost, run with every addition of clock time (the argument is not used): while a
    // boost runs or before the start, the day counts as used; otherwise, at the first period of a
    // morning on a real day later than the reference time, autoBoostSec is granted, the day noted
    // and the player quick-saved.
    void UpdateBoost(float timer);
    // The time the daily boost is counted from, with last the last automatic boost and update the
    // server's boost update time (the smallest date-time when it sent none): last without an
    // update time; of two times ahead of now the earlier; of one time past, that one; of two past
    // the later.
    static DateTime getBoostUpdateTime(const DateTime& last, const DateTime& update, const DateTime& now);
    // Adds an hour of boost (half an hour for half), never leaving more than an hour, and summons
    // the beast; with view the summons is heard and shown.
    void ResetBoost(bool half, bool view);
    // Adds sec seconds of boost and summons the beast; false (nothing else done) when no time
    // could be added.
    bool ResetBoost(float sec, bool view);
    bool ResetBoost(int32_t sec, bool view) { return ResetBoost(static_cast<float>(sec), view); }
    // The roaming beast: the cached record, else the being of beastId as a beast (cached); null
    // before its first summons or when beastId no longer resolves.
    std::shared_ptr<kingdom::BeastData> BeastData();
    // The beast finished a move: away from the orchard it goes on clearing; at the orchard it is
    // sent round once more when runs are owed, else it leaves the world (hidden, in the afterlife).
    void ArrivedBeast();
    // The player's charm boost: its strength while at least one period is left, else 0.
    int32_t LeftBoostCharmPC() const { return pcCharmBoostTime >= 1 ? pcCharmBoostValue : 0; }
    // Four more periods of charm boost; a running boost takes the time-weighted mean strength.
    bool AddBoostCharmPC(int32_t value);
    // One period of charm boost runs out; the last one wears off the player's perfume. Nothing
    // when no time is left.
    void DecBoostCharmPC();

    // ---- Save folder ----

    saveZone SaveFolderId() const { return saveFolderId; }
    void SetSaveFolderId(saveZone value) { saveFolderId = value; }
    // "sv1" .. "sv9" (a value outside the list reads as sv1).
    std::string GetSaveFolder() const;
    static std::vector<std::string> GetListSaveFolders();

    // Parses the name as a folder; a different one is stored and the registry told. False for
    // the current folder or a name that is no folder (no change mark).
    bool ChangeSaveFolder(std::string_view name);

    // ---- Generations ----

    int32_t PlayersGeneration() const { return playerGenerations; }
    void IncPlayersGeneration();
    // The count becomes 1 and a new players' log starts with the current player's entry.
    void ResetPlayersLog();
    // The player changed to another character: 1000 kingdom experience and a new log entry.
    void AddExpOnSwapPC();

    // ---- Character slots ----

    int32_t LimitSlot() const { return limitSlot; }
    // False for count < 1 or a full limit; otherwise the limit rises, at most to LimitSlotMax.
    bool AddLimitSlot(int32_t count);
    bool IsAddLimitSlot(int32_t count) const { return count >= 1 && limitSlot <= LimitSlotMax - 1; }
    const std::optional<SlotList>& ListSlotPC() const { return saveSlotPC; }
    // False for index < 1 or beyond LimitSlot; otherwise true for a missing, none or empty entry.
    bool IsEmptySlot(int32_t index) const;
    // The entry, none when IsEmptySlot or missing; index 0 gives the latest snapshot.
    std::shared_ptr<SlotPC> GetSlotPC(int32_t index) const;
    // Nothing for index < 0 or beyond LimitSlot; otherwise slot is placed at index, the missing
    // positions before it filled with empty slots.
    void AddSlotPC(int32_t index, std::shared_ptr<SlotPC> slot);
    // For index >= 1 and a present list: the numbered slot holds the same snapshot as entry 0.
    void SetPlayerCharacterSlot(int32_t index);

    // Reading a slot by index (entry 0: the latest snapshot); none or 0 for a missing slot.
    int32_t GetSlotGenerationValue(int32_t index) const;
    std::optional<std::string> GetSlotGenerationText(int32_t index) const;
    std::optional<std::string> GetSlotFullName(int32_t index) const;
    int32_t GetSlotAge(int32_t index) const;
    // The job title's label for the person's sex.
    std::optional<std::string> GetSlotJobLabel(int32_t index) const;
    ProfileData::FaceBaseType GetSlotFaceBaseType(int32_t index) const;
    ProfileData::FacePartsType GetSlotFacePartsType(int32_t index) const;
    std::shared_ptr<AppearanceData> GetSlotAppearance(int32_t index) const;
    uint32_t GetSlotAccessory(int32_t index, AccessoryType type) const;
    // The slot's personality, made at random when it has none.
    std::shared_ptr<PersonalityData> GetSlotPersonality(int32_t index) const;
    int32_t GetCurrentSlotGenerationValue() const { return GetSlotGenerationValue(0); }
    std::optional<std::string> GetCurrentSlotGenerationText() const { return GetSlotGenerationText(0); }
    std::optional<std::string> GetCurrentSlotFullName() const { return GetSlotFullName(0); }

    // Changing a slot by index: false for a missing slot (or profile) or when the slot refuses;
    // otherwise the record is marked changed.
    bool SetSlotHairColor(int32_t index, int32_t value);
    bool SetSlotHairStyle(int32_t index, int32_t value);
    bool SetSlotBeard(int32_t index, int32_t value);
    bool SetSlotSkinColor(int32_t index, int32_t value);
    bool SetSlotEyebrow(int32_t index, int32_t value);
    bool SetSlotEyes(int32_t index, int32_t value);
    bool SetSlotMouth(int32_t index, int32_t value);
    bool SetSlotPersonality(int32_t index, const PersonalityData& pd);
    bool SetSlotAccessory(int32_t index, AccessoryType type, uint32_t itemId);
    // The first player or arena opponent of the citizen registry whose wrap slot is the index.
    std::shared_ptr<HumanData> GetSlotWrapHuman(int32_t index) const;
    // The slot's costume row (SlotPC::CostumeId), 0 without the slot.
    uint32_t GetSlotCostumeId(int32_t index) const;
    // The slot's enchantments (made when missing), none without the slot.
    std::shared_ptr<EnchantData> GetSlotEnchant(int32_t index) const;
    bool SetSlotCostume(int32_t index, uint32_t itemId);
    bool SetSlotEnchant(int32_t index, const EnchantData* ed);

    // ---- Parliament (forwards to the parliament; the changing ones mark the record) ----

    using Policy = ParliamentaryData::Policy;
    using Resolution = ParliamentaryData::Resolution;

    std::optional<std::string> Policy2String(Policy policy) const;
    void InitDiscussion();
    Policy SelectPolicy(const HumanData* man, Policy selPol);
    Policy SelectPolicy(const HumanData* man, bool last30);
    void SetApprovalOrDisapproval(const HumanData* pc, bool approval);
    Resolution TestResolution() const;
    void KingSelectPolicy(const HumanData* man);
    void FinalizeDiscussion();
    bool IsEmphasisMartial() const;
    bool IsEmphasisFarm() const;
    bool IsEmphasisLife() const;
    bool IsEducationQuick() const;
    bool IsEducationPower() const;
    bool IsEducationMind() const;
    bool IsPromoteMartial() const;
    bool IsPromoteProcessed() const;
    bool IsPromoteDragon() const;
    bool IsWorkFarm() const;
    bool IsWorkHarvest() const;
    bool IsWorkBudget() const;
    void ResetDragonPrize();
    int32_t GetDragonPrize() const;
    void Init30thMember();
    Policy CurrentPolicy() const;
    Policy TargetPolicy() const;
    std::vector<Policy> OtherPolicys() const;
    std::optional<std::string> DiscussionTitle() const;
    // A non-player member's vote; true for approval.
    bool TestApprovalOrDisapproval(const HumanData* man);
    // The chairperson the election chose, none when the choice is not living.
    std::shared_ptr<HumanData> TestNewPresident() const;
    // Today's assembly's candidates (day 30), the council members the year's events name.
    std::vector<std::shared_ptr<HumanData>> LeaderMembers();
    // The notice board: one line per held policy assembly.
    std::vector<ParliamentaryData::BoardMessage> GetBulletinBoardMessage() const;
    // On the four policy assembly days (0-based 2, 10, 18, 26) the council member of the day's
    // company proposes; on any other day the standing policy is returned and nothing chosen.
    Policy SelectPolicyAutoNPC();
    // Every council member but the player votes; nothing for an empty council (no change mark).
    void SetApprovalOrDisapprovalAutoNPC();

    // ---- The yearly Mr and Miss contest (the contest keeps its own change mark) ----

    // A new contest; true when both sexes have entrants.
    bool InitVoskCon20th();
    std::optional<VoskConData::VoskInfo> TopVoskMemberMale() const;
    std::optional<VoskConData::VoskInfo> TopVoskMemberFemale() const;
    // Every citizen who is not the player, not an arena opponent, living, adult and has not voted
    // for the men (women) gives one vote: to the first entrant who is the voter's fiance, else
    // lover, else best friend, else to one drawn at random; the voter's mark is set in any case.
    void NpcVoskVoteMale();
    void NpcVoskVoteFemale();
    // The player's vote for an entrant of the target's sex; nothing when the target stands not.
    void PcVoskVote(const HumanData* target);

    std::vector<std::shared_ptr<HumanData>> ListVoskMembersMale() const;
    std::vector<std::shared_ptr<HumanData>> ListVoskMembersFemale() const;
    std::shared_ptr<HumanData> GetVoskMemberMale(int32_t index) const;
    std::shared_ptr<HumanData> GetVoskMemberFemale(int32_t index) const;
    void IncVoskMemberMale(int32_t index);
    void IncVoskMemberFemale(int32_t index);
    // The contest's rewards for its winners and entrants.
    void VoskCongraturations();
    // The winning man and woman, when they resolve to citizens, hold the contest child title.
    void FinalizeVoskCon21th();
    // A man among the male entrants or a woman among the female ones has the citizen's id.
    bool IsVoskconMember(const HumanData* man) const;

    // ---- Kingdom level (no change mark) ----

    int32_t CurrentCountryLevel() const { return countryLevelNow; }
    int32_t CountryLevelOldYear() const { return countryLevelOld; }
    int32_t CurrentCountryExp() const { return countryExp; }
    // The experience the current level needs; 0 without a row.
    int32_t countryNextExp() const;
    // Adds experience; reaching the need rises one level and drops the experience (one level per
    // call, never above 255). Nothing for add < 1 or at 255.
    void AddCountryExp(int32_t add);
    // The yearly experience from the citizens' job points (summed in float, then truncated).
    void AddExpOnNewYear();
    // False for add < 1 or at 255; otherwise the level rises (clamped) and the experience drops.
    bool AddCountryLevel(int32_t add);
    void ResetCountryLevel();

    // ---- The dragon ----

    uint32_t DragonId() const { return dragonId; }
    // The cached dragon, else the creature of dragonId as a dragon (cached); null for id 0 or none.
    std::shared_ptr<kingdom::DragonData> DragonData();
    // False when a dragon exists; otherwise a new dragon born today joins the world (no change mark).
    bool CreateDragon();

    // ---- Saved outfits ----

    // Made on first use (also when the notes read have no slot array); setting stores without marking.
    const std::shared_ptr<CoordinateNoteData>& Coordinate();
    void SetCoordinate(std::shared_ptr<CoordinateNoteData> value) { coordinate = std::move(value); }

    // ---- Recently obtained items ----

    // Made on first use and loaded from its own file at once; setting stores without marking.
    const std::shared_ptr<kingdom::ObtainedList>& ObtainedList();
    void SetObtainedList(std::shared_ptr<kingdom::ObtainedList> value) { obtainedList = std::move(value); }

    // ---- Saved events ----

    const std::optional<EventList>& ListEvents() const { return listEvents; }
    // Appends a new saved event (the list made when absent).
    void AddEventList(const std::string& name, const std::shared_ptr<HumanData>& owner1,
                      const std::shared_ptr<HumanData>& owner2);
    using EventLabel = kingdom::EventLabel;
    // Events told in two parts: while the second part is saved, the first needs no remaking.
    static constexpr std::pair<EventLabel, EventLabel> eventPairs[] = {
        {EventLabel::Born, EventLabel::BornPartB},
        {EventLabel::MarriagePartA, EventLabel::MarriagePartB},
    };
    // A citizen's event after a load is broken: true when no events are saved, or the label has a
    // template that no saved event names; false for Unknown and for a label without template.
    bool TestBrokenEventLoad(EventLabel label) const;
    // Remakes the saved events through the area controller (each records itself again): the
    // first part of a pair whose second part is saved is dropped, and so are the arena's events
    // outside the arena. False when nothing was saved.
    bool RecoverEvent();
    // The end of an event forgets its saved events (the first part of a pair stays for the
    // second, which takes both) and, for most events, quick-saves the player.
    void DelEventList(EventLabel label);
    // Whether the end of that event quick-saves the player (the school, parliament, contest and
    // date events never; the cups' and the arena's not while the world waits for a battle).
    static bool IsQuickSaveAtEventEnd(EventLabel label);

    // ---- Home meals of the day ----

    // True outside the morning; in the morning whether the person's home is listed.
    bool IsEndEatEvent(const HumanData* man) const;
    // Lists the person's home unless already listed.
    void AddEndEatEvent(const HumanData* man);
    // The list becomes absent (the day pipeline calls it each day).
    void CleanEndEatEvent();
    const std::optional<std::vector<AreaName>>& EndEatEvents() const { return endEatEvent; }

    // ---- Monster stock ----

    bool IsStockedMonster(uint32_t id) const;
    // False when that id is stocked; otherwise marks the monster stocked and appends it.
    bool AddStockMonster(const std::shared_ptr<MonsterData>& monster);
    // Takes the first stocked monster out, clearing its stock mark; null for an empty stock.
    std::shared_ptr<MonsterData> GetStockMonster();
    // Removes every stocked monster of that id (no change mark).
    void RemoveStockMonster(uint32_t id);
    const std::optional<MonsterList>& StockMonsters() const { return freeMonsterId; }
    void SetStockMonsters(std::optional<MonsterList> value);

    // ---- Warp destinations ----

    // defaultLimitWarpArea plus the pieces of WarpSlotItemId the player holds.
    int32_t LimitWarpArea() const;
    bool IsAddWarpSlot() const { return LimitWarpArea() < LimitWarpAreaMax; }
    // The non-zero entries.
    int32_t WarpAreaCount() const;
    // False for index < 0 or beyond LimitWarpArea; otherwise true for a missing or 0 entry.
    bool IsEmptyWarpArea(int32_t index) const;
    AreaName GetWarpArea(int32_t index) const;
    // Nothing for index < 0 or beyond LimitWarpArea; otherwise area is placed at index, the
    // missing positions before it 0.
    void AddWarpArea(int32_t index, AreaName area);
    const std::optional<std::vector<uint16_t>>& SaveWarpAreas() const { return saveWarpAreas; }

    // ---- Preference store ----

    // The rental weapon of the limited-event party kept for a slot ("csc{index}_rw_id"), 0 when missing.
    static uint32_t LoadRentalWeaponId(int32_t index);
    // Stores it and writes the store at once.
    static void SaveRentalWeaponId(int32_t index, uint32_t weaponId);
    // Deletes the keys of every slot index 0 .. LimitSlotMax.
    static void ResetRentalWeaponId();

private:
    // The daily boost's own start test: year 192 on days 0 and 1, and the start day's first period.
    bool isBeforeBegin() const;
    // After a grant (record marked): sends the beast out, or counts one more run of it; with view
    // the summons is heard and the HUD's boost animation shown.
    void summonBeast(bool view);
    // The votes of the citizens for one sex's entrants.
    void npcVoskVote(bool male);
    static uint32_t nextId(uint32_t& counter);
    static std::string rentalWeaponKey(int32_t index);
    void markChanged() { changed = true; }
    // One looks value of the slot's profile through the slot's setter; marks the record when taken.
    bool setSlotValue(int32_t index, bool (SlotPC::*change)(int32_t), int32_t value);

    bool changed = true;
    std::shared_ptr<GameDate> today;
    uint32_t playerId = 0;
    uint32_t nextAnimalId = 0;
    uint32_t nextFamilyId = 0;
    uint32_t nextBattleId = 0;
    ProfileData::SexCode sex = ProfileData::SexCode::Male;
    uint32_t todayBaby = 0;
    std::shared_ptr<kingdom::KingData> kingData;
    std::optional<ManID> tomorrowDead;
    std::optional<ManID> todayDead;
    std::optional<ManID> todayBorn;
    std::optional<ManID> todayStudentPC;
    std::optional<ManID> todayAdultPC;
    std::shared_ptr<ParliamentaryData> parliamentaryData;
    int32_t pcCharmBoostValue = 0;
    int32_t pcCharmBoostTime = 0;
    uint32_t beastId = 0;
    // Holds the beast itself: once it leaves the world the registry no longer does.
    std::shared_ptr<kingdom::BeastData> beastData;
    int32_t beastCount = 0;
    DateTime lastAutoBoostTime = DateTime::MinValue();
    saveZone saveFolderId = saveZone::sv1;
    int32_t playerGenerations = 0;
    int32_t limitSlot = 3;
    std::optional<SlotList> saveSlotPC;
    std::shared_ptr<VoskConData> voskconDat;
    int32_t countryLevelOld = 0;
    int32_t countryLevelNow = 0;
    int32_t countryExp = 0;
    uint32_t dragonId = 0;
    std::weak_ptr<kingdom::DragonData> dragonData;
    std::shared_ptr<PlayersLogData> playersLog;
    std::shared_ptr<CoordinateNoteData> coordinate;
    std::shared_ptr<kingdom::ObtainedList> obtainedList;
    std::optional<EventList> listEvents;
    std::optional<std::vector<AreaName>> endEatEvent;
    uint32_t pregnancyToday = 0;
    std::optional<MonsterList> freeMonsterId;
    int32_t limitWarpArea = 0;
    std::optional<std::vector<uint16_t>> saveWarpAreas;
};

} // namespace kingdom
