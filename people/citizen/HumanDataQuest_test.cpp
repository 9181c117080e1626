// Tests of the citizen's quest hooks: report and target areas, what stewards and citizens offer, the usage event of a taken quest, the mission button's blink and the completion effect of a quest finished in a talk.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "economy/FarmData.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "testing/MasterRows.h"
#include "testing/RootServicesSpy.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::human_data_quest_test {
namespace {

// A small world with a player, a second citizen who is not the player, and a tavern steward. Tests
// add their own quest rows, so the offers hold what the test itself put there.
class HumanDataQuestTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // Quest state kept by the class and the master tables outlive a single test, so both are
        // reset here and again in TearDown.
        QuestData::ResetClassState();
        // A fixed clock keeps the times stamped on quests independent of the machine.
        engine::DeviceClock::SetFixed(DateTime(2024, 5, 8, 12, 0, 0).Ticks());
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        Info().Today()->Set(Today() + 1, 0);
        player = testing::AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
        // This id makes Alan the player; the usage events and the blink depend on it, and Bess
        // stays an ordinary citizen.
        Info().SetPlayerId(player->ManId());
        other = testing::AddKingdomCitizen("Bess", 20, ProfileData::SexCode::Female);
        tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
        WorldData::AddAnimal(tavern);
    }

    // Undoes the shared state first, then lets the base fixture take the world down. Without the
    // second Initialize the added quest rows would remain for the next test.
    void TearDown() override
    {
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        WorldFixture::TearDown();
    }

    // Fills in what a test leaves out, so a test names just the fields it is about. The row is
    // edited in the by-value copy, and the numbers are strings, as the row reader takes them.
    static void AddQuest(uint32_t id, engine::JsonValue fields)
    {
        fields["quest_id"] = std::to_string(id);
        if (!fields.contains("owner")) {
            fields["owner"] = "Unknown";
        }
        fields["title"] = "Quest " + std::to_string(id);
        fields["message"] = "Done " + std::to_string(id);
        // The default reward of 100 Gold shows up in the money checks of the completion test; a
        // row with its own reward_type1 keeps it.
        if (!fields.contains("reward_type1")) {
            fields["reward_type1"] = "Gold";
            fields["reward_count1"] = "100";
        }
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }

    // Attempts of usage events (without a game system they are logged, not sent).
    static size_t UsageEvents(const engine::Debug::Capture& log)
    {
        size_t count = 0;
        for (const engine::Debug::Entry& e : log.Entries()) {
            // Adds at most one per log entry, however often the text appears in it.
            count += e.text.find("\"kpi.php\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<HumanData> player;
    std::shared_ptr<HumanData> other;
    std::shared_ptr<StewardData> tavern;
};

TEST_F(HumanDataQuestTest, AreaQuestNamesWhereAQuestIsReportedOrDone)
{
    const auto family = WorldData::FindFamily(player->FamilyId());
    ASSERT_TRUE(family);
    // Sets the home that $MyHome$ must resolve to for quest 2.
    ASSERT_TRUE(family->ChangeHome(AreaName::area_castletown_1_1_1F));
    // The need of 1 Gold lets the test switch quest 1 from not ready to ready by changing the
    // purse.
    AddQuest(1, {{"owner", "Tavern"}, {"area", "area_port1"}, {"need_type1", "Gold"}, {"need_count1", "1"}});
    AddQuest(2, {{"area", "$MyHome$"}});
    AddQuest(3, {{"area", "$MyFarm$"}});
    AddQuest(4, {{"area", "area_nowhere"}});
    AddQuest(5, {{"area", "area_port1"}});
    AddQuest(6, {});
    // Quest 1 has to be taken, as readiness is asked of the book; the other five are looked up by
    // id without being taken.
    ASSERT_TRUE(player->BeginQuest(1, tavern.get()));
    EXPECT_EQ(player->AreaQuest(1), AreaName::area_port1) << "not ready: the row's area";
    player->SetMoney(5);
    EXPECT_EQ(player->AreaQuest(1), AreaName::area_tavern1) << "ready: the tavern, whatever the row says";
    EXPECT_EQ(player->AreaQuest(2), AreaName::area_castletown_1_1_1F);
    EXPECT_EQ(player->AreaQuest(3), AreaName::unknown) << "no farm registry, no wheat farm";
    // The farm case goes through three states: no registry, a registry without a farm for the
    // player, and a farm of the player's own.
    WorldData::SetFarmDatas(std::make_shared<FarmData>());
    EXPECT_EQ(player->AreaQuest(3), AreaName::unknown) << "no wheat farm of its own";
    ASSERT_TRUE(WorldData::FarmDatas()->HaveOwn(player.get(), false));
    EXPECT_EQ(player->AreaQuest(3), AreaName::area_farm1);
    EXPECT_EQ(player->AreaQuest(4), AreaName::unknown);
    EXPECT_EQ(player->AreaQuest(5), AreaName::area_port1);
    EXPECT_EQ(player->AreaQuest(6), AreaName::unknown);
}

TEST_F(HumanDataQuestTest, StewardsOfferByIndexAndTalkAboutTheTakenQuest)
{
    AddQuest(10, {{"owner", "Tavern"}, {"talk", "talk 10"}, {"req", "req 10"}});
    AddQuest(11, {{"owner", "Tavern"}, {"talk", "talk 11"}, {"req", "req 11"}});
    // Two offers stand at indexes 0 and 1, so -1 and 2 are the nearest indexes outside on either
    // side.
    EXPECT_EQ(player->ScanNewStewardQuest(tavern.get(), -1), 0u);
    EXPECT_EQ(player->ScanNewStewardQuest(tavern.get(), 0), 10u);
    EXPECT_EQ(player->ScanNewStewardQuest(tavern.get(), 2), 0u);
    EXPECT_EQ(player->GetQuestTalk(tavern.get(), 0), std::optional<std::string>("talk 10")) << "nothing taken yet";
    ASSERT_TRUE(player->BeginQuest(10, tavern.get()));
    // Taking quest 10 removes it from the offers, which moves 11 up to index 0.
    EXPECT_EQ(player->GetQuestRequest(tavern.get(), 0), std::optional<std::string>("req 11")) << "the new offer";
    EXPECT_EQ(player->GetQuestTalk(tavern.get(), 0), std::optional<std::string>("talk 10")) << "the taken quest";
    // A negative index finds neither a running quest nor an offer, so there is no text at all.
    EXPECT_FALSE(player->GetQuestTalk(tavern.get(), -1));
    EXPECT_FALSE(player->GetQuestTalk(nullptr, 0));
    // One tavern quest is running, at index 0; index 1 is already past the end.
    EXPECT_EQ(player->GetCurrentTavernQuest(1), nullptr);
    EXPECT_EQ(player->GetCurrentTavernQuest(-1), nullptr);
}

TEST_F(HumanDataQuestTest, CitizensOfferTheirQuestsAndTalkAboutTheReadyOne)
{
    AddQuest(20, {{"owner", "Human"}, {"talk", "talk 20"}, {"req", "req 20"}, {"need_type1", "Gold"},
                  {"need_count1", "1"}});
    AddQuest(21, {{"owner", "Human"}, {"talk", "talk 21"}, {"req", "req 21"}});
    EXPECT_EQ(player->GetQuestRequest(other.get(), 0), std::optional<std::string>("req 20"));
    ASSERT_TRUE(player->BeginQuest(20, other.get()));
    // An unready quest is passed over in a talk, and with 20 gone from the offers 21 is the first
    // one left.
    EXPECT_EQ(player->GetQuestTalk(other.get(), 0), std::optional<std::string>("talk 21")) << "20 is not ready";
    // Meets the need of 1 Gold, which makes 20 ready and puts it ahead of the offer.
    player->SetMoney(3);
    EXPECT_EQ(player->GetQuestTalk(other.get(), 0), std::optional<std::string>("talk 20"));
    EXPECT_EQ(player->pickupNewQuestHuman(other.get(), 1), nullptr);
    EXPECT_EQ(player->GetCurrentHumanQuest(other.get(), 1), nullptr);
    EXPECT_TRUE(player->IsExistNewQuest());
    // Reading the quest is what ends its new state; the quest itself is still running.
    EXPECT_TRUE(player->SetReadedQuest(20));
    EXPECT_FALSE(player->IsExistNewQuest());
}

TEST_F(HumanDataQuestTest, TheUsageEventOfATakenQuestNeedsAGiver)
{
    AddQuest(30, {});
    AddQuest(31, {{"owner", "Human"}});
    AddQuest(32, {{"owner", "Shop1"}});
    // The capture is opened before the first quest is taken, so the counts below are totals since
    // that point.
    engine::Debug::Capture log;
    ASSERT_TRUE(player->BeginQuest(30, nullptr));
    EXPECT_EQ(UsageEvents(log), 0u) << "a system quest sends nothing";
    ASSERT_TRUE(player->BeginQuest(31, other.get()));
    EXPECT_EQ(UsageEvents(log), 1u);
    ASSERT_TRUE(player->ShopBeginQuest(32, MasterQuest::OwnerType::Shop1));
    EXPECT_EQ(UsageEvents(log), 2u);
    // The player's quests above have already set the changed mark, so it is taken back first; the
    // check after it then speaks for Bess's quest alone.
    AnimalData::ChangeCancel(true);
    ASSERT_TRUE(other->BeginQuest(30, nullptr));
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(UsageEvents(log), 2u) << "only the player's quests are reported";
}

TEST_F(HumanDataQuestTest, ThePlayerEarningWhatAQuestAsksForBlinks)
{
    testing::AddBagItemRow(3101, {{"type", "Food"}});
    // One quest with three needs, so the gold, item and point tests each have something to match:
    // 10 Gold, one item 3101 and 5 Explore.
    AddQuest(40, {{"need_type1", "Gold"}, {"need_count1", "10"}, {"need_type2", "Item"}, {"need_what2", "3101"},
                  {"need_count2", "1"}, {"need_type3", "Explore"}, {"need_count3", "5"}});
    EXPECT_FALSE(player->testGoldBlink()) << "nothing taken";
    ASSERT_TRUE(player->BeginQuest(40, nullptr));
    // Bess takes the same quest, so her false results below come from not being the player and not
    // from an empty book.
    ASSERT_TRUE(other->BeginQuest(40, nullptr));
    EXPECT_TRUE(player->testGoldBlink());
    EXPECT_TRUE(player->testItemBlink(3101));
    // An item the quest does not ask for gives no blink, even though the quest has an item need.
    EXPECT_FALSE(player->testItemBlink(3102));
    EXPECT_TRUE(player->testPointBlink(MasterQuest::RewardType::Explore));
    EXPECT_FALSE(player->testPointBlink(MasterQuest::RewardType::Job));
    EXPECT_FALSE(other->testGoldBlink()) << "a non-player never blinks";
    EXPECT_FALSE(other->testItemBlink(3101));
}

// Without a UI root the quest is still finished; a quest that fails to finish stays open.
TEST_F(HumanDataQuestTest, AQuestFinishedInATalkIsCompletedWithoutARoot)
{
    AddQuest(50, {{"owner", "Human"}, {"need_type1", "Gold"}, {"need_count1", "10"}});
    ASSERT_TRUE(player->BeginQuest(50, other.get()));
    // The purse does not hold the 10 Gold yet, so the completion fails and the quest must still be
    // in the running list.
    player->TalkMissionComplete(Master::GetQuestRecord(50));
    EXPECT_FALSE(player->IsCompletedQuest(50)) << "its needs do not hold";
    EXPECT_NE(player->Quests()->FindCurrent(50), nullptr);
    player->SetMoney(20);
    player->TalkMissionComplete(Master::GetQuestRecord(50));
    EXPECT_TRUE(player->IsCompletedQuest(50));
    // 20 Gold less the 10 asked for plus the default reward of 100 makes 110.
    EXPECT_EQ(player->Money(), 110);
    // The quest is no longer running, so the call returns before any step; a second reward would
    // have changed the 110.
    player->TalkMissionComplete(Master::GetQuestRecord(50)) ;
    EXPECT_EQ(player->Money(), 110) << "no quest taken, nothing happens";
    EXPECT_EQ(other->TestRealOverQuest(), 0);
}

// On the root's stand-in: a quest completed in a talk shows the banner, and once the banner is done
// the quest's report, once and with that quest; the report's close takes the banner away.
TEST_F(HumanDataQuestTest, AQuestFinishedInATalkAsksItsReportOnceWithThatQuest)
{
    // While this object lives RootServices::Find returns a root, so the banner is asked for and
    // the quest waits for its callback.
    testing::RootServicesSpy root;
    AddQuest(50, {{"owner", "Human"}, {"need_type1", "Gold"}, {"need_count1", "10"}});
    ASSERT_TRUE(player->BeginQuest(50, other.get()));
    player->SetMoney(20);
    player->TalkMissionComplete(Master::GetQuestRecord(50));
    const std::vector<testing::RootServicesSpy::Call> banners = root.Of("AddSlideInEffectPanel");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].number, static_cast<int32_t>(RootServices::SlideInEffectType::MissionComplete));
    EXPECT_EQ(root.Count("AddMissionReportPanel"), 0u) << "the report waits for the banner";

    // Called by hand, this plays the end of the banner; the quest is completed inside it and the
    // report asked for in the same call, with no white-out.
    banners[0].callback();
    EXPECT_TRUE(player->IsCompletedQuest(50));
    const std::vector<testing::RootServicesSpy::Call> reports = root.Of("AddMissionReportPanel");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].quest);
    // The completion has already taken the quest out of the running list, so these values come
    // from the copy saved before it; the owner is still Bess.
    EXPECT_EQ(reports[0].quest->QuestID(), 50u);
    EXPECT_EQ(reports[0].quest->OwnerId(), other->AnimalId());
    EXPECT_EQ(root.Count("CloseEffectPanel"), 0u);
    reports[0].callback();
    EXPECT_EQ(root.Count("CloseEffectPanel"), 1u) << "the report's close takes the banner away";
}

} // namespace
} // namespace kingdom::human_data_quest_test
