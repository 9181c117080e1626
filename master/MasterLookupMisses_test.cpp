// Tests of the registry's lookups as the recorder of misses hears them: a missing key is told once with its table and key, a listed one and a present one are not, and every lookup answers as before.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LookupMisses.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterEffect.h"
#include "master/MasterExp.h"
#include "master/MasterFishLottery.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "platform/engine/Debug.h"
#include "testing/MasterRows.h"

namespace kingdom::master_lookup_misses_test {
namespace {

// Fills the registry with a few rows so that it is known for each question whether it hits or
// misses. The registry and the recorder of misses are shared by the whole process, so both are
// reset before and after each test.
class MasterLookupMissesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        LookupMisses::Reset();
        testing::AddBagItemRow(5, {{"name", "Herb"}, {"type", "Food"}});
        // Curve 1 ends at level 3 and each level costs 100, so its three rows cover a total of
        // 300. The question about a total of 1000 therefore runs past the last row and looks for
        // level 4.
        for (int32_t level = 1; level <= 3; ++level) {
            // A fatal assertion in SetUp keeps the test body from running, so a row that cannot be
            // read is reported here and not as a puzzling miss later.
            ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Exp, {{"id", "1"},
                                                                  {"level", std::to_string(level)},
                                                                  {"next_exp", "100"}}));
        }
        // One row serves both the lookup by name and the lookup by id.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "2"}, {"name", "eff_levelup"}, {"duration", "1"}}));
        // Only stage 5 of crop 1 exists, which makes stage 6 a miss within a known crop. No
        // dungeon, shop or lottery row is added, so the questions to those tables find nothing.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, {{"crop_id", "1"},
                                                               {"stage_id", "5"},
                                                               {"name", "Wheat"},
                                                               {"garden_type", "Wheat"},
                                                               {"next_stage_id", "0"},
                                                               {"item_lottery_id", "7015"},
                                                               {"fail_item_lottery_id", "7515"},
                                                               {"days", "2"},
                                                               {"care", "1"},
                                                               {"fatigue", "3"},
                                                               {"model_name", "crop_wheat_5"},
                                                               {"date", "2024-01-01 00:00:00"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        LookupMisses::Reset();
    }
};

// One lookup, what it answers (whether it gave a row, or a level) and what it answers as the rules
// say, and the table and key a miss is told with (empty: none told).
struct Case {
    const char* what;
    // Asks the registry anew on each call, so a test can put the same question twice and after
    // changing the recorder's settings.
    std::function<bool()> answer;
    bool answered;
    // Must not be null: the tests read its first character to see whether a miss is expected.
    const char* table;
    const char* key;
};

// The one list of questions behind both tests. The lambdas capture nothing and read the registry
// only when called, so the list can be built again at any time. A new lookup that reports misses
// needs an entry here to be covered by both.
std::vector<Case> Cases()
{
    // An answer and a miss are independent. The level for a total of 1000 answers 4 and is still
    // told, because the search ran off the curve; item id 0 answers nothing and is not told.
    // Lookups that return a list count as unanswered when the list is empty. The key text names
    // each part of the key: "curve 1 level 100" for one level, "curve 9" for a whole curve.
    return {
        {"an item by id", [] { return Master::GetItemRecord(5) != nullptr; }, true, "", ""},
        {"a missing item", [] { return Master::GetItemRecord(2530) != nullptr; }, false, "master_item", "id 2530"},
        {"item id 0, which names none", [] { return Master::GetItemRecord(0) != nullptr; }, false, "", ""},
        {"a level of a curve", [] { return Master::GetExpRecord(1, 3) != nullptr; }, true, "", ""},
        {"a level past the curve's end", [] { return Master::GetExpRecord(1, 100) != nullptr; }, false, "master_exp",
         "curve 1 level 100"},
        {"a curve without rows", [] { return !Master::GetExpRecords(9).empty(); }, false, "master_exp", "curve 9"},
        {"the level of a total past the curve's end, which stops at its last row",
         [] { return Master::GetLevelFromExp(1, 1000, 10) == 4; }, true, "master_exp", "curve 1 level 4"},
        {"an effect by name", [] { return Master::GetEffectRecord("eff_levelup") != nullptr; }, true, "", ""},
        {"an effect by id", [] { return Master::GetEffectName(2).has_value(); }, true, "", ""},
        {"a missing effect name", [] { return Master::GetEffectRecord("uppoint") != nullptr; }, false,
         "master_effect", "name uppoint"},
        {"a missing effect id", [] { return Master::GetEffectName(13).has_value(); }, false, "master_effect",
         "id 13"},
        {"a crop's stage", [] { return Master::GetCropRecord(1, 5) != nullptr; }, true, "", ""},
        {"a crop's missing stage", [] { return Master::GetCropRecord(1, 6) != nullptr; }, false, "master_crop",
         "crop 1 stage 6"},
        {"a dungeon of an area", [] { return Master::GetDungeonRecord(AreaName::area_port1) != nullptr; }, false,
         "master_dungeon", "area area_port1"},
        {"a shop without articles", [] { return !Master::GetShopRecords(77).empty(); }, false, "master_shop",
         "shop 77"},
        {"a fish lottery's outcome",
         [] { return Master::GetFishLotteryResult(4, MasterFishLottery::LotteryAttribute::Miss) != nullptr; }, false,
         "master_fish_lottery", "lottery 4 Miss"},
        {"an item lottery", [] { return !Master::GetItemLotteryRecord(700, true).empty(); }, false,
         "master_item_lottery", "lottery 700"},
    };
}

TEST_F(MasterLookupMissesTest, AMissingKeyIsToldOnceWithItsTableAndKeyAndAPresentOneNot)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Forgets the misses of the previous case, so the size checked below counts this case
        // alone.
        LookupMisses::ClearMisses();
        // Lives for one round of the loop, so the warnings counted are those of this case. It has
        // to exist before the first question is asked.
        const engine::Debug::Capture log;
        EXPECT_EQ(c.answer(), c.answered) << "a lookup answers as it did";
        // The repeat must give the same answer but add neither a second miss nor a second warning;
        // both counts below stay at 1.
        EXPECT_EQ(c.answer(), c.answered) << "asked twice";
        const std::vector<LookupMisses::Miss> misses = LookupMisses::Misses();
        // A key that is present, or that names nothing, must leave no trace in the record or in
        // the log.
        if (*c.table == '\0') {
            EXPECT_TRUE(misses.empty()) << LookupMisses::Describe(misses);
            EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 0u);
            continue;
        }
        // Fatal, because the lines below read misses[0], which does not exist in an empty list.
        ASSERT_EQ(misses.size(), 1u) << LookupMisses::Describe(misses);
        EXPECT_EQ(misses[0].table, c.table);
        EXPECT_EQ(misses[0].key, c.key);
        // rfind with position 0 tests for a prefix. The recorded caller is the place in this file
        // that asked, not a place inside the registry. The line number after the colon is left
        // unchecked, so moving the cases does not break the test.
        EXPECT_EQ(misses[0].caller.rfind("master/MasterLookupMisses_test.cpp:", 0), 0u) << misses[0].caller;
        EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 1u) << "told once";
        // For the missing item the full text is "master: no master_item row for id 2530".
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning,
                                 std::string("master: no ") + c.table + " row for " + c.key));
    }
}

TEST_F(MasterLookupMissesTest, AListedKeyIsNeitherToldNorKept)
{
    std::vector<LookupMisses::Expected> expected;
    for (const Case& c : Cases()) {
        // Only the cases that expect a miss are listed; those without one have no table or key to
        // give.
        if (*c.table != '\0') {
            expected.push_back({c.table, c.key, "listed"});
        }
    }
    // Must happen before the questions below, since it is the listing that keeps their misses out
    // of the record and the log.
    LookupMisses::SetExpected(std::move(expected));
    const engine::Debug::Capture log;
    // Listing a key changes only what is reported: the answers are held to the same values as in
    // the test above. One capture spans all cases, because the expected total is zero.
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.answer(), c.answered) << c.what;
    }
    EXPECT_TRUE(LookupMisses::Misses().empty()) << LookupMisses::Describe(LookupMisses::Misses());
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 0u);
}

} // namespace
} // namespace kingdom::master_lookup_misses_test
