// AnimalData: the record of every being of the kingdom (identity, flags, needs, friends, abilities, place, action, weapon and skills) and its kinds by tribe.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "behaviour/ActionData.h"
#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "people/being/AnimalScaleSize.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Object.h"
#include "society/FriendInfo.h"
#include "society/HappyData.h"
#include "platform/engine/Math.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldTag.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AccessoryData;
class Animal;
class AppearanceData;
class BeastData;
class DragonData;
class EnchantData;
class ItemData;
class FriendData;
class GameDate;
class GamePoint;
class HumanData;
class ImuData;
class LadaData;
class MasterCostume;
class MofuData;
class MonsterData;
class PartyData;
class StewardData;
enum class AccessoryType : uint8_t;
enum class ItemType : int32_t;

// Every kind of being is a class derived from this one and is held by std::shared_ptr in the
// world registry; everything else refers to a being by id or std::weak_ptr. The kind is also the
// tribe byte that leads the saved record, from which the reader picks the kind's reader.
//
// Sources by concern: AnimalData.cpp (construction, kinds, flags, change flag), AnimalDataRecord.cpp
// (saved record, reader dispatch, conversion of older saves), AnimalDataNames.cpp (names, profile
// texts, markers, events, places, costume hooks), AnimalDataScene.cpp (the scene actor),
// AnimalDataNeeds.cpp (fullness, happiness, fatigue, daily reset), AnimalDataActions.cpp (actions,
// postures, working motions, manual control).
class AnimalData : public std::enable_shared_from_this<AnimalData> {
public:
#define KINGDOM_ANIMAL_TRIBE_CODE(X)                                                                 \
    X(Unknown, 0) X(Human, 1) X(Dragon, 2) X(Imu, 3) X(SacredBeast, 4) X(Mofu, 5) X(Lada, 6)           \
    X(Monster, 7) X(Steward, 8)
    KINGDOM_ENUM_IN_CLASS(TribeCode, uint8_t, KINGDOM_ANIMAL_TRIBE_CODE)
#undef KINGDOM_ANIMAL_TRIBE_CODE

    // Bits of the flag word.
#define KINGDOM_ANIMAL_FLAGS(X)                                                                      \
    X(Hide, 0x1) X(MaxHappy, 0x2) X(MinHappy, 0x4) X(BattleMember, 0x8) X(RivalMorning, 0x10)          \
    X(RivalAfternoon, 0x20) X(RivalEvening, 0x40) X(RivalNight, 0x80) X(StopWalk, 0x100)               \
    X(OldView, 0x200) X(AlreadyPos, 0x400) X(NeedSaveBattle, 0x800) X(StockMonster, 0x1000)            \
    X(EnemyPvP, 0x2000) X(Dungeon, 0x4000) X(GaveCostume, 0x8000) X(GaveGlass, 0x10000)                \
    X(GaveShoulder, 0x20000) X(GaveHead, 0x40000) X(GaveHip, 0x80000)
    KINGDOM_ENUM_IN_CLASS(animalFlags, uint32_t, KINGDOM_ANIMAL_FLAGS)
#undef KINGDOM_ANIMAL_FLAGS

#define KINGDOM_ANIMAL_PARAM_CODE(X) X(Agility, 0) X(Strength, 1) X(Spirit, 2)
    KINGDOM_ENUM_IN_CLASS(ParamCode, int32_t, KINGDOM_ANIMAL_PARAM_CODE)
#undef KINGDOM_ANIMAL_PARAM_CODE

#define KINGDOM_ANIMAL_IDLE_CODE(X) X(Standing, 0) X(Sitting, 1) X(Sleeping, 2)
    KINGDOM_ENUM_IN_CLASS(IdleCode, uint8_t, KINGDOM_ANIMAL_IDLE_CODE)
#undef KINGDOM_ANIMAL_IDLE_CODE

    using ScaleSize = AnimalScaleSize;

#define KINGDOM_ANIMAL_WORKING_MOTIONS(X)                                                            \
    X(None, 0) X(WorkTop, 1) X(WorkMiddle, 2) X(WorkBottom, 3) X(Mining, 4) X(FishingStart, 5)         \
    X(NormalItemGet, 6) X(RareItemGet, 7) X(ShearingNormal, 8) X(ShearingMonster, 9) X(SitDown, 10)    \
    X(Sleep, 11) X(PutItem, 12) X(StandEat, 13) X(SitDownEat, 14) X(HugBaby, 15) X(PickupItem, 16)     \
    X(WorkSitDown, 17) X(Praying, 18)
    KINGDOM_ENUM_IN_CLASS(WorkingMotions, int32_t, KINGDOM_ANIMAL_WORKING_MOTIONS)
#undef KINGDOM_ANIMAL_WORKING_MOTIONS

    // One ability: the level, the level from which each further level costs double, the
    // experience toward the next level, and two counters of the ability rules.
    struct Param {
        uint16_t Now = 0;
        uint16_t Max = 0;
        int32_t Exp = 0;
        int16_t Add = 0;
        int32_t Timer = 0;

        Param() = default;
        // Now, Max and Add are clamped to 0..255; Exp and Timer are kept as given.
        Param(int32_t now, int32_t max, int32_t exp, int32_t add, int32_t timer);
        static Param None() { return Param(); }
        bool operator==(const Param&) const = default;

        // The experience that level costs: 131070 above 254, 0 below 0 or without a table row,
        // else the row's amount, doubled at or above Max.
        int32_t getNextExp(int32_t level) const;
        int32_t NextExp() const { return getNextExp(Now); }
        // The cost of every level below Now plus Exp, saturating at the int32 range.
        int32_t TotalExp() const;
        bool IsLimitLevel() const { return Now > 254; }
        // Adds experience and rises by the levels it pays; the number of levels gained.
        int32_t AddExp(int32_t amount);
        // A newborn's ceiling: the mother's or the father's Max (even odds) plus a bonus of the
        // better parent's level above 109, at most 200.
        void InheritParents(const Param& mother, const Param& father);
    };

    // Progress toward a goal object of the scene.
    struct RemainTimer {
        engine::Ref<engine::GameObject> goal;
        float remain = 0.0f; // remaining path length
        float timer = 0.0f;  // seconds without moving
        float total = 0.0f;  // seconds since the goal was set

        // Seconds without moving after which a walker counts as stuck.
        static constexpr float FrozenSeconds = 30.0f;
        // One frame of the actor's walk: while its agent is enabled and its record's action is not
        // paused, the total grows; with no path pending the remaining distance is taken and the
        // still time grows while the actor does not move, else returns to 0.
        void UpdateTimer(const Animal& actor);
        // Everything but the goal back to 0.
        void ResetTimer();
        bool IsFrozen() const { return timer >= FrozenSeconds; }
        bool IsExist() const { return static_cast<bool>(goal); }
    };

    // The id of a new being, taken from the kingdom's counter by Create; nothing else can make one.
    class NewId {
    public:
        uint32_t Value() const { return id; }

    private:
        friend class AnimalData;
        explicit NewId(uint32_t id) : id(id) {}
        uint32_t id;
    };

    // Marks the constructors that a kind's reader uses before it reads the record.
    struct Loading {
        explicit Loading() = default;
    };

    static constexpr uint16_t LimitLevel = 255;
    static constexpr uint16_t LimitHuman = 255;
    static constexpr uint16_t LimitParam = 384;
    static constexpr int32_t limitOverExp = 131070;
    static constexpr int32_t limitPrivate = 200;
    static constexpr int32_t MinHappyValue = -127;
    static constexpr int32_t MaxHappyValue = 127;
    static constexpr int32_t HappyRange = 115;
    static constexpr int32_t happyRange2 = 96;
    static constexpr float workingMotionTimeoutLimit = 7.0f;
    static constexpr int32_t BodyColorNone = 0;
    static constexpr int32_t markerLimit = 8;
    static constexpr std::array<ParamCode, 3> ParamCodes{ParamCode::Agility, ParamCode::Strength, ParamCode::Spirit};

    virtual ~AnimalData();
    AnimalData(const AnimalData&) = delete;
    AnimalData& operator=(const AnimalData&) = delete;

    // Makes a new being of a kind with the next id of the kingdom's counter: Kind's constructor
    // takes the NewId first, then args. Null (and nothing counted anywhere) when the counter has
    // no id left or no kingdom record exists.
    template <class Kind, class... Args>
    static std::shared_ptr<Kind> Create(Args&&... args)
    {
        const uint32_t id = NewSerialID();
        if (id == 0) {
            return nullptr;
        }
        return std::make_shared<Kind>(NewId(id), std::forward<Args>(args)...);
    }

    // ---- Identity and kind ----

    uint32_t AnimalId() const { return animalId; }
    TribeCode Tribe() const { return tribe; }
    // Marks the records changed.
    void SetTribe(TribeCode value);
    // Not while a new world is being made; otherwise the id is not 0 and is the player's.
    bool IsPlayer() const;

    bool IsHuman() const { return tribe == TribeCode::Human; }
    bool IsDragon() const { return tribe == TribeCode::Dragon; }
    bool IsBeast() const { return tribe == TribeCode::SacredBeast; }
    bool IsMofu() const { return tribe == TribeCode::Mofu; }
    bool IsLada() const { return tribe == TribeCode::Lada; }
    bool IsSteward() const { return tribe == TribeCode::Steward; }
    bool IsMonster() const { return tribe == TribeCode::Monster; }
    bool IsImu() const { return tribe == TribeCode::Imu; }
    // The being as that kind, or null when its tribe is another.
    HumanData* GetHuman();
    const HumanData* GetHuman() const;
    DragonData* GetDragon();
    ImuData* GetImu();
    BeastData* GetBeast();
    MofuData* GetMofu();
    LadaData* GetLada();
    MonsterData* GetMonster();
    StewardData* GetSteward();

    // ---- Flags ----

    uint32_t basicFlags() const { return bFlags; }
    // Any of the masked bits set. The three writers below do not mark the records changed.
    bool chkBasicFlags(uint32_t mask) const { return (bFlags & mask) != 0; }
    void setBasicFlags(uint32_t mask) { bFlags |= mask; }
    void clrBasicFlags(uint32_t mask) { bFlags &= ~mask; }
    bool chkBasicFlags(animalFlags flag) const { return chkBasicFlags(static_cast<uint32_t>(flag)); }

    bool IsHide() const { return chkBasicFlags(animalFlags::Hide); }
    void SetIsHide(bool value);
    bool IsHappy() const { return chkBasicFlags(animalFlags::MaxHappy); }
    bool IsUnHappy() const { return chkBasicFlags(animalFlags::MinHappy); }
    bool IsBattleMember() const { return chkBasicFlags(animalFlags::BattleMember); }
    // Joining also marks the being for the next battle save.
    void SetIsBattleMember(bool value);
    bool IsOldView() const { return chkBasicFlags(animalFlags::OldView); }
    void SetIsOldView(bool value);
    bool IsAlreadyPos() const { return chkBasicFlags(animalFlags::AlreadyPos); }
    void SetIsAlreadyPos(bool value);
    // A citizen whose record must go into the next battle or dungeon save.
    bool IsNeedSaveDungeon() const;
    bool IsStockSave() const { return chkBasicFlags(animalFlags::StockMonster); }
    void SetIsStockSave(bool value);
    bool IsEnemyPvP() const { return chkBasicFlags(animalFlags::EnemyPvP); }
    // Marks the records changed only when set.
    void SetIsEnemyPvP(bool value);
    bool IsDungeon() const { return chkBasicFlags(animalFlags::Dungeon); }

    // Whether the player gave this being a costume, or an accessory for that slot.
    virtual bool IsGaveCostume() const { return chkBasicFlags(animalFlags::GaveCostume); }
    virtual void SetIsGaveCostume(bool value) { setGaveFlag(animalFlags::GaveCostume, value); }
    virtual bool IsGaveGlass() const { return chkBasicFlags(animalFlags::GaveGlass); }
    virtual void SetIsGaveGlass(bool value) { setGaveFlag(animalFlags::GaveGlass, value); }
    virtual bool IsGaveShoulder() const { return chkBasicFlags(animalFlags::GaveShoulder); }
    virtual void SetIsGaveShoulder(bool value) { setGaveFlag(animalFlags::GaveShoulder, value); }
    virtual bool IsGaveHead() const { return chkBasicFlags(animalFlags::GaveHead); }
    virtual void SetIsGaveHead(bool value) { setGaveFlag(animalFlags::GaveHead, value); }
    virtual bool IsGaveHip() const { return chkBasicFlags(animalFlags::GaveHip); }
    virtual void SetIsGaveHip(bool value) { setGaveFlag(animalFlags::GaveHip, value); }

    // ---- Change tracking (class-wide) ----

    // Some being changed since the being files were last saved.
    static bool IsChanged() { return changeFlag; }
    static void MarkChanged() { changeFlag = true; }
    // Clears the change flag; after a full save also clears every registered being's save mark.
    static void ChangeCancel(bool fullSave);
    // False (nothing changed) for a citizen in a dungeon party or battle; else clears NeedSaveBattle.
    bool ClearNeedSaveFlag();
    // The player's quick save becomes a full one; every being is marked for the battle save.
    void setDisableSimleSavePC();

    // Back to the start state of the class-wide values (new game, back to title, tests).
    // Also the kinds' counters of initial names.
    static void ResetClassState();

    static int32_t FriendListUpdateCount() { return friendListUpdateCount; }
    // Raises the friend-list update counter when this being is the player.
    void changeMarkFriendList() const;

    // ---- Needs, friends, abilities, fatigue (their rules join with their own parts) ----

    static constexpr int32_t limitHungry = 15;
    static constexpr int32_t pooHungry = 12;
    static constexpr int32_t pooResetHungry = 10;
    static constexpr int32_t stuffedHungry = 7;
    static constexpr int32_t talkHungry = 2;

    // Fullness, 0 (empty) to 15 (full); writing clamps and marks the records changed.
    uint8_t Hungry() const { return hungry; }
    void SetHungry(int32_t value);
    // One step up or down within 0..15.
    void IncHungry() { SetHungry(hungry + 1); }
    void DecHungry() { SetHungry(hungry - 1); }
    bool IsFullHungry() const { return hungry == limitHungry; }
    bool IsZeroHungry() const { return hungry == 0; }
    // Fullness below 7 (a citizen's own test is below 2).
    virtual bool IsHungry() const { return hungry < stuffedHungry; }
    bool isTavernaHungry() const { return hungry < stuffedHungry + 1; }
    bool IsTalkHungry7() const { return hungry < stuffedHungry; }
    bool IsTalkHungry() const { return hungry < talkHungry; }
    bool IsFullyFed() const { return hungry > 11; }

    // Happiness, -127..127. Writing and adding clamp, mark the records changed and refresh the
    // MaxHappy and MinHappy flags (at 115 and -115); adding returns the new happiness.
    int8_t Happy() const { return happy; }
    void SetHappy(int32_t value);
    int32_t AddHappy(int32_t add);
    int32_t AddHappy(HappyData::Type type);

    // Fatigue, 0..MaxFatigue.
    int32_t FatiguePoint() const { return fatiguePoint; }
    int32_t NowFatigue() const { return fatiguePoint; }
    // (agility / 4 + strength + spirit * 3 / 4) * 100 / 512 of the current levels, in single
    // precision, toward zero: 11 at 30 each, 99 at 255 each.
    int32_t MaxFatigue() const;
    // Adds within 0..MaxFatigue. A gain does nothing in the fomos area; with halvePC the player's
    // gains above 1 are halved. A gain shows the tiredness emotion on the being.
    void AddFatigue(int32_t value, bool halvePC);
    // Fills fatigue up.
    void AddFatigueMax() { AddFatigue(MaxFatigue(), false); }
    // The player's fatigue back to 0 (when the field begins).
    void ClearFatigue();
    bool IsFatigueHalf() const;
    // The same limit as IsFatigueHalf: half, not 80 percent.
    bool IsFatigue80Per() const;
    bool IsFatigueMax() const;
    // Whether a being off the player's hands counts as tired: never below a quarter (below half
    // when on screen), always from 90 percent, else by a draw weighted by the fatigue.
    bool IsFatigueNPC() const;
    // Whether gathering is broken off for tiredness: from 80 percent, by a draw of 50, 75 or 100
    // in 100 as fatigue reaches 80 percent, 90 percent or the maximum.
    bool TestFatigueByGather() const;

    // The being's part of the start of a day: fullness to 0 (15 while a new world is being made),
    // happiness fades, the relations fade, the rival marks of the day's parts and StopWalk clear.
    virtual void ToZeroImpression();
    // The friend list, highest relation first; none when the being keeps none.
    const std::optional<std::vector<FriendInfo>>& ListFriends() const { return friendInfos; }
    uint16_t ThinkId() const { return thinkId; }
    const std::array<Param, 3>& GetParams() const { return param; }
    Param GetParam(ParamCode code) const { return param[static_cast<size_t>(code)]; }
    uint16_t AgilityNow() const { return param[0].Now; }
    uint16_t StrengthNow() const { return param[1].Now; }
    uint16_t SpiritNow() const { return param[2].Now; }
    // The sum of the three current levels, and that sum divided by 3 (cut toward zero).
    int32_t TotalValue3S() const { return int32_t{param[0].Now} + param[1].Now + param[2].Now; }
    int32_t AverageValue3S() const { return TotalValue3S() / 3; }
    // The code of the highest level, the first in code order winning ties.
    ParamCode Best3S() const;
    // A running value from 0 over the codes: kept while in 1..Now, else it becomes Now.
    int32_t MinValue3S() const;
    static std::optional<std::string> GetParamText(ParamCode code);

    // ---- Experience and levels ----

    // The player first shares the gain with a drawn citizen; a citizen's gain passes its boost; a
    // fighting rival behind the player catches up by one level per part of the day.
    void AddParamExp(ParamCode code, int32_t amount);
    void AddParamLevel(ParamCode code, int32_t levels);
    // total / 3 to each ability; nothing below 3.
    void AddAllParamExp(int32_t total);
    // Each ability its share by the carried weapon's attribute; nothing below 1.
    void AddAllParamExpFromWeapon(int32_t total);
    // Half of total for the ability of the weapon's attribute, a quarter otherwise; 0 below 1.
    int32_t GetParamExpFromWeapon(ParamCode code, int32_t total) const;
    void levelupEffect(ParamCode code);
    // The player's achievements of that ability and of all three.
    void updateAchivement3S(ParamCode code);
    // Read: whether the current part of the day's rival catch-up is used up (and marks it used).
    // Write: false clears the four marks; true does nothing.
    bool isRivalHourEnd();
    void SetisRivalHourEnd(bool value);
    bool isRivalMorningEnd() const { return chkBasicFlags(animalFlags::RivalMorning); }

    // ---- Boosts and enchantments ----

    // The boost item's effect of the own set when something is equipped; else 0.
    int32_t ParamBoost(ParamCode code) const;
    int32_t AgilityBoost() const { return boosted(AgilityNow(), ParamBoost(ParamCode::Agility)); }
    int32_t StrengthBoost() const { return boosted(StrengthNow(), ParamBoost(ParamCode::Strength)); }
    int32_t SpiritBoost() const { return boosted(SpiritNow(), ParamBoost(ParamCode::Spirit)); }
    bool IsEquipEnchant() const;
    // The set's limit, or defaultLimitEquipEnchant without a set.
    int32_t LimitEquipEnchant() const;
    // Raises an existing set's limit to defaultLimitEquipEnchant.
    void CorrectLimitEquipEnchant();
    // Takes a copy of record; false for none, a kind without sets, or an equal set.
    bool SetEnchant(const EnchantData* record);
    ItemData GetEquipEnchant(int32_t slot) const;
    // A being other than the player drops its set.
    void RemoveEnchantAll();

    // ---- Shown values (a citizen standing for a stored character slot shows that slot's) ----

    virtual uint8_t WrapSlotNo() const { return 0; }
    virtual bool IsWrapSlotPC() const { return false; }
    virtual std::optional<std::string> WrapName() const { return Name(); }
    virtual std::optional<std::string> WrapFullName() const { return FullName(); }
    virtual Param WrapParam(ParamCode code) const { return GetParam(code); }
    virtual uint16_t WrapAgilityNow() const { return WrapParam(ParamCode::Agility).Now; }
    virtual uint16_t WrapStrengthNow() const { return WrapParam(ParamCode::Strength).Now; }
    virtual uint16_t WrapSpiritNow() const { return WrapParam(ParamCode::Spirit).Now; }
    int32_t WrapTotalValue3S() const { return int32_t{WrapAgilityNow()} + WrapStrengthNow() + WrapSpiritNow(); }
    int32_t WrapAverageValue3S() const { return WrapTotalValue3S() / 3; }
    // The wrap set's boost effect, equipped or not; 0 without a set.
    int32_t WrapParamBoost(ParamCode code) const;
    int32_t WrapAgilityBoost() const { return boosted(WrapAgilityNow(), WrapParamBoost(ParamCode::Agility)); }
    int32_t WrapStrengthBoost() const { return boosted(WrapStrengthNow(), WrapParamBoost(ParamCode::Strength)); }
    int32_t WrapSpiritBoost() const { return boosted(WrapSpiritNow(), WrapParamBoost(ParamCode::Spirit)); }

    // ---- Friend list (people/being/AnimalDataFriends.cpp) ----

    // The being keeps no friends unless its kind says otherwise.
    virtual int32_t limitFriendCount() const { return 0; }
    int32_t LimitFriendCount() const { return limitFriendCount(); }
    // The being keeps relations at all.
    bool isFriendTribe() const { return limitFriendCount() > 0; }
    int32_t ListFriendsCount() const { return friendInfos ? static_cast<int32_t>(friendInfos->size()) : 0; }
    // Clears the greeting mark of every relation.
    void CleanAutoHello();
    // Forgets that the being talked with other today, when the relation exists.
    void ClearTodayTalkMark(const AnimalData* other);
    // Marks the records changed and clears today's talk mark of every relation.
    void ClearTalkMarkAll();
    // Removes every relation toward that being.
    void RemoveFriend(const AnimalData* other);
    // The being keeps no list any more.
    void removeAllFriends() { friendInfos.reset(); }
    // The first relation that names somebody with that id, else the empty relation.
    FriendInfo FindFriend(uint32_t who) const;
    // Its position, -1 when absent.
    int32_t FindFriendIndex(uint32_t who) const;
    // Its rank, Unknown when absent.
    FriendRank FindFriendRank(uint32_t who) const { return FindFriend(who).Rank(); }
    // The first relation that names somebody and carries the introduced mark, else the empty one.
    FriendInfo FindIntroduce() const;
    // Every relation loses its introduced mark.
    void ClearIntroduceMarks();
    // The impression toward other, 0 when other is missing or not in the list.
    int32_t ImpressionYou(const AnimalData* other) const;
    // Brings the impression toward other back to 0 (marking today's talk), when both keep relations.
    void ResetImpression(const AnimalData* other);
    // The record of other notes its present looks (the end of a talk); false without a record.
    bool UpdateAppearanceTalkEnd(const AnimalData* other);
    // Today's talk mark toward other; false when other is missing or not in the list. The base
    // ignores the reverse check.
    virtual bool IsAlreadyTalk(const AnimalData* other, bool reverse) const;
    // The gift-today mark toward a citizen; the test is false toward any other kind.
    void SetGifyDaily(const AnimalData* other);
    bool isGifyDaily(const AnimalData* other) const;
    // The relations whose being exists, lives and is not a citizen.
    int32_t CountAnimalFriend() const;
    // Appends a relation (none for id 0); a full list gives up its last acquaintance for it, or
    // cools its last relation by one. The caller sorts the list.
    void addFriend(const FriendInfo& info);
    // The impression toward other moves by amount (scaled between grown citizens), making the
    // relation when there is none, and the list is sorted with other first among equals.
    void AddImpression(AnimalData* other, int32_t amount);
    // Sorts the list highest first, holds the caps (the player's and the priority relation are
    // counted first and never demoted) and drops the last entry when the list is over the limit.
    void sortFriends(uint32_t priority);
    // Demotes the relations beyond the tier caps (top L - 4, good L - 3, friend L - 2 for the
    // limit L); true when any fell.
    bool limitCheckFriend(uint32_t priority);
    // Adds one to each tier count that rank belongs to.
    static void updateCountFriend(FriendRank rank, int32_t& top, int32_t& good, int32_t& friends);

    // ---- Place, action, weapon, skills, enchantments ----

    const std::shared_ptr<GamePoint>& NowPoint() const { return nowPoint; }
    // The area of the being's point; unknown without one.
    AreaName NowArea() const;
    AreaName OldArea() const { return static_cast<AreaName>(saveOldArea); }
    const std::shared_ptr<GameDate>& LastActionDate() const { return lastActionDate; }
    const std::shared_ptr<ActionData>& GetActionData() const { return actionData; }
    IdleCode GetIdle() const { return idle; }
    IdleCode idleCondition() const { return idle; }
    // Marks the records changed.
    void SetidleCondition(IdleCode value);
    const WeaponData& EquipWeapon() const { return equipWeapon; }
    // The carried weapon: the player's is the equipped one of the user weapon table (which repairs
    // the equip marks, User::EquippedWeapon); others equipWeapon.
    WeaponData Weapon() const;
    // Weapon's id; 0 without a weapon.
    uint32_t WeaponId() const { return Weapon().WeaponId(); }
    // The attribute of Weapon's master row; None without a weapon.
    ::kingdom::WeaponAttribute WeaponAttribute() const;
    const std::optional<std::vector<SkillData>>& EquipSkills() const { return equipSkills; }
    // The being owns a weapon of that id (never for id 0); for the player any entry of the user
    // weapon table, one marked deleted included.
    bool IsHaveWeapon(uint32_t weaponId) const;
    // A new weapon of that id (experience 0, not equipped); false for id 0.
    bool AddWeapon(uint32_t weaponId);
    // False for no weapon or one already owned. The player's joins the user weapon table (one
    // equipped weapon kept) and is written; another being without a weapon carries it, one with a
    // weapon chooses between the two.
    bool AddWeapon(const WeaponData& weapon);
    // The player: the weapon's first entry is marked deleted and written; another being drops the
    // weapon it carries. False when the being has no weapon of that id.
    bool RemoveWeapon(uint32_t weaponId);
    // A being other than the player loses its weapon.
    void RemoveWeaponAll();
    // Weapon's power and defence with the being's enchantments, under the event rules or the normal ones.
    int32_t WeaponPower(bool isEvent) const;
    int32_t WeaponDefense(bool isEvent) const;
    // Weapon's stance; None without a weapon.
    ::kingdom::WeaponStance WeaponStance() const;
    bool IsHaveSkill(uint32_t skillId) const;
    // False for a skill that does not exist.
    bool IsHaveSkill(const SkillData& skill) const { return skill.IsExist() && IsHaveSkill(skill.SkillId()); }
    // The player: a copy of the user skill table (none without one); others their own skills.
    std::optional<std::vector<SkillData>> Skills() const;
    // The first skill of that weapon attribute in that slot; the empty skill when none.
    SkillData getSkill(::kingdom::WeaponAttribute attribute, SkillSlot slot) const;
    // The skill of the carried weapon's attribute in the slot; the empty skill for None.
    SkillData GetActiveSkill(SkillSlot slot) const;
    SkillData Skill1() const { return GetActiveSkill(SkillSlot::Skill_1); }
    SkillData Skill2() const { return GetActiveSkill(SkillSlot::Skill_2); }
    SkillData Skill3() const { return GetActiveSkill(SkillSlot::Skill_3); }
    SkillData Skill4() const { return GetActiveSkill(SkillSlot::Skill_4); }
    SkillData Skill5() const { return GetActiveSkill(SkillSlot::Skill_5); }
    SkillData SpSkill() const { return GetActiveSkill(SkillSlot::SpSkill); }
    bool IsSetSkill(SkillSlot slot) const { return getSkill(WeaponAttribute(), slot).IsExist(); }
    bool IsSetSPSkill() const { return IsSetSkill(SkillSlot::SpSkill); }
    // A new skill of these values, equipped automatically; false for id 0.
    bool AddSkill(uint32_t skillId, SkillSlot slot, int32_t exp);
    // False for no skill or one already owned; a skill with a slot takes it from the owned skill of
    // the same slot and weapon attribute. The player's joins the user skill table and is written
    // (never equipped automatically).
    bool AddSkill(const SkillData& skill, bool autoEquip);
    // A being other than the player drops every skill of that id and fills its slots again; false
    // for the player, id 0 or a skill not owned.
    bool RemoveSkill(uint32_t skillId);
    // A being other than the player loses all its skills.
    void RemoveSkillAll();
    // The first skill of that attribute in that slot gains the experience; nothing for None or an
    // empty slot.
    void AddSkillExp(::kingdom::WeaponAttribute attribute, SkillSlot slot, int32_t amount);
    // New weapons (experience 0, not equipped) of the ids not yet owned: the player's join the user
    // weapon table with one write, another being carries the best of them. False when nothing was
    // added.
    bool AddWeapons(const std::vector<uint32_t>& ids);
    // Chooses the weapon to carry among the current one and the list; false when it stays the same.
    // For the player the equip marks of the user weapon table change (they go with its next write).
    bool AutoEquipWeapon(const std::vector<WeaponData>& list);
    // New skills (no slot, experience 0) of the ids not yet owned; ids is refilled with the ids
    // really added. The player's join the user skill table with one write; another being fills its
    // slots again. False when nothing was added.
    bool AddSkills(std::vector<uint32_t>& ids);
    // Fills the six slots of every weapon attribute again; a being other than the player then
    // drops its skills without a slot. True when a slot changed. The player's user skill table is
    // changed in place (moved skills are marked; they go with its next write).
    bool AutoEquipSkills();
    bool AutoEquipSkills(::kingdom::WeaponAttribute attribute);
    // Fills one slot of the attribute from the skills without a slot (see AutoEquipSkills); false
    // when, without force, no candidate fits the slot's kind.
    bool EquipSkillinSlot(::kingdom::WeaponAttribute attribute, SkillSlot slot, std::vector<SkillData>& work,
                          std::vector<std::pair<uint32_t, SkillSlot>>& working, bool force);
    // A being other than the player keeps only its skills with a slot.
    void RemoveNoneEquipSkills();
    // A citizen's or an imu's own enchantment set, made on first use with defaultLimitEquipEnchant
    // slots; none for every other kind.
    const std::shared_ptr<EnchantData>& Enchant() const;
    // The slots a new set starts with: the player 1 to 3 by the kingdom's player generations, a
    // first-generation citizen 1, another citizen 2, an imu 1, any other kind 0.
    int32_t defaultLimitEquipEnchant() const;
    // The set of what the being is shown as (a citizen standing for a stored character slot shows
    // that slot's); its own Enchant otherwise.
    virtual std::shared_ptr<EnchantData> WrapEnchant() const { return Enchant(); }
    // The summed strength of an item type in the shown set (slotPc) or the own one; 0 without a set.
    float GetEnchantEffectValue(ItemType type, bool slotPc) const;
    int32_t GetChangeBagChecker() const { return changeBagChecker; }

    // ---- Virtual operations (base behaviour; the kinds replace them) ----

    virtual bool IsRunning() const { return false; }
    virtual ProfileData::SexCode Sex() const { return ProfileData::SexCode::Unknown; }
    virtual bool IsFemale() const { return false; }
    virtual bool IsMale() const { return false; }
    virtual bool IsLiving() const { return true; }
    virtual std::optional<std::string> Name() const { return std::nullopt; }
    virtual std::optional<std::string> PlateName() const { return Name(); }
    virtual std::optional<std::string> FullName() const { return Name(); }
    virtual bool DropPoo() { return false; }
    virtual bool IsCanEngagement() const { return false; }
    virtual bool IsCanLover() const { return false; }
    virtual bool SetLover(HumanData* /*man*/) { return false; }
    virtual bool SetFiance(HumanData* /*man*/) { return false; }
    virtual bool SetHusband(HumanData* /*man*/, bool /*check*/) { return false; }
    virtual AreaName HomeArea() const { return AreaName::unknown; }
    virtual AreaName BedArea() const { return HomeArea(); }
    // Stores the posture; marks the records changed.
    virtual void SetIdle(IdleCode code);
    virtual bool IsStanding() const { return idle == IdleCode::Standing; }
    virtual bool IsSitting() const { return idle == IdleCode::Sitting; }
    virtual bool IsSleeping() const { return idle == IdleCode::Sleeping; }
    virtual int32_t WeaponLayer() const { return 0; }
    // 0.5, or 0.8 when shown and talking to a partner in the same area.
    virtual float ArrivedGoalDistance();
    virtual std::optional<std::string> BaseName() const { return std::nullopt; }
    virtual std::optional<std::string> ModelName() const { return std::nullopt; }
    virtual std::optional<std::string> TextureName() const { return std::nullopt; }
    virtual ScaleSize GetScaleSize() const { return ScaleSize::S; }
    virtual int32_t BodyColor() const { return BodyColorNone; }
    virtual std::shared_ptr<AppearanceData> Appearance() const { return nullptr; }
    virtual void ChangeFace(int32_t /*face*/) {}
    virtual std::optional<std::string> AutoHelloText() const { return std::nullopt; }
    virtual int32_t ActionWaitMin() const { return 1; }
    virtual int32_t ActionWaitMax() const { return 3; }
    // Leaves the world: forgets its date and point (taking it out of the area's count), the tribe
    // becomes Unknown, and the actor is destroyed or the pending drawing cancelled.
    virtual void Clean();
    virtual bool npcSystemThink() { return false; }
    virtual bool EatItem(uint32_t /*itemId*/) { return false; }
    virtual bool IsCanDungeon() const { return false; }
    virtual void SetDungeonFlag(bool /*on*/) {}
    virtual bool TestItemFlag(uint32_t /*itemId*/) const { return false; }
    virtual uint32_t CurrentCostumeItemId() const { return 0; }
    virtual uint32_t ViewCostumeId() const { return 0; }
    // The master costume row of ViewCostumeId; null without one.
    const MasterCostume* ViewCostume() const;
    virtual bool SetCostume(uint32_t /*itemId*/) { return false; }
    virtual bool SetCostume(HumanData* /*giver*/, uint32_t /*itemId*/) { return false; }
    virtual std::shared_ptr<AccessoryData> Accessory() const { return nullptr; }
    virtual bool IsShowAccessory(AccessoryType /*type*/) const { return false; }
    virtual void RemoveAccessory(AccessoryType /*type*/) {}
    virtual bool SetAccessory(HumanData* /*giver*/, AccessoryType /*type*/, uint32_t /*itemId*/, bool /*updateModel*/)
    {
        return false;
    }
    virtual float TalkMoveTimeoutTime() const { return 50.0f; }

    // ---- Actions and working motions ----

    // The current action re-made in place of the old one (a new record when the being has none).
    std::shared_ptr<ActionData> remakeDefaultAction(ActionData::ActionCode act, AnimalData* mob, AreaName def);
    std::shared_ptr<ActionData> remakeTalkAction(AnimalData* partner);
    std::shared_ptr<ActionData> remakeMoveAction(AreaName goal);
    std::shared_ptr<ActionData> remakeDateAction(ActionData::ActionCode act, AreaName goal);
    // Begins an action of the code with its partner (the starters pass the being itself) and
    // default area: a traveller sent to field work fishes; a tired or crowded adult at its field
    // goes fishing in the afternoon when diligent and in the evening when positive; otherwise a
    // citizen's farm work is counted. Always true.
    bool setActionData(ActionData::ActionCode act, AnimalData* mob, AreaName def);
    // Begins a free move to goal; false (nothing changed) for a being other than the player that
    // may not enter it.
    bool setActionData(AreaName goal);
    // Begins a date action heading for goal. Always true.
    bool setActionData(ActionData::ActionCode act, AreaName goal);
    // An empty action (unless the being is a citizen on a date).
    void ResetAction();
    // Starts a working motion with its end parameter, under the action code (0: the current
    // action's); a being not shown, or motion None, only finishes its action.
    void SetWorkingMotion(WorkingMotions motion, std::any value, ActionData::ActionCode action);
    // The work actions of the seven work places, with the being itself as partner. Always true.
    bool StartKitchen() { return setActionData(ActionData::ActionCode::Kitchen, this, AreaName::unknown); }
    bool StartMakeMedicine() { return setActionData(ActionData::ActionCode::MakeMedicine, this, AreaName::unknown); }
    bool StartMakeCheese() { return setActionData(ActionData::ActionCode::MakeCheese, this, AreaName::unknown); }
    bool StartMakeCraft() { return setActionData(ActionData::ActionCode::MakeCraft, this, AreaName::unknown); }
    bool StartMakePerfume() { return setActionData(ActionData::ActionCode::MakePerfume, this, AreaName::unknown); }
    bool StartLoom() { return setActionData(ActionData::ActionCode::Loom, this, AreaName::unknown); }
    bool StartHandicraft() { return setActionData(ActionData::ActionCode::Handicraft, this, AreaName::unknown); }
    // Ends a running working motion, then a shown actor walks on.
    void ResumeWalk();
    // Frees a being whose walk has stopped; the base record has nothing to free.
    virtual void rescueStopWalk() {}

    // The clip of a working motion; none for None or a value outside the table.
    static std::optional<std::string_view> GetWorkMotionName(WorkingMotions motion);
    WorkingMotions CurrentMotion() const { return currentMotion; }
    bool IsHugBabyMotion() const { return currentMotion == WorkingMotions::HugBaby; }
    // Whether the working motion still plays: only on screen, in the player's area, while the
    // action is in its motion; once its time (real seconds) has passed the motion is ended.
    bool IsWorkingMotion();
    // Finishes the motion: its fields clear, and the action (unless a date) is finished for the
    // player, for a bathing action, or when the motion did not belong to bathing.
    void EndWorkingMotion();
    // Ends a working motion that still plays.
    void CancelWorkingMotion();
    // Forgets a food-table errand in the motion's code and in the current action.
    void CancelFoodEventCollision();
    // Takes part in a scheduled event.
    bool IsEvent() const { return curEvt != 0; }

    // Under the player's hand: the player, not held at home away from home, neither leading nor
    // following a date, not watching its own death.
    bool isManualNormal() const;
    // isManualNormal, and the current action is finished or has no code.
    bool IsManual() const;

    // ---- Saved record ----

    // Writes the tribe byte and the base record; false (after the tribe and the id) for id 0 or on
    // a writer error. The kinds append their own fields after a successful base.
    virtual bool Save5792();
    // Reads a tribe byte and that kind's record from the open stream; null for a tribe outside
    // 1..8 (nothing more is read then).
    static std::shared_ptr<AnimalData> Load5792();
    // Turns the lists of the older save generation into the current fields, once after a load.
    void ConvertSaveData();

    // ---- Names, profile texts, markers, events ----

    // "Player_9" for the player, else the tribe's name and the id ("Mofu_57").
    std::string ViewObjectName() const;
    // The actor's scene tag: PC for the player, NPC for every other being.
    WorldTag ViewObjectTag() const { return IsPlayer() ? WorldTag::PC : WorldTag::NPC; }
    // "shadow_" and the scale size's name.
    std::string ShadowName() const;
    // Forgets the profile-help texts read (tests, a change of resources).
    static void ResetProfileHelp();
    // The being's object of the profile-help texts; none when missing.
    const nlohmann::ordered_json* jsonProfileHelp() const;
    std::optional<std::string> EasyProfileHelp() const;
    std::optional<std::string> EasyProfileJob() const;
    // The text under "name{n:D2}" of the being's profile-help object.
    std::optional<std::string> getInitialName(int32_t n) const;
    // A living citizen, imu or steward.
    bool IsPossibleSpeak() const;
    int32_t Marker() const { return marker; }
    // Clamped to 0..8; marks the records changed when it differs.
    void SetMarker(int32_t value);
    std::string MarkerName() const;
    // The label of the scheduled event the being takes part in (Unknown: none), kept in one byte.
    EventLabel curEvent() const { return static_cast<EventLabel>(curEvt); }
    // A non-player citizen leaving an event gains 7 fullness; marks the records changed.
    void SetcurEvent(EventLabel label);
    EventLabel CurrentEvent() const { return curEvent(); }
    // As SetcurEvent, and the player's quick save becomes a full one.
    void SetCurrentEvent(EventLabel label);
    bool IsTalkCostumeButtonEnable() const { return talkCostumeButtonEnable; }
    void SetIsTalkCostumeButtonEnable(bool value) { talkCostumeButtonEnable = value; }

    // ---- Places ----

    // Where the being stands when the scene of the area is built (defined in
    // AnimalDataPlacement.cpp): a standing being keeps a valid kept spot; else beside its date, in
    // the nearest free bed or chair with a marker, at the entrance it followed the player through,
    // or at a purpose point (the origin without one). None without a point, for a monster, or for
    // another area while the player is not in it.
    std::shared_ptr<GamePoint> InitializeCurrentPoint(AreaName area);
    // The scene objects of the tags, nearest to the stored position first; none for no tags.
    std::optional<std::vector<engine::GameObject*>> findNearChairOrBed(const std::vector<WorldTag>& tags) const;

    // TestHome of the current area.
    bool IsArrivedHome() const { return TestHome(NowArea()); }
    // In the area of type Pub.
    bool IsArrivedTavern() const;
    bool IsArrivedRanch() const;
    bool IsArrivedStoneBridge() const;
    bool IsArrivedWaterFall() const;
    bool IsArrivedHugerock() const;
    bool IsArrivedThermae() const;
    bool IsArrivedToweroffortune() const;
    bool IsArrivedAtriumGarden() const;
    bool IsArrivedArena1() const;
    bool IsArrivedArena3() const;
    bool IsArrivedGatePark() const;
    bool IsArrivedSchool() const;
    bool IsArrivedClassroom() const;

    // ---- Costume and accessory hooks ----

    bool IsEquipCostume() const { return CurrentCostumeItemId() != 0; }
    // The item worn in that slot, 0 without an accessory record.
    uint32_t GetCurrentAccessory(AccessoryType type) const;
    bool IsEquipAccessory(AccessoryType type) const { return GetCurrentAccessory(type) != 0; }
    bool IsEquipGlass() const;
    bool IsEquipShoulder() const;
    bool IsEquipHead() const;
    bool IsEquipHip() const;
    // The gave flag of an accessory slot; false for any other type.
    bool IsGiveAccessoryPC(AccessoryType type) const;
    void ResetGaveFlag();
    // The news ticker tells that this being handed the player's gift back; nothing for item 0, the
    // player, or while the world is paused for anything but an event or the day change.
    void TelopBackCostume(uint32_t oldItem) const;

    // ---- Scene actor ----

    Animal* ViewObject() const { return viewObject.Get(); }
    void SetViewObject(Animal* actor);
    void ClearViewObject() { viewObject.Reset(); }
    // The actor exists and finished its initialisation, and no new world is being made.
    bool IsView() const;
    bool IsStoppedWalk() const;
    bool IsBattle() const;
    void reloadModel();
    void AddEffectToTop(std::string_view name);
    void AddEffectToOverhead(std::string_view name);
    void updatePermanencyEffect();
    // The world tick's steps of a shown being: the player's actor position back into the record,
    // and a moving being's position and goal timer, then its action step.
    void UpdateViewPC();
    bool UpdateViewMove();
    // The last action date becomes now's date value (without its seconds), in a date object of
    // the record's own; nothing for none.
    void UpdateTimer(const GameDate* now);
    // Sends the actor to a point of the object's box and makes the object the walking goal; false
    // without an object, when the being is not shown or its actor refuses the destination.
    bool GotoObject(engine::GameObject* object);
    bool GotoObject(engine::GameObject* object, const engine::Vector3& position);
    // A uniform point in the central 90 % of the object's box (rotated); zero for none.
    static engine::Vector3 GetObjectPosition(const engine::GameObject* object);
    // The citizen that leads this creature is shown, in a working motion and in its area;
    // otherwise the owner is forgotten.
    bool TestOwnerWaiting();
    // Remembers a shown owner to wait for; anything else forgets the owner.
    void SetWaitOwner(HumanData* owner);
    // Periods between the last action date and now (0 without either).
    int32_t StoppedTime(const GameDate* now) const;
    // One step of the being's action (hide: the out-of-view form); true when it counts as activity.
    virtual bool UpdateActionNPC(bool hide);
    // The dungeon party of the being; without one and no return awaited, the dungeon flag clears.
    std::shared_ptr<PartyData> findDungeonParty();
    virtual void thinkDungeonParty() { findDungeonParty(); }
    // The current action rests for that many seconds; nothing without an action.
    void SetPauseTimer(int32_t second);
    // The current action is resting; false without an action.
    bool IsPauseTimer() const;
    // Walks toward the next area: the exit when the actor stands in its zone, else an entrance or
    // exit object; true out of view (the caller moves the record).
    bool GoJumpArea(AreaName next);
    // Walks the being to talk with the other; true when it set out.
    bool StartTalkMove(AnimalData* you);
    const RemainTimer& RemainGoal() const { return remainGoal; }
    void SetRemainGoal(const RemainTimer& value) { remainGoal = value; }
    void ClearRemainGoal() { remainGoal = RemainTimer{}; }

protected:
    // A new being with the id that Create took: abilities at 30 with a ceiling drawn from 140 to
    // 149, a copy of today as its last action date, a random point in the port area (counted in
    // the area's traffic) and an empty action. The tribe is Unknown until the kind sets it.
    AnimalData(NewId id, const GameDate* today);
    // A record for a kind's reader (id 0 until the base record is read).
    AnimalData(Loading, TribeCode tribe);
    // A record with a given id that is not part of the world.
    AnimalData(TribeCode tribe, uint32_t id);

    // Sets MaxHappy and MinHappy by the happiness; a shown being refreshes its lasting effect.
    void updateHappyFlags();
    // The daily fading of happiness: a hungry citizen that is not happy keeps it; every other
    // being keeps 95 percent, toward zero.
    void updateZeroHappy();

    // Reads the base record after the tribe byte; false when the id is 0 (the record ends there).
    bool readBase5792();
    // The base record, after the tribe byte and the id.
    void writeBase5792();

    static uint32_t NewSerialID();
    // Cut toward zero and held within the int range; NaN gives 0.
    static int32_t truncateSaturated(float value);
    // level + boost in 0..LimitParam.
    static int32_t boosted(int32_t level, int32_t boost) { return std::clamp(level + boost, 0, int32_t{LimitParam}); }
    // The initial name of number counter, which then grows by one; past the last name the counter
    // becomes 1 and the name is number 0.
    std::optional<std::string> nextInitialName(int32_t& counter) const;
    // A kind's name that is taken from the initial names on first read: an empty one becomes
    // initial name 0 and is kept.
    const std::optional<std::string>& storedInitialName(std::optional<std::string>& name) const;
    // A kind's name in its record: a text, none written as absent and read back as none.
    static void writeName(const std::optional<std::string>& name);
    static std::optional<std::string> readName();
    void setGaveFlag(animalFlags flag, bool value);
    // Asks an existing actor to destroy itself after a delay and forgets it; false without one.
    bool destroyViewObject();
    // The point the player's record stores instead of its live one while the interior
    // arrangement shows its virtual room (the point remembered when it began); null otherwise.
    const GamePoint* interiorSavedPoint() const;

    bool talkCostumeButtonEnable = false;
    uint32_t bFlags = 0;
    uint8_t hungry = 0;
    int8_t happy = 0;
    std::optional<std::vector<std::shared_ptr<FriendData>>> listFriends;
    std::optional<std::vector<FriendInfo>> friendInfos;
    uint32_t animalId = 0;
    uint16_t thinkId = 0;
    std::array<Param, 3> param{};
    int32_t fatiguePoint = 0;
    std::shared_ptr<GameDate> lastActionDate;
    std::shared_ptr<GamePoint> nowPoint;
    uint16_t saveOldArea = 0;
    int32_t countRescue = 0;
    TribeCode tribe = TribeCode::Unknown;
    std::shared_ptr<ActionData> actionData;
    IdleCode idle = IdleCode::Standing;
    WorkingMotions currentMotion = WorkingMotions::None;
    float safeMotionBegTime = 0.0f;
    std::any endWorkingMotionParam;
    ActionData::ActionCode saveActionCode = ActionData::ActionCode::None;
    int32_t changeBagChecker = 0;
    WeaponData equipWeapon;
    std::optional<std::vector<WeaponData>> weapons;
    std::optional<std::vector<SkillData>> skills;
    std::optional<std::vector<SkillData>> equipSkills;
    engine::Ref<Animal> viewObject;
    RemainTimer remainGoal;
    bool enableReload = true;
    uint8_t marker = 0;
    std::weak_ptr<HumanData> ctrlOwner;
    uint32_t repeatBlockTalk = 0;
    uint8_t curEvt = 0;
    mutable std::shared_ptr<EnchantData> enchantData;

public:
    // Homes and zones.
#include "people/being/AnimalDataPlaces.inc"
#include "people/being/AnimalDataStarters.inc"

private:
    friend class AnimalDataTestAccess; // tests set the fields the older-save reader and the rules fill

    static inline bool changeFlag = false;
    static inline int32_t friendListUpdateCount = 0;
};

} // namespace kingdom
