// Tests of the chronicle: the record bytes, the writers and their texts, the replacement table and the merged day-by-day list.
#include "world/HistoryData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterHistory.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::history_data_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Kind = HistoryData::Kind;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Sex = ProfileData::SexCode;
// One day as the list shows it: the 0-based day and its lines.
using Day = std::pair<int32_t, std::vector<std::string>>;

// Each test runs on its own resource folder, an empty master history, an empty chronicle and a
// clock at year 200, day 5 (0-based), first morning period. Tests add the master rows and
// replacement table they need through the helpers, write through the chronicle, then compare
// Written (the entries as stored) or Shown (the merged list).
class HistoryDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // Read before SetRoot below swaps the root, as the shipped text file is copied from here.
        const fs::path shipped = engine::Resources::Root();
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
        root = fs::temp_directory_path() / ("history_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        fs::copy_file(shipped / "Text" / "SystemText_en.txt", root / "Text" / "SystemText_en.txt");
        engine::Resources::SetRoot(root.string());
        // Texts and replacement pairs are cached, so both caches are dropped after the root has
        // changed; otherwise a test could still see what an earlier root supplied. No Replace file
        // is copied, so lines stay as written until WriteReplace is called.
        SystemTextExt::ClearCache();
        HistoryData::HistoryInfo::ResetReplace();
        Master::Initialize();
        WorldData::resetCalendarRecords();
        SetClock(200, 5, Hour::Morning, Koku::First);
    }
    void TearDown() override
    {
        // Master rows, caches and root are global state, so they are put back here for the tests
        // that follow in the same process.
        Master::Initialize();
        HistoryData::HistoryInfo::ResetReplace();
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        // With an error code, remove_all reports a failed delete without throwing, so the base
        // TearDown still runs.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        testing::WorldFixture::TearDown();
    }

    // Moves the shared clock that the writers read. The day is 0-based, so day 5 is the one shown
    // to players as Day 6.
    void SetClock(int32_t year, int32_t day, Hour hour, Koku koku)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }

    // A fixed master line of a 0-based day.
    static void AddFixed(uint32_t id, int32_t year, int32_t day, const std::string& msg)
    {
        // The master columns are strings and the day column is 1-based: day 5 goes in as "6" and
        // comes back as 5 from Entry::Day.
        auto row = MasterHistory::FromJson({{"id", std::to_string(id)},
                                            {"category", "Fixed"},
                                            {"year", std::to_string(year)},
                                            {"day", std::to_string(day + 1)},
                                            {"msg", msg}});
        // ASSERT in a helper leaves only the helper, not the calling test; a row that fails to
        // parse marks the test failed but the test goes on without it.
        ASSERT_TRUE(row);
        Master::AddHistoryRecord(*row);
    }

    // Quest rows are found by mission and category and carry no date; their lines take the moment
    // of the clock at which the quest is completed.
    static void AddMission(uint32_t id, const char* category, uint32_t mission, const std::string& msg)
    {
        auto row = MasterHistory::FromJson(
            {{"id", std::to_string(id)}, {"category", category}, {"mission", std::to_string(mission)}, {"msg", msg}});
        ASSERT_TRUE(row);
        Master::AddHistoryRecord(*row);
    }

    void WriteReplace(const std::string& json) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the table is next read. The reset is needed because a table once read is kept.
        std::ofstream(root / "Text" / "Replace_en.txt") << json;
        HistoryData::HistoryInfo::ResetReplace();
    }

    // The world's own chronicle, the same one the static KingDead writes to, so its lines turn up
    // in Written too.
    static HistoryData& Chronicle() { return *WorldData::History(); }

    // The merged list as (day, lines).
    static std::vector<Day> Shown()
    {
        std::vector<Day> days;
        for (const auto& entry : Chronicle().ListAll()) {
            // Messages gives the lines after replacement, as a player sees them, while Written
            // below takes the stored lines. The year is dropped because these tests stay within
            // one year.
            days.emplace_back(entry->Day(), entry->Messages());
        }
        return days;
    }

    // The kingdom's entries as (clock value, lines).
    static std::vector<std::pair<int32_t, std::vector<std::string>>> Written()
    {
        std::vector<std::pair<int32_t, std::vector<std::string>>> entries;
        for (const auto& entry : Chronicle().Entries()) {
            // An entry whose list could not be read has no Lines and appears here with an empty
            // list.
            entries.emplace_back(entry->WhenValue(), entry->Lines().value_or(std::vector<std::string>{}));
        }
        return entries;
    }

    // The test's resource folder: created in SetUp, deleted in TearDown.
    fs::path root;
};

TEST_F(HistoryDataTest, TheRecordOfOneEntryAndItsRoundTrip)
{
    // The start date itself is the first moment at which a line is accepted; one period earlier
    // nothing would be stored.
    Info().Today()->Set(GameDate::beginDateValue, 0);
    Chronicle().addHistoryToday("A");
    Chronicle().addHistoryToday("B");
    // Little-endian: entry count 1, clock value 0x00016820 = 92192, presence byte 1, line count 2,
    // then each string as presence, length and bytes: 01 01 41 is "A". This layout is what stored
    // records hold, so a change here means old records no longer read.
    const Bytes expected{0x01, 0x00, 0x20, 0x68, 0x01, 0x00, 0x01, 0x02, 0x00, 0x01, 0x01, 0x41, 0x01, 0x01, 0x42};
    const Bytes saved = SavedRecord(Chronicle());
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(ResaveRecord<HistoryData>(saved), saved);

    SaveManagerTestAccess::OpenRead(saved);
    const std::shared_ptr<HistoryData> loaded = HistoryData::Load5792();
    SaveManager::Reset();
    // A loaded chronicle starts unchanged, while a newly built one starts changed and so counts as
    // having something to save.
    EXPECT_FALSE(loaded->IsChanged());
    ASSERT_EQ(loaded->Entries().size(), 1u);
    EXPECT_EQ(loaded->Entries()[0]->WhenValue(), 92192);
    EXPECT_EQ(loaded->Entries()[0]->Messages(), (std::vector<std::string>{"A", "B"}));
    // The text counts days from 1, so the 0-based day 2 reads as Day 3.
    EXPECT_EQ(loaded->Entries()[0]->WhenStr(), "Year 192, Day 3");

    // The one-byte file of a slot that held no chronicle yet reads as an empty one; so does an
    // empty record.
    for (const Bytes& bytes : {Bytes{0}, Bytes{0, 0}, Bytes{}}) {
        // The count takes two bytes; a record too short to hold it must give no entries and not an
        // error.
        SaveManagerTestAccess::OpenRead(bytes);
        const std::shared_ptr<HistoryData> empty = HistoryData::Load5792();
        EXPECT_TRUE(SaveManager::Dispose());
        EXPECT_TRUE(empty->Entries().empty());
    }
    EXPECT_EQ(SavedRecord(HistoryData()), (Bytes{0, 0}));
    EXPECT_TRUE(HistoryData().IsChanged());
}

TEST_F(HistoryDataTest, ABrokenLineListLeavesItsEntryWithoutLinesAndACountBeyondTheDataStops)
{
    // Two entries: the first whole, the second's list cut inside its second text; a count of 9.
    const Bytes bytes{9, 0, 0x20, 0x68, 0x01, 0x00, 1, 1, 0, 1, 1, 'X',
                      0x21, 0x68, 0x01, 0x00, 1, 2, 0, 1, 1, 'Y', 1, 5, 'Z'};
    // The second list promises two strings, and its second string promises five bytes where only
    // 'Z' is left. The entry keeps its moment but loses the whole list, "Y" included, and the
    // reader stops there instead of trying seven more entries.
    SaveManagerTestAccess::OpenRead(bytes);
    const std::shared_ptr<HistoryData> loaded = HistoryData::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(loaded->Entries().size(), 2u);
    EXPECT_FALSE(loaded->Entries()[1]->Lines().has_value());
    // Only the whole entry is shown (the master history is empty).
    const HistoryData::InfoList shown = loaded->ListAll();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Messages(), (std::vector<std::string>{"X"}));
}

TEST_F(HistoryDataTest, LinesJoinTheEntryOfTheirMomentAndNothingIsWrittenBeforeTheStart)
{
    // A new chronicle is already changed, so the flag is cleared first to show that the write
    // itself sets it.
    Chronicle().SetIsChanged(false);
    Chronicle().addHistoryToday("first");
    EXPECT_TRUE(Chronicle().IsChanged());
    SetClock(200, 5, Hour::Afternoon, Koku::Second);
    Chronicle().addHistoryToday("second");
    Chronicle().addHistoryToday("third");
    const int32_t morning = GameDate(200, 5, Hour::Morning, Koku::First).Value();
    const int32_t afternoon = GameDate(200, 5, Hour::Afternoon, Koku::Second).Value();
    // The first line took the clock from SetUp. Moving on to the afternoon opens a second entry on
    // the same day, and "third" joins it because the clock has not moved since "second".
    EXPECT_EQ(Written(), (std::vector<std::pair<int32_t, std::vector<std::string>>>{
                             {morning, {"first"}}, {afternoon, {"second", "third"}}}));

    // Today's fixed lines by history id; none gives false.
    EXPECT_FALSE(Chronicle().AddHistoryFixed());
    AddFixed(9, 200, 5, "nine");
    AddFixed(4, 200, 5, "four");
    AddFixed(5, 200, 6, "tomorrow");
    EXPECT_TRUE(Chronicle().AddHistoryFixed());
    // Rows go in by id, not in the order they were added: 4 before 9. Row 5 belongs to the next
    // day and stays out. Both lines join the afternoon entry, where the clock still stands.
    EXPECT_EQ(Written().back().second, (std::vector<std::string>{"second", "third", "four", "nine"}));

    // Before the start date the rows are found but nothing is written.
    Info().Today()->Set(GameDate::InitializeDateValue, 0);
    // The initial clock value lies one period before the start date; its day is computed so that
    // the row matches the clock.
    AddFixed(1, 192, GameDate(GameDate::InitializeDateValue).ValueDay(), "eve");
    Chronicle().SetIsChanged(false);
    const size_t before = Chronicle().Entries().size();
    // True means that a row or a text was found, not that a line was stored: callers can't use the
    // result to tell whether the chronicle grew.
    EXPECT_TRUE(Chronicle().AddHistoryFixed());
    EXPECT_TRUE(Chronicle().AddHistoryString(Kind::LoseDragon, "Ada", std::nullopt));
    EXPECT_EQ(Chronicle().Entries().size(), before);
    EXPECT_FALSE(Chronicle().IsChanged());
}

TEST_F(HistoryDataTest, KindTextsAndTheirNames)
{
    EXPECT_EQ(HistoryData::testArgCount(std::nullopt), 0);
    struct Count {
        const char* form;
        int32_t count;
    };
    for (const Count& c : {Count{"plain", 0}, Count{"{0} alone", 1}, Count{"{0} and {1}", 2}, Count{"{0} {1} {2}", 3},
                           Count{"{0} {2}", 1}, Count{"{1} only", 0}}) {
        // Counting goes up from {0} and stops at the first gap: "{0} {2}" counts 1 because {1} is
        // absent, and "{1} only" counts 0.
        EXPECT_EQ(HistoryData::testArgCount(std::string(c.form)), c.count) << c.form;
    }

    EXPECT_FALSE(Chronicle().AddHistoryString(Kind::DungeonSuccess, "Ada", std::nullopt)) << "two names wanted";
    EXPECT_FALSE(Chronicle().AddHistoryString(Kind::Unknown, "Ada", "x"));
    // 8 is one past QueenDead, the last kind with a text.
    EXPECT_FALSE(Chronicle().AddHistoryString(static_cast<Kind>(8), "Ada", "x"));
    EXPECT_TRUE(Chronicle().Entries().empty());

    EXPECT_TRUE(Chronicle().AddHistoryString(Kind::DungeonSuccess, "Ada", "the Old Cave"));
    EXPECT_TRUE(Chronicle().AddHistoryString(Kind::LoseDragon, "Ada", "ignored"));
    // The names fill placeholders by number, not by where they stand in the sentence: the place is
    // passed second but the English text prints it after the boss.
    EXPECT_TRUE(Chronicle().AddHistoryBossKill("Ada", "the Old Cave", "Grom"));
    // A crowning under a reigning queen is written with the queen's text.
    auto queen = AddCitizen("Mara", 0, 30 * 20, Sex::Female);
    // The ruler must be crowned before the line is written, as NewKing picks its text by the sex
    // of whoever rules at that moment.
    Crown(queen);
    EXPECT_TRUE(Chronicle().AddHistoryString(Kind::NewKing, "Mara", std::nullopt));
    auto king = AddCitizen("Olaf", 0, 30 * 20, Sex::Male);
    Crown(king);
    EXPECT_TRUE(Chronicle().AddHistoryString(Kind::NewKing, "Olaf", std::nullopt));
    // The death text follows the sex of the dead person, not of the present ruler: the queen gets
    // hers although a king now reigns. The null call below adds no line.
    HistoryData::KingDead(queen.get());
    HistoryData::KingDead(king.get());
    HistoryData::KingDead(nullptr);
    const auto written = Written();
    // The clock never moved, so all seven lines share one entry.
    ASSERT_EQ(written.size(), 1u);
    const std::vector<std::string>& lines = written[0].second;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Ada conquered the Old Cave.", "Ada defeated the dragon.",
                         "Ada slew Grom, the master of the Old Cave.", "Mara was crowned Queen.",
                         "Olaf was crowned King.", "Her Majesty Queen " + queen->FullName().value_or("") + " passed away.",
                         "His Majesty King " + king->FullName().value_or("") + " passed away."}));

    // Without the texts nothing is written.
    fs::remove(root / "Text" / "SystemText_en.txt");
    // The texts are cached, so deleting the file shows only after the cache is cleared.
    SystemTextExt::ClearCache();
    EXPECT_FALSE(Chronicle().AddHistoryString(Kind::LoseDragon, "Ada", std::nullopt));
    EXPECT_FALSE(Chronicle().AddHistoryBossKill("Ada", "the Old Cave", "Grom"));
}

TEST_F(HistoryDataTest, AQuestWritesItsDiscoveryWithThePlayersNameAndThenItsPlaces)
{
    // Added out of id order and out of category order on purpose: the expected order is discovery,
    // establishment, shop, whatever the ids or insertion order. Of the two discovery rows only the
    // lower id, 7, is used.
    AddMission(30, "Shop", 205, "A shop opened.");
    AddMission(12, "Establish", 205, "A guild was founded.");
    AddMission(7, "Discover", 205, "{0} found the pass.");
    AddMission(8, "Discover", 205, "{0} found it again.");
    AddMission(9, "Establish", 206, "Elsewhere.");

    // Without a player the discovery line is left out (and logged); the other lines are written.
    engine::Debug::Capture log;
    Chronicle().AddHistoryMissionComplete(205);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "discovery line 7"));
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_EQ(Written()[0].second, (std::vector<std::string>{"A guild was founded.", "A shop opened."}));

    auto player = AddCitizen("Ada", 0, 30 * 20, Sex::Female);
    HumanData::SetPlayerId(player->ManId());
    // A new day gives the second completion an entry of its own, separate from the lines written
    // without a player.
    SetClock(200, 6, Hour::Morning, Koku::First);
    Chronicle().AddHistoryMissionComplete(205);
    ASSERT_EQ(Written().size(), 2u);
    EXPECT_EQ(Written()[1].second, (std::vector<std::string>{player->FullName().value_or("") + " found the pass.",
                                                             "A guild was founded.", "A shop opened."}));

    // A discovery text that wants a second name writes nothing for that row.
    Master::Initialize();
    AddMission(7, "Discover", 300, "{0} and {1} found it.");
    SetClock(200, 7, Hour::Morning, Koku::First);
    Chronicle().AddHistoryMissionComplete(300);
    // One name cannot fill two placeholders. Since no other row belongs to quest 300, not even an
    // empty entry is made for day 7.
    EXPECT_EQ(Written().size(), 2u);
}

TEST_F(HistoryDataTest, TheReplacementTableAppliesEachPairOnceInItsOrder)
{
    using Info = HistoryData::HistoryInfo;
    EXPECT_EQ(Info::replaceMessage("a b"), "a b") << "no table";
    WriteReplace(R"({"a": "aa"})");
    EXPECT_EQ(Info::replaceMessage("a b"), "aa b");
    // Inserted text is not searched again: each of the three letters a doubles once, where a
    // rescan would never end.
    EXPECT_EQ(Info::replaceMessage("banana"), "baanaanaa");
    WriteReplace(R"({"Old": "New", "New town": "Capital", "x": 5})");
    // Pairs run in file order, each on the result of the one before: "Old town" becomes "New town"
    // and then "Capital". Sorted by key, "New town" would run first and find nothing. The number 5
    // is inserted as text.
    EXPECT_EQ(Info::replaceMessage("Old town and Old hill x"), "Capital and New hill 5");
    WriteReplace(R"({"a": "b", "": "c"})");
    // The failure drops the whole result, including the "b" that the first pair had already
    // produced.
    EXPECT_EQ(Info::replaceMessage("a"), "a") << "a pair that cannot apply leaves the text as it came";
    WriteReplace("not json");
    EXPECT_EQ(Info::replaceMessage("a"), "a");

    // Messages passes every line that is not empty; CheckMulti compares the replaced lines.
    WriteReplace(R"({"a": "aa"})");
    Info entry(200, 5, "a");
    entry.Append("");
    entry.Insert("b a");
    // Insert puts its line in front and Append at the back. The replacement happens on reading, so
    // the stored lines remain "b a", "a" and "".
    EXPECT_EQ(entry.Messages(), (std::vector<std::string>{"b aa", "aa", ""}));
    EXPECT_TRUE(entry.CheckMulti(200, 5, "aa"));
    EXPECT_FALSE(entry.CheckMulti(200, 5, "a"));
    EXPECT_FALSE(entry.CheckMulti(200, 6, "aa"));
    EXPECT_TRUE(entry.CheckMulti(1, 1, "")) << "an empty line always counts as shown";
}

TEST_F(HistoryDataTest, TheListShowsOneEntryPerDayWithTheLaterLineFirst)
{
    // Two lines of one day in different periods: two entries in the record, one day in the list.
    SetClock(200, 5, Hour::Morning, Koku::Second);
    Chronicle().addHistoryToday("morning");
    SetClock(200, 5, Hour::Evening, Koku::First);
    Chronicle().addHistoryToday("evening");
    EXPECT_EQ(Chronicle().Entries().size(), 2u);
    // Entries of one day are merged whatever their period, and the evening line comes before the
    // morning one.
    EXPECT_EQ(Shown(), (std::vector<Day>{{5, {"evening", "morning"}}}));
}

TEST_F(HistoryDataTest, AFixedLineAlsoWrittenOnItsDayIsShownOnce)
{
    AddFixed(1, 200, 3, "The bridge was built.");
    AddFixed(2, 200, 5, "The fair opened.");
    AddFixed(3, 200, 4, "Rain.");
    // The pipeline wrote day 3's line on its day, and a line of its own on day 4.
    SetClock(200, 3, Hour::Morning, Koku::First);
    // Day 3 now has the same line from the master row and from the chronicle; the merge must show
    // it once. On day 4 the fixed line is never written, yet "Rain." still appears, from the
    // master history alone.
    ASSERT_TRUE(Chronicle().AddHistoryFixed());
    SetClock(200, 4, Hour::Night, Koku::Third);
    Chronicle().addHistoryToday("A hero came.");
    SetClock(200, 5, Hour::Morning, Koku::First);
    ASSERT_TRUE(Chronicle().AddHistoryFixed());
    SetClock(200, 5, Hour::Afternoon, Koku::First);
    Chronicle().addHistoryToday("Late news.");
    EXPECT_EQ(Shown(), (std::vector<Day>{{3, {"The bridge was built."}},
                                         {4, {"A hero came.", "Rain."}},
                                         {5, {"Late news.", "The fair opened."}}}));

    // Without merging days the working list itself is the answer.
    Master::Initialize();
    WorldData::resetCalendarRecords();
    AddFixed(1, 200, 3, "Only.");
    EXPECT_EQ(Shown(), (std::vector<Day>{{3, {"Only."}}}));
}

// Entries store no kind, so the list has to recognise crownings and deaths by their text. Day 2
// repeats day 1 and is dropped; the death on day 3 lets the same crowning appear again on day 4;
// the plain line on day 5 does not, so day 6 is dropped and leaves no empty day.
TEST_F(HistoryDataTest, ACrowningRepeatedWithoutADeathIsShownOnce)
{
    const auto write = [this](int32_t day, const std::string& line) {
        SetClock(200, day, Hour::Morning, Koku::First);
        Chronicle().addHistoryToday(line);
    };
    write(1, "Olaf was crowned King.");
    write(2, "Olaf was crowned King.");
    write(3, "His Majesty King Olaf passed away.");
    write(4, "Olaf was crowned King.");
    write(5, "A plain day.");
    write(6, "Olaf was crowned King.");
    EXPECT_EQ(Shown(), (std::vector<Day>{{1, {"Olaf was crowned King."}},
                                         {3, {"His Majesty King Olaf passed away."}},
                                         {4, {"Olaf was crowned King."}},
                                         {5, {"A plain day."}}}));
}

} // namespace
} // namespace kingdom::history_data_test
