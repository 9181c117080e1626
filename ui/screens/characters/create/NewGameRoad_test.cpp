// Scenario: a new guest plays the arrival road from the title through character creation into the first area, where the new player has arrived as a traveller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/BonusRequest.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::new_game_road_test {
namespace {

TEST(NewGameRoadTest, ANewGuestCreatesACharacterAndArrivesAtThePort)
{
    // The road up to the arrival; the new game's days in the field are the app's field-road scenario.
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // Noon on both clocks: no 10:00 bonus day begins on the way.
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.fixedClock = 1906545600; // 2030-06-01 12:00:00
        return 0;
    });
    engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
    engine::DeviceClock::FollowFrames();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "arrival.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(fixture.Game().Runtime().ActiveScene().Name(), "area_port1");
    const HumanData* player0 = WorldData::PlayerData();
    ASSERT_NE(player0, nullptr);
    EXPECT_TRUE(HumanData::IsEnablePlayer());
    EXPECT_TRUE(player0->IsTraveler());
    EXPECT_EQ(player0->Age(), ProfileData::AgeAdult);
    // The 30 days of the new player's stay, less the arrival day: the first morning's start-of-day
    // pipeline has counted it.
    EXPECT_EQ(WorldData::Companys()->Traveler->LeftDayTravelerPC(), 29);

    // The first field start's login bonus: both cards shown and claimed, their rewards mailed, and
    // today's three checks recorded, the caravan's with no caravan on its way.
    std::vector<std::string> modes;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        if (call.script == "gift.php") {
            modes.push_back(call.params.value("gift_mode", ""));
        }
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"MonthlyCheck", "MonthlyGet", "ShortCheck", "ShortGet", "OfflineCheck"}));
    const int bonusMails = fixture.Server().WithState([](devserver::DevServerState& state) {
        int n = 0;
        for (const devserver::DevAccount& account : state.Accounts()) {
            for (const auto& mail : account.tables.value("user_mailbox", engine::JsonValue::object())) {
                n += mail.is_object() && mail.value("message_text", "").find("Login bonus") != std::string::npos ? 1 : 0;
            }
        }
        return n;
    });
    EXPECT_EQ(bonusMails, 2);
    for (const BonusRequest::GiftMode mode :
         {BonusRequest::GiftMode::MonthlyCheck, BonusRequest::GiftMode::ShortCheck, BonusRequest::GiftMode::OfflineCheck}) {
        EXPECT_FALSE(WorldData::TestNeedGiftCheck(mode)) << EnumUtility::ToString(mode);
    }
    EXPECT_FALSE(WorldData::IsPauseWorld());
    engine::DeviceClock::UseSystem();
}

} // namespace
} // namespace kingdom::new_game_road_test
