// Tests of the event schedule's rows and labels: loading "Schedule", today's rows and their lookups, the label values and groups, and the "EventName" lookups.
#include "events/ScheduleSystem.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/EventLabelExt.h"
#include "events/schedule/ScheduleData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::schedule_system_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Label = ScheduleSystem::EventLabel;

// A sample of pairs is enough to guard the numbering: a label slipped into the middle of the enum
// without its own number shifts those after it, so the next pair in the table fails.
TEST(EventLabels, KeepTheirValuesAndNames)
{
    const std::vector<std::pair<Label, int32_t>> values{
        {Label::Unknown, 0},          {Label::DailyAngel, 2},      {Label::MarriagePartA, 3},  {Label::Critical, 5},
        {Label::Funeral, 6},          {Label::Born, 7},            {Label::School, 10},        {Label::Festival1, 21},
        {Label::OpenDDCup, 27},       {Label::KnightNewYear, 34},  {Label::KnightCup2, 38},    {Label::KnightYearEnd, 39},
        {Label::StrikersNewYear, 44}, {Label::StrikersLeague2, 48}, {Label::StrikersYearEnd, 51}, {Label::GunnerNewYear, 52},
        {Label::FarmerNewYear, 56},   {Label::FarmerYearEnd, 63},  {Label::FarmerFestival, 64}, {Label::ContestPartC, 88},
        {Label::AssemblyPartC, 90},   {Label::Picnic1, 99},        {Label::TeaTime, 102},
    };
    // The label's name goes into the failure message because the bare numbers would not tell which
    // pair broke.
    for (const auto& [label, value] : values) {
        EXPECT_EQ(static_cast<int32_t>(label), value) << EnumUtility::GetName(label);
    }
    // 103 labels fit values running from 0 (Unknown) to 102 (TeaTime), so a label added at the end
    // fails here even though every pair above still holds.
    EXPECT_EQ(EnumUtility::Length<Label>(), 103);
    EXPECT_EQ(EnumUtility::GetName(Label::LoverDate07), "LoverDate07");
    EXPECT_EQ(EnumUtility::Parse<Label>("DragonBattle2"), Label::DragonBattle2);
}

TEST(EventLabels, FallIntoTheirGroups)
{
    // Each predicate's bool adds 1 or 0, so walking every label gives the size of each group. The
    // totals catch a label that joins or leaves a group by mistake; the single checks below pin
    // the borderline labels.
    int32_t fights = 0;
    int32_t newYears = 0;
    int32_t yearEnds = 0;
    for (const EnumItem& item : EnumUtility::Items<Label>()) {
        const auto label = static_cast<Label>(item.value);
        fights += EventLabelExt::IsFightEvent(label);
        newYears += EventLabelExt::IsNewYearEvent(label);
        yearEnds += EventLabelExt::IsYearEndEvent(label);
    }
    EXPECT_EQ(fights, 16);
    EXPECT_EQ(newYears, 4);
    EXPECT_EQ(yearEnds, 4);
    EXPECT_TRUE(EventLabelExt::IsFightEvent(Label::StrikersLeague2));
    EXPECT_TRUE(EventLabelExt::IsFightEvent(Label::CloseDDCup));
    EXPECT_FALSE(EventLabelExt::IsFightEvent(Label::DragonBattle1)) << "the dragon fight is no cup round";
    EXPECT_TRUE(EventLabelExt::IsNewYearEvent(Label::FarmerNewYear));
    // The plain NewYear label stays outside the group, which is for labels such as FarmerNewYear.
    EXPECT_FALSE(EventLabelExt::IsNewYearEvent(Label::NewYear));
    EXPECT_TRUE(EventLabelExt::IsYearEndEvent(Label::GunnerYearEnd));
    EXPECT_FALSE(EventLabelExt::IsYearEndEvent(Label::KnightNewYear));
}

// A resource folder written by the test, read through the game's loader, with a schedule
// component on the game-system object.
class ScheduleSystemTest : public testing::WorldFixture {
protected:
    // The resource root must point at the new folder and the text cache must be empty before a
    // test loads anything, otherwise texts from an earlier test could be read.
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldData::resetCalendarRecords();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // finished name is then read back from the same variable.
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-schedule-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        SystemTextExt::ClearCache();
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<ScheduleSystem>();
    }

    void TearDown() override
    {
        // The root and the cached texts are process-wide, so they are reset before the folder goes
        // away; later tests must not depend on files that this one deletes.
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        EnumUtility::ResetErrorForTests();
        WorldData::resetCalendarRecords();
        // With an error code, remove_all reports a failed deletion without throwing, so the base
        // class teardown still runs.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        WorldFixture::TearDown();
    }

    void Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the line endings exactly as the test wrote them. The temporary stream
        // closes at the end of the statement, so the file is complete when the method returns.
        std::ofstream(root / "Text" / (name + ".txt"), std::ios::binary) << text;
    }

    // Days count from 0 here but from 1 in the schedule text: day 3 is matched by a row that says
    // 4. Moving the clock does not rebuild today's rows.
    void SetClock(int32_t year, int32_t day, Hour hour, Koku koku)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }

    std::vector<Label> Labels(const std::optional<ScheduleSystem::RowList>& rows) const
    {
        std::vector<Label> labels;
        // A list that was never built and an empty one both give no labels here, so a test that
        // cares about the difference has to check has_value itself.
        for (const auto& row : rows.value_or(ScheduleSystem::RowList{})) {
            labels.push_back(row->GetLabel());
        }
        return labels;
    }

    engine::Runtime runtime;
    std::filesystem::path root;
    engine::GameObject* holder = nullptr;
    ScheduleSystem* schedule = nullptr;
};

TEST_F(ScheduleSystemTest, OnlyLinesOfSevenWordsBecomeRows)
{
    // Words are split at every single space, so a doubled or trailing space adds an empty word and
    // changes the count. The lines end in CRLF, LF or a lone CR, and the last has no ending at
    // all.
    Write("Schedule", "# a comment\r\n"
                      "* * Morning First * DailyAngel None\r\n"
                      "* * Morning First * DailyAngel None \n"  // trailing space: 8 words
                      "* *  Morning First * DailyAngel None\r"  // double space: 8 words
                      "# * * Morning First * Born Family\n"     // a comment of 7 words
                      "\n"
                      "* * Morning\n"
                      "* 1 Morning Second  Born Family\r"       // an empty area word: still 7 words
                      "%4=1 20 Evening Third area_altar StarDay Public");
    schedule->initialLoad();
    EXPECT_EQ(Labels(schedule->ListEventsAll()), (std::vector<Label>{Label::DailyAngel, Label::Born, Label::StarDay}));
    // This has to stop the test on failure, since the next lines index the second and third rows.
    ASSERT_EQ(schedule->ListEventsAll()->size(), 3u);
    // The empty word keeps its place, so the label and display columns after it do not move: Born
    // is still read as the label.
    EXPECT_EQ((*schedule->ListEventsAll())[1]->Word(ScheduleData::CronIndex::Area), "");
    EXPECT_EQ((*schedule->ListEventsAll())[2]->Word(ScheduleData::CronIndex::Display), "Public");

    // A missing resource leaves an empty schedule.
    std::filesystem::remove(root / "Text" / "Schedule.txt");
    holder->AddComponent<ResourceLoad>(); // a fresh loader without the cached file
    // Loading again replaces the three earlier rows; the list is present but empty, not unset.
    schedule->initialLoad();
    ASSERT_TRUE(schedule->ListEventsAll().has_value());
    EXPECT_TRUE(schedule->ListEventsAll()->empty());
}

TEST_F(ScheduleSystemTest, TodaysRowsAndTheirLookups)
{
    // The first word selects years and the second the day. "%4=1" takes years that leave 1 when
    // divided by 4: 193 = 4 * 48 + 1 matches, 195 leaves 3 and does not.
    Write("Schedule", "* 1 Morning Second area_thrones NewYear Public\n"
                      "* 4 Afternoon First area_altar MarriagePartA Family\n"
                      "* 4 Morning First area_thrones StarDay Public\n"
                      "* 4 Morning Third area_arena1 StarDay Public\n"
                      "%4=1 4 Evening First area_arena1 Contest Public\n");
    EXPECT_EQ(schedule->GetEventArea(Label::StarDay), AreaName::unknown) << "nothing loaded";
    schedule->initialLoad();
    EXPECT_EQ(schedule->TestTodayEvent(Label::StarDay), nullptr) << "no rows of today yet";

    // The list is built for the date passed in, not for the clock. Day 0 matches only the row for
    // day 1.
    schedule->createTodayList(GameDate(195, 0, Hour::Morning, Koku::First));
    EXPECT_EQ(Labels(schedule->ListTodays()), (std::vector<Label>{Label::NewYear}));
    schedule->createTodayList(GameDate(193, 3, Hour::Morning, Koku::First));
    // The rows keep the order of the file, not of the day: the afternoon wedding comes before the
    // morning StarDay rows.
    EXPECT_EQ(Labels(schedule->ListTodays()),
              (std::vector<Label>{Label::MarriagePartA, Label::StarDay, Label::StarDay, Label::Contest}));
    schedule->createTodayList(GameDate(195, 3, Hour::Morning, Koku::First));
    EXPECT_EQ(Labels(schedule->ListTodays()), (std::vector<Label>{Label::MarriagePartA, Label::StarDay, Label::StarDay}));

    // The first row whose onlooker window is open.
    SetClock(195, 3, Hour::Morning, Koku::Second);
    // The lookup goes by the clock. At the second koku the window of the row for the first koku is
    // open, while at the first koku itself it is still closed.
    ASSERT_NE(schedule->TestTodayEvent(Label::StarDay), nullptr);
    EXPECT_EQ(schedule->TestTodayEvent(Label::StarDay)->Word(ScheduleData::CronIndex::Koku), "First");
    SetClock(195, 3, Hour::Morning, Koku::First);
    EXPECT_EQ(schedule->TestTodayEvent(Label::StarDay), nullptr);
    // Contest has no row among today's, because the list was last built for 195.
    EXPECT_EQ(schedule->TestTodayEvent(Label::Contest), nullptr);

    // The wedding row counts only while a wedding is due today.
    SetClock(195, 3, Hour::Morning, Koku::Fourth);
    EXPECT_EQ(schedule->TestTodayEvent(Label::MarriagePartA), nullptr);
    // The clock goes back to book the wedding ahead of the day under test, then returns to the
    // same koku as before, so the booking is the only thing that differs between the two lookups.
    SetClock(194, 27, Hour::Morning, Koku::First);
    const auto groom = AddCitizen("Groom", 0, 30 * 20, ProfileData::SexCode::Male);
    const auto bride = AddCitizen("Bride", 0, 30 * 20, ProfileData::SexCode::Female);
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get()), nullptr);
    SetClock(195, 3, Hour::Morning, Koku::Fourth);
    // Checks that the booked wedding really falls on this day; without that the next expectation
    // would fail for an unrelated reason.
    ASSERT_NE(WorldData::WeddingSchedules()->Today(), nullptr);
    EXPECT_NE(schedule->TestTodayEvent(Label::MarriagePartA), nullptr);
    EXPECT_EQ(schedule->TestTodayEvent(Label::MarriagePartB), nullptr) << "no row";

    // Places: the first row of the label in the whole schedule.
    EXPECT_EQ(schedule->GetEventArea(Label::StarDay), AreaName::area_thrones);
    // Contest is found although today's list for 195 leaves it out, which shows that places do not
    // depend on the day.
    EXPECT_EQ(schedule->FindArea(Label::Contest), AreaName::area_arena1);
    EXPECT_EQ(schedule->GetEventArea(Label::Funeral), AreaName::unknown);
}

TEST_F(ScheduleSystemTest, TheMorningsFirstKokuBuildsTodaysRowsAgain)
{
    Write("Schedule", "* 5 Morning Second area_thrones NewYear Public\n");
    schedule->initialLoad();
    // Day 0 matches no row, so the list starts empty and a later rebuild is visible. The clock
    // then moves to day 4, which the row for day 5 matches.
    schedule->createTodayList(GameDate(195, 0, Hour::Morning, Koku::First));
    SetClock(195, 4, Hour::Morning, Koku::Second);
    schedule->CleanupCacheEventReserve();
    EXPECT_EQ(Labels(schedule->ListTodays()), std::vector<Label>{}) << "only at the first koku of the morning";
    SetClock(195, 4, Hour::Morning, Koku::First);
    schedule->CleanupCacheEventReserve();
    EXPECT_EQ(Labels(schedule->ListTodays()), (std::vector<Label>{Label::NewYear}));
}

TEST_F(ScheduleSystemTest, EventNamesGiveTheirTextsAndSwitches)
{
    // This text is the fallback that GetTitle returns when a label has no usable title.
    Write("SystemText_en", R"({"Event": "An event"})");
    Write("EventName_en", R"({
        "StarDay": {"title": "", "spectator": "", "cancel": "TRUE", "day": "Day 20", "description": "Stars",
                    "icon": "icon_star", "area": "area_altar", "prefab": "StarDay"},
        "Born": {"title": "Birth", "spectator": "false", "cancel": "yes"},
        "Funeral": {"title": 5, "spectator": "FALSE", "cancel": "true"},
        "Festival1": "a text, not an object"
    })");
    EXPECT_EQ(schedule->getEventName(Label::Born, "title"), std::nullopt) << "nothing loaded";
    schedule->initialLoad();

    EXPECT_EQ(schedule->GetTitle(Label::Born), "Birth");
    EXPECT_EQ(schedule->GetTitle(Label::StarDay), "An event") << "an empty title";
    EXPECT_EQ(schedule->GetTitle(Label::Critical), "An event") << "no entry";
    EXPECT_EQ(schedule->GetDayString(Label::StarDay), "Day 20");
    EXPECT_EQ(schedule->GetDescription(Label::StarDay), "Stars");
    EXPECT_EQ(schedule->GetIcon(Label::StarDay), "icon_star");
    EXPECT_EQ(schedule->GetPrefabName(Label::StarDay), "StarDay");
    EXPECT_EQ(schedule->GetPrefabName(Label::Born), std::nullopt);
    EXPECT_EQ(schedule->GetArea(Label::StarDay), AreaName::area_altar);
    EXPECT_EQ(schedule->GetArea(Label::Born), AreaName::unknown);

    // The two switches have opposite defaults: spectator is on unless the text is "false", cancel
    // is off unless it is "true", both in either case. So "yes" leaves cancel off.
    struct Switches {
        Label label;
        bool spectator;
        bool cancel;
    };
    const Switches switches[] = {
        {Label::StarDay, true, true},   // empty spectator; "TRUE"
        {Label::Born, false, false},    // "false"; "yes"
        {Label::Funeral, false, true},  // "FALSE"; "true"
        {Label::Critical, true, false}, // no entry
    };
    for (const Switches& s : switches) {
        EXPECT_EQ(schedule->IsSpectator(s.label), s.spectator) << EnumUtility::GetName(s.label);
        EXPECT_EQ(schedule->IsEnableCancel(s.label), s.cancel) << EnumUtility::GetName(s.label);
    }

    // Entries that are no object, and values that are no text, read as missing and are logged.
    engine::Debug::Capture log;
    // The lookups are repeated after the capture starts so that their warnings are recorded. A bad
    // value is logged as label and key, as in Funeral.title; for a bad entry the label is looked
    // for.
    EXPECT_EQ(schedule->GetTitle(Label::Funeral), "An event");
    EXPECT_EQ(schedule->GetTitle(Label::Festival1), "An event");
    // The whole entry counts as missing, so the spectator switch falls back to on.
    EXPECT_TRUE(schedule->IsSpectator(Label::Festival1));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "Funeral.title"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "Festival1"));
}

} // namespace
} // namespace kingdom::schedule_system_test
