// Tests of the tutorial triggers: the row tests in order, direct and hook raises, the guide queue and the save record.
#include "ui/framework/TutorialData.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/SaveManager.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/RecordFileFixture.h"
#include "testing/ResourceOverlay.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "world/AchievementData.h"

namespace kingdom::tutorial_data_test {
namespace {

using ID = TutorialData::ID;

// The shipped resources with a "TutorialData" of the test's own.
class TutorialDataTest : public testing::UiFixture {
protected:
    // The overlay is in place before the base fixture starts, and TearDown removes it after the
    // base has ended. The player starts at the port, away from both home and the castle gate, so
    // the area rows below fail until a test moves them.
    void SetUp() override
    {
        resources.emplace(std::vector<std::string>{"TutorialData.txt"});
        UiFixture::SetUp();
        testing::MakeSmallKingdom(7);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Gives the player's family a known home, so that entering area_kinghome later satisfies
        // the "MyHome" token.
        WorldData::ListFamilys().front()->ChangeHome(AreaName::area_kinghome);
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue + 16, 0); // day index 3, morning
        player->InitNowArea(AreaName::area_port1);
        tutorial = WorldData::TutorialInfo();
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override
    {
        UiFixture::TearDown();
        resources.reset();
    }
    // Must run before a test's first raise or hook: once the record has loaded a document it keeps
    // it, and later text would not be read.
    void Rows(const std::string& json) { resources->WriteText("TutorialData.txt", json); }

    std::optional<testing::ResourceOverlay> resources;
    HumanData* player = nullptr;
    std::shared_ptr<TutorialData> tutorial;
};

TEST_F(TutorialDataTest, ADirectRaiseFiresOnceAndOnlyForASingleRow)
{
    // Row 15 is Trap1st and row 16 is Treasure1st.
    Rows(R"({"15": {"single": "1"}, "16": {}})");
    EXPECT_FALSE(tutorial->Panel(player, ID::Trap1st, nullptr, false)); // a hook raise of a single row
    EXPECT_FALSE(tutorial->IsFinished(ID::Trap1st));
    EXPECT_TRUE(tutorial->Panel(player, ID::Trap1st, nullptr, true));
    EXPECT_TRUE(tutorial->IsFinished(ID::Trap1st));
    EXPECT_FALSE(tutorial->Panel(player, ID::Trap1st, nullptr, true)); // finished
    // A row without "single" answers hook raises only; a direct raise of an ID without a row fails.
    EXPECT_FALSE(tutorial->Panel(player, ID::Treasure1st, nullptr, true));
    EXPECT_TRUE(tutorial->Panel(player, ID::Treasure1st, nullptr, false));
    // Row 17 does not exist, so "single" reads as absent and the direct raise does not match.
    EXPECT_FALSE(tutorial->Panel(player, ID::Battle1st, nullptr, true));
    EXPECT_EQ(tutorial->Finished(), (std::vector<ID>{ID::Trap1st, ID::Treasure1st}));
}

// Tries each kind of condition once against a fixed state, then changes one part of that state at
// a time and raises the refused ID again.
TEST_F(TutorialDataTest, TheRowsConditions)
{
    // The keys are ID numbers. Rows 9, 10 and 11 hold the damaged forms: a day that is a JSON
    // number, a day with a trailing letter, and a negative guide.
    Rows(R"({
        "1": {"day": "4", "single": "1"}, "2": {"day": "1", "single": "1"},
        "3": {"hour": "Morning", "year": "192", "single": "1"}, "4": {"hour": "Evening", "single": "1"},
        "5": {"area": "MyHome,area_castlegate", "single": "1"},
        "6": {"item": "2500:2,0:1,x", "single": "1"},
        "7": {"target": "Gem", "count": "5", "single": "1"},
        "8": {"mission": "77", "single": "1"},
        "9": {"day": 4, "single": "1"}, "10": {"day": "4x", "single": "1"}, "11": {"guide": "-1", "single": "1"}})");
    struct Case {
        ID id;
        bool fires;
    };
    // Day index 3 of year 192, in the morning, at the port, holding one of item 2500, no quests.
    for (const Case& c : {Case{ID::GameStart, true}, Case{ID::StepsView, false}, Case{ID::StepsExec, true},
                          Case{ID::EnterBar, false}, Case{ID::GatherRanch, false}, Case{ID::ItemQuest, false},
                          Case{ID::ReportQuest, false}, Case{ID::EnterShop1, false}, Case{ID::EnterDock, false},
                          Case{ID::PanelFishing, false}, Case{ID::ReportFish, false}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Refilled on each round with one of item 2500, one short of what row 6 asks.
        HumanDataTestAccess::bagItems(*player) = SaveManager::DictUintInt{{2500, 1}};
        EXPECT_EQ(tutorial->Panel(player, c.id, nullptr, true), c.fires);
    }
    // The area: at home, or in the castle gate.
    WorldData::SaveData()->Today()->Set(GameDate::beginDateValue + 16 * 10, 0); // day 2 no longer matches
    // Row 2 asks for day 1, which is index 0.
    EXPECT_FALSE(tutorial->Panel(player, ID::StepsView, nullptr, true));
    player->InitNowArea(AreaName::area_kinghome);
    // Passes through the "MyHome" token, since the player now stands in the family's home area.
    EXPECT_TRUE(tutorial->Panel(player, ID::GatherRanch, nullptr, true));
    // Two of item 2500: the pair with item 0 and the token without a colon ask nothing.
    HumanDataTestAccess::bagItems(*player) = SaveManager::DictUintInt{{2500, 2}};
    EXPECT_TRUE(tutorial->Panel(player, ID::ItemQuest, nullptr, true));
    // The kingdom's gem counter reaching 5.
    WorldData::Achievement()->UpdateCount(AchievementData::Condition::Gem, 5);
    EXPECT_TRUE(tutorial->Panel(player, ID::ReportQuest, nullptr, true));
    // The current quest 77.
    HumanDataTestAccess::questData(*player).emplace();
    HumanDataTestAccess::questData(*player)->ListCurrent() =
        std::vector<QuestData::Current>{QuestData::Current(77, 3, 0, DateTime())};
    // Row 8 has no "report", so holding the quest is enough and its completion is not asked for.
    EXPECT_TRUE(tutorial->Panel(player, ID::EnterShop1, nullptr, true));
    // Damaged values never record their ID.
    EXPECT_EQ(tutorial->Finished().size(), 6u);
}

// Covers the second token of the list: at the port neither token matches, and at the castle gate
// the plain area name does.
TEST_F(TutorialDataTest, TheAreaTestFailsElsewhere)
{
    Rows(R"({"5": {"area": "MyHome,area_castlegate", "single": "1"}})");
    EXPECT_FALSE(tutorial->Panel(player, ID::GatherRanch, nullptr, true));
    player->InitNowArea(AreaName::area_castlegate);
    EXPECT_TRUE(tutorial->Panel(player, ID::GatherRanch, nullptr, true));
}

// Each refusal comes from one of the early checks in Panel, as the row itself asks for nothing but
// a direct raise.
TEST_F(TutorialDataTest, NothingBeforeTheStartDateInTheDeadViewOrForAnotherCitizen)
{
    Rows(R"({"15": {"single": "1"}})");
    // One step before the first date, which IsBeforeStart turns away.
    WorldData::SaveData()->Today()->Set(GameDate::beginDateValue - 1, 0);
    EXPECT_FALSE(tutorial->Panel(player, ID::Trap1st, nullptr, true));
    WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0);
    // Puts the player's own ID in the dead view, which blocks the raise although the date is now
    // valid.
    HumanDataTestAccess::deadPlayer(*player) = ManID(player->ManId());
    EXPECT_FALSE(tutorial->Panel(player, ID::Trap1st, nullptr, true));
    HumanDataTestAccess::deadPlayer(*player).reset();
    auto other = testing::AddKingdomCitizen("Bea", 20, ProfileData::SexCode::Female);
    EXPECT_FALSE(tutorial->Panel(other.get(), ID::Trap1st, nullptr, true));
    EXPECT_FALSE(tutorial->Panel(nullptr, ID::Trap1st, nullptr, true));
    EXPECT_TRUE(tutorial->Finished().empty());
    // The same row fires once the obstacles are gone, which shows that none of the refusals above
    // recorded the ID.
    EXPECT_TRUE(tutorial->Panel(player, ID::Trap1st, nullptr, true));
}

// Row 9 stands before row 8 in the text, so EnterDock must fire first: the order is that of the
// resource, not of the numbers. Row 11 has no area or mission key and is not in the area hook's
// list.
TEST_F(TutorialDataTest, HookRowsFireInOrderAndQueueTheirGuides)
{
    Rows(R"({"9": {"area": "area_port1", "guide": "41"}, "8": {"area": "area_port1", "guide": "42"},
             "10": {"area": "area_port1", "single": "1", "guide": "43"}, "11": {"item": "1:1"}})");
    tutorial->EnterArea(player);
    EXPECT_EQ(tutorial->Finished(), (std::vector<ID>{ID::EnterDock, ID::EnterShop1}));
    EXPECT_FALSE(tutorial->IsFinished(ID::PanelFishing)); // single: never from a hook
    // Guides 41 and 42 are queued; 43 belongs to the single row that did not fire.
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 2u);
    EXPECT_EQ(tutorial->GetTutorialGuide(ID::EnterDock), 41u);
    // GameStart has no row, which reads as guide 0.
    EXPECT_EQ(tutorial->GetTutorialGuide(ID::GameStart), 0u);
}

TEST_F(TutorialDataTest, WithoutAGuideTheCloseCallbackRunsAtOnce)
{
    // Row 31 is SaveServer, without a guide, and row 32 is SetAccount, with one.
    Rows(R"({"31": {"single": "1"}, "32": {"single": "1", "guide": "5"}})");
    int closed = 0;
    EXPECT_TRUE(tutorial->Panel(player, ID::SaveServer, [&closed] { ++closed; }, true));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(tutorial->Panel(player, ID::SetAccount, [&closed] { ++closed; }, true));
    EXPECT_EQ(closed, 1); // waits in the guide queue
    EXPECT_GE(AbstractRoot::StackGuideCount(), 1u);
}

TEST_F(TutorialDataTest, AnAchievementRaisesClearWoodDirectly)
{
    Rows(R"({"23": {"single": "1"}})");
    // Another kind of achievement must raise nothing, even though row 23 is ready to fire.
    tutorial->GetAchievement(player, AchievementData::Kind::FirstBossKill);
    EXPECT_FALSE(tutorial->IsFinished(ID::ClearWood));
    tutorial->GetAchievement(player, AchievementData::Kind::FirstDungeon_1);
    EXPECT_TRUE(tutorial->IsFinished(ID::ClearWood));
}

// Rows is not called, so the record has no document to load and both a direct raise and a hook
// must end without recording anything.
TEST_F(TutorialDataTest, WithoutTheResourceNothingFires)
{
    EXPECT_FALSE(tutorial->Panel(player, ID::Trap1st, nullptr, true));
    tutorial->ChangeTime();
    EXPECT_TRUE(tutorial->Finished().empty());
}

// Checks the record's bytes, with the low byte of each number first, and that reading and writing
// again gives the same bytes.
TEST(TutorialRecordTest, SaveBytesAndRoundTrip)
{
    const TutorialData empty;
    // A new record starts as changed, while the loaded one below must not.
    EXPECT_TRUE(empty.IsChanged());
    EXPECT_EQ(SavedRecord(empty), (std::vector<uint8_t>{0x00, 0x00}));
    // A count of 2, then 0x17, which is 23 for ClearWood, and 0x0F, which is 15 for Trap1st. The
    // loaded list must keep this order.
    const std::vector<uint8_t> two{0x02, 0x00, 0x17, 0x00, 0x0F, 0x00};
    SaveManagerTestAccess::OpenRead(two);
    std::shared_ptr<TutorialData> loaded = TutorialData::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_FALSE(loaded->IsChanged());
    EXPECT_EQ(loaded->Finished(), (std::vector<ID>{ID::ClearWood, ID::Trap1st}));
    EXPECT_EQ(ResaveRecord<TutorialData>(two), two);
    // The one-byte file of older builds reads as nothing finished.
    SaveManagerTestAccess::OpenRead({0x00});
    EXPECT_TRUE(TutorialData::Load5792()->Finished().empty());
    EXPECT_TRUE(SaveManager::Dispose());
}

} // namespace
} // namespace kingdom::tutorial_data_test
