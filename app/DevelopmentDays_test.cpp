// Scenario: a new guest's first month in the development world, the arrival road and then thirty in-game days, asks the development data only for rows it holds (or whose miss its list expects, with the reason).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::development_days_test {
namespace {

constexpr int32_t Seed = 7;
constexpr int32_t Days = 30;

TEST(DevelopmentKingdomDays, ANewGuestsMonthFindsEveryRowTheRulesAskFor)
{
    SCOPED_TRACE("random seed " + std::to_string(Seed));
    engine::Random::InitState(Seed);
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    fixture.Game().AsFirstStart();
    testing::StartRoadClock(fixture);
    std::vector<std::string> log;
    // The days fast-forward as the long roads play them; the play fails the test for every row the
    // game asked for and did not find, as it does on every road (testing::ExpectNoLookupMisses).
    const auto status =
        testing::PlayLines(fixture, {"include arrival.txt", "days " + std::to_string(Days)}, 0.25f, log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(testing::Logged(log, "days 30: ok")) << "the month was lived";
}

} // namespace
} // namespace kingdom::development_days_test
