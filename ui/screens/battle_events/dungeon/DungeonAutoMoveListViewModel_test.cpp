// Tests of the auto-move screen's dungeon tabs: a row per dungeon of the category with its texts, the Go buttons, the blocking message and the Go that picks the area.
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListViewModel.h"

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "battle/PartyTestKit.h"
#include "core/resources/SystemTextExt.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "testing/FieldFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListCellView.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_auto_move_list_test {
namespace {

// Opens the real auto-move panel over a small set of dungeon records and checks the rows, Go
// buttons and message of its NorthForestList. SetUp adds the records, a test sets the clock, and
// only then calls Open, because button states and message are computed while the panel is built. A
// clock or schedule change made after Open would not show in what the tests read.
class DungeonAutoMoveListTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system empties the master tables on its first frame
        // Drops texts cached earlier, so the lookups below start fresh.
        SystemTextExt::ClearCache();
        testing::AddDungeon(AreaName::dungeon_1_k, 2, 1, {{"name", "Depths 1"}, {"difficulty", "2"}, {"license", "All"},
                                                          {"description", "Two stages."}});
        // dungeon_2_k has no row.
        testing::AddDungeon(AreaName::dungeon_3_k, 4, 1, {{"name", "Depths 3"}, {"difficulty", "3"}, {"license", "Knight"}});
    }
    void SetClock(GameDate::Hour hour, GameDate::Koku koku = GameDate::Koku::Second, int32_t year = 192, int32_t day = 3)
    {
        // The second argument starts the clock at zero within the chosen koku.
        Today().Set(GameDate(year, day, hour, koku).Value(), 0.0f);
    }
    DungeonAutoMoveListViewModel* Open()
    {
        panelObject = AbstractRoot::Find()->AddAutoMoveListPanel(nullptr);
        // Null if the panel or the list is missing, which is why the tests assert on the result
        // before using it.
        engine::GameObject* list = panelObject ? panelObject->FindChild("NorthForestList") : nullptr;
        return list ? list->GetComponent<DungeonAutoMoveListViewModel>() : nullptr;
    }
    static DungeonAutoMoveListCellView* Row(DungeonAutoMoveListViewModel& list, int i)
    {
        engine::GameObject* cell = list.Cell(i);
        return cell ? cell->GetComponent<DungeonAutoMoveListCellView>() : nullptr;
    }
    // The "?" stands in for a missing text; the list would show "" in that case, so the comparison
    // fails instead of matching two empty strings.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }
    static std::string MessageText(DungeonAutoMoveListViewModel& list)
    {
        engine::GameObject* message = list.MessageObject();
        // A hidden message reads as "", whatever its label still holds.
        if (!message || !message->ActiveSelf()) {
            return "";
        }
        return message->GetComponentInChildren<engine::UILabel>(true)->Text();
    }

    // Set by Open and kept so that a test can also reach the AutoMovePanel on the same object.
    engine::GameObject* panelObject = nullptr;
};

TEST_F(DungeonAutoMoveListTest, EachDungeonOfTheCategoryIsARowAndOnlyTheEnterableOnesHaveGo)
{
    SetClock(GameDate::Hour::Morning);
    DungeonAutoMoveListViewModel* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 2) << "dungeon_1 and dungeon_2_k have no row";
    DungeonAutoMoveListCellView* first = Row(*list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Area(), AreaName::dungeon_1_k);
    EXPECT_EQ(first->NameLabel()->Text(), "Depths 1");
    // Difficulty "2" in the record is expected as the same three-byte character twice.
    EXPECT_EQ(first->DifficultyLabel()->Text(), "Difficulty: \xE2\x98\x85\xE2\x98\x85");
    EXPECT_EQ(first->LicenseLabel()->Text(), Text(SystemText::DungeonLicenseAll));
    EXPECT_EQ(first->DescriptionLabel()->Text(), "Two stages.");
    EXPECT_TRUE(first->GoButton()->ActiveSelf());
    DungeonAutoMoveListCellView* second = Row(*list, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Area(), AreaName::dungeon_3_k);
    EXPECT_FALSE(second->GoButton()->ActiveSelf()) << "for knights only";
    EXPECT_EQ(MessageText(*list), "");
    // The rows above were filled while the list itself was inactive, so filling must not depend on
    // the tab being shown.
    EXPECT_FALSE(list->GetGameObject().ActiveSelf()) << "its tab is not on yet";

    // Calls the handler directly, without the message table; the area must arrive at the panel as
    // its number.
    first->GoButtonClick();
    EXPECT_EQ(panelObject->GetComponent<AutoMovePanel>()->AreaNumber(), static_cast<int32_t>(AreaName::dungeon_1_k));
}

TEST_F(DungeonAutoMoveListTest, AtMidnightNobodyMayGoAndTheNightMessageShows)
{
    SetClock(GameDate::Hour::Night, GameDate::Koku::Second);
    // Guards the premise: if this hour and koku were not midnight, the checks below would test
    // something else.
    ASSERT_TRUE(Today().IsMidNight());
    DungeonAutoMoveListViewModel* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 2);
    // Row 0 has its Go button in the morning test, so here the clock is what takes it away.
    for (int i = 0; i < list->CellCount(); ++i) {
        EXPECT_FALSE(Row(*list, i)->GoButton()->ActiveSelf()) << i;
    }
    EXPECT_EQ(MessageText(*list), Text(SystemText::DungeonCancelNight));
}

TEST_F(DungeonAutoMoveListTest, APlayerHeldForAnEventSeesTheEngagementMessage)
{
    // Year 20, day 7 replaces the default date because the test needs a fishing competition day,
    // as the next line confirms.
    SetClock(GameDate::Hour::Morning, GameDate::Koku::Second, 20, 7);
    ASSERT_TRUE(Today().IsFishingCompetition());
    ScheduleSystem* schedule = gs->ScheduleManager();
    ASSERT_NE(schedule, nullptr);
    schedule->createTodayList(Today());
    // A catch on the competition's ranking holds its angler for the prize-giving.
    WorldData::Companys()->FishCompe->FishRanking().push_back(FishingCompetition::FishInfo{ManID(player->ManId()), 120});
    // Comes after the ranking entry and before Open, so that reservations cached earlier do not
    // hide the new catch.
    schedule->CleanupCacheEventReserve();
    ASSERT_TRUE(player->IsAdult());
    DungeonAutoMoveListViewModel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MessageText(*list), Text(SystemText::DungeonCancelEnter));
    // Row 0 is open to all, and DungeonCancelEnter rules out midnight, restraint and the dead
    // view, so this refusal comes from TestDungeonLicense.
    EXPECT_FALSE(Row(*list, 0)->GoButton()->ActiveSelf());
}

} // namespace
} // namespace kingdom::dungeon_auto_move_list_test
