// Tests of the quest rules: packet views, readiness and completion with the hand-over, cancelling, day limits, the offer windows and the offer roads with their cache.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/DeviceClock.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::quest_data_rules_test {
namespace {

using Q = MasterQuest;
using Packet = MasterQuest::QuestPacket;

// Rows written as text, such as need_what2 and ready_what2, repeat this id as "3101", so both must
// change together.
constexpr uint32_t Flour = 3101;
constexpr uint32_t Cake = 3102;

// Each test gets a fresh world with two citizens: player, whose id is registered as the player's,
// and other, who stands for everybody else. Quest rows are added per test, so the ids in one test
// mean nothing in another.
class QuestRulesTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // QuestData keeps state at class level, reached through static calls such as
        // getCacheNewList. It would outlive the test's world, so it is reset both here and in
        // TearDown.
        QuestData::ResetClassState();
        // Noon lies before the 17:00 daily reset, so a test can cross the reset by moving the
        // clock five hours within the same date.
        SetClock(DateTime(2024, 5, 8, 12, 0, 0)); // a Wednesday
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        Info().Today()->Set(Today() + 1, 0); // the kingdom's first period: achievements can be won
        testing::AddBagItemRow(Flour, {{"type", "Food"}});
        testing::AddBagItemRow(Cake, {{"type", "Food"}});
        player = testing::AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
        // From here the rules can tell the two citizens apart; several tests expect the same call
        // to succeed for player and fail for other.
        Info().SetPlayerId(player->ManId());
        other = testing::AddKingdomCitizen("Bess", 20, ProfileData::SexCode::Female);
    }

    void TearDown() override
    {
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        WorldFixture::TearDown();
    }

    // The clock stands still at this moment until the next call, so limits such as 16:59:59 and
    // 17:00:00 can be tested exactly.
    static void SetClock(const DateTime& at) { engine::DeviceClock::SetFixed(at.Ticks()); }

    // A system quest (owner Unknown) with the given extra fields.
    static void AddQuest(uint32_t id, engine::JsonValue fields = engine::JsonValue::object())
    {
        // The id, title and message are always overwritten, even when the caller passes them.
        // Owner and first reward are only defaults.
        fields["quest_id"] = std::to_string(id);
        if (!fields.contains("owner")) {
            fields["owner"] = "Unknown";
        }
        fields["title"] = "Quest " + std::to_string(id);
        // Completion hands this text back, which is how a test recognises which quest was
        // completed.
        fields["message"] = "Done " + std::to_string(id);
        // The test is on the type alone: a caller who passes reward_count1 without reward_type1
        // gets 100 gold, not the count passed.
        if (!fields.contains("reward_type1")) {
            fields["reward_type1"] = "Gold";
            fields["reward_count1"] = "100";
        }
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }

    // This returns the citizen's own book, not a copy, so records put in through it are seen by
    // later calls on the same person.
    QuestData& Book(const std::shared_ptr<HumanData>& man) { return *man->Quests(); }

    std::shared_ptr<HumanData> player;
    std::shared_ptr<HumanData> other;
};

TEST_F(QuestRulesTest, OnlyTheFirstPacketOfATypeCountsButEveryItemDoes)
{
    // Gold stands here twice, 50 and then 70, with items between. The view answers 50, neither 70
    // nor the sum of 120, while Flour and Cake become items 0 and 1 in packet order.
    const QuestData::QuestArg arg({Packet(Q::RewardType::Gold, 0, 50, AchievementData::Kind::None),
                                   Packet(Q::RewardType::Item, Flour, 2, AchievementData::Kind::None),
                                   Packet(Q::RewardType::Gold, 0, 70, AchievementData::Kind::None),
                                   Packet(Q::RewardType::Item, Cake, 3, AchievementData::Kind::None),
                                   Packet(Q::RewardType::Stamina, 0, 4, AchievementData::Kind::None)},
                                  std::nullopt);
    EXPECT_EQ(arg.Gold(), 50);
    ASSERT_TRUE(arg.Items());
    EXPECT_EQ(arg.Items()->size(), 2u);
    EXPECT_EQ(arg.Item(1), Cake);
    EXPECT_EQ(arg.Count(1), 3);
    // An index past the end or below zero answers item 0 instead of failing, so callers can probe
    // without checking the size first.
    EXPECT_EQ(arg.Item(2), 0u);
    EXPECT_EQ(arg.Item(-1), 0u);
    // The Stamina packet is read back under the Strength parameter; a parameter with no packet
    // answers 0.
    EXPECT_EQ(arg.Param3S(static_cast<int32_t>(AnimalData::ParamCode::Strength)), 4);
    EXPECT_EQ(arg.Param3S(static_cast<int32_t>(AnimalData::ParamCode::Agility)), 0);
    EXPECT_FALSE(arg.IsEnableAchievement());
}

TEST_F(QuestRulesTest, AQuestWithoutNeedsIsNeverReady)
{
    // The row has a reward but no need_type, and an empty list of needs does not count as
    // fulfilled. Completion therefore returns nothing and the quest stays in the current list.
    AddQuest(10);
    ASSERT_TRUE(player->BeginQuest(10, nullptr));
    EXPECT_FALSE(Book(player).IsAchievement(player.get(), 10));
    EXPECT_FALSE(player->ExecCompleteQuest(10));
    EXPECT_NE(Book(player).FindCurrent(10), nullptr);
}

// Gold and items are taken, point needs only compared; the reward arrives and the quest is recorded.
TEST_F(QuestRulesTest, CompletionTakesGoldAndItemsButOnlyComparesPoints)
{
    // The two Gold rewards are deliberate: only the first of a type counts, so 200 is paid and 999
    // is ignored.
    AddQuest(11, {{"need_type1", "Gold"},   {"need_count1", "30"}, {"need_type2", "Item"}, {"need_what2", "3101"},
                  {"need_count2", "2"},     {"need_type3", "Job"}, {"need_count3", "5"},   {"reward_type1", "Gold"},
                  {"reward_count1", "200"}, {"reward_type2", "Gold"}, {"reward_count2", "999"}});
    ASSERT_TRUE(player->BeginQuest(11, nullptr));
    player->SetMoney(100);
    player->AddItem(Flour, 3);
    // Gold (100 of 30) and Flour (3 of 2) already suffice, so the refusal can come only from the
    // missing job points.
    EXPECT_FALSE(Book(player).IsAchievement(player.get(), 11)) << "no job points this year";
    player->JobPoint()->AddPoint(6);
    ASSERT_TRUE(Book(player).IsAchievement(player.get(), 11));
    EXPECT_EQ(player->ExecCompleteQuest(11), std::optional<std::string>("Done 11"));
    // This gives 270. Counting the second Gold reward as well would give 1269.
    EXPECT_EQ(player->Money(), 100 - 30 + 200);
    EXPECT_EQ(player->CountItem(Flour), 1);
    // The need was 5 of 6 points. Had points been taken like gold, 1 would be left.
    EXPECT_EQ(player->JobPointLocal(), 6);
    EXPECT_EQ(Book(player).FindCurrent(11), nullptr);
    EXPECT_TRUE(player->IsCompletedQuest(11));
}

TEST_F(QuestRulesTest, CancelRefusesANonPlayerAndANonCancelableQuest)
{
    AddQuest(20, {{"group", "Mission"}});
    AddQuest(21, {{"group", "Tutorial"}});
    // This row is built without AddQuest, so it gets no default gold reward, and the gold seen
    // below comes from the ready packets alone.
    Master::AddQuestRecord(testing::ReadRow<MasterQuest>(
        {{"quest_id", "22"}, {"owner", "Human"}, {"title", "t"}, {"message", "m"}, {"group", "NPC"},
         {"ready_type1", "Gold"}, {"ready_count1", "40"}, {"ready_type2", "Item"}, {"ready_what2", "3101"},
         {"ready_count2", "2"}, {"ready_type3", "Explore"}, {"ready_count3", "7"}}));
    ASSERT_TRUE(other->BeginQuest(20, nullptr));
    EXPECT_FALSE(other->CancelQuest(20)) << "only the player gives up";
    ASSERT_TRUE(player->BeginQuest(21, nullptr));
    EXPECT_FALSE(player->CancelQuest(21)) << "a tutorial is no mission";
    // Quest 20 is in the other citizen's book. Cancelling looks at the caller's own current list.
    EXPECT_FALSE(player->CancelQuest(20)) << "not current";
    // A system quest (owner Unknown) is never cancelable, a citizen's NPC quest is; giving it up
    // takes back the ready gold but not the points.
    ASSERT_TRUE(player->BeginQuest(22, other.get()));
    // The ready packets are handed over at the moment of taking on, before any need is met.
    EXPECT_EQ(player->Money(), 40);
    EXPECT_EQ(player->CountItem(Flour), 2);
    EXPECT_EQ(player->ExplorePointLocal(), 7);
    EXPECT_TRUE(player->CancelQuest(22));
    EXPECT_EQ(player->Money(), 0);
    EXPECT_EQ(player->CountItem(Flour), 0);
    EXPECT_EQ(player->ExplorePointLocal(), 7);
    EXPECT_EQ(Book(player).FindCurrent(22), nullptr);
}

TEST_F(QuestRulesTest, DayLimitsAndResetsAreListedAndDropped)
{
    // The four rows cover one day, no limit, several days, and no limit but a daily reset.
    AddQuest(30, {{"limit_days", "1"}});
    AddQuest(31, {{"limit_days", "0"}});
    AddQuest(32, {{"limit_days", "5"}});
    AddQuest(33, {{"mode", "Daily"}, {"limit_days", "0"}});
    for (uint32_t id : {30u, 31u, 32u, 33u}) {
        ASSERT_TRUE(player->BeginQuest(id, nullptr)) << id;
    }
    // Each call counts one day down whatever the clock says: quest 30 goes from 1 to 0 and is
    // listed, quest 32 from 5 to 4. Quest 31 is unlimited and is not listed.
    EXPECT_EQ(player->UpdateLeftDayQuest(), std::vector<uint32_t>{30});
    SetClock(DateTime(2024, 5, 8, 17, 0, 0));
    EXPECT_EQ(player->UpdateLeftDayQuest(), (std::vector<uint32_t>{30, 33})) << "the daily quest's reset passed";
    EXPECT_EQ(Book(player).Left(33), 0);
    // Two calls have been made, so 5 has become 3, although only five hours passed on the clock.
    EXPECT_EQ(Book(player).Left(32), 3);
    // This drops the quests with no days left, 30 and 33, despite the name that speaks of daily
    // ones. The second call below finds nothing to drop and answers false.
    EXPECT_TRUE(player->CancelDailyQuest());
    std::vector<uint32_t> left;
    for (const auto& c : *Book(player).ListCurrent()) {
        left.push_back(c.QuestID());
    }
    EXPECT_EQ(left, (std::vector<uint32_t>{31, 32}));
    EXPECT_FALSE(player->CancelDailyQuest());
}

TEST_F(QuestRulesTest, AnUnlimitedQuestLoadedWithNoDaysLeftIsListedEveryDay)
{
    AddQuest(40);
    // The record is written by hand because a newly built unlimited quest starts with 1 day left;
    // 0 days together with the unlimited mark can't be had from the constructor.
    SaveManagerTestAccess::OpenWrite();
    // The order must match the loader: completed count, current count, then id, new mark, days,
    // giver, date and unlimited mark.
    SaveManager::Write(int32_t{0});
    SaveManager::Write(int32_t{1});
    SaveManager::Write(uint32_t{40});
    SaveManager::Write(false);
    SaveManager::Write(int32_t{0});
    SaveManager::Write(uint32_t{0});
    SaveManager::Write(DateTime(2024, 5, 8, 9, 0, 0));
    SaveManager::Write(true);
    SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
    QuestData book = QuestData::Load5792();
    SaveManager::Reset();
    for (int day = 0; day < 3; ++day) {
        // Counting down leaves an unlimited quest's days alone, so the loaded 0 stays 0 and the
        // quest is listed on every call.
        EXPECT_EQ(book.UpdateLeftDay(player.get()), std::vector<uint32_t>{40}) << day;
    }
    EXPECT_EQ(book.ListCurrent()->front().LeftDay(), 0);
}

TEST_F(QuestRulesTest, TheWindowTestDropsOneQuestPerCall)
{
    for (uint32_t id : {50u, 51u, 52u}) {
        AddQuest(id, {{"pre_beg", "2024-05-01 00:00:00"}, {"pre_end", "2024-05-09 00:00:00"}});
        ASSERT_TRUE(player->BeginQuest(id, nullptr));
    }
    EXPECT_EQ(player->TestRealOverQuest(), 3);
    EXPECT_EQ(other->TestRealOverQuest(), 0);
    // This is exactly pre_end. The end of the window is exclusive, so all three quests are over at
    // this instant.
    SetClock(DateTime(2024, 5, 9, 0, 0, 0));
    // The result is the number of quests still held after the call, so three expired quests need
    // three calls: 2, 1, 0.
    EXPECT_EQ(player->TestRealOverQuest(), 2);
    EXPECT_EQ(player->TestRealOverQuest(), 1);
    // The list is read between the second and third call, so it holds the two quests dropped so
    // far, in order.
    EXPECT_EQ(*Book(player).GetRealOverList(), (std::vector<uint32_t>{50, 51}));
    EXPECT_EQ(player->TestRealOverQuest(), 0);
}

TEST_F(QuestRulesTest, MaintenanceForgetsVanishedRowsAndTheRestartQuest)
{
    AddQuest(60);
    // Quest 205 needs a row so that the dust cleaning keeps its record; otherwise RestartQuest
    // would have nothing left to remove.
    AddQuest(205);
    ASSERT_TRUE(player->BeginQuest(60, nullptr));
    Book(player).ListCompleted().emplace_back(205, DateTime(2024, 5, 1, 0, 0, 0), 0, -1);
    Book(player).ListCompleted().emplace_back(777, DateTime(2024, 5, 1, 0, 0, 0), 0, -1);
    Book(player).CleanDustQuest();
    EXPECT_EQ(Book(player).ListCompleted().size(), 1u) << "quest 777 has no row";
    Book(player).RestartQuest();
    EXPECT_TRUE(Book(player).ListCompleted().empty());
    QuestData heir;
    heir.Dup(Book(player));
    // The current quest 60 does not pass to the heir, whose list is present but empty, while the
    // source book ends with no list at all.
    EXPECT_TRUE(heir.ListCurrent() && heir.ListCurrent()->empty());
    EXPECT_FALSE(Book(player).ListCurrent());
}

// ---- Offers ----

TEST_F(QuestRulesTest, TwentyCurrentQuestsTakeNoMore)
{
    for (uint32_t id = 100; id < 121; ++id) {
        AddQuest(id);
    }
    // Of the 21 rows, 19 are taken, which leaves one place below the limit and two quests to
    // offer.
    for (uint32_t id = 100; id < 119; ++id) {
        ASSERT_TRUE(player->BeginQuest(id, nullptr)) << id;
    }
    ASSERT_TRUE(QuestData::ScanNewer(player.get(), nullptr));
    EXPECT_EQ(*QuestData::ScanNewer(player.get(), nullptr), (std::vector<uint32_t>{119, 120}));
    EXPECT_TRUE(player->BeginQuest(119, nullptr)) << "19 current take one more";
    // A full book gives no list at all, not an empty one, although quest 120 is still untaken.
    EXPECT_FALSE(QuestData::ScanNewer(player.get(), nullptr));
    EXPECT_FALSE(player->BeginQuest(120, nullptr));
}

TEST_F(QuestRulesTest, AnAchievementRewardIsOfferedToThePlayerOnlyUntilWon)
{
    AddQuest(130, {{"reward_type1", "Achievement"}, {"reward_achievement1", "FirstPet"}});
    EXPECT_FALSE(QuestData::Begin(other.get(), 130, true, nullptr));
    // The flag true only tests the taking. Had the quest really been taken on, the refusal after
    // the win could come from its being current already.
    EXPECT_TRUE(QuestData::Begin(player.get(), 130, true, nullptr));
    ASSERT_TRUE(WorldData::Achievement()->SetComplete(AchievementData::Kind::FirstPet));
    EXPECT_FALSE(QuestData::Begin(player.get(), 130, true, nullptr));
}

TEST_F(QuestRulesTest, EachRoadTakesOnlyItsOwnQuests)
{
    auto tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
    auto library = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_library);
    WorldData::AddAnimal(tavern);
    WorldData::AddAnimal(library);
    AddQuest(140, {{"owner", "Tavern"}});
    AddQuest(141, {{"owner", "Human"}});
    AddQuest(142, {{"owner", "Shop2"}});
    AddQuest(143);
    // The steward's area decides which owner's quests it can give: the tavern's quest is refused
    // at the library.
    EXPECT_FALSE(QuestData::Begin(player.get(), 140, true, library.get()));
    EXPECT_TRUE(QuestData::Begin(player.get(), 140, true, tavern.get()));
    EXPECT_FALSE(QuestData::Begin(other.get(), 140, true, tavern.get())) << "stewards give to the player only";
    EXPECT_TRUE(QuestData::Begin(player.get(), 141, true, other.get()));
    EXPECT_FALSE(QuestData::Begin(player.get(), 141, true, player.get())) << "not from the player's own character";
    // The player's character is no giver for others either, although the same quest is accepted
    // from an ordinary citizen.
    EXPECT_FALSE(QuestData::Begin(other.get(), 141, true, player.get()));
    // The shop road has no giver; the owner type passed in must equal the row's.
    EXPECT_FALSE(QuestData::ShopBegin(player.get(), 142, true, Q::OwnerType::Shop1));
    EXPECT_TRUE(QuestData::ShopBegin(player.get(), 142, true, Q::OwnerType::Shop2));
    EXPECT_FALSE(QuestData::Begin(player.get(), 143, true, other.get())) << "a system quest has no giver";
    EXPECT_TRUE(QuestData::Begin(other.get(), 143, true, nullptr));
}

TEST_F(QuestRulesTest, ATestOnlyTakingChangesNeitherBookNorCache)
{
    auto tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
    WorldData::AddAnimal(tavern);
    AddQuest(150, {{"owner", "Tavern"}});
    // This scan fills the cache under the pair of taker and steward, which the checks below look
    // up.
    const auto offers = QuestData::ScanNewSteward(player.get(), tavern.get());
    ASSERT_TRUE(offers);
    EXPECT_TRUE(QuestData::Begin(player.get(), 150, true, tavern.get()));
    // The list is still absent, not merely empty: a test-only call doesn't even create it.
    EXPECT_FALSE(Book(player).ListCurrent());
    EXPECT_EQ(QuestData::getCacheNewList(player->ManId(), tavern->AnimalId()), offers);
    EXPECT_TRUE(player->BeginQuest(150, tavern.get()));
    EXPECT_FALSE(QuestData::getCacheNewList(player->ManId(), tavern->AnimalId())) << "taking on clears the cache";
}

TEST_F(QuestRulesTest, TwoTalksWithOneStewardInOnePeriodShareTheList)
{
    auto tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
    WorldData::AddAnimal(tavern);
    // Eight quests are on offer but a list holds six, so the later scan can show another one
    // moving up.
    for (uint32_t id = 160; id < 168; ++id) {
        AddQuest(id, {{"owner", "Tavern"}});
    }
    const auto first = QuestData::ScanNewSteward(player.get(), tavern.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 6u);
    // Quest 160 becomes current behind the cache's back: the same period still answers the list.
    Book(player).ListCurrent().emplace();
    Book(player).ListCurrent()->emplace_back(160, 3, 0, DateTime(2024, 5, 8, 12, 0, 0));
    EXPECT_EQ(QuestData::ScanNewSteward(player.get(), tavern.get()), first) << "answered from the cache";
    // The cached list holds for one period. The new scan leaves out the current quest 160 and
    // fills its place with 166, so there are six again.
    Info().Today()->Set(Today() + 1, 0);
    const auto later = QuestData::ScanNewSteward(player.get(), tavern.get());
    ASSERT_TRUE(later);
    EXPECT_EQ(*later, (std::vector<uint32_t>{161, 162, 163, 164, 165, 166})) << "scanned anew in the next period";
    // Without a giver nothing is answered from the cache.
    QuestData::setCacheNewList(player->ManId(), 0, std::vector<uint32_t>{1});
    // An entry was just stored under giver 0, yet the lookup refuses it.
    EXPECT_FALSE(QuestData::getCacheNewList(player->ManId(), 0));
}

TEST_F(QuestRulesTest, ADailyQuestCompletedAtTenComesBackAtFive)
{
    AddQuest(170, {{"mode", "Daily"}, {"need_type1", "Gold"}, {"need_count1", "1"}});
    player->SetMoney(10);
    // Ten o'clock belongs to the quest day that began at 17:00 the day before, so the next reset
    // comes the same afternoon.
    SetClock(DateTime(2024, 5, 8, 10, 0, 0));
    ASSERT_TRUE(player->BeginQuest(170, nullptr));
    ASSERT_TRUE(player->ExecCompleteQuest(170));
    SetClock(DateTime(2024, 5, 8, 16, 59, 59));
    EXPECT_FALSE(QuestData::Begin(player.get(), 170, true, nullptr));
    SetClock(DateTime(2024, 5, 8, 17, 0, 0));
    // One second after the refusal the new quest day begins and the completed record no longer
    // blocks the quest.
    ASSERT_TRUE(player->BeginQuest(170, nullptr));
    EXPECT_FALSE(player->IsCompletedQuest(170)) << "taking it on removed the old record";
}

// Before the kingdom's start no achievement can be won, so the ready hand-over fails: the quest
// is not taken on, and a later cancel cannot take back gold that was never given.
TEST_F(QuestRulesTest, AFailedReadyHandOverUndoesTheTakingOn)
{
    // The achievement stands before the gold, so the hand-over fails with the 50 gold still
    // unpaid.
    AddQuest(180, {{"ready_type1", "Achievement"}, {"ready_achievement1", "Marriage"}, {"ready_type2", "Gold"},
                   {"ready_count2", "50"}});
    // This takes back the step made in SetUp and puts the kingdom before its first period.
    Info().Today()->Set(Today() - 1, 0);
    EXPECT_FALSE(player->BeginQuest(180, nullptr));
    EXPECT_EQ(Book(player).FindCurrent(180), nullptr);
    EXPECT_EQ(player->Money(), 0);
    Info().Today()->Set(Today() + 1, 0);
    EXPECT_TRUE(player->BeginQuest(180, nullptr));
    EXPECT_EQ(player->Money(), 50);
}

TEST_F(QuestRulesTest, TheDailySystemOfferSkipsBabiesAndCountsOnlyThePlayer)
{
    AddQuest(190);
    AddQuest(191);
    auto baby = testing::AddKingdomCitizen("Cleo", 0, ProfileData::SexCode::Female);
    // Age 0 gets nothing, and no current list is created.
    EXPECT_EQ(QuestData::StartNewSystemQuest(baby.get()), 0);
    EXPECT_FALSE(baby->Quests()->ListCurrent());
    // The quests are taken on all the same, as the next check shows; the returned count is kept
    // for the player's new ones.
    EXPECT_EQ(QuestData::StartNewSystemQuest(other.get()), 0);
    EXPECT_EQ(other->Quests()->ListCurrent()->size(), 2u);
    EXPECT_EQ(QuestData::StartNewSystemQuest(player.get()), 2);
    // Both quests are current now, so a repeated call finds nothing new and reports 0.
    EXPECT_EQ(QuestData::StartNewSystemQuest(player.get()), 0);
}

} // namespace
} // namespace kingdom::quest_data_rules_test
