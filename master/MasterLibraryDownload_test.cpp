// Tests that the development server's guide, book, history, event, notice, distribution, fusion, gem, premium and gacha samples download and answer their lookups, also from the cache.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "platform/codec/Json.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"
#include "devserver/MasterRoutes.h"

namespace kingdom::master_library_download_test {
namespace {

// Loads one table from the sample folder as the load request's answer would bring it.
int32_t Load(Master::Type type)
{
    // The request carries the table's name and its cache date, so the answer depends on what an
    // earlier load left behind.
    engine::JsonValue params = engine::JsonValue::object();
    for (const auto& [key, value] : MasterRequest::makeParam(Master::GetName(type), Master::GetCashDate(type))) {
        // A parameter without a value is sent as JSON null, so its key is still present in the
        // request.
        params[key] = value ? engine::JsonValue(*value) : engine::JsonValue();
    }
    const auto answer = devserver::MasterLoadScript(devserver::SampleMasterFolder(), params);
    // The check is non-fatal because the fatal form returns without a value, which a function
    // returning int32_t cannot do.
    EXPECT_TRUE(answer.IsOk()) << Master::GetName(type);
    // The result is the count the caller tests: above 0 when rows came in, 0 when nothing is new
    // since the cache date.
    return MasterRequest::ApplyRows(type, answer.result);
}

std::vector<uint32_t> DistributionIds(uint32_t category)
{
    std::vector<uint32_t> ids;
    // Ids are collected in the order the registry gives them, so the comparisons below check order
    // as well as content.
    for (const auto& row : Master::GetDistributionRecords(category)) {
        ids.push_back(row->Id());
    }
    return ids;
}

void ExpectSampleLookups()
{
    // Each record is checked for null before it is read. A fatal failure ends only this helper,
    // and the calling test goes on.
    ASSERT_NE(Master::GetGuideRecord(1), nullptr);
    EXPECT_EQ(Master::GetGuideRecord(1)->NextId(), 2u);
    EXPECT_EQ(Master::GetGuideRecord(1)->Character(), GuideCharacter::Miala);
    ASSERT_NE(Master::GetGuideBookRecord(10), nullptr);
    EXPECT_EQ(Master::GetGuideBookRecord(10)->FinishedQuestId(), 205u);

    const MasterBook* founding = Master::GetBookRecord(4);
    ASSERT_NE(founding, nullptr);
    ASSERT_NE(founding->ListChapter(), nullptr);
    // The size is fixed before the list is indexed; the test later reads index 2, the last of the
    // three chapters.
    ASSERT_EQ(founding->ListChapter()->size(), 3u);
    EXPECT_EQ((*founding->ListChapter())[0].Title(), "The settlers");
    EXPECT_EQ(Master::GetBookRecord(1)->BookType(), BookData::BookType::Dict);

    EXPECT_EQ(Master::GetHistoryRecords(MasterHistory::Category::Fixed).size(), 2u);
    EXPECT_TRUE(Master::History().back()->IsSimpleMission(205));

    ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
    EXPECT_EQ(Master::GetLimitedEventRecord()->EventId(), 1u);
    // The answer depends on the current time, which the test has fixed before calling this helper.
    EXPECT_TRUE(Master::GetLimitedEventRecord()->IsHoldingPeriod());
    EXPECT_TRUE(Master::GetLimitedEventRecord()->IsRegularEventExist());

    const MasterLocalNotice* notice = Master::GetNoticeRecord(std::vector{MasterLocalNotice::CategoryType::Notice});
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->NoticeId(), 1u);

    EXPECT_EQ(DistributionIds(1), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(DistributionIds(17), (std::vector<uint32_t>{12, 13, 14})); // the right-to-use weapon is left out

    ASSERT_EQ(Master::ItemFusion().size(), 5u);
    // The material is found through the item table, so this also needs Master::Type::Item to be
    // loaded.
    ASSERT_NE(Master::ItemFusion()[1]->MaterialItem_2(), nullptr);
    EXPECT_EQ(Master::ItemFusion()[1]->MaterialItem_2()->Id(), 1710u);
    EXPECT_EQ(Master::ItemFusion()[1]->Season(), GameDate::Season::Autumn);

    ASSERT_NE(Master::GetGemRecord("gem_pack_550"), nullptr);
    EXPECT_EQ(Master::GetGemRecord("gem_pack_550")->Gem(), 550);
    EXPECT_TRUE(Master::IsPremium(4420));
    ASSERT_NE(Master::GetPremiumRecord(1u), nullptr);
    EXPECT_TRUE(Master::GetPremiumRecord(1u)->IsActiveDate());
    ASSERT_NE(Master::GetGachaRecord(1u), nullptr);
    EXPECT_TRUE(Master::GetGachaRecord(1u)->IsGachaTailorGold());
    EXPECT_TRUE(Master::GetGachaRecord(1u)->IsActiveDate());
}

TEST(MasterLibraryDownload, SampleTablesDownloadAndReadBackFromTheirCache)
{
    testing::GameFixture game;
    game.RunFrames(1);
    // Holds the clock at 2 January 2026, 03:04:05, so the event, premium and gacha periods give
    // the same answer on whatever day the test runs.
    engine::DeviceClock::SetFixed(DateTime(2026, 1, 2, 3, 4, 5).Ticks());

    // Item is loaded along with the tables under test because recipes resolve their materials in
    // it.
    const Master::Type tables[] = {
        Master::Type::Item,         Master::Type::Weapon,     Master::Type::Skill,   Master::Type::Guide,
        Master::Type::GuideBook,    Master::Type::Book,       Master::Type::History, Master::Type::LimitedEvent,
        Master::Type::LocalNotice,  Master::Type::Distribution, Master::Type::ItemFusion, Master::Type::Gem,
        Master::Type::Premium,      Master::Type::Gacha,
    };
    for (Master::Type type : tables) {
        // At least one row must arrive per table; a count of 0 would leave the later lookups
        // nothing to find.
        EXPECT_GT(Load(type), 0) << Master::GetName(type);
    }
    // The first pass reads the rows just applied from the download, as a baseline for the same
    // checks after the restart.
    ExpectSampleLookups();

    // The next start reads every table from its cache file.
    Master::Initialize();
    // No table is loaded between the reset and this call, so the same expectations now have to be
    // met from the cache files alone.
    ExpectSampleLookups();
    // The book is looked up again after the reset rather than through a pointer taken before it,
    // which might no longer be valid.
    const MasterBook* founding = Master::GetBookRecord(4);
    ASSERT_NE(founding, nullptr);
    EXPECT_EQ((*founding->ListChapter())[2].ChapterId(), 3u);
    // Loaded again since the cache date, nothing is new.
    EXPECT_EQ(Load(Master::Type::Book), 0);
    // Resets the static registry so that the sample rows do not stay in memory for the next test.
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_library_download_test
