// Tests of the mission texts: the periodic reset instants and real end dates, the report state with its guide message, and the reward lines.
#include "ui/screens/items_shops/common/MissionUtility.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom::mission_utility_test {
namespace {

using Mode = MasterQuest::Mode;

// Runs the mission texts against a small generated kingdom with a fixed clock and quest rows made
// by each test. SetUp builds the world before it fetches the player and adds the asker; TearDown
// drops the shared MissionUtility and returns to the system clock. Tests add rows with AddQuest,
// may start them through the player's BeginQuest, and read them back through Held and Info.
// Expected strings are mostly built from the same system texts as the code under test, so wording
// can change without breaking them.
class MissionUtilityTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18141);
        Master::Initialize();
        QuestData::ResetClassState();
        SystemTextExt::ClearCache();
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // Midday on a Wednesday. The reset tests pass their own times, so they do not depend on
        // this value.
        engine::DeviceClock::SetFixed(DateTime(2024, 5, 8, 12, 0, 0).Ticks());
        player = WorldData::PlayerData();
        // A fatal assertion, because the tests dereference the player without checking it again.
        ASSERT_NE(player, nullptr);
        asker = testing::AddKingdomCitizen("Bess", 30, ProfileData::SexCode::Female);
    }
    void TearDown() override
    {
        // Destroys the shared object so that the next test starts with a newly built one.
        UiUtility::SetMission(nullptr);
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // Builds a row from string fields, as the table reader expects. The title and message are
    // derived from the id and overwrite those in fields, which lets a test predict "Under way 20"
    // for quest 20.
    static void AddQuest(uint32_t id, engine::JsonValue fields)
    {
        fields["quest_id"] = std::to_string(id);
        // Fills in an owner just when the test gave none, so the tests about askers and shops keep
        // theirs.
        if (!fields.contains("owner")) {
            fields["owner"] = "Unknown";
        }
        fields["title"] = "Quest " + std::to_string(id);
        fields["message"] = "Under way " + std::to_string(id);
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }
    // Returns a pointer into the player's own quest list, or null when the id is not held. It is
    // good while that entry stays in place, so look it up again after the list changes.
    QuestData::Current* Held(uint32_t id) const
    {
        for (const QuestData::Current& quest : **player->ListCurrentQuest()) {
            if (quest.QuestID() == id) {
                // The list is walked as const here, while MissionUtilityInfo takes a mutable quest
                // pointer.
                return const_cast<QuestData::Current*>(&quest);
            }
        }
        return nullptr;
    }
    // Describes an accepted mission with the player as contractor. For an id that is not held,
    // quest and row are both null; offered missions are built by hand in the tests.
    MissionUtility::MissionUtilityInfo Info(uint32_t id) const
    {
        QuestData::Current* quest = Held(id);
        return MissionUtility::MissionUtilityInfo(quest, quest ? quest->GetMaster() : nullptr, player);
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }
    static std::string EndText(std::string_view date) { return UiUtility::GetQuestRealEndDateFormat(date); }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> asker;
};

// Covers both sides of each boundary: 16:59 keeps the same day while 17:00 moves to the next, and
// Monday moves a full week, from 6 May to 13 May, once 17:00 has passed.
TEST_F(MissionUtilityTest, PeriodicMissionsShowTheMinuteBeforeTheirNextReset)
{
    struct Case {
        Mode mode;
        DateTime now;
        DateTime shown;
    };
    const Case cases[] = {
        {Mode::Daily, DateTime(2024, 5, 8, 16, 59, 0), DateTime(2024, 5, 8, 16, 59, 0)},
        {Mode::Daily, DateTime(2024, 5, 8, 17, 0, 0), DateTime(2024, 5, 9, 16, 59, 0)},
        {Mode::DayOfWeek, DateTime(2024, 5, 8, 23, 59, 0), DateTime(2024, 5, 9, 16, 59, 0)},
        {Mode::DayOfWeek, DateTime(2024, 5, 9, 0, 0, 0), DateTime(2024, 5, 9, 16, 59, 0)},
        {Mode::Weekly, DateTime(2024, 5, 6, 16, 0, 0), DateTime(2024, 5, 6, 16, 59, 0)},   // Monday
        {Mode::Weekly, DateTime(2024, 5, 6, 17, 30, 0), DateTime(2024, 5, 13, 16, 59, 0)}, // Monday evening
        {Mode::Weekly, DateTime(2024, 5, 12, 10, 0, 0), DateTime(2024, 5, 13, 16, 59, 0)}, // Sunday
        {Mode::Weekly, DateTime(2024, 5, 8, 10, 0, 0), DateTime(2024, 5, 13, 16, 59, 0)},  // Wednesday
        {Mode::Weekly, DateTime(2024, 5, 11, 20, 0, 0), DateTime(2024, 5, 13, 16, 59, 0)}, // Saturday
    };
    for (const Case& c : cases) {
        // Compared as date strings, so a failure prints readable times.
        EXPECT_EQ(GameSystem::Date2String(MissionUtility::NextResetInstant(c.mode, c.now)), GameSystem::Date2String(c.shown))
            << "mode " << static_cast<int>(c.mode) << " at " << GameSystem::Date2String(c.now);
    }
}

TEST_F(MissionUtilityTest, AnEarlierRowEndWinsOverTheReset)
{
    const DateTime morning(2024, 5, 8, 10, 0, 0);
    // Noon lies before the 16:59 reset of the same day, so the row's end is shown.
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Daily, "2024-05-08 12:00:00", morning), EndText("2024-05-08 12:00:00"));
    // An end a week later loses to today's reset.
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Daily, "2024-05-15 12:00:00", morning), EndText("2024-05-08 16:59:00"));
    // February 2024 has 29 days, so day 31 fails the range check and the reset is used.
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Daily, "2024-02-31 12:00:00", morning), EndText("2024-05-08 16:59:00"))
        << "a date that does not exist is no end";
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Daily, "", morning), EndText("2024-05-08 16:59:00"));
    // A mode without resets and without an end date has nothing to show.
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Event, "", morning), "");
    EXPECT_EQ(MissionUtility::realLeftDayTextQuest(Mode::Event, "2024-05-15 12:00:00", morning), EndText("2024-05-15 12:00:00"));
}

TEST_F(MissionUtilityTest, AMissionAskedByACitizenIsReportedToTheCitizen)
{
    AddQuest(20, {{"owner", "Human"}, {"need_type1", "Gold"}, {"need_what1", "0"}, {"need_count1", "5"}});
    AddQuest(21, {{"owner", "Human"}, {"need_type1", "Gold"}, {"need_what1", "0"}, {"need_count1", "5"}});
    ASSERT_TRUE(player->BeginQuest(20, asker.get()));
    // Quest 21 must really be held by the player: the contractor is asked by quest id alone, so
    // the orphan record below depends on this entry for its achievement test.
    ASSERT_TRUE(player->BeginQuest(21, asker.get()));
    // The same mission held with its asker gone (the record's giver id reads 0 then).
    QuestData::Current orphan(21, 0, 0, DateTime(2024, 5, 8, 12, 0, 0));
    const MissionUtility::MissionUtilityInfo noAsker(&orphan, orphan.GetMaster(), player);
    // One short of the 5 gold needed; raising it to 5 below is the sole change that makes the
    // missions reportable.
    player->SetMoney(4);
    const MissionUtility& utility = UiUtility::Mission();
    EXPECT_FALSE(utility.IsWaitReport(Info(20))) << "needs not met yet";
    EXPECT_EQ(utility.MessageText(Info(20)), "Under way 20");

    player->SetMoney(5);
    EXPECT_TRUE(utility.IsWaitReport(Info(20)));
    EXPECT_FALSE(utility.IsEnableButtonReport(Info(20))) << "reported in a talk with the asker";
    EXPECT_EQ(utility.MessageText(Info(20)), Text(SystemText::MissionWaitReport2));
    EXPECT_EQ(utility.OwnerText(Info(20)), asker->AutoNameLong().value_or("?"));

    EXPECT_TRUE(utility.IsWaitReport(noAsker));
    EXPECT_TRUE(utility.IsEnableButtonReport(noAsker)) << "no asker to talk to";
    EXPECT_EQ(utility.MessageText(noAsker), Text(SystemText::MissionWaitReport1));
    EXPECT_EQ(utility.OwnerText(noAsker), "") << "owner type Human without a creature names nobody";
}

TEST_F(MissionUtilityTest, RewardLinesSkipEmptyItemsAndReadJobPointsAsTheContractorGetsThem)
{
    testing::AddBagItemRow(7601, {{"type", "Interior"}, {"name", "Vase"}, {"price", "10"}});
    AddQuest(30, {{"reward_type1", ""}});
    // The zero-count item is dropped and the second one kept. Money is declared before that item
    // but expected after it, because items are listed first whatever their slot.
    AddQuest(31, {{"reward_type1", "Item"}, {"reward_what1", "7601"}, {"reward_count1", "0"}, {"reward_type2", "Gold"},
                  {"reward_what2", "0"}, {"reward_count2", "100"}, {"reward_type3", "Item"}, {"reward_what3", "7601"},
                  {"reward_count3", "2"}});
    AddQuest(32, {{"reward_type1", "Job"}, {"reward_what1", "0"}, {"reward_count1", "50"}});
    ASSERT_TRUE(player->BeginQuest(30, nullptr));
    ASSERT_TRUE(player->BeginQuest(31, nullptr));
    const MissionUtility& utility = UiUtility::Mission();
    const std::string format = Text(SystemText::MissionRewardFormat);
    // A quest with an empty reward type still gives one line.
    EXPECT_EQ(utility.RewardTexts(Info(30)), std::vector<std::string>{Text(SystemText::None)});
    EXPECT_EQ(utility.RewardTexts(Info(31)), (std::vector<std::string>{StringExt::FormatText(format, {"Vase", "2"}),
                                                                       StringExt::FormatText(format, {Text(SystemText::Money), "100"})}));

    const std::shared_ptr<HumanData> child = testing::AddKingdomCitizen("Tim", 5, ProfileData::SexCode::Male);
    const MasterQuest* row = QuestData::findQuest(32).get();
    ASSERT_NE(row, nullptr);
    // Quest 32 is never begun, so this info has no quest and the rewards come from the row.
    const MissionUtility::MissionUtilityInfo offer(nullptr, row, child.get());
    EXPECT_EQ(utility.RewardTexts(offer), std::vector<std::string>{StringExt::FormatText(format, {Text(SystemText::JobP), "0"})})
        << "a child earns no job points, and the line still shows";
    // The expected amount is taken from the same call that RewardTexts makes, so the test does not
    // fix how 50 points are converted for an adult.
    const int32_t adultGets = player->AddJobPoint(50, true);
    const MissionUtility::MissionUtilityInfo adultOffer(nullptr, row, player);
    EXPECT_EQ(utility.RewardTexts(adultOffer),
              std::vector<std::string>{StringExt::FormatText(format, {Text(SystemText::JobP), std::to_string(adultGets)})});
}

// Calls OwnerText and applyFormat directly, without a label widget. Shop2 has its own text, while
// Shop1 and Shop9 end in the default branch and give an empty name.
TEST_F(MissionUtilityTest, OwnerLabelsNameOnlyTheShopsThatHaveATextAndFormatOnlyANonEmptyName)
{
    AddQuest(40, {{"owner", "Shop2"}});
    AddQuest(41, {{"owner", "Shop1"}});
    AddQuest(42, {{"owner", "Shop9"}});
    const MissionUtility& utility = UiUtility::Mission();
    // No contractor is needed, since the owner of an offered mission is read from its row.
    const auto offer = [](uint32_t id) { return MissionUtility::MissionUtilityInfo(nullptr, QuestData::findQuest(id).get(), nullptr); };
    EXPECT_EQ(utility.OwnerText(offer(40)), Text(SystemText::Shop2));
    EXPECT_EQ(utility.OwnerText(offer(41)), "");
    EXPECT_EQ(utility.OwnerText(offer(42)), "");
    // The first argument is the name of a system text, not the format itself; the expected value
    // looks that text up separately.
    EXPECT_EQ(MissionUtility::applyFormat("QuestLeftDayFormat", "x"), StringExt::FormatText(Text(SystemText::QuestLeftDayFormat), {"x"}));
    EXPECT_EQ(MissionUtility::applyFormat("", "x"), "x");
}

} // namespace
} // namespace kingdom::mission_utility_test
