// Tests of the quest rows: reading and packets, skipped rows, the cache form, list tests and the owner test over a small kingdom.
#include "master/MasterQuest.h"

#include <gtest/gtest.h>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "people/kinds/StewardData.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::master_quest_test {
namespace {

using Q = MasterQuest;
using Packet = MasterQuest::QuestPacket;

// The smallest row that can be read: these four keys are required. Numbers are given as text, as
// the reader expects them, and tests add further keys to the result.
engine::JsonValue QuestJson(const char* id)
{
    return {{"quest_id", id}, {"owner", "Human"}, {"title", "Lost ring"}, {"message", "Find my ring."}};
}

// Returns a value, so it cannot use a fatal ASSERT, which needs a void function. A row that fails
// to read is reported with its JSON, and an empty quest is returned so that the test can go on.
MasterQuest QuestRow(const engine::JsonValue& json)
{
    auto row = MasterQuest::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterQuest());
}

// Reads one row with its single fields filled, then a nearly bare one. Neighbouring fields such as
// the two guide ids (12 and 13) and the two finished quests (205 and 212) get different values, so
// a mix-up between them shows.
TEST(MasterQuestRow, FieldsAndDefaults)
{
    engine::JsonValue json = QuestJson("5519");
    json["mode"] = "DayOfWeek";
    json["character"] = "Tailor2";
    json["group"] = "NPC";
    json["pre_guide_id"] = "12";
    json["done_guide_id"] = "13";
    json["area"] = "area_castletown_1_1_1F";
    json["talk"] = "quest_talk";
    json["req"] = "quest_req";
    json["limit_days"] = "-3";
    json["pre_finished"] = "205";
    json["pre_finished2"] = "212";
    json["pre_beg"] = "2024-01-01 00:00:00";
    json["pre_end"] = "2024-02-01 00:00:00";
    // Weekdays count from Sunday as 0, so 3 is Wednesday.
    json["pre_week"] = "3";
    json["pre_season"] = "Winter";
    json["pre_owner"] = "AdultPC";
    json["pre_owner2"] = "Friend";
    json["end_clear"] = "FirstPet";
    const MasterQuest row = QuestRow(json);
    EXPECT_EQ(row.QuestId(), 5519u);
    EXPECT_EQ(row.QuestMode(), Q::Mode::DayOfWeek);
    EXPECT_EQ(row.Owner(), Q::OwnerType::Human);
    EXPECT_EQ(row.Character(), Q::CharacterType::Tailor2);
    EXPECT_EQ(row.Title(), "Lost ring");
    EXPECT_EQ(row.Message(), "Find my ring.");
    EXPECT_EQ(row.Group(), Q::ViewGroup::NPC);
    EXPECT_EQ(row.PreGuideId(), 12u);
    EXPECT_EQ(row.DoneGuideId(), 13u);
    EXPECT_EQ(row.Area(), std::optional<std::string>("area_castletown_1_1_1F"));
    EXPECT_EQ(row.Talk(), std::optional<std::string>("quest_talk"));
    EXPECT_EQ(row.ReqTalk(), std::optional<std::string>("quest_req"));
    EXPECT_EQ(row.LimitDays(), -3);
    EXPECT_EQ(row.PreFinished(), 205u);
    EXPECT_EQ(row.PreFinished2(), 212u);
    EXPECT_EQ(row.PreBegDate(), std::optional<std::string>("2024-01-01 00:00:00"));
    EXPECT_EQ(row.PreEndDate(), std::optional<std::string>("2024-02-01 00:00:00"));
    EXPECT_EQ(row.PreWeekDaily(), Q::Daily::Wed);
    EXPECT_EQ(row.PreSeason(), GameDate::Season::Winter);
    EXPECT_EQ(row.PreOwner1(), Q::PreOwnType::AdultPC);
    EXPECT_EQ(row.PreOwner2(), Q::PreOwnType::Friend);
    EXPECT_EQ(row.EndClearId(), AchievementData::Kind::FirstPet);
    // These two lines pin the numbers behind the names, so a value inserted earlier in either enum
    // shows up here. The 60 is also the upper end of the loop in ClassesOfTheKinds.
    EXPECT_EQ(static_cast<int32_t>(AchievementData::Kind::FirstPet), 272);
    EXPECT_EQ(static_cast<int32_t>(Q::PreOwnType::NotMartialArtsPC), 60);

    // The bare row: every optional field at its default, the weekday None (-1).
    EnumUtility::ResetErrorForTests();
    engine::JsonValue bare = QuestJson("205");
    // Some fields are given as empty text and others are left out altogether; both ways must lead
    // to the default.
    bare["group"] = "";
    bare["area"] = "";
    bare["pre_season"] = "";
    bare["pre_owner"] = "";
    const MasterQuest plain = QuestRow(bare);
    EXPECT_EQ(plain.QuestMode(), Q::Mode::Unknown);
    // The character has no unknown value as its default, unlike the mode and the group.
    EXPECT_EQ(plain.Character(), Q::CharacterType::Wiala);
    EXPECT_EQ(plain.Group(), Q::ViewGroup::Unknown);
    EXPECT_EQ(plain.Area(), std::nullopt);
    EXPECT_EQ(plain.Talk(), std::nullopt);
    EXPECT_EQ(plain.PreBegDate(), std::nullopt);
    EXPECT_EQ(plain.PreWeekDaily(), Q::Daily::None);
    EXPECT_EQ(static_cast<int32_t>(plain.PreWeekDaily()), -1);
    EXPECT_EQ(plain.PreSeason(), GameDate::Season::None);
    EXPECT_EQ(plain.PreOwner1(), Q::PreOwnType::None);
    EXPECT_EQ(plain.EndClearId(), AchievementData::Kind::None);
    // A row without packets has no list at all, rather than an empty one, so callers must test for
    // presence before reading.
    EXPECT_FALSE(plain.ListPre().has_value());
    EXPECT_FALSE(plain.ListReadys().has_value());
    EXPECT_FALSE(plain.ListNeeds().has_value());
    EXPECT_FALSE(plain.ListRewards().has_value());
    // The error mark was cleared before this row was read, so this shows that empty enum texts are
    // accepted without raising it.
    EXPECT_FALSE(EnumUtility::IsEnumError());

    // Sunday is 0, not "no weekday".
    engine::JsonValue sunday = QuestJson("999");
    sunday["pre_week"] = "0";
    EXPECT_EQ(QuestRow(sunday).PreWeekDaily(), Q::Daily::Sun);
}

// Numbered keys become packets in lists. A type decides whether a packet exists; the other parts
// fall back to 0 or None when they are missing or empty.
TEST(MasterQuestRow, Packets)
{
    engine::JsonValue json = QuestJson("212");
    // A need packet without a count.
    json["need_type1"] = "Item";
    json["need_what1"] = "3001";
    // Reward index 2 without index 1; index 3 empty type is no packet.
    json["reward_type2"] = "Gold";
    json["reward_count2"] = "500";
    json["reward_type3"] = "";
    json["reward_what3"] = "9";
    // Three pre packets, one an achievement line, one an achievement on a non-achievement line.
    json["pre_type1"] = "Achievement";
    json["pre_achievement1"] = "Marriage";
    json["pre_type2"] = "Job";
    json["pre_count2"] = "-4";
    json["pre_achievement2"] = "Rich";
    json["pre_type3"] = "Achievement";
    json["pre_achievement3"] = "";
    json["ready_type1"] = "Item";
    json["ready_what1"] = "";
    json["ready_count1"] = "2";
    const MasterQuest row = QuestRow(json);

    ASSERT_TRUE(row.ListNeeds().has_value());
    ASSERT_EQ(row.ListNeeds()->size(), 1u);
    EXPECT_EQ(row.ListNeeds()->at(0), Packet(Q::RewardType::Item, 3001, 0, AchievementData::Kind::None));

    ASSERT_TRUE(row.ListRewards().has_value());
    ASSERT_EQ(row.ListRewards()->size(), 1u);
    // Key number 2 ends up at position 0: positions in the list do not follow the numbers in the
    // keys. The third reward has an empty type, so its 9 is dropped with it.
    EXPECT_EQ(row.ListRewards()->at(0), Packet(Q::RewardType::Gold, 0, 500, AchievementData::Kind::None));

    ASSERT_TRUE(row.ListPre().has_value());
    ASSERT_EQ(row.ListPre()->size(), 3u);
    EXPECT_EQ(row.ListPre()->at(0).Achievement(), AchievementData::Kind::Marriage);
    EXPECT_EQ(row.ListPre()->at(1).GetRewardType(), Q::RewardType::Job);
    EXPECT_EQ(row.ListPre()->at(1).Count(), -4);
    // "Rich" was given, but the line is of type Job, and an achievement is read only on an
    // Achievement line.
    EXPECT_EQ(row.ListPre()->at(1).Achievement(), AchievementData::Kind::None);
    // An Achievement line with an empty kind still makes a packet, which carries None.
    // PreAchievement leaves it out below, so three packets yield one achievement.
    EXPECT_EQ(row.ListPre()->at(2).Achievement(), AchievementData::Kind::None);

    ASSERT_TRUE(row.ListReadys().has_value());
    // An empty id reads as 0 and does not spoil the packet; text that is no number does spoil the
    // row, as UnreadableRowsAreSkipped shows.
    EXPECT_EQ(row.ListReadys()->at(0).What(), 0u);
    EXPECT_EQ(row.ListReadys()->at(0).Count(), 2);

    // Achievement lists: only Achievement lines with a kind; none gives absent, not empty.
    ASSERT_TRUE(row.PreAchievement().has_value());
    EXPECT_EQ(*row.PreAchievement(), std::vector<AchievementData::Kind>{AchievementData::Kind::Marriage});
    EXPECT_FALSE(row.NeedAchievement().has_value());
    EXPECT_FALSE(row.RewardAchievement().has_value());

    EXPECT_TRUE(row.IsNeedItemQuest(3001));
    EXPECT_FALSE(row.IsNeedItemQuest(3002));
    // The row has gold among its rewards, but only the needs are searched.
    EXPECT_FALSE(row.IsNeedGoldQuest());
    EXPECT_TRUE(row.IsNeedPointQuest(Q::RewardType::Item));
    EXPECT_FALSE(row.IsNeedPointQuest(Q::RewardType::Job));
    const MasterQuest bare = QuestRow(QuestJson("1"));
    EXPECT_FALSE(bare.IsNeedGoldQuest());
    // Without a need list nothing matches, not even the default values 0 and None.
    EXPECT_FALSE(bare.IsNeedItemQuest(0));
    EXPECT_FALSE(bare.IsNeedPointQuest(Q::RewardType::None));
}

// Each case takes a row that would read well and breaks one thing in it, so a refusal can have
// only that cause.
TEST(MasterQuestRow, UnreadableRowsAreSkipped)
{
    struct Case {
        const char* what;
        engine::JsonValue json;
    };
    std::vector<Case> cases;
    for (const char* key : {"quest_id", "owner", "title", "message"}) {
        engine::JsonValue j = QuestJson("5");
        j.erase(key);
        cases.push_back({key, j});
    }
    // Starts from a fresh row on each call, so a change made for one case does not reach the next.
    auto with = [](const char* key, engine::JsonValue value) {
        engine::JsonValue j = QuestJson("5");
        j[key] = std::move(value);
        return j;
    };
    // 4294967296 is one above the largest unsigned 32-bit number, so the id must be refused rather
    // than wrap to 0.
    cases.push_back({"id overflow", with("quest_id", "4294967296")});
    cases.push_back({"id text", with("quest_id", "five")});
    // 2147483648 is one above the largest signed 32-bit number. The limit is signed, as the -3 in
    // FieldsAndDefaults shows.
    cases.push_back({"limit overflow", with("limit_days", "2147483648")});
    cases.push_back({"week text", with("pre_week", "Mon")});
    // The value would fit, but it is a JSON number where text is required; the next case does the
    // same for an enum field.
    cases.push_back({"number value", with("pre_finished", 205)});
    cases.push_back({"group number", with("group", 1)});
    engine::JsonValue countText = QuestJson("5");
    countText["need_type1"] = "Gold";
    // One unreadable count refuses the whole row and not just its packet. A missing count is
    // different and reads as 0.
    countText["need_count1"] = "lots";
    cases.push_back({"packet count text", countText});
    for (const Case& c : cases) {
        EXPECT_FALSE(MasterQuest::FromJson(c.json).has_value()) << c.what;
    }
    // A bad end achievement is no failure.
    EXPECT_EQ(QuestRow(with("end_clear", 7)).EndClearId(), AchievementData::Kind::None);
}

TEST(MasterQuestTable, ARowMissingARequiredKeyIsSkippedAndTheOthersKept)
{
    // The tables are shared by all tests in the program, so the test empties them before and after
    // its own rows.
    Master::Initialize();
    engine::JsonValue broken = QuestJson("205");
    broken.erase("title");
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Quest, QuestJson("5519")));
    // A refused row reports false and leaves the table as it was, so the size below is 2 after
    // three calls.
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Quest, broken));
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Quest, QuestJson("999")));
    ASSERT_EQ(Master::Quest().size(), 2u);
    // Id 0 belongs to no row and gives null, as does the id of the refused one.
    EXPECT_EQ(Master::GetQuestRecord(0), nullptr);
    EXPECT_EQ(Master::GetQuestRecord(205), nullptr);
    EXPECT_NE(Master::GetQuestRecord(5519), nullptr);
    EXPECT_NE(Master::GetQuestRecord(999), nullptr);

    // A replaced quest goes to the end.
    engine::JsonValue again = QuestJson("5519");
    again["title"] = "Found ring";
    Master::AddQuestRecord(QuestRow(again));
    // The old row with this id is taken out before the new one is appended, so the size stays 2
    // and the order becomes 999, 5519.
    ASSERT_EQ(Master::Quest().size(), 2u);
    EXPECT_EQ(Master::Quest().back()->Title(), "Found ring");
    Master::Initialize();
}

// Writes two rows to the cache, clears the table and reads them back. One row fills many fields,
// the other keeps its defaults, so both kinds of value must survive the trip.
TEST(MasterQuestRow, CacheRoundTrip)
{
    testing::GameFixture game;
    game.RunFrames(1);
    engine::JsonValue json = QuestJson("5519");
    json["mode"] = "Weekly";
    // 8 lies beyond the weekdays 0 to 6 and stands for Daily::Week; it is stored as the plain
    // number.
    json["pre_week"] = "8";
    json["pre_season"] = "Holiday";
    json["pre_owner2"] = "KingPC";
    json["need_type1"] = "Item";
    json["need_what1"] = "3001";
    json["need_count1"] = "3";
    json["reward_type1"] = "Achievement";
    json["reward_achievement1"] = "Gift";
    json["end_clear"] = "Summon";
    Master::Initialize();
    Master::AddQuestRecord(QuestRow(json));
    Master::AddQuestRecord(QuestRow(QuestJson("205")));
    const engine::SerialObject entry = Master::GetQuestRecord(5519)->GetObjectData();
    // A missing list is stored as null and not as an empty list, which is what lets it come back
    // as missing below.
    EXPECT_TRUE(entry.members.at("listPre").IsNull());
    EXPECT_EQ(entry.members.at("preWeek"), engine::SerialValue(int32_t{8}));
    // The save must come before the next Initialize, which clears the rows added by hand. What is
    // found after that comes from the cache.
    ASSERT_TRUE(Master::SaveCash(Master::Type::Quest));

    Master::Initialize();
    const MasterQuest* row = Master::GetQuestRecord(5519);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->QuestMode(), Q::Mode::Weekly);
    EXPECT_EQ(row->PreWeekDaily(), Q::Daily::Week);
    EXPECT_EQ(row->PreSeason(), GameDate::Season::Holiday);
    EXPECT_EQ(row->PreOwner2(), Q::PreOwnType::KingPC);
    EXPECT_EQ(row->EndClearId(), AchievementData::Kind::Summon);
    EXPECT_FALSE(row->ListPre().has_value());
    ASSERT_TRUE(row->ListNeeds().has_value());
    EXPECT_EQ(row->ListNeeds()->at(0), Packet(Q::RewardType::Item, 3001, 3, AchievementData::Kind::None));
    ASSERT_TRUE(row->ListRewards().has_value());
    EXPECT_EQ(row->ListRewards()->at(0).Achievement(), AchievementData::Kind::Gift);
    const MasterQuest* other = Master::GetQuestRecord(205);
    ASSERT_NE(other, nullptr);
    // None is -1, so this also shows that a negative number survives and does not turn into 0,
    // which would be Sunday.
    EXPECT_EQ(other->PreWeekDaily(), Q::Daily::None);
    // The row pointers above belong to the table, so it is cleared only after their last use.
    Master::Initialize();
}

TEST(MasterQuestRow, ViewGroupTextsAndShopOwners)
{
    // Unknown and 8 lie just outside the range 1 to 7 on either side, and both give no text.
    EXPECT_EQ(MasterQuest::GetViewGroupText(Q::ViewGroup::Unknown), std::nullopt);
    EXPECT_EQ(MasterQuest::GetViewGroupText(static_cast<Q::ViewGroup>(8)), std::nullopt);
    for (int32_t g = 1; g <= 7; ++g) {
        // The seven texts must stand together in the order of the groups: group 1 takes the Daily
        // text itself, group 7 the one six places after it.
        const auto expected = SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::MisisonGroupDaily) + g - 1));
        EXPECT_EQ(MasterQuest::GetViewGroupText(static_cast<Q::ViewGroup>(g)), expected) << g;
    }
    // Checks one group by name, without the arithmetic of the loop, so a shift shared by both
    // enums would still be noticed.
    EXPECT_EQ(MasterQuest::GetViewGroupText(Q::ViewGroup::Tutorial),
              SystemTextExt::GetText(SystemText::MisisonGroupTutorial));

    // Human and Library stand for owners that are no shop. The first, a middle and a late shop are
    // tried, so a range that ends too early shows up.
    for (const auto& [owner, shop] : std::vector<std::pair<const char*, bool>>{
             {"Human", false}, {"Library", false}, {"Shop1", true}, {"Shop6", true}, {"Shop9", true}}) {
        engine::JsonValue json = QuestJson("1");
        json["owner"] = owner;
        EXPECT_EQ(QuestRow(json).IsShopOwner(), shop) << owner;
    }
}

// The owner test over a small kingdom: the player, a friend who is a knight, a best friend who is a
// traveller, a female farmer without relation, and a citizen not alive.
class MasterQuestOwner : public testing::WorldFixture {
protected:
    // Citizens are added first, then given ages, then companies, and last the player's friend
    // list, which needs their ids. Only the player gets a list: the owner tests read the player's
    // side of a friendship.
    void SetUp() override
    {
        WorldFixture::SetUp();
        player = AddCitizen("Pat");
        knight = AddCitizen("Kai");
        traveler = AddCitizen("Tom");
        farmer = AddCitizen("Fay", 0, 30 * 7, ProfileData::SexCode::Female);
        child = AddCitizen("Cid", 0, 30 * 4);
        unborn = AddCitizen("Uno", 0, -5);
        // The child gets an age of its own below, and the unborn one is left out, since it must
        // remain not living.
        for (const auto& man : {player, knight, traveler, farmer}) {
            SetAge(*man, 9);
        }
        SetAge(*child, 4);
        Info().SetPlayerId(player->ManId());
        // The player is a man in the temple, which fixes the answers of the player kinds: PriestPC
        // and MalePC hold, NotPriestPC does not.
        player->SetCompany(HumanData::Group::Temple);
        knight->SetCompany(HumanData::Group::Knight);
        traveler->SetCompany(HumanData::Group::Traveler);
        farmer->SetCompany(HumanData::Group::Farmer);
        FriendInfo friendKnight(knight->ManId());
        friendKnight.setRank(FriendRank::GoodFriend);
        FriendInfo bestTraveler(traveler->ManId());
        bestTraveler.setRank(FriendRank::BestFriend);
        // A record alone does not make a friend: the farmer is on the list, yet she matches none
        // of the friend kinds.
        FriendInfo dislikedFarmer(farmer->ManId());
        dislikedFarmer.setRank(FriendRank::DontLike);
        AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{friendKnight, bestTraveler, dislikedFarmer});
    }

    // A profile of that age in place of the new-born one.
    void SetAge(HumanData& man, uint8_t age)
    {
        // The birth date is counted back from today by the given age, so that the date and the age
        // in the profile agree.
        const GameDate birth(Today() - age * ProfileData::DaysOfYear * 16);
        auto prof = std::make_shared<ProfileData>(man.ManId(), *man.Name(), birth, age, man.Sex(), nullptr);
        man.SetProfile(prof);
        // The profile is replaced in two places, on the citizen and in the world's table, so both
        // ways of reaching it find the same object.
        WorldData::DicProfiles().insert_or_assign(man.ManId(), prof);
    }

    std::shared_ptr<HumanData> player, knight, traveler, farmer, child, unborn;
};

// Asks every listed kind about seven people: nobody, four citizens, the player and one not alive.
// For player kinds the first five answers agree, because the citizen is only a gate and the player
// is the one judged.
TEST_F(MasterQuestOwner, EachKindAgainstTheKingdom)
{
    ASSERT_EQ(WorldData::PlayerData(), player.get());
    // The last check of the loop relies on this: a living citizen here would pass some of the
    // kinds.
    ASSERT_FALSE(unborn->IsLiving());
    using K = Q::PreOwnType;
    struct Case {
        K kind;
        bool none, knight, traveler, farmer, child;
    };
    // Results for no citizen, the knight, the traveller, the farmer and the child.
    const Case cases[] = {
        {K::None, true, true, true, true, true},
        {K::Friend, false, true, false, false, false},
        {K::BestFriend, false, false, true, false, false},
        {K::AllFriend, false, true, true, false, false},
        {K::AllKnight, false, true, false, false, false},
        {K::AllFarmer, false, false, false, true, false},
        {K::AllPriest, false, false, false, false, false},
        {K::Traveler, false, false, true, false, false},
        {K::Male, false, true, true, false, true},
        {K::Female, false, false, false, true, false},
        {K::MartialArtsOrg, false, true, false, false, false},
        // Player kinds follow the player (in the temple, male), asked for no one or another citizen.
        {K::PriestPC, true, true, true, true, true},
        {K::MalePC, true, true, true, true, true},
        {K::FemalePC, false, false, false, false, false},
        {K::TravelerPC, false, false, false, false, false},
        {K::MartialArtsOrgPC, false, false, false, false, false},
        {K::NotMartialArtsPC, true, true, true, true, true},
        // Ages: the player and three citizens are adults, one a child.
        {K::Adult, false, true, false, true, false},
        {K::Minority, false, false, false, false, true},
        {K::AdultPC, true, true, true, true, true},
        {K::ChildPC, false, false, false, false, false},
        {K::PeoplePC, true, true, true, true, true},
        {K::NotKnightPC, true, true, true, true, true},
        {K::KnightPC, false, false, false, false, false},
        {K::NotPriestPC, false, false, false, false, false},
    };
    // The traveller, for instance, fails Friend because his rank is BestFriend, passes AllFriend,
    // and fails Adult because travellers are left out there. AllPriest fails for everyone since
    // the one temple member is the player, who is no citizen to be asked.
    for (const Case& c : cases) {
        const std::string name(EnumUtility::GetName(c.kind));
        EXPECT_EQ(Q::TestOwner(nullptr, c.kind), c.none) << name << " / none";
        EXPECT_EQ(Q::TestOwner(knight.get(), c.kind), c.knight) << name << " / knight";
        EXPECT_EQ(Q::TestOwner(traveler.get(), c.kind), c.traveler) << name << " / traveler";
        EXPECT_EQ(Q::TestOwner(farmer.get(), c.kind), c.farmer) << name << " / farmer";
        EXPECT_EQ(Q::TestOwner(child.get(), c.kind), c.child) << name << " / child";
        // The player's own record and a citizen not alive fail every kind but None.
        EXPECT_EQ(Q::TestOwner(player.get(), c.kind), c.kind == K::None) << name << " / player";
        EXPECT_EQ(Q::TestOwner(unborn.get(), c.kind), c.kind == K::None) << name << " / unborn";
    }
}

// Walks through the numbers of the enum and counts the classes, so a kind that is added or sorted
// wrongly changes a total.
TEST_F(MasterQuestOwner, ClassesOfTheKinds)
{
    int player = 0, other = 0;
    for (int32_t v = 0; v <= 60; ++v) {
        const auto kind = static_cast<Q::PreOwnType>(v);
        // The numbers must run without a gap, since the loop turns each one into a kind.
        ASSERT_TRUE(EnumUtility::IsDefined(kind)) << v;
        switch (Q::ClassOf(kind)) {
        case Q::OwnerClass::Player:
            ++player;
            // A kind classed as Player must carry PC in its name.
            EXPECT_EQ(EnumUtility::GetName(kind).find("PC") != std::string_view::npos, true) << v;
            break;
        case Q::OwnerClass::Other:
            ++other;
            // No "other" kind is ever a player test.
            EXPECT_FALSE(Q::isOwnerCheckPC(kind)) << v;
            break;
        case Q::OwnerClass::Any:
            EXPECT_EQ(v, 0);
            break;
        }
    }
    // 23 player kinds, 37 others and None make up the 61 values from 0 to 60. A player kind
    // forgotten in ClassOf would fall to Other and shift both totals.
    EXPECT_EQ(player, 23);
    EXPECT_EQ(other, 37);
}

// Reads whole rows and shows how the two conditions work together for citizens, shops and
// stewards.
TEST_F(MasterQuestOwner, RowTestsCombineBothConditions)
{
    engine::JsonValue json = QuestJson("5519");
    json["pre_owner"] = "MalePC";
    json["pre_owner2"] = "Friend";
    const MasterQuest friendQuest = QuestRow(json);
    EXPECT_TRUE(friendQuest.IsHumanOwner(knight.get()));
    // MalePC holds, since it asks the player; the farmer fails on Friend, where her record says
    // DontLike.
    EXPECT_FALSE(friendQuest.IsHumanOwner(farmer.get()));
    // MalePC alone would hold without a citizen, but Friend needs one.
    EXPECT_FALSE(friendQuest.IsHumanOwner(nullptr));
    // Shops and stewards ask only player tests: an "other" kind never holds there.
    EXPECT_FALSE(friendQuest.IsShopMissionOwnerCheck());

    json["pre_owner2"] = "PriestPC";
    const MasterQuest playerQuest = QuestRow(json);
    EXPECT_TRUE(playerQuest.IsHumanOwner(nullptr));
    // She is a woman, yet MalePC holds, because both conditions question the player and she only
    // has to be a living citizen.
    EXPECT_TRUE(playerQuest.IsHumanOwner(farmer.get()));
    // The player is male and in the temple, but cannot be the owner of a quest offered to himself.
    EXPECT_FALSE(playerQuest.IsHumanOwner(player.get()));
    EXPECT_TRUE(playerQuest.IsShopMissionOwnerCheck());
    // The conditions hold, as the line above shows, so the missing steward alone is the reason
    // here.
    EXPECT_FALSE(playerQuest.IsStewardOwner(nullptr));
    auto steward = AddBeing<StewardData>();
    EXPECT_TRUE(playerQuest.IsStewardOwner(steward.get()));

    json["pre_owner"] = "King";
    json["pre_owner2"] = "";
    // The empty second condition holds for anyone; King is a citizen kind and fails when nobody is
    // given.
    EXPECT_FALSE(QuestRow(json).IsHumanOwner(nullptr));

    // Without a player every player test fails.
    Info().SetPlayerId(0);
    // The same row held for both calls above; only the player has gone since.
    EXPECT_FALSE(playerQuest.IsHumanOwner(nullptr));
    EXPECT_FALSE(playerQuest.IsShopMissionOwnerCheck());
}

} // namespace
} // namespace kingdom::master_quest_test
