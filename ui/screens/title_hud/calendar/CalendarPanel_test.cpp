// Tests of the calendar: holiday and row colours, today's marks, the year view's cells, a day of others' business and the tabs' views.
#include "ui/screens/title_hud/calendar/CalendarPanel.h"

#include <gtest/gtest.h>

#include "app/UiHelper.h"
#include "core/resources/SystemTextExt.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/calendar/CalendarListCell.h"
#include "ui/screens/title_hud/calendar/CalendarListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::calendar_panel_test {
namespace {

// Checks the calendar's colour and row arithmetic through static calls, then opens the panel from
// the root and looks at the objects it shows. SetDate writes today's date into the save and Open
// adds the panel, so each case sets the date first and expects marks, years and today's cell to
// follow from it. Days count from 0 and a year has 30 of them, which the year view lays out as 32
// cells with a head and a foot.
TEST(CalendarColours, HolidaysAndTheRowsOfFour)
{
    // Days are zero-based: 0 and 29 are the first and last of the year and count as holidays, as
    // does day 3, while day 2 is an ordinary day.
    EXPECT_EQ(CalendarPanel::DayColor(3), AbstractRoot::WarningTextColor);
    EXPECT_EQ(CalendarPanel::DayColor(2), AbstractRoot::DefaultTextColor);
    EXPECT_EQ(CalendarPanel::DayColor(0), AbstractRoot::WarningTextColor);
    EXPECT_EQ(CalendarPanel::DayColor(29), AbstractRoot::WarningTextColor);
    struct Case {
        int32_t day;
        const engine::Color* colour;
    };
    // The head takes cell 0, so day d sits in cell d + 1 and row (d + 1) / 4. Day 2 is in cell 3,
    // row 0, even; day 3 is in cell 4, row 1, odd; day 11 is in cell 12, row 3, odd. Day 5 is
    // today, and that colour wins over the row's.
    const Case cases[] = {{0, &CalendarListCell::yearEvenColor}, {1, &CalendarListCell::yearEvenColor},
                          {2, &CalendarListCell::yearEvenColor}, {3, &CalendarListCell::yearOddColor},
                          {6, &CalendarListCell::yearOddColor},  {7, &CalendarListCell::yearEvenColor},
                          {11, &CalendarListCell::yearOddColor}, {5, &CalendarListCell::yearTodayColor}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarListCell::YearCellColor(194, c.day, 194, 5), *c.colour) << c.day;
    }
    // The year must match too: day 5 of 195 is not today, so it falls back to its row's colour.
    EXPECT_EQ(CalendarListCell::YearCellColor(195, 5, 194, 5), CalendarListCell::yearOddColor) << "next year's day 5";
    // Day 7 sits in cell 8 behind the head, and 8 / 4 gives row 2; without the head it would be
    // row 1.
    EXPECT_EQ(CalendarListPanel::YearViewFirstRow(7), 2);
}

class CalendarPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        testing::MakeSmallKingdom(4);
    }
    // Sets the date to the first period of the morning with no seconds run; the day is zero-based.
    static void SetDate(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    CalendarPanel* Open()
    {
        // The reference is tested again after the frames, because the panel may close itself and
        // be destroyed while they run.
        const engine::Ref<engine::GameObject> object(root->AddCalendarPanel());
        EXPECT_TRUE(object);
        Frames(2);
        EXPECT_TRUE(object) << "the panel closed itself";
        return object ? object->GetComponent<CalendarPanel>() : nullptr;
    }
    template <class T>
    T* Part(CalendarPanel* panel, const char* path)
    {
        // The path starts at the panel's own object; a missing object or component gives null.
        engine::GameObject* o = panel->GetGameObject().FindChild(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(CalendarPanelTest, ACupYearShowsItsMarkAndTheTitleOfDay20)
{
    // Year 193 is a cup year, and day 20 has a title but is no holiday, so both marks show while
    // the date keeps the default colour.
    SetDate(193, 20);
    CalendarPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Calendar));
    auto* cup = Part<engine::UILabel>(panel, "DDCupYearLabel");
    EXPECT_TRUE(cup->GetGameObject().ActiveSelf());
    EXPECT_EQ(cup->Text(), SystemTextExt::Text(SystemText::DDCupYear));
    EXPECT_TRUE(Part<engine::UILabel>(panel, "EventLabel")->GetGameObject().ActiveSelf());
    auto* yearDay = Part<engine::UILabel>(panel, "YearDayLabel");
    EXPECT_EQ(yearDay->Color(), AbstractRoot::DefaultTextColor);
    // Closing has to give back the Calendar pause taken on opening, or the world would stay
    // stopped.
    panel->Close();
    Frames(2);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Calendar));

    // The opposite case needs a new panel: 194 is no cup year and day 3 is a holiday.
    SetDate(194, 3);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Part<engine::UILabel>(panel, "DDCupYearLabel")->GetGameObject().ActiveSelf());
    EXPECT_EQ(Part<engine::UILabel>(panel, "YearDayLabel")->Color(), AbstractRoot::WarningTextColor);
}

TEST_F(CalendarPanelTest, TheYearViewHasAHeadTheDaysAndAFootForEachYear)
{
    SetDate(194, 5);
    CalendarPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* year = Part<CalendarListPanel>(panel, "YearView/YearList");
    ASSERT_NE(year, nullptr);
    ASSERT_TRUE(year->IsInitialized());
    LightweightGrid* grid = year->Grid();
    ASSERT_NE(grid, nullptr);
    // Two years of 1 head + 30 days + 1 foot make 64 cells; at four columns a year fills eight
    // whole rows, so the second year also starts at the left.
    EXPECT_EQ(grid->Max(), 64);
    EXPECT_EQ(grid->ColumnLimit, 4);
    int checked = 0;
    for (const LightweightGrid::ObjectInfo& row : grid->List()) {
        auto* cell = row.Obj ? row.Obj->GetComponent<CalendarListCell>() : nullptr;
        // Entries without an object or outside the 64 cells are passed over, and the count after
        // the loop keeps the test from passing with nothing checked.
        if (!cell || row.Number < 0 || row.Number >= 64) {
            continue;
        }
        // k is the cell's place within its year. Number 38 gives k = 6, so day 5 of 195; k = 0
        // gives day -1 for the head and k = 31 gives day 30 for the foot.
        const int k = row.Number % 32;
        EXPECT_EQ(cell->Day(), k - 1) << row.Number;
        EXPECT_EQ(cell->Year(), 194 + row.Number / 32) << row.Number;
        EXPECT_EQ(row.Obj->FindChild("YearHeadObject")->ActiveSelf(), k == 0) << row.Number;
        EXPECT_EQ(row.Obj->FindChild("YearFootObject")->ActiveSelf(), k == 31) << row.Number;
        EXPECT_EQ(row.Obj->FindChild("NormalObject")->ActiveSelf(), k >= 1 && k <= 30) << row.Number;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(CalendarPanelTest, ADayOfOthersBusinessShowsNoIconAndOpensNothing)
{
    SetDate(194, 5);
    CalendarPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* year = Part<CalendarListPanel>(panel, "YearView/YearList");
    ASSERT_NE(year, nullptr);
    CalendarData::CalendarList others;
    others.emplace_back(194, 6, nullptr, std::nullopt, true);
    others.emplace_back(194, 6, nullptr, std::nullopt, true);
    engine::GameObject* cellObject = nullptr;
    for (const LightweightGrid::ObjectInfo& row : year->Grid()->List()) {
        // Cell 7 of the first year is day 6, one further on because of the head.
        if (row.Obj && row.Number == 7) {
            cellObject = row.Obj.Get();
        }
    }
    ASSERT_NE(cellObject, nullptr);
    auto* cell = cellObject->GetComponent<CalendarListCell>();
    cell->Initialize(year, CalendarListPanel::Modes::Year, 194, 6, &others, true);
    EXPECT_TRUE(cell->List().empty());
    EXPECT_FALSE(cellObject->FindChild("Icon0")->ActiveSelf());
    EXPECT_FALSE(panel->SeletedCalendarCell(194, 6)) << "the day has none of the player's business";
    // These are the days just past either end of the range: 195 stops at day 29, and day 29 of 193
    // comes right before day 0 of 194.
    EXPECT_EQ(panel->GetCalendarInfoList(195, 30), nullptr) << "outside the two years";
    EXPECT_EQ(panel->GetCalendarInfoList(193, 29), nullptr);
}

// Each tab shows its own view and hides the other two; the year view shows first.
TEST_F(CalendarPanelTest, EachTabShowsItsViewAlone)
{
    SetDate(194, 5);
    CalendarPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto shown = [panel] {
        // The names of all active views are joined, so equality with a single name proves both
        // that it shows and that the other two are hidden.
        std::string views;
        for (const char* view : {"ScheduleView", "WeekView", "YearView"}) {
            engine::GameObject* o = panel->GetGameObject().FindChild(view);
            if (o && o->ActiveSelf()) {
                views += std::string(views.empty() ? "" : " ") + view;
            }
        }
        return views;
    };
    EXPECT_EQ(shown(), "YearView");
    const std::string base = testing::UiHelper::PathOf(panel->GetGameObject()) + "/";
    struct Case {
        const char* tab;
        const char* view;
    };
    // The week view comes up a second time after the year view, which checks that a tab can be
    // returned to.
    for (const Case& c : {Case{"Tab1", "ScheduleView"}, Case{"Tab2", "WeekView"}, Case{"Tab3", "YearView"},
                          Case{"Tab2", "WeekView"}}) {
        ASSERT_TRUE(testing::UiHelper::Tap(base + c.tab)) << c.tab;
        Frames(1);
        EXPECT_EQ(shown(), c.view) << "after " << c.tab;
    }
}

} // namespace
} // namespace kingdom::calendar_panel_test
