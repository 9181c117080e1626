// Tests of the players' log's saved form and of its job records.
#include "society/PlayersLogData.h"

#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "people/HumanDataTestAccess.h"
#include "people/JobTitle.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using Type = PlayersLogData::LogType;

TEST(PlayersLogData, EntriesRoundTrip)
{
    SaveManager::Reset();
    // Two entries: the first with an accessory, a job record and two dates; the second bare.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(static_cast<uint16_t>(2));
    SaveManager::Write(int32_t{1});
    SaveManager::Write(uint32_t{10});
    SaveManager::Write(uint32_t{20});
    SaveManager::Write(uint32_t{301});
    SaveManager::Write(uint8_t{1});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(uint32_t{2401});
    SaveManager::Write(uint8_t{3});  // group
    SaveManager::Write(uint8_t{12}); // job
    SaveManager::Write(uint8_t{1});
    SaveManager::Write(static_cast<uint8_t>(Type::JobKnight));
    SaveManager::Write(uint8_t{12});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(static_cast<uint8_t>(Type::Begin));
    GameDate begin(GameDate::beginDateValue);
    SaveManager::Write(&begin);
    SaveManager::Write(static_cast<uint8_t>(Type::Marry));
    GameDate marry(GameDate::beginDateValue + 480);
    SaveManager::Write(&marry);
    for (uint32_t v : {2u, 20u, 0u, 0u}) {
        SaveManager::Write(v);
    }
    for (int i = 0; i < 5; ++i) {
        SaveManager::Write(uint8_t{0});
    }
    const Bytes bytes = SaveManagerTestAccess::Written();

    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<PlayersLogData> log = PlayersLogData::Load5792();
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
    EXPECT_FALSE(log->IsChanged());
    ASSERT_EQ(log->ListPlayersLog().size(), 2u);
    const auto& first = *log->ListPlayersLog()[0];
    EXPECT_EQ(first.Generation(), 1);
    EXPECT_EQ(first.NextProf(), 20u);
    EXPECT_EQ(first.DicAccessory()->at(2), 2401u);
    EXPECT_EQ(first.JobKeys()->at(Type::JobKnight), 12);
    ASSERT_NE(first.When(Type::Marry), nullptr);
    EXPECT_EQ(first.When(Type::Marry)->Value(), GameDate::beginDateValue + 480);
    EXPECT_EQ(first.When(Type::Born), nullptr);
    const auto& second = *log->ListPlayersLog()[1];
    EXPECT_FALSE(second.DicAccessory()) << "a count of 0 reads as an absent map";
    EXPECT_FALSE(second.WhenDates());
    EXPECT_EQ(ResaveRecord<PlayersLogData>(bytes), bytes);
}

class PlayersLogJobTest : public testing::WorldFixture {};

// A company job is recorded when new or a promotion (a lower job number), never on a step down.
TEST_F(PlayersLogJobTest, AJobIsRecordedWhenNewOrAPromotion)
{
    Info().Today()->Set(Today() + 16, 0);
    auto player = AddCitizen("Player", 0, 30 * 20);
    HumanDataTestAccess::jobTitle(*player) = std::make_shared<JobTitle>(JobTitle::Index::People);
    HumanData::SetPlayerId(player->ManId());
    Info().ResetPlayersLog();
    PlayersLogData& log = *Info().PlayersLog();
    const auto& entry = *log.ListPlayersLog().back();

    log.AddJob();
    EXPECT_FALSE(entry.JobKeys()) << "a commoner's job is no company job";

    struct Step {
        JobTitle::Index job;
        uint8_t recorded;
    };
    const Step steps[] = {
        {JobTitle::Index::KnightLight, static_cast<uint8_t>(JobTitle::Index::KnightLight)},
        {JobTitle::Index::KnightCaptain, static_cast<uint8_t>(JobTitle::Index::KnightCaptain)},
        {JobTitle::Index::KnightHeavy, static_cast<uint8_t>(JobTitle::Index::KnightCaptain)},
    };
    for (const Step& step : steps) {
        player->GetJobTitle()->SetValue(step.job);
        log.AddJob();
        ASSERT_TRUE(entry.JobKeys());
        EXPECT_EQ(entry.JobKeys()->at(Type::JobKnight), step.recorded) << static_cast<int>(step.job);
    }
    EXPECT_NE(entry.When(Type::JobKnight), nullptr);
}

} // namespace
} // namespace kingdom
