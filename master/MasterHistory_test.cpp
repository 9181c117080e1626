// Tests of the chronicle rows: day numbering, the date and mission tests, the kind-specific keys and the sorted category lists.
#include "master/MasterHistory.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "world/calendar/GameDate.h"

namespace kingdom::master_history_test {
namespace {

// Checks history rows from JSON through to the shared Master tables. The row tests build entries
// through HistoryRow, then question their date, their mission and the members they write for the
// cache, reading those members back to prove the round trip. The table test feeds rows into
// Master, whose state is static, so it calls Initialize before and after its work.
MasterHistory HistoryRow(const engine::JsonValue& json)
{
    auto row = MasterHistory::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    // An empty optional is replaced by a default row, so a rejected row is reported as a failure
    // and the calling test still runs on without reading an empty value.
    return row.value_or(MasterHistory());
}

TEST(MasterHistoryRow, FixedEntriesAndTheKingdomClock)
{
    const MasterHistory first = HistoryRow({{"id", "1"}, {"category", "Fixed"}, {"year", "192"}, {"day", "1"}});
    // The JSON day counts from 1 and Day() from 0, so "1" becomes 0.
    EXPECT_EQ(first.Day(), 0);
    // A year counts 30 days: 192 * 30 + 0 = 5760.
    EXPECT_EQ(first.DateValue(), 5760);

    struct Case {
        int32_t year;
        int32_t day; // 0-based day of the clock
        bool today;
        bool back;
    };
    // The last case is the day just before the entry: 191 * 30 + 29 = 5759, one below 5760. The
    // first shows that IsBackDate already holds on the entry's own day.
    const Case cases[] = {
        {192, 0, true, true}, {192, 1, false, true}, {193, 0, false, true}, {191, 29, false, false},
    };
    for (const Case& c : cases) {
        const GameDate today(c.year, c.day, GameDate::Hour::Evening, GameDate::Koku::Third);
        EXPECT_EQ(first.IsToday(today), c.today) << c.year << "/" << c.day;
        EXPECT_EQ(first.IsBackDate(today), c.back) << c.year << "/" << c.day;
    }
}

TEST(MasterHistoryRow, MissionEntriesIgnoreTheirDateKeys)
{
    // The day "x" is no number, yet the row is accepted, because a mission kind leaves its date
    // keys unread. Year() then stays 0 and Day() gives 0 - 1 = -1.
    const MasterHistory discover =
        HistoryRow({{"id", "5"}, {"category", "Discover"}, {"year", "192"}, {"day", "x"}, {"mission", "212"}});
    EXPECT_EQ(discover.Year(), 0);
    EXPECT_EQ(discover.Day(), -1);
    EXPECT_EQ(discover.Mission(), 212u);
    EXPECT_TRUE(discover.IsDiscover(212));
    EXPECT_FALSE(discover.IsSimpleMission(212));
    // Year 300 lies far beyond any date in the row, so a false here shows that a mission entry
    // does not count as past by date at all.
    EXPECT_FALSE(discover.IsBackDate(GameDate(300, 0, GameDate::Hour::Morning, GameDate::Koku::First)));

    for (const char* kind : {"Establish", "Shop"}) {
        const MasterHistory simple = HistoryRow({{"id", "6"}, {"category", kind}, {"mission", "205"}});
        EXPECT_TRUE(simple.IsSimpleMission(205)) << kind;
        EXPECT_FALSE(simple.IsSimpleMission(206)) << kind;
        EXPECT_FALSE(simple.IsDiscover(205)) << kind;
    }
    // A Fixed entry reads its day in its width; an unknown category is a Fixed entry with its date
    // and without a mission.
    EXPECT_FALSE(MasterHistory::FromJson({{"id", "7"}, {"category", "Fixed"}, {"day", "70000"}}).has_value());
    // The mission "x" does not make the row fail, since an entry that falls back to Fixed does not
    // read that key.
    const MasterHistory unknown = HistoryRow({{"id", "7"}, {"category", "Rumour"}, {"year", "200"}, {"mission", "x"}});
    EXPECT_EQ(unknown.CategoryId(), MasterHistory::Category::Fixed);
    EXPECT_EQ(unknown.Year(), 200);
    EXPECT_EQ(unknown.Mission(), 0u);
}

TEST(MasterHistoryRow, CacheFormWritesTheKeysOfItsKind)
{
    // Keys are collected in the order the entry holds them, so the comparisons below check the
    // order of writing as well as the set of keys.
    auto keysOf = [](const engine::SerialObject& entry) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry.members) {
            keys.push_back(key);
        }
        return keys;
    };
    // No category is given, and the entry still writes the year and day of a Fixed one.
    const MasterHistory fixed = HistoryRow({{"id", "1"}, {"year", "192"}, {"day", "3"}, {"msg", "Founded."}});
    const engine::SerialObject fixedEntry = fixed.GetObjectData();
    EXPECT_EQ(keysOf(fixedEntry), (std::vector<std::string>{"id", "category", "msg", "date", "year", "day"}));
    const MasterHistory fixedBack = MasterHistory::FromCache(engine::SerialInfo(fixedEntry));
    // Both sides should be 192 * 30 + 2 = 5762; a day shifted by one on writing or reading would
    // show here.
    EXPECT_EQ(fixedBack.DateValue(), fixed.DateValue());
    EXPECT_EQ(fixedBack.Message(), std::optional<std::string>("Founded."));

    // The row has no message, but its entry still lists "msg" and "date"; only "year" and "day"
    // give way to "mission".
    const MasterHistory shop = HistoryRow({{"id", "2"}, {"category", "Shop"}, {"mission", "205"}});
    const engine::SerialObject shopEntry = shop.GetObjectData();
    EXPECT_EQ(keysOf(shopEntry), (std::vector<std::string>{"id", "category", "msg", "date", "mission"}));
    EXPECT_EQ(shopEntry.members.at("category"), engine::SerialValue("Shop"));
    const MasterHistory shopBack = MasterHistory::FromCache(engine::SerialInfo(shopEntry));
    EXPECT_TRUE(shopBack.IsSimpleMission(205));
}

TEST(MasterHistoryTable, CategoryListsAreSortedById)
{
    Master::Initialize();
    // The ids arrive out of order so that a list kept in order of insertion would fail.
    for (const char* id : {"30", "10", "20"}) {
        Master::AddHistoryRecord(HistoryRow({{"id", id}, {"category", "Establish"}, {"mission", "1"}}));
    }
    // Id 15 would fall between 10 and 20 if the lists mixed categories.
    Master::AddHistoryRecord(HistoryRow({{"id", "15"}, {"category", "Fixed"}}));
    // A replaced entry moves to the end of the table but its list stays in id order.
    Master::AddHistoryRecord(HistoryRow({{"id", "10"}, {"category", "Establish"}, {"mission", "2"}}));
    const auto rows = Master::GetHistoryRecords(MasterHistory::Category::Establish);
    // Three, not four: the second row with id 10 took the place of the first. The check must stop
    // the test, since the lines below index into the list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->HistoryId(), 10u);
    EXPECT_EQ(rows[0]->Mission(), 2u);
    EXPECT_EQ(rows[1]->HistoryId(), 20u);
    EXPECT_EQ(rows[2]->HistoryId(), 30u);
    EXPECT_EQ(Master::History().back()->HistoryId(), 10u);
    EXPECT_TRUE(Master::GetHistoryRecords(MasterHistory::Category::Discover).empty());
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_history_test
