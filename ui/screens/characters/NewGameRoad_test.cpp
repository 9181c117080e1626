// Scenario: a new guest plays the new-game script from the title through character creation into the first area, where the new player has arrived as a traveller.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/system/AppSettings.h"
#include "people/HumanData.h"
#include "platform/engine/Resources.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/ScriptPlayer.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

TEST(NewGameRoadTest, ANewGuestCreatesACharacterAndArrivesAtThePort)
{
    const std::string script = (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" /
                                "autoplay" / "new-game.txt")
                                   .string();
    const auto lines = testing::ScriptPlayer::ReadLines(script);
    ASSERT_TRUE(lines) << script;
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    const std::string base = fixture.Server().BaseUrl();
    AppSettings::SetAssetServerUrls({base + "cache/", base + "nocache/"});
    std::vector<std::string> log;
    testing::ScriptPlayer player(*lines, [&](const std::string& line) { log.push_back(line); });
    testing::ScriptPlayer::Status status = testing::ScriptPlayer::Status::Running;
    ASSERT_TRUE(fixture.RunUntil([&] {
        status = player.Step(fixture.Game().Runtime());
        return status != testing::ScriptPlayer::Status::Running;
    }, 180));
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back());

    EXPECT_EQ(fixture.Game().Runtime().ActiveScene().Name(), "area_port1");
    const HumanData* player0 = WorldData::PlayerData();
    ASSERT_NE(player0, nullptr);
    EXPECT_TRUE(HumanData::IsEnablePlayer());
    EXPECT_TRUE(player0->IsTraveler());
    EXPECT_EQ(player0->Age(), ProfileData::AgeAdult);
    EXPECT_EQ(WorldData::Companys()->Traveler->LeftDayTravelerPC(), 30);
}

} // namespace
} // namespace kingdom
