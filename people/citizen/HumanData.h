// HumanData: the record of a citizen, the kind of being of tribe Human: its saved fields, person flags, check sum, status queries and sort orders.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "battle/WinLossRecord.h"
#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "economy/QuestData.h"
#include "events/schedule/EventLabel.h"
#include "people/being/AnimalData.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanGroup.h"
#include "people/profile/JobPointData.h"
#include "people/being/ManID.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "society/EarnedPoints.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class FamilyData;
class GameDate;
class Human;
class JobTitle;
class NativeAbility;
class PersonalityData;
class ProfileData;
class ResultDelivery;
class SlotPC;
class MigrantCharacter;
class UserArenaData;
class MasterFortune;
class MasterQuest;
class MasterItem;

// The lasting facts of a person (name, sex, birth and death, age, households, looks) are in its
// ProfileData, reached through the same id; this record holds what only a living citizen has.
// Every setter of a saved field marks the being records changed (AnimalData::MarkChanged).
//
// Sources by concern: HumanData.cpp (construction, profile readings, person flags, sort orders),
// HumanDataRecord.cpp (saved record and check sum), HumanDataStatus.cpp (status queries, dates,
// friends, points and money), HumanDataBirth.cpp (new citizens, pregnancy, birth and the life
// stages), and one source for each fragment included below.
class HumanData : public AnimalData {
public:
    using CoupleDate = kingdom::CoupleDate;

    // Bits of the person flag word.
#define KINGDOM_HUMAN_FLAGS(X)                                                                       \
    X(HugBaby, 1) X(Pregnant, 4) X(OutDungeon, 8) X(EndVoteM, 16) X(WantMarry, 32) X(NewPeople, 64)    \
    X(Dangerously, 128) X(DateLeader, 512) X(DateChaser, 1024) X(HaveBaby, 2048) X(EndVoteF, 4096)     \
    X(Ending, 8192) X(Migrant, 16384) X(NewMarryStriker, 32768) X(EndOfDateTalk, 65536)                 \
    X(FastViewTalk, 131072) X(EndPray, 262144) X(ResignationNotices, 524288) X(MigrantToday, 1048576)
    KINGDOM_ENUM_IN_CLASS(humanFlags, uint32_t, KINGDOM_HUMAN_FLAGS)
#undef KINGDOM_HUMAN_FLAGS

    // The institution a citizen belongs to.
    using Group = kingdom::HumanGroup;

#define KINGDOM_HUMAN_SMELL(X) X(None, 0) X(Good, 1) X(Bad, 2) X(Hell, 3)
    KINGDOM_ENUM_IN_CLASS(Smell, uint8_t, KINGDOM_HUMAN_SMELL)
#undef KINGDOM_HUMAN_SMELL

#define KINGDOM_HUMAN_TRAVEL_PRICE(X) X(Unknown, 0) X(Low, 1) X(Regular, 2) X(High, 3)
    KINGDOM_ENUM_IN_CLASS(TravelPrice, uint8_t, KINGDOM_HUMAN_TRAVEL_PRICE)
#undef KINGDOM_HUMAN_TRAVEL_PRICE

#define KINGDOM_HUMAN_EXPRESSION(X) X(Normal, 0) X(Positive, 1) X(Negative, 2)
    KINGDOM_ENUM_IN_CLASS(Expression, uint8_t, KINGDOM_HUMAN_EXPRESSION)
#undef KINGDOM_HUMAN_EXPRESSION

    // The kind of the date in progress.
#define KINGDOM_HUMAN_DATE_TYPE(X)                                                                   \
    X(Unknown, 0) X(Friend, 1) X(Lover, 2) X(Fiance, 3) X(Husband, 4) X(BestFriend, 5) X(Child, 6)     \
    X(PriestMaster, 7) X(MikoMaster, 8) X(PriestSlave, 9) X(MikoSlave, 10) X(Bar, 11) X(Alter, 12)     \
    X(Home, 13) X(AtriumGarden, 14) X(NiveRock, 15) X(Waterfall, 16) X(LuckTower, 17) X(PublicSpa, 18) \
    X(Ranch, 19) X(Arena1, 20) X(Arena3, 21) X(MyHome, 22) X(InheritStriker, 23) X(DateFishing, 24)    \
    X(DatePlant, 25) X(DateMine, 26) X(DateHerb, 27) X(School, 28) X(Classroom, 29) X(RiverCollect, 30)
    KINGDOM_ENUM_IN_CLASS(DateType, uint8_t, KINGDOM_HUMAN_DATE_TYPE)
#undef KINGDOM_HUMAN_DATE_TYPE

    static constexpr uint8_t limitPeopleDays = 2;
    static constexpr int32_t limitFriendCountDefaultPC = 52;
    static constexpr int32_t limitFriendCountDefaultNPC = 32;
    static constexpr int32_t LimitFriendCountMaxPC = 102;
    static constexpr uint32_t FriendListSlotItemId = ItemLabel::FriendListSlot;
    static constexpr int32_t LimitJobPointLocal = 99999;
    static constexpr int32_t LimitExplorePointLocal = 99999;
    static constexpr int32_t LimitSchoolPointLocal = 99999;
    static constexpr int32_t LimitStackItem = 999;
    static constexpr int32_t LimitMoney = 9999999;
    // A gain of the player is shared with at most this many drawn citizens, each share at most 2000.
    static constexpr int32_t shareDrawsOfIncome = 11;
    static constexpr int32_t shareOfIncomeMax = 2000;
    static constexpr int32_t EquipItemTypeHand = 0;
    static constexpr int32_t EquipItemTypeFishingBait = 1;
    static constexpr int32_t EquipItemTypeMoveSpeed = 2;
    static constexpr int32_t EquipItemTypeFatigueRecovery = 3;
    static constexpr int32_t EquipItemTypeMax = 4;

    // Areas in which, or on the way to which, a citizen is not taken as a talk partner.
    static const std::array<AreaName, 43> skipTalkAreas;
    static const std::array<uint32_t, 2> listBlastFurmaceIn;
    static const std::array<uint32_t, 2> listMatureCheeseIn;
    static const std::array<uint32_t, 2> listStockAppleIn;
    static const std::array<uint32_t, 3> starFaces;
    // The litter a tired citizen drops; its order changes as litter is chosen.
    static std::array<uint32_t, 7> dropDustList;

    // A new citizen (through AnimalData::Create) with its profile: its three point records and
    // two match records exist, and it wears no costume.
    HumanData(NewId id, const GameDate* today, std::shared_ptr<ProfileData> profile = nullptr);
    // A citizen record with that id that is not part of the world (a reference, a test).
    explicit HumanData(uint32_t manId);
    // The reader's record: every citizen field zero or none, a costume record without an item.
    explicit HumanData(Loading);
    ~HumanData() override;

    // ---- Saved record ----

    // The base record, then the citizen fields; false (nothing more written) when the base fails.
    bool Save5792() override;
    // Reads a citizen's record after its tribe byte.
    static std::shared_ptr<HumanData> LoadHuman5792();

    // The record check sum: a wrapping 32-bit sum of money, life, age and, for each ability, its
    // level, ceiling and experience.
    int32_t ComputeSum() const;
    int32_t Sum() const { return sum; }
    void UpdateSum() { sum = ComputeSum(); }
    // Recomputes the sum; true when initialFlag is set or the stored sum matched.
    bool TestSum(bool initialFlag);

    // ---- Identity and the player ----

    uint32_t ManId() const { return AnimalId(); }
    // The player's citizen id from the kingdom record, 0 without one.
    static uint32_t PlayerId();
    // Stores the player's id; unless a new world is being made, the new player's quick save
    // becomes a full one.
    static void SetPlayerId(uint32_t value);
    // A player exists whose line has not ended and who is not a critically ill traveller.
    static bool IsEnablePlayer();
    // The record is the player's and still carries the previous, dead player character.
    bool IsDeadViewPC() const;
    bool IsTraveler() const { return hcg == static_cast<uint8_t>(Group::Traveler); }
#include "people/citizen/HumanDataStep.inc"
    // The citizen fights a match today.
    bool IsTodayFight() const;
    ActionData::ActionCode ViewAction() const;
    static int32_t GetChangedCountFriendPC() { return FriendListUpdateCount(); }

    // The lasting person record: the one given, else the world's profile of this id, kept.
    const std::shared_ptr<ProfileData>& Profile() const;
    void SetProfile(std::shared_ptr<ProfileData> value) { profile = std::move(value); }
    // The profile's age in years, 0 without a profile.
    int32_t Age() const;

    // ---- Life, birth and death ----

    int16_t Life() const { return life; }
    void SetLife(int16_t value);
    // Whole years of life left: 0 below 30 days (negative included), else days / 30.
    int32_t LifeYear() const;
    bool IsLifeOver6Year() const { return LifeYear() > 6; }
    bool IsLifeOver2Year() const { return LifeYear() > 2; }
    bool IsLifeRange2and6() const { return LifeYear() >= 3 && LifeYear() <= 6; }
    bool IsLiving() const override;
    bool IsFetus() const;
    std::shared_ptr<GameDate> BirthDay() const;
    std::shared_ptr<GameDate> DeathDay() const;
    // The birth day's day of the year is today's.
    bool IsBirthday() const;

    // ---- Sex and names ----

    ProfileData::SexCode Sex() const override;
    bool IsFemale() const override;
    bool IsMale() const override;
    // The opposite sex: Male for a woman, Female for a man, Unknown otherwise.
    ProfileData::SexCode Isei() const;
    // The given name; none without a profile.
    std::optional<std::string> Name() const override;
    // The family name; empty without a household.
    std::string FamilyName() const;
    std::optional<std::string> FullName() const override;
    // The looks of the profile; none without one.
    std::shared_ptr<AppearanceData> Appearance() const override;

    // ---- Age stages (the profile's; false without one) ----

    // Never for an arena opponent; a hidden citizen once born; else the profile's baby stage.
    bool IsBaby() const;
    bool IsToddler() const;
    bool IsStudent() const;
    // Reading at an age above 6 first sets the profile's Graduation (also IsChild and IsYoung).
    bool IsAdult() const;
    bool IsChild() const;
    bool IsYoung() const;
    bool IsPrime() const;
    bool IsOld() const;
    std::optional<std::string> AgeLevelText() const;
    // The profile's daily age update; true only on a birthday on which the age changed.
    bool IncDay();

    // ---- Looks (the profile's; each Change returns the profile's result, false without one) ----

    uint8_t SkinColor() const;
    uint8_t Eyes() const;
    uint8_t Eyebrow() const;
    uint8_t Mouth() const;
    uint8_t OriginalHairColor() const;
    uint8_t CustomHairColor() const;
    uint8_t HairStyle() const;
    uint8_t CurrentBeard() const;
    // The face the scene draws, from the profile (Normal and AdultMale without one).
    ProfileData::FaceBaseType GetFaceBaseType() const;
    ProfileData::FacePartsType GetFacePartsType() const;
    bool ChangeSkinColor(int32_t value);
    bool ChangeEyes(int32_t value);
    bool ChangeEyebrow(int32_t value);
    bool ChangeMouth(int32_t value);
    bool ChangeHairColor(int32_t value);
    bool ChangeHairStyle(int32_t value);
    bool ChangeBeard(int32_t value);

    // ---- Talents and personality (false or 0 without the record) ----

    bool IsAgility() const;
    bool IsStrength() const;
    bool IsSpirit() const;
    bool IsCharisma() const;
    bool IsLucky() const;
    bool IsAgriculture() const;
    bool IsEnableTalent() const;
    // A talent drawn from the citizen's two inherited values (Limit without talents).
    NativeAbility::Talent randomTalent() const;
    // The fortune teller's text of the talent; none without one.
    std::optional<std::string> GetFortuneTalentString() const;
    // With the talent of the ability, experience gains a fifth: exp + exp * 2 / 10, toward zero.
    int32_t GetExpBoost3S(ParamCode code, int32_t exp) const;
    bool IsPositive() const;
    bool IsPassive() const;
    bool IsGentle() const;
    bool IsCruel() const;
    bool IsDiligence() const;
    bool IsInactive() const;
    int32_t PositiveValue() const;
    int32_t DiligenceValue() const;
    int32_t GentleValue() const;
    // The personality's label; none without a personality.
    std::optional<std::string> PersonalityLabel() const;
    // Copies the values of pd into the citizen's personality (made when missing); false for none
    // or when nothing changed.
    bool SetPersonality(const PersonalityData* pd);
    // Exact ranks of the three traits, and the halves above 1 / below 2.
    bool IsPositive0() const { return personality && personality->IsPositive0(); }
    bool IsPositive1() const { return personality && personality->IsPositive1(); }
    bool IsPositive2() const { return personality && personality->IsPositive2(); }
    bool IsPositive3() const { return personality && personality->IsPositive3(); }
    bool IsDiligent0() const { return personality && personality->IsDiligent0(); }
    bool IsDiligent1() const { return personality && personality->IsDiligent1(); }
    bool IsDiligent2() const { return personality && personality->IsDiligent2(); }
    bool IsDiligent3() const { return personality && personality->IsDiligent3(); }
    bool IsGentle0() const { return GentleValue() == 0 && personality; }
    bool IsGentle1() const { return GentleValue() == 1; }
    bool IsGentle2() const { return GentleValue() == 2; }
    bool IsGentle3() const { return GentleValue() == 3; }
    bool IsGentlePos() const { return GentleValue() > 1; }
    bool IsDiligentPos() const { return DiligenceValue() > 1; }
    bool IsGentleNeg() const { return personality && GentleValue() < 2; }
    bool IsDiligentNeg() const { return personality && DiligenceValue() < 2; }
    // The current action exists, is not finished and is fishing.
    bool IsActionFishing() const;
    // The citizen's actor stands in a piano zone; false without an actor.
    bool IsPianoZone() const;
    // At home, or in a pub on screen: the actor stands in a table zone; false otherwise.
    bool IsTableZone() const;
    // Seconds a talk partner is walked to: the base time, +5 positive or -5 passive, then +5
    // gentle or -5 cruel.
    float TalkMoveTimeoutTime() const override;
    // Farm work may be tried again while today's attempts are below 4, 8, 16 or 32 by diligence
    // 0..3; never for a diligence outside that table.
    bool TestRetryCountFarmWork() const;

    // ---- Household ----
    // ---- Household ----

    std::shared_ptr<FamilyData> Familys() const;
    // The current household's home; unknown without a household.
    AreaName HomeArea() const override;
    // The upper floor "..._2F" of a home named "..._1F", else the home itself.
    AreaName BedArea() const override;
    uint32_t FamilyId() const;
    uint32_t ParentsHomeId() const;
    // The spouse's citizen record, or none.
    std::shared_ptr<HumanData> GetHusband() const;
    bool IsMarriaged() const;
    bool IsSingle() const { return !IsMarriaged(); }
    // Married, the household has a marriage day, and fewer than 30 days have passed since.
    bool IsNewMarriage() const;

    // ---- Person flags ----

    uint32_t profileFlags() const { return phFlags; }
    uint32_t PhFlags() const { return phFlags; }
    bool chkHumanFlags(uint32_t on) const { return (phFlags & on) != 0; }
    bool TestFlag(humanFlags flag) const { return chkHumanFlags(static_cast<uint32_t>(flag)); }
    // These three do not mark the records changed.
    void setHumanFlags(uint32_t on) { phFlags |= on; }
    void clrHumanFlags(uint32_t off) { phFlags &= ~off; }
    void initHumanFlags() { phFlags = 0; }

    bool IsHugBabyActionFlag() const { return TestFlag(humanFlags::HugBaby); }
    void SetIsHugBabyActionFlag(bool value) { SetFlag(humanFlags::HugBaby, value); }
    bool IsNewPeople() const { return TestFlag(humanFlags::NewPeople); }
    void SetIsNewPeople(bool value) { SetFlag(humanFlags::NewPeople, value); }
    bool IsFastViewTalk() const { return TestFlag(humanFlags::FastViewTalk); }
    void SetIsFastViewTalk(bool value) { SetFlag(humanFlags::FastViewTalk, value); }
    bool IsFinishedVoteM() const { return TestFlag(humanFlags::EndVoteM); }
    void SetIsFinishedVoteM(bool value) { SetFlag(humanFlags::EndVoteM, value); }
    bool IsFinishedVoteF() const { return TestFlag(humanFlags::EndVoteF); }
    void SetIsFinishedVoteF(bool value) { SetFlag(humanFlags::EndVoteF, value); }
    // The player's line has ended.
    bool IsDeadEndPcFlag() const { return TestFlag(humanFlags::Ending); }
    void SetDeadEndPcFlag(bool value) { SetFlag(humanFlags::Ending, value); }
    // The wish to marry, kept only while the citizen still serves the temple as an apprentice;
    // reading it otherwise clears it (marking the records changed).
    bool IsWantMarryFlag();
    void SetIsWantMarryFlag(bool value) { SetFlag(humanFlags::WantMarry, value); }
    bool IsMigrantTodayFlag() const { return TestFlag(humanFlags::MigrantToday); }
    void SetIsMigrantTodayFlag(bool value) { SetFlag(humanFlags::MigrantToday, value); }
    // Setting true sets the bit; setting false leaves it.
    bool IsMarryStriker() const { return TestFlag(humanFlags::NewMarryStriker); }
    void SetIsMarryStriker(bool value);
    // Came as a migrant; setting true also marks today's arrival, setting false changes nothing.
    bool IsMigrantFlag() const { return TestFlag(humanFlags::Migrant); }
    void SetIsMigrantFlag(bool value);
    // Critically ill, death expected.
    bool IsCriticalCondition() const { return TestFlag(humanFlags::Dangerously); }
    bool IsPregnancy() const { return TestFlag(humanFlags::Pregnant); }
    bool IsDate() const { return chkHumanFlags(static_cast<uint32_t>(humanFlags::DateLeader) |
                                               static_cast<uint32_t>(humanFlags::DateChaser)); }
    bool IsDateLeader() const { return TestFlag(humanFlags::DateLeader); }
    bool IsDateChaser() const { return TestFlag(humanFlags::DateChaser); }

    // ---- Institution ----

    void SetCompany(Group value);
    bool IsTemple() const { return hcg == static_cast<uint8_t>(Group::Temple); }
    bool IsKnight() const { return hcg == static_cast<uint8_t>(Group::Knight); }
    bool IsStriker() const { return hcg == static_cast<uint8_t>(Group::Striker); }
    bool IsGunner() const { return hcg == static_cast<uint8_t>(Group::Gunner); }
    bool IsFighter() const { return IsKnight() || IsStriker(); }
    bool IsFarmer() const { return hcg == static_cast<uint8_t>(Group::Farmer); }
    // A knight, striker or gunner now, or one who earned that institution's title (SwordMan 128,
    // Warrior 256, Gunner 512): counts as "was once" one.
    bool IsKnightOld() const { return IsKnight() || (flgT & 128u) != 0; }
    bool IsStrikerOld() const { return IsStriker() || (flgT & 256u) != 0; }
    bool IsGunnerOld() const { return IsGunner() || (flgT & 512u) != 0; }
    // The citizen is the reigning king.
    bool IsKing() const;
    // The spouse exists and is the king.
    bool IsKingHusband() const;

    // ---- Dates ----

    const std::shared_ptr<CoupleDate>& TomorrowDate() const { return tomorrowDate; }
    const std::shared_ptr<CoupleDate>& TodayDate() const { return todayDate; }
    // Each stores its own copy of the reservation given (none clears it).
    void SetTomorrowDate(const CoupleDate* value);
    void SetTodayDate(const CoupleDate* value);
    uint32_t TodayDateWho() const { return todayDate ? todayDate->Who() : 0; }
    AreaName TodayDateRendezvous() const { return todayDate ? todayDate->Rendezvous() : AreaName::unknown; }
    std::shared_ptr<HumanData> GetActiveCouple() const;
    uint32_t TestAfterDate() const { return afterDateMan; }
    DateType DateMode() const { return static_cast<DateType>(dateMode); }

    // ---- Friends and talk ----

    int16_t CountLover() const { return countLover; }
    // Recounts, while the count is marked for recounting (negative), the living citizens other
    // than this one and opponents whose own relation to this citizen is GoodFriend or higher.
    void UpdateCountGoodFriends();
    // This citizen's relation to you exists with a rank of at least rank; false for none.
    bool TestOverFriend(const AnimalData* you, FriendRank rank) const;
    // The player: 52 plus the friend-list slot items in the bag, within 52..102; others 32.
    int32_t limitFriendCount() const override;
    // Removes clr's relations and sorts the list again; nothing for none.
    void CleanFriend(const HumanData* clr);
    uint8_t CountBrokenHeart() const { return brokenHeart; }
    uint8_t PeopleDays() const { return peopleDays; }
    bool TestNewPeople3Days() const { return peopleDays != 0; }
    bool TestNewPeopleToday() const { return peopleDays == 2; }

    // ---- Money, points, match records ----

    int32_t Money() const { return money; }
    // Clamped to 0..9,999,999; marks the records changed when the money changes.
    void SetMoney(int32_t value);
    // Adds money (within 0..9,999,999). A gain of the player completes Rich at the fountain's
    // price, is shared with up to eleven drawn citizens (at most 2000 each, until it is used up)
    // and counts a Gold activity; any gain shows the coin effect.
    void AddMoney(int32_t value);
    int32_t RemainingMaxMoney() const { return LimitMoney - money; }

    // The point records; null when the citizen has none.
    EarnedPoints* JobPoint() { return jobPoint ? &*jobPoint : nullptr; }
    const EarnedPoints* JobPoint() const { return jobPoint ? &*jobPoint : nullptr; }
    EarnedPoints* ExplorePoint() { return explorePoint ? &*explorePoint : nullptr; }
    const EarnedPoints* ExplorePoint() const { return explorePoint ? &*explorePoint : nullptr; }
    EarnedPoints* SchoolPoint() { return schoolPoint ? &*schoolPoint : nullptr; }
    const EarnedPoints* SchoolPoint() const { return schoolPoint ? &*schoolPoint : nullptr; }
    int32_t JobPointLocal() const { return jobPoint ? jobPoint->Local() : 0; }
    int32_t ExplorePointLocal() const { return explorePoint ? explorePoint->Local() : 0; }
    int32_t SchoolPointLocal() const { return schoolPoint ? schoolPoint->Local() : 0; }
    int32_t JobPointTotal() const { return jobPoint ? jobPoint->Total() : 0; }
    int32_t ExplorePointTotal() const { return explorePoint ? explorePoint->Total() : 0; }
    int32_t SchoolPointTotal() const { return schoolPoint ? schoolPoint->Total() : 0; }
    // The match records; null when the citizen has none.
    WinLossRecord* MatchPointLocal() { return matchPointLocal ? &*matchPointLocal : nullptr; }
    const WinLossRecord* MatchPointLocal() const { return matchPointLocal ? &*matchPointLocal : nullptr; }
    WinLossRecord* MatchPointTotal() { return matchPointTotal ? &*matchPointTotal : nullptr; }
    const WinLossRecord* MatchPointTotal() const { return matchPointTotal ? &*matchPointTotal : nullptr; }

    // ---- Bag, equipment, dungeon party, nested records ----

    const std::optional<tsl::ordered_map<uint32_t, int32_t>>& BagItems() const { return bagItems; }
    // The count of an item in the bag; 0 for item 0 or an item not held.
    int32_t CountItem(uint32_t itemId) const;
    const std::optional<std::vector<uint32_t>>& EquipItems() const { return equipItem; }
    const std::optional<std::vector<std::optional<ManID>>>& DungeonMember() const { return dungeonMember; }
    // The stored leader of the dungeon team, as saved, whether the team is still valid or not.
    const std::optional<ManID>& DungeonLeaderId() const { return dungeonLeader; }
    const std::optional<ManID>& DeadPlayer() const { return deadPlayer; }
    // Whether the quest counts as completed in the quest book (false without a book).
    bool IsCompletedQuest(uint32_t qID, bool retry = false) const
    {
        return questData && questData->IsCompleted(qID, retry);
    }
    QuestData* Quests() { return questData ? &*questData : nullptr; }
    const QuestData* Quests() const { return questData ? &*questData : nullptr; }
    const std::shared_ptr<NativeAbility>& TalentsData() const { return talentsData; }
    const std::shared_ptr<PersonalityData>& Personality() const { return personality; }
    const std::shared_ptr<JobTitle>& GetJobTitle() const { return jobTitle; }
    const std::shared_ptr<AccessoryData>& GetAccessoryData() const { return accessoryData; }
    const std::shared_ptr<CostumeData>& Costume() const { return costumeData; }
    const std::shared_ptr<GameDate>& EndLicenceCostume() const { return endLicenceCostume; }
    uint16_t WantDungeon() const { return wantDungeon; }
    uint8_t LeftMotyuDays() const { return leftMotyuDays; }
    uint8_t WrapSlotNo() const override { return wrapSlotNo; }
    bool IsWrapSlotPC() const override { return wrapSlotNo != 0; }
    // The values of the stored character slot the citizen stands for, else its own.
    std::optional<std::string> WrapName() const override;
    std::optional<std::string> WrapFullName() const override;
    Param WrapParam(ParamCode code) const override;
    std::shared_ptr<EnchantData> WrapEnchant() const override;
    std::shared_ptr<PersonalityData> WrapPersonality() const;
    Smell MySmell() const { return static_cast<Smell>(mySmell); }
    uint32_t AfterDateMan() const { return afterDateMan; }

    // ---- Small operations ----

    const MasterFortune* CurrentFortune() const { return curFortune; }
    void SetCurrentFortune(const MasterFortune* value) { curFortune = value; }
    void IncCountFarmWork() { ++countFarmWork; }
    int32_t CountFarmWork() const { return countFarmWork; }
    // A citizen is not taken as a talk partner in, or on the way to, these areas.
    static bool testSkipTalkArea(AreaName area);

    // ---- Sort orders of citizen lists: negative puts x first, 0 keeps the two as they are ----

    static int32_t SortAgeAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgeDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortOlderAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortOlderDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgilityAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgilityDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortStrengthAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortStrengthDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortSpiritAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortSpiritDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortJobPointYearAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortJobPointYearDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortExplorePointYearAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortExplorePointYearDescendingOrder(const HumanData& x, const HumanData& y);

    // Further concerns, one fragment each.
#include "people/citizen/HumanDataFamily.inc"
#include "people/citizen/HumanDataCalendar.inc"
#include "people/citizen/HumanDataCostume.inc"
#include "people/citizen/HumanDataStriker.inc"
#include "people/citizen/HumanDataTalk.inc"
#include "people/citizen/HumanDataBag.inc"
#include "people/citizen/HumanDataUse.inc"
#include "people/citizen/HumanDataMatch.inc"
#include "people/citizen/HumanDataCouncil.inc"
#include "people/citizen/HumanDataBirth.inc"
#include "people/citizen/HumanDataDaily.inc"
#include "people/citizen/HumanDataResign.inc"
#include "people/citizen/HumanDataNames.inc"
#include "people/citizen/HumanDataDeath.inc"
#include "people/citizen/HumanDataLove.inc"
#include "people/citizen/HumanDataQuest.inc"
#include "people/citizen/HumanDataHome.inc"
#include "people/citizen/HumanDataTraveler.inc"
#include "people/citizen/HumanDataGoods.inc"
#include "people/citizen/HumanDataNews.inc"
#include "people/citizen/HumanDataLabels.inc"
#include "people/citizen/HumanDataRepair.inc"
#include "people/citizen/HumanDataSlot.inc"
#include "people/citizen/HumanDataEnemyPvP.inc"
#include "people/citizen/HumanDataWrap.inc"
#include "people/citizen/HumanDataThink.inc"

private:
    friend class HumanDataTestAccess; // tests fill the fields whose rules join later

    void SetFlag(humanFlags flag, bool value);
    std::pair<ItemData, bool> gather(WorldData::Tag tag, const MasterItem* tool);
    int32_t BirthValue() const;
    void writeHuman5792() const;
    // Opens the mission report of the quest whose completion effect played.
    void questEffectReport();
    void readHuman5792();

    int32_t sum = 0;
    uint32_t phFlags = 0;
    int16_t life = 0;
    uint8_t peopleDays = 0;
    std::shared_ptr<CoupleDate> tomorrowDate;
    std::shared_ptr<CoupleDate> todayDate;
    uint32_t afterDateMan = 0;
    int16_t countLover = 0;
    uint8_t brokenHeart = 0;
    std::optional<QuestData> questData;
    bool disableTravelerReload = false;
    // The quest whose completion effect is playing, and the group its citizen had before.
    std::optional<QuestData::Current> effectCompleteQuest;
    uint8_t effectGroup = 0;
    mutable std::shared_ptr<ProfileData> profile;
    int32_t money = 0;
    std::optional<ManID> deadPlayer;
    std::optional<EarnedPoints> jobPoint;
    std::optional<EarnedPoints> explorePoint;
    std::optional<EarnedPoints> schoolPoint;
    std::optional<WinLossRecord> matchPointLocal;
    std::optional<WinLossRecord> matchPointTotal;
    std::shared_ptr<NativeAbility> talentsData;
    std::shared_ptr<PersonalityData> personality;
    uint8_t hcg = 0;
    int8_t companyRank = 0;
    std::shared_ptr<JobTitle> jobTitle;
    std::shared_ptr<AccessoryData> accessoryData;
    std::shared_ptr<CostumeData> costumeData;
    std::shared_ptr<GameDate> endLicenceCostume;
    uint32_t flgT = 0;
    std::optional<tsl::ordered_map<uint32_t, int32_t>> bagItems; // item id to count, the saved form SaveManager::DictUintInt
    std::optional<std::vector<uint32_t>> equipItem;
    int32_t aloneCheckLevel = 0;
    uint8_t dateMode = 0;
    uint8_t mySmell = 0;
    std::optional<int32_t> rescue8797;
    uint16_t wantDungeon = 0;
    std::optional<std::vector<std::optional<ManID>>> dungeonMember;
    std::optional<ManID> dungeonLeader;
    // Caches of the offers a citizen makes in conversation (not saved).
    mutable TravelPrice saleTravelGift = TravelPrice::Unknown;
    mutable std::optional<std::vector<const MasterItem*>> listTravelGift;
    mutable std::optional<std::vector<const MasterItem*>> listPickupFoods;
    mutable std::optional<std::vector<const MasterItem*>> listPickupSweets;
    mutable std::optional<std::vector<const MasterItem*>> listPickupLunches;
    uint8_t leftMotyuDays = 0;
    uint8_t wrapSlotNo = 0;
    const MasterFortune* curFortune = nullptr;
    int32_t countFarmWork = 0;
    // The people this citizen can introduce to the one last asked about (not saved).
    std::optional<std::vector<uint32_t>> listIntroduce;
};

} // namespace kingdom
