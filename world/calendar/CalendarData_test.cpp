// Tests of the calendar's entries (year and day patterns, other people's business, contests, the coronation, birthdays, births, dates, family events) and of the fixed days' titles.
#include "world/calendar/CalendarData.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/GameFixture.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::calendar_data_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Label = ScheduleSystem::EventLabel;
using HumanPtr = std::shared_ptr<HumanData>;
using Date = std::pair<int32_t, int32_t>;
using Group = HumanData::Group;

// Fixture for building a small population, a clock and schedule rows by hand, then reading the
// calendar back as plain dates. The clock, calendar records, event checks and queries outlive a
// single test, so they are reset on both sides. People have to be made after the clock is set,
// because their births are counted back from today.
class CalendarTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the steps after it work on the world it prepares,
        // SetClock among them.
        KinTree::SetUp();
        WorldData::resetCalendarRecords();
        EventCheck::CleanAllEventCheck();
        CalendarData::ResetQueries();
        // Day 10 is the today of tests that set no clock of their own, which is why their expected
        // dates for today and tomorrow are days 10 and 11.
        SetClock(200, 10);
    }

    void TearDown() override
    {
        // Tests install lambdas that capture their local variables by reference. Those locals are
        // gone once the test body ends, so the built-in answers must be back before anything asks
        // again.
        CalendarData::ResetQueries();
        EventCheck::CleanAllEventCheck();
        EnumUtility::ResetErrorForTests();
        WorldData::resetCalendarRecords();
        // The base tear-down comes last, in the reverse of SetUp.
        KinTree::TearDown();
    }

    // Moves today in place; people already made keep their birth dates. A test may call it again
    // halfway to look at the same world from another day or hour.
    void SetClock(int32_t year, int32_t day, Hour hour = Hour::Morning)
    {
        Info().Today()->Set(GameDate(year, day, hour, Koku::First).Value(), 0);
        // Event checks are cleared along with the date so that none made under the old clock
        // carries over into the next list.
        EventCheck::CleanAllEventCheck();
    }

    // The player, a man of 20 who heads household 1 (home 1).
    HumanPtr MakePlayer(Group group = Group::People)
    {
        HumanPtr pc = Person("Pc", M, 20, 0);
        House(1, Id(pc));
        MarryInto(pc, 1);
        // The player is known by id, so the person must exist first. Without this step the
        // calendar treats entries as other people's, as the test without a player shows.
        HumanData::SetPlayerId(Id(pc));
        // The group decides which rows count as the player's own: a Gunner row is his only when he
        // is a Gunner.
        HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(group);
        return pc;
    }

    // Turns one line of text into a row. The words are, in order, year, days, part of the day,
    // period, area, event label and whom it is for. Exactly one space must part them, since a
    // double space would give an empty word and shift the rest.
    void AddRow(const std::string& text)
    {
        ScheduleData::Words words;
        size_t at = 0;
        for (size_t i = 0; i < words.size(); ++i) {
            const size_t end = text.find(' ', at);
            words[i] = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // After the last word the position rests at the end of the text, where substr still
            // returns an empty string. Missing trailing words therefore become empty; one step
            // further and substr would throw.
            at = end == std::string::npos ? text.size() : end + 1;
        }
        rows.push_back(std::make_shared<ScheduleData>(words));
    }

    // Lists only the rows given through AddRow, not the game's schedule. A missing list is
    // reported as a failure, but the test goes on with an empty one. Rows stay in place, so a
    // second call after a change shows the effect of that change alone.
    CalendarData::CalendarList List()
    {
        std::optional<CalendarData::CalendarList> list = CalendarData::ListCalendars(rows);
        EXPECT_TRUE(list.has_value());
        return list.value_or(CalendarData::CalendarList{});
    }

    // The result points into the given list, so that list must outlive it and must not be
    // reassigned meanwhile. Tests that build a new list call this again.
    static std::vector<const CalendarData::CalendarInfo*> Of(const CalendarData::CalendarList& list, Label label)
    {
        std::vector<const CalendarData::CalendarInfo*> found;
        for (const CalendarData::CalendarInfo& info : list) {
            if (info.Label() == label) {
                found.push_back(&info);
            }
        }
        return found;
    }

    // Keeps the list's own order without sorting, so a comparison with expected dates checks the
    // order of the entries too.
    static std::vector<Date> Dates(const CalendarData::CalendarList& list, Label label)
    {
        std::vector<Date> dates;
        for (const CalendarData::CalendarInfo* info : Of(list, label)) {
            dates.emplace_back(info->Year(), info->Day());
        }
        return dates;
    }

    // Both ends are included: Days(200, 10, 29) gives 20 dates. Day 29 is the last of the 30-day
    // year.
    static std::vector<Date> Days(int32_t year, int32_t from, int32_t to)
    {
        std::vector<Date> dates;
        for (int32_t d = from; d <= to; ++d) {
            dates.emplace_back(year, d);
        }
        return dates;
    }

    // An unborn child of the mother's household, due that many days from today.
    HumanPtr Expecting(const HumanPtr& mother, uint32_t familyId, int32_t dueInDays)
    {
        // A negative age in days puts the birth in the future: due in 10 days on day 10 means a
        // birth on day 20.
        HumanPtr baby = AddCitizen("Baby", familyId, -dueInDays, F);
        // The household must already have been made with House, as the family found is used at
        // once.
        WorldData::FindFamily(familyId)->AddChild(Id(baby));
        // The flag is added with an or, which leaves the mother's other flags as they were.
        HumanDataTestAccess::phFlags(*mother) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
        return baby;
    }

    ScheduleSystem::RowList rows;
};

// With today at day 10 of year 200, a row naming year 200 or any year covers the rest of this
// year, one naming 201 covers next year, and one naming 202 lies too far ahead. The player is a
// Gunner, so the limit on other people's business doesn't cut these rows short.
TEST_F(CalendarTest, YearPatternsChooseTheDaysVisited)
{
    MakePlayer(Group::Gunner);
    AddRow("200 * Morning First area_altar GunnerNewYear Gunner");
    AddRow("201 * Morning First area_altar GunnerYearEnd Gunner");
    AddRow("202 * Morning First area_altar GunnerElection Gunner");
    AddRow("* 5,15 Morning First area_altar GunnerElectionPartB Gunner");
    const CalendarData::CalendarList list = List();
    EXPECT_EQ(Dates(list, Label::GunnerNewYear), Days(200, 10, 29)) << "this year: today to the year's end";
    EXPECT_EQ(Dates(list, Label::GunnerYearEnd), Days(201, 0, 29)) << "next year only: all of next year";
    EXPECT_TRUE(Dates(list, Label::GunnerElection).empty());
    // Words 5 and 15 mean days 4 and 14. Day 4 is already past on day 10, and a row for any year
    // doesn't reach into next year, so only day 14 remains.
    EXPECT_EQ(Dates(list, Label::GunnerElectionPartB), (std::vector<Date>{{200, 14}})) << "the day word is 1-based";
    for (const CalendarData::CalendarInfo& info : list) {
        EXPECT_FALSE(info.IsOther());
        EXPECT_TRUE(info.IsPersonConcerned());
    }
}

TEST_F(CalendarTest, OtherPeoplesBusinessIsListedOnlyForTodayAndTomorrow)
{
    HumanPtr pc = MakePlayer(Group::People);
    AddRow("* * Morning First area_altar FarmerNewYear Farm");
    CalendarData::CalendarList list = List();
    EXPECT_EQ(Dates(list, Label::FarmerNewYear), (std::vector<Date>{{200, 10}, {200, 11}}));
    for (const CalendarData::CalendarInfo* info : Of(list, Label::FarmerNewYear)) {
        EXPECT_TRUE(info->IsOther());
        EXPECT_FALSE(info->IsPersonConcerned());
    }

    // The same person changes group, and the unchanged row grows from two entries to twenty
    // because it is now his own.
    HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(Group::Farmer);
    list = List();
    EXPECT_EQ(Dates(list, Label::FarmerNewYear), Days(200, 10, 29)) << "the player's own group";
}

TEST_F(CalendarTest, AFightIsThePlayersWhenTheQueriesNameThePlayer)
{
    HumanPtr pc = MakePlayer();
    HumanPtr a = Person("A", M, 20, 0);
    HumanPtr b = Person("B", M, 20, 0);
    // Day 20 of the Chivalric tournament pairs the player with A; other days and categories pair A
    // with B. The row should thus give days 10 and 11 as other people's fights and day 20 as the
    // player's.
    CalendarData::Query().KnightPairFighter = [&](CompanyKnight::Category cat, int32_t day) {
        return std::optional<CalendarData::HumanList>(cat == CompanyKnight::Category::Chivalric && day == 20
                                                          ? CalendarData::HumanList{a, pc}
                                                          : CalendarData::HumanList{a, b});
    };
    // A null judge means nobody is named for the day, so only day 25 concerns the player.
    CalendarData::Query().JudgeB = [&](int32_t day) { return day == 25 ? pc : nullptr; };
    AddRow("* * Afternoon First area_arena1 KnightCup1 Personal");
    AddRow("* * Afternoon First area_arena1 ChooseCup1 Personal");
    AddRow("201 * Afternoon First area_arena1 StrikersLeague1 Personal");
    const CalendarData::CalendarList list = List();
    EXPECT_EQ(Dates(list, Label::KnightCup1), (std::vector<Date>{{200, 10}, {200, 11}, {200, 20}}));
    const auto cup = Of(list, Label::KnightCup1);
    // Stops the test here if the count is wrong, since the checks below index up to the third
    // entry.
    ASSERT_EQ(cup.size(), 3u);
    EXPECT_TRUE(cup[0]->IsOther());
    EXPECT_FALSE(cup[2]->IsOther());
    EXPECT_TRUE(cup[2]->IsPersonConcerned());
    // No event table is loaded, so the title falls back to the generic "Event"; the rest comes
    // from the player being one of the fighters.
    EXPECT_EQ(cup[2]->Description(), "Event (you fight)");
    EXPECT_EQ(cup[0]->Description(), "Event") << "other people's fight";
    EXPECT_EQ(Dates(list, Label::ChooseCup1), (std::vector<Date>{{200, 10}, {200, 11}, {200, 25}})) << "the judge";
    EXPECT_EQ(Of(list, Label::ChooseCup1)[2]->Description(), "Event (you officiate)");
    EXPECT_TRUE(Dates(list, Label::StrikersLeague1).empty()) << "personal entries only this year";
}

// Runs the built-in queries on a world without contests. They must cope with that and name no
// player, which leaves the rows as other people's business for today and tomorrow.
TEST_F(CalendarTest, TheDefaultQueriesAskTheInstitutionsWhoFight)
{
    MakePlayer();
    AddRow("* * Afternoon First area_arena1 KnightCup1 Personal");
    AddRow("* * Afternoon First area_arena1 DragonDropCup1 Personal");
    AddRow("* * Morning First area_school School School");
    const CalendarData::CalendarList list = List();
    for (const Label label : {Label::KnightCup1, Label::DragonDropCup1, Label::School}) {
        EXPECT_EQ(Dates(list, label), (std::vector<Date>{{200, 10}, {200, 11}})) << "no bracket is set up yet";
    }
}

TEST_F(CalendarTest, TheCoronationIsListedOnlyOnItsDayAndInTheMorning)
{
    // The clock moves before the player is made and crowned, so that the coronation falls on day
    // 5.
    SetClock(200, 5);
    HumanPtr pc = MakePlayer();
    Crown(pc);
    AddRow("* * Morning Second area_thrones Coronation Public");
    CalendarData::CalendarList list = List();
    ASSERT_EQ(Dates(list, Label::Coronation), (std::vector<Date>{{200, 5}}));
    const auto entry = Of(list, Label::Coronation).front();
    EXPECT_FALSE(entry->IsOther());
    EXPECT_TRUE(entry->IsPersonConcerned()) << "the player is crowned";

    // Only the hour changes. The day is still the coronation's, but a list made in the afternoon
    // no longer holds it.
    SetClock(200, 5, Hour::Afternoon);
    EXPECT_TRUE(Dates(List(), Label::Coronation).empty());
}

TEST_F(CalendarTest, BirthdaysOfKinAndHousemates)
{
    SetClock(200, 15);
    // Births count back from yesterday: 15 - 1 - 3 gives day 11. For the mother 15 - 1 - 20 is -6,
    // which wraps round the 30-day year to day 24.
    HumanPtr father = Person("Dad", M, 45, 0, 3);  // born on day 11
    HumanPtr mother = Person("Mum", F, 44, 0, 20); // born on day 24
    HumanPtr pc = Person("Pc", M, 20, 5, 1);       // born on day 13
    House(5, Id(father), Id(mother), {Id(pc)});
    MarryInto(father, 5);
    MarryInto(mother, 5);
    // His birthday would be day 12. He shares neither blood nor home with the player, so it must
    // not show up.
    HumanPtr stranger = Person("Far", M, 30, 0, 2);
    House(6, Id(stranger));
    MarryInto(stranger, 6);
    // The player now heads a home of his own, so his parents can only be listed as kin, not as
    // housemates.
    House(1, Id(pc));
    MarryInto(pc, 1);
    HumanData::SetPlayerId(Id(pc));
    HumanPtr newborn = AddCitizen("New", 1, 0);
    HumanPtr yesterday = AddCitizen("Yes", 1, 1);

    const CalendarData::CalendarList list = List();
    std::vector<std::pair<std::string, Date>> birthdays;
    for (const CalendarData::CalendarInfo* info : Of(list, Label::Birthday)) {
        ASSERT_TRUE(info->ListWho() && info->ListWho()->size() == 1u);
        birthdays.emplace_back(info->ListWho()->front()->Name().value_or(""), Date{info->Year(), info->Day()});
        EXPECT_FALSE(info->IsOther());
        EXPECT_EQ(info->Hour(), 4) << "a birthday has no time";
        EXPECT_EQ(info->GetStrTime(), std::nullopt);
        EXPECT_EQ(info->Area(), AreaName::unknown);
    }
    // The order is that in which the people were made, not that of the dates. Days 11, 13 and 14
    // are already past on day 15 and are still listed, unlike the days of schedule rows.
    const std::vector<std::pair<std::string, Date>> expected{
        {"Dad", {200, 11}}, {"Mum", {200, 24}}, {"Pc", {200, 13}}, {"Yes", {200, 14}}};
    EXPECT_EQ(birthdays, expected) << "kin and housemates this year; the baby born today has none";
    const auto own = std::find_if(list.begin(), list.end(), [&](const CalendarData::CalendarInfo& info) {
        return info.Label() == Label::Birthday && info.ListWho()->front() == pc;
    });
    ASSERT_NE(own, list.end());
    // The player's own birthday carries the bare title, while a relative's adds the name.
    EXPECT_EQ(own->Description(), "Event");
    const auto dad = std::find_if(list.begin(), list.end(), [&](const CalendarData::CalendarInfo& info) {
        return info.Label() == Label::Birthday && info.ListWho()->front() == father;
    });
    ASSERT_NE(dad, list.end());
    EXPECT_EQ(dad->Description(), "Event of Dad");
}

TEST_F(CalendarTest, BirthsToComeOfThePlayersWifeAndOfNeighbours)
{
    HumanPtr pc = Person("Pc", M, 20, 0);
    HumanPtr wife = Person("Wif", F, 20, 0);
    House(1, Id(pc), Id(wife));
    MarryInto(pc, 1);
    MarryInto(wife, 1);
    HumanData::SetPlayerId(Id(pc));
    HumanPtr man = Person("Nbm", M, 20, 0);
    HumanPtr neighbour = Person("Nbw", F, 20, 0);
    House(2, Id(man), Id(neighbour));
    MarryInto(man, 2);
    MarryInto(neighbour, 2);
    // Both babies are due on day 20. The wife's is listed however far off it is; the neighbour's
    // falls under the limit of today and tomorrow.
    Expecting(wife, 1, 10);
    HumanPtr late = Expecting(neighbour, 2, 10);

    CalendarData::CalendarList list = List();
    ASSERT_EQ(Dates(list, Label::Born), (std::vector<Date>{{200, 20}})) << "the wife's due day only";
    EXPECT_FALSE(Of(list, Label::Born).front()->IsOther());
    // The entry names the mother, not the unborn child.
    EXPECT_EQ(Of(list, Label::Born).front()->ListWho()->front(), wife);

    // Moving the neighbour's birth to day 11 makes it tomorrow's, which brings it into the list.
    late->BirthDay()->Set(GameDate(200, 11, Hour::Morning, Koku::First).Value(), 0);
    list = List();
    EXPECT_EQ(Dates(list, Label::Born), (std::vector<Date>{{200, 20}, {200, 11}})) << "in the registry's order";
    const auto born = Of(list, Label::Born);
    ASSERT_EQ(born.size(), 2u);
    EXPECT_TRUE(born[1]->IsOther()) << "a neighbour due tomorrow";
    EXPECT_EQ(born[1]->ListWho()->front(), neighbour);
}

TEST_F(CalendarTest, TheDateOfTomorrowOnTheLastDayLiesInTheNextYear)
{
    // Day 29 ends the year, so tomorrow has to come out as day 0 of year 201 and not as day 30 of
    // year 200.
    SetClock(200, 29);
    HumanPtr pc = MakePlayer();
    HumanPtr lover = Person("Ann", F, 20, 0);
    HumanDataTestAccess::tomorrowDate(*pc) = std::make_shared<CoupleDate>(lover, Hour::Afternoon, AreaName::area_gatepark);
    HumanDataTestAccess::todayDate(*pc) = std::make_shared<CoupleDate>(lover, Hour::Afternoon, AreaName::area_gatepark);
    const CalendarData::CalendarList list = List();
    ASSERT_EQ(Dates(list, Label::LoverDate), (std::vector<Date>{{200, 29}, {201, 0}}));
    const auto date = Of(list, Label::LoverDate).back();
    ASSERT_TRUE(date->ListWho());
    // Only the partner is listed, not the player, and the description takes its name from there.
    EXPECT_EQ(*date->ListWho(), CalendarData::HumanList{lover});
    EXPECT_FALSE(date->IsOther());
    EXPECT_EQ(date->Area(), AreaName::area_gatepark);
    EXPECT_EQ(date->Description(), "Event with Ann");
    EXPECT_EQ(date->GetStrTime(), "Afternoon 1");
    EXPECT_EQ(date->Hour(), 1);
}

TEST_F(CalendarTest, TheCriticallyIllAndTheFuneralOfTheDay)
{
    MakePlayer();
    HumanPtr ill = Person("Ill", M, 60, 0);
    House(3, Id(ill));
    MarryInto(ill, 3);
    HumanPtr dead = Person("Ded", F, 60, 1);
    // Both are marked as tomorrow's dead, but only one is then killed. The one still living must
    // give the Critical entry and the dead one the Funeral entry, each just once.
    Info().SetTomorrowDead(ManID(Id(dead)));
    Info().SetTomorrowDead(ManID(Id(ill)));
    Kill(dead);
    AddRow("* * Night First $KITOKUHOME$ Critical Family");
    AddRow("* * Morning Third area_cemetery Funeral Family");
    const CalendarData::CalendarList list = List();
    ASSERT_EQ(Dates(list, Label::Critical), (std::vector<Date>{{200, 10}}));
    const auto critical = Of(list, Label::Critical).front();
    EXPECT_TRUE(critical->IsOther()) << "a stranger in another home";
    EXPECT_EQ(critical->Description(), "Ill is in critical condition");
    EXPECT_EQ(critical->IconName(), "ico_general");
    // Critical has a fixed icon, so it gets the level of ico_general even with no event table
    // loaded.
    EXPECT_EQ(critical->IconSortLevel(), 9);
    EXPECT_EQ(critical->GetStrTime(), "---");
    ASSERT_EQ(Dates(list, Label::Funeral), (std::vector<Date>{{200, 10}})) << "tomorrow's sick citizen still lives";
    const auto funeral = Of(list, Label::Funeral).front();
    EXPECT_FALSE(funeral->IsOther()) << "she lived in the player's home";
    EXPECT_EQ(funeral->Description(), "Event of Ded");
    EXPECT_EQ(funeral->IconSortLevel(), 999) << "no icon without the event table";
}

TEST_F(CalendarTest, AWeddingOfTheHouseholdAndOfStrangers)
{
    HumanPtr pc = MakePlayer();
    HumanPtr son = Person("Son", M, 20, 1);
    HumanPtr bride = Person("Bri", F, 20, 0);
    HumanPtr m2 = Person("Gro", M, 20, 0);
    HumanPtr f2 = Person("Ele", F, 20, 0);
    HumanPtr m3 = Person("Gus", M, 20, 0);
    HumanPtr f3 = Person("Ida", F, 20, 0);
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    // The weddings take successive days, 13 to 15, in the order they are set. That puts the
    // household's wedding between two of strangers.
    ASSERT_NE(weddings->SetWedding(m2.get(), f2.get()), nullptr);     // day 13
    // The bride is passed first here, yet the calendar entry is expected to start with the son.
    ASSERT_NE(weddings->SetWedding(bride.get(), son.get()), nullptr); // day 14
    ASSERT_NE(weddings->SetWedding(m3.get(), f3.get()), nullptr);     // day 15
    // With today at day 12, the strangers' wedding on day 13 is tomorrow's and is listed. Day 14
    // is listed because the son belongs to the player's home, and day 15 drops out.
    SetClock(200, 12);
    AddRow("* * Afternoon First area_altar MarriagePartA Family");
    const CalendarData::CalendarList list = List();
    ASSERT_EQ(Dates(list, Label::MarriagePartA), (std::vector<Date>{{200, 13}, {200, 14}}))
        << "strangers' wedding after tomorrow is left out";
    const auto strangers = Of(list, Label::MarriagePartA).front();
    EXPECT_TRUE(strangers->IsOther());
    const auto wedding = Of(list, Label::MarriagePartA).back();
    EXPECT_FALSE(wedding->IsOther());
    EXPECT_EQ(*wedding->ListWho(), (CalendarData::HumanList{son, bride})) << "the groom of the player's home first";
    EXPECT_EQ(wedding->Description(), "Event of Son and Bri");
}

TEST_F(CalendarTest, WithoutAPlayerNothingIsThePlayers)
{
    AddRow("* * Morning First area_altar FarmerNewYear Farm");
    AddRow("* * Afternoon First area_arena1 KnightCup1 Personal");
    Person("Abe", M, 20, 0);
    const CalendarData::CalendarList list = List();
    // Two rows for two days each make four entries. Abe adds none, as his birthday has no player
    // to be related to.
    EXPECT_EQ(list.size(), 4u);
    for (const CalendarData::CalendarInfo& info : list) {
        EXPECT_TRUE(info.IsOther());
    }
    // A missing event list gives no calendar at all, which differs from an empty one.
    EXPECT_EQ(CalendarData::ListCalendars(std::nullopt), std::nullopt) << "no event list";
    EXPECT_EQ(CalendarData::ListCalendars(), std::nullopt) << "no schedule";
}

// The booted game reads the shipped schedule: a child's lesson tomorrow and his birthday carry
// their titles, icons and times.
TEST_F(CalendarTest, TheShippedScheduleGivesTitlesIconsAndTimes)
{
    testing::GameFixture game;
    ASSERT_TRUE(game.Booted());
    // Booting the game brings its own world, so the records, save data and companies are replaced
    // by fresh ones after it and before the list is read.
    WorldData::resetCalendarRecords();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    // The player is made on day 4 with a birthday the day before, which is the birthday looked up
    // on day 3 below.
    SetClock(195, 4);
    MakePlayer();
    const std::optional<CalendarData::CalendarList> list = CalendarData::ListCalendars();
    ASSERT_TRUE(list.has_value());
    // Returns the first match or null. The pointer leads into the list, which lives to the end of
    // the test.
    const auto find = [&](Label label, int32_t day) -> const CalendarData::CalendarInfo* {
        for (const CalendarData::CalendarInfo& info : *list) {
            if (info.Label() == label && info.Day() == day) {
                return &info;
            }
        }
        return nullptr;
    };
    const CalendarData::CalendarInfo* lesson = find(Label::School, 5);
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(lesson->IsOther());
    EXPECT_EQ(lesson->Name(), "School Lesson");
    EXPECT_EQ(lesson->IconName(), "ico_school");
    EXPECT_EQ(lesson->IconSortLevel(), 6);
    EXPECT_EQ(lesson->GetStrTime(), "Morning 2");
    EXPECT_EQ(find(Label::School, 6), nullptr) << "other people's lesson after tomorrow";
    const CalendarData::CalendarInfo* birthday = find(Label::Birthday, 3);
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->Name(), "Birthday Party");
    EXPECT_EQ(birthday->IconSortLevel(), 8);
    EXPECT_EQ(birthday->Description(), "Birthday Party");
    // The level 999 stands for an empty or unknown icon name, so this fails for any listed event
    // whose icon has no place in the sort order.
    for (const CalendarData::CalendarInfo& info : *list) {
        EXPECT_LT(info.IconSortLevel(), 999) << EnumUtility::GetName(info.Label()) << " has no icon";
    }
}

TEST_F(CalendarTest, TheTitlesOfTheFixedDays)
{
    // The shown year is the current one plus the offset: from 196, offset 1 means 197 and offset 2
    // means 198. Day 20 has its title in 197 only, which the three cases for that day check.
    SetClock(196, 2);
    struct Case {
        int32_t day;
        int32_t offset;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {0, 0, "New Year's Day"}, {1, 0, "First Workday"}, {3, 0, "Holiday"},        {29, 1, "Holiday"},
        {4, 0, "Wheat Harvest"},  {7, 0, "Harvest Festival"}, {19, 0, "Star Festival"}, {28, 0, "Last Workday"},
        {2, 0, std::nullopt},     {20, 1, "White Night"},   {20, 0, std::nullopt},     {20, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarData::GetDayTitle(c.day, c.offset), c.title) << c.day << " +" << c.offset;
    }
    // The same year 197 is now reached with offset 0, so the title must follow the shown year and
    // not the offset itself. WhatsToday has to agree, as today is day 20.
    SetClock(197, 20);
    EXPECT_EQ(CalendarData::GetDayTitle(20, 0), "White Night") << "a cup year";
    EXPECT_EQ(CalendarData::GetDayTitle(20, 1), std::nullopt);
    EXPECT_EQ(CalendarData::WhatsToday(), "White Night");
}

} // namespace
} // namespace kingdom::calendar_data_test
