// Scenario: a new guest plays the arrival road from the title through character creation into the first area, where the new player has arrived as a traveller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "server/features/BonusRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom::new_game_road_test {
namespace {

TEST(NewGameRoadTest, ANewGuestCreatesACharacterAndArrivesAtThePort)
{
    // The road up to the arrival; the new game's days in the field are the app's field-road scenario.
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // Both clocks start at noon, far from the login bonus day's change at 10:00.
    fixture.Server().WithState([](devserver::DevServerState& state) { state.fixedClock = 1767268800; });
    engine::DeviceClock::SetFixed(639028656000000000);
    engine::DeviceClock::FollowFrames();
    struct ClockBack {
        ~ClockBack() { engine::DeviceClock::UseSystem(); }
    } clockBack;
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

    // The first field start's login bonuses: the monthly card's 500 coins and the short card's two herbs
    // were claimed into the gift box, and today's checks are made (no caravan ran).
    const uint32_t accountId =
        EngineUtility::ParseUInt(fixture.Game().System()->HttpManager()->UserNumberOnServer().value_or(""));
    const std::vector<std::string> gifts = fixture.Server().WithState([accountId](devserver::DevServerState& state) {
        std::vector<std::string> found;
        if (const devserver::DevAccount* account = state.FindById(accountId)) {
            const engine::JsonValue mails = account->tables.value("user_mailbox", engine::JsonValue::object());
            for (const auto& [key, mail] : mails.items()) {
                const std::string type = mail.value("attach_type", "");
                if (type == "Money" || mail.value("item_id", "") == "2401") {
                    found.push_back(type + " " + mail.value("item_id", "") + " x" + mail.value("item_count", ""));
                }
            }
        }
        return found;
    });
    EXPECT_EQ(gifts, (std::vector<std::string>{"Money 0 x500", "Item 2401 x2"}));
    for (const BonusRequest::GiftMode mode :
         {BonusRequest::GiftMode::MonthlyCheck, BonusRequest::GiftMode::ShortCheck, BonusRequest::GiftMode::OfflineCheck}) {
        EXPECT_FALSE(WorldData::TestNeedGiftCheck(mode)) << EnumUtility::ToString(mode);
    }
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::new_game_road_test
