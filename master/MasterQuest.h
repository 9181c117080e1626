// MasterQuest: one quest design row: who offers it, its texts and kinds, its preconditions, needs and rewards, and the owner tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class HumanData;
class StewardData;
template <class Row>
class MasterRowReader;

class MasterQuest {
public:
    static constexpr std::string_view SerialTypeName = "MasterQuest";
    static constexpr std::string_view PacketTypeName = "QuestPacket";

#define KINGDOM_QUEST_REWARD_TYPE(X)                                                                 \
    X(None, 0) X(Gold) X(Item) X(Job) X(Explore) X(School) X(Speed) X(Stamina) X(Spirit) X(Achievement) \
    X(CountryLevel) X(CountryExp)
    KINGDOM_ENUM_IN_CLASS(RewardType, int32_t, KINGDOM_QUEST_REWARD_TYPE)
#undef KINGDOM_QUEST_REWARD_TYPE

#define KINGDOM_QUEST_MODE(X)                                                                        \
    X(Unknown, 0) X(Tutorial) X(Daily) X(DayOfWeek) X(Weekly) X(Achievement) X(Event) X(Library) X(Tavern)
    KINGDOM_ENUM_IN_CLASS(Mode, int32_t, KINGDOM_QUEST_MODE)
#undef KINGDOM_QUEST_MODE

#define KINGDOM_QUEST_OWNER_TYPE(X)                                                                  \
    X(Unknown, 0) X(Tavern) X(Library) X(Human) X(Shop1) X(Shop2) X(Shop3) X(Shop4) X(Shop5) X(Shop6) X(Shop9)
    KINGDOM_ENUM_IN_CLASS(OwnerType, int32_t, KINGDOM_QUEST_OWNER_TYPE)
#undef KINGDOM_QUEST_OWNER_TYPE

#define KINGDOM_QUEST_CHARACTER_TYPE(X)                                                              \
    X(Wiala, 0) X(Miala) X(Shop2) X(Shop3) X(Shop4) X(Shop5) X(Shop6) X(Tailor1) X(Tailor2)
    KINGDOM_ENUM_IN_CLASS(CharacterType, int32_t, KINGDOM_QUEST_CHARACTER_TYPE)
#undef KINGDOM_QUEST_CHARACTER_TYPE

#define KINGDOM_QUEST_VIEW_GROUP(X)                                                                  \
    X(Unknown, 0) X(Daily) X(Weekly) X(DayOfWeek) X(Mission) X(Event) X(NPC) X(Tutorial)
    KINGDOM_ENUM_IN_CLASS(ViewGroup, int32_t, KINGDOM_QUEST_VIEW_GROUP)
#undef KINGDOM_QUEST_VIEW_GROUP

#define KINGDOM_QUEST_DAILY(X) X(None, -1) X(Sun, 0) X(Mon) X(Tue) X(Wed) X(Thu) X(Fri) X(Sat) X(Day) X(Week)
    KINGDOM_ENUM_IN_CLASS(Daily, int32_t, KINGDOM_QUEST_DAILY)
#undef KINGDOM_QUEST_DAILY

    // Conditions on the citizen who offers the quest ("other" kinds) or on the player ("PC" kinds).
#define KINGDOM_QUEST_PRE_OWN_TYPE(X)                                                                \
    X(None, 0) X(King) X(PriestMaster) X(MikoMaster) X(PriestSlave) X(MikoSlave) X(Knight) X(Gunner)   \
    X(Striker) X(Farmer) X(Friend) X(BestFriend) X(Lover) X(Fiance) X(Husband) X(Parent) X(Child)      \
    X(AllFarmer) X(AllKnight) X(AllGunner) X(AllStriker) X(AllPriest) X(Others) X(Unrelated)           \
    X(TravelerPC) X(AdultPC) X(ChildPC) X(StudentPC) X(PeoplePC) X(KnightPC) X(GunnerPC) X(StrikerPC)  \
    X(FarmerPC) X(Adult) X(Minority) X(RoyalFamily) X(DragonKnight) X(Chairman) X(AllAssembly)         \
    X(AssemblyPC) X(PriestPC) X(Traveler) X(Male) X(Female) X(Family) X(Sibling) X(People) X(MalePC)   \
    X(FemalePC) X(KingPC) X(RoyalPC) X(DragonPC) X(NotKnightPC) X(NotGunnerPC) X(NotStrikerPC)         \
    X(NotFarmerPC) X(NotPriestPC) X(MartialArtsOrg) X(MartialArtsOrgPC) X(AllFriend) X(NotMartialArtsPC)
    KINGDOM_ENUM_IN_CLASS(PreOwnType, int32_t, KINGDOM_QUEST_PRE_OWN_TYPE)
#undef KINGDOM_QUEST_PRE_OWN_TYPE

    // Whom a pre-owner kind tests: always true, the offering citizen, or the player.
    enum class OwnerClass { Any, Other, Player };
    static OwnerClass ClassOf(PreOwnType kind);

    // One requirement or reward line.
    class QuestPacket {
    public:
        QuestPacket() = default;
        // The achievement is kept only on an Achievement line.
        QuestPacket(RewardType rewardType, uint32_t what, int32_t count, AchievementData::Kind achievement);

        RewardType GetRewardType() const { return rewardType; }
        uint32_t What() const { return what; }
        int32_t Count() const { return count; }
        AchievementData::Kind Achievement() const { return achievement; }
        bool operator==(const QuestPacket&) const = default;

    private:
        friend class MasterQuest;
        RewardType rewardType = RewardType::None;
        uint32_t what = 0;
        int32_t count = 0;
        AchievementData::Kind achievement = AchievementData::Kind::None;
    };
    using PacketList = std::optional<std::vector<QuestPacket>>;
    using KindList = std::optional<std::vector<AchievementData::Kind>>;

    MasterQuest() = default;
    // Nullopt (logged) when "quest_id", "owner", "title" or "message" is missing, a present number
    // does not read, or a value is no JSON string: 0 means "no quest" everywhere, so such a row
    // must not land under quest id 0.
    static std::optional<MasterQuest> FromJson(const engine::JsonValue& row);
    static MasterQuest FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    Mode QuestMode() const { return mode; }
    uint32_t QuestId() const { return questId; }
    OwnerType Owner() const { return owner; }
    CharacterType Character() const { return character; }
    const std::string& Title() const { return title; }
    ViewGroup Group() const { return group; }
    const std::string& Message() const { return message; }
    uint32_t PreGuideId() const { return preGuideId; }
    uint32_t DoneGuideId() const { return doneGuideId; }
    const std::optional<std::string>& Area() const { return area; }
    const std::optional<std::string>& Talk() const { return talk; }
    const std::optional<std::string>& ReqTalk() const { return reqTalk; }
    // Below 1: no limit.
    int32_t LimitDays() const { return limitDays; }
    uint32_t PreFinished() const { return preFinished; }
    uint32_t PreFinished2() const { return preFinished2; }
    const std::optional<std::string>& PreBegDate() const { return preBeg; }
    const std::optional<std::string>& PreEndDate() const { return preEnd; }
    Daily PreWeekDaily() const { return static_cast<Daily>(preWeek); }
    const PacketList& ListPre() const { return listPre; }
    GameDate::Season PreSeason() const { return preSeason; }
    const PacketList& ListReadys() const { return listReadys; }
    const PacketList& ListNeeds() const { return listNeeds; }
    const PacketList& ListRewards() const { return listRewards; }
    PreOwnType PreOwner1() const { return preOwner1; }
    PreOwnType PreOwner2() const { return preOwner2; }
    AchievementData::Kind EndClearId() const { return endClearId; }

    // The system text of a display group (Daily .. Tutorial); nullopt for any other.
    static std::optional<std::string> GetViewGroupText(ViewGroup group);

    // The achievement kinds of the Achievement lines of a list; nullopt when there is none.
    KindList PreAchievement() const { return scanAchievement(listPre); }
    KindList NeedAchievement() const { return scanAchievement(listNeeds); }
    KindList RewardAchievement() const { return scanAchievement(listRewards); }

    bool IsShopOwner() const;
    bool IsNeedGoldQuest() const;
    bool IsNeedItemQuest(uint32_t what) const;
    bool IsNeedPointQuest(RewardType pType) const;

    // Both pre-owner conditions hold for the citizen (null: only the player conditions can hold).
    bool IsHumanOwner(const HumanData* man) const;
    // False without a steward; otherwise both pre-owner conditions hold as player tests.
    bool IsStewardOwner(const StewardData* mob) const;
    bool IsShopMissionOwnerCheck() const;

    // One pre-owner condition for the citizen (see IsHumanOwner).
    static bool TestOwner(const HumanData* man, PreOwnType kind);
    // A player condition on the player's citizen; true for None, false for every "other" kind.
    static bool isOwnerCheckPC(PreOwnType kind);
    // Both have parent lists of one non-zero length and share a non-zero parent id.
    static bool isSibling(const HumanData* player, const HumanData* man);
    // The player's relation record for man is a friend, good friend or best friend.
    static bool isAllFriend(const HumanData* man);

private:
    static const MasterRowReader<MasterQuest>& jsonReader();
    static const MasterRowReader<MasterQuest>& cacheReader();
    static KindList scanAchievement(const PacketList& list);
    static bool testOther(const HumanData& man, const HumanData* player, PreOwnType kind);

    Mode mode = Mode::Unknown;
    uint32_t questId = 0;
    OwnerType owner = OwnerType::Unknown;
    CharacterType character = CharacterType::Wiala;
    std::string title;
    ViewGroup group = ViewGroup::Unknown;
    std::string message;
    uint32_t preGuideId = 0;
    uint32_t doneGuideId = 0;
    std::optional<std::string> area;
    std::optional<std::string> talk;
    std::optional<std::string> reqTalk;
    int32_t limitDays = 0;
    uint32_t preFinished = 0;
    uint32_t preFinished2 = 0;
    std::optional<std::string> preBeg;
    std::optional<std::string> preEnd;
    int32_t preWeek = static_cast<int32_t>(Daily::None);
    PacketList listPre;
    GameDate::Season preSeason = GameDate::Season::None;
    PacketList listReadys;
    PacketList listNeeds;
    PacketList listRewards;
    PreOwnType preOwner1 = PreOwnType::None;
    PreOwnType preOwner2 = PreOwnType::None;
    AchievementData::Kind endClearId = AchievementData::Kind::None;
};

} // namespace kingdom
