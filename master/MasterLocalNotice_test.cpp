// Tests of the local notices: category defaults on both forms, the category and predicate lookups and the shop categories.
#include "master/MasterLocalNotice.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::master_local_notice_test {
namespace {

using Category = MasterLocalNotice::CategoryType;

// The id is passed as text because a row value that is no JSON string makes FromJson fail. The
// other keys are optional and left out.
engine::JsonValue NoticeRow(uint32_t id, const char* category, const char* beg, const char* end)
{
    return {{"notice_id", std::to_string(id)}, {"category", category}, {"beg_date", beg}, {"end_date", end}};
}

TEST(MasterLocalNoticeRow, CategoryDefaultsReadTheSameAfterARestart)
{
    struct Case {
        engine::JsonValue json;
        Category category;
    };
    // The empty text and the missing key are separate cases because they give different
    // categories. "Sale" is a name the enum does not have.
    const Case cases[] = {
        {{{"notice_id", "1"}, {"category", "Campaign"}}, Category::Campaign},
        {{{"notice_id", "1"}, {"category", ""}}, Category::Notice},
        {{{"notice_id", "1"}}, Category::Unknown},
        {{{"notice_id", "1"}, {"category", "Sale"}}, Category::Unknown},
    };
    for (const Case& c : cases) {
        const auto row = MasterLocalNotice::FromJson(c.json);
        ASSERT_TRUE(row) << c.json.dump();
        EXPECT_EQ(row->GetCategory(), c.category) << c.json.dump();
        // GetObjectData followed by FromCache stands in for the restart, so each category must
        // survive being written as a name and read again.
        const MasterLocalNotice back = MasterLocalNotice::FromCache(engine::SerialInfo(row->GetObjectData()));
        EXPECT_EQ(back.GetCategory(), c.category) << c.json.dump();
    }
    // A cache entry whose category text is empty is a Notice, one without it Unknown.
    engine::SerialObject entry = MasterLocalNotice::FromJson({{"notice_id", "2"}})->GetObjectData();
    // GetObjectData writes the category's name, so the empty text has to be put into the entry by
    // hand.
    entry.members.insert_or_assign("category", engine::SerialValue(""));
    EXPECT_EQ(MasterLocalNotice::FromCache(engine::SerialInfo(entry)).GetCategory(), Category::Notice);
    // With the member gone, FromCache never calls setCategory and the field keeps its default.
    entry.members.erase("category");
    EXPECT_EQ(MasterLocalNotice::FromCache(engine::SerialInfo(entry)).GetCategory(), Category::Unknown);

    // The two rows fail at different steps: the first has a number where the category text
    // belongs, the second a text that does not fit the unsigned guideId, which already fails in
    // the table read.
    EXPECT_FALSE(MasterLocalNotice::FromJson({{"category", 1}}).has_value());
    EXPECT_FALSE(MasterLocalNotice::FromJson({{"guide_id", "-1"}}).has_value());
}

TEST(MasterLocalNoticeRow, ShopAndCampaignCategories)
{
    // The loop takes its categories from the enum itself, so one added later is checked as well.
    for (const EnumItem& item : EnumUtility::Items<Category>()) {
        const auto row = MasterLocalNotice::FromJson({{"category", std::string(item.name)}});
        ASSERT_TRUE(row);
        // The bounds are written as numbers, not enum names, so renumbering the shop categories
        // fails here instead of moving the expectation along with the code.
        const bool shop = item.value >= 6 && item.value <= 15;
        EXPECT_EQ(row->IsShopNotice(), shop) << item.name;
        EXPECT_EQ(row->IsCampaign(), item.name == "Campaign") << item.name;
    }
}

TEST(MasterLocalNoticeTable, LookupsByCategoryAndPredicate)
{
    testing::GameFixture game;
    // The Master tables are reached through static calls and outlive a single test, so Initialize
    // runs before the rows are added and again at the end.
    Master::Initialize();
    // At noon on 10 March, rows 2 and 3 are running, row 1 ended on 1 February and row 4 starts
    // the next day.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    const std::pair<uint32_t, engine::JsonValue> rows[] = {
        {1, NoticeRow(1, "Notice", "2024-01-01 00:00:00", "2024-02-01 00:00:00")}, // ended
        {2, NoticeRow(2, "Shop1", "2024-03-01 00:00:00", "2024-04-01 00:00:00")},
        {3, NoticeRow(3, "Notice", "2024-03-01 00:00:00", "2024-04-01 00:00:00")},
        {4, NoticeRow(4, "Notice", "2024-03-11 00:00:00", "2024-04-01 00:00:00")}, // not yet
    };
    for (const auto& [id, json] : rows) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::LocalNotice, json)) << id;
    }
    // An empty category list matches no row; it does not mean every category.
    EXPECT_EQ(Master::GetNoticeRecord(std::vector<Category>{}), nullptr);
    ASSERT_NE(Master::GetNoticeRecord(std::vector<Category>{Category::Notice}), nullptr);
    // Row 1 is also a Notice and was added earlier, but its window is over, so the category lookup
    // passes on to row 3.
    EXPECT_EQ(Master::GetNoticeRecord(std::vector<Category>{Category::Notice})->NoticeId(), 3u);
    // No Gacha row exists, so the match comes from the second category in the list.
    EXPECT_EQ(Master::GetNoticeRecord(std::vector<Category>{Category::Gacha, Category::Shop1})->NoticeId(), 2u);
    EXPECT_EQ(Master::GetNoticeRecord(std::vector<Category>{Category::Campaign}), nullptr);

    // A missing predicate gives a null pointer here and nullopt from GetNoticeRecordAll. That
    // differs from a predicate that matches nothing, which gives an empty list further down.
    EXPECT_EQ(Master::GetNoticeRecord(Master::NoticePredicate()), nullptr);
    EXPECT_EQ(Master::GetNoticeRecordAll(nullptr), std::nullopt);
    const auto notices =
        Master::GetNoticeRecordAll([](const MasterLocalNotice& n) { return n.GetCategory() == Category::Notice; });
    ASSERT_TRUE(notices);
    // Unlike the category lookup, this one does not filter by date: the ended row 1 and the future
    // row 4 are returned along with row 3.
    ASSERT_EQ(notices->size(), 3u);
    // The rows come in the order they were added, so index 2 is row 4.
    EXPECT_EQ((*notices)[2]->NoticeId(), 4u);
    EXPECT_TRUE(Master::GetNoticeRecordAll([](const MasterLocalNotice&) { return false; })->empty());
    // Rows 2, 3 and 4 all match; the first of them is returned.
    EXPECT_EQ(Master::GetNoticeRecord([](const MasterLocalNotice& n) { return n.NoticeId() > 1; })->NoticeId(), 2u);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_local_notice_test
