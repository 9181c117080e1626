// Tests of the world registry's pause reasons, their pause flag, the frame count and the small lookups.
#include "world/WorldData.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "people/HumanData.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/GameFixture.h"

namespace kingdom {
namespace {

using Mode = WorldData::PauseMode;

// These tests drive the static pause reasons of WorldData and compare them with the pause flag
// held by the GameSystem. The two are separate state, so the bits can change while the flag stays,
// and the other way round. The tests without this fixture feed frame times into the counter and
// ask the lookups while no citizens exist.
class WorldPause : public ::testing::Test {
protected:
    // The fatal assertion keeps a test body from running without a GameSystem, since the bodies
    // use gs() unchecked.
    void SetUp() override { ASSERT_NE(gs(), nullptr); }
    GameSystem* gs() { return game.System(); }
    testing::GameFixture game;
};

TEST_F(WorldPause, TheFlagFollowsTheFirstAndTheLastReason)
{
    WorldData::PauseAllAnimals(Mode::Item);
    WorldData::PauseAllAnimals(Mode::Menu);
    EXPECT_TRUE(gs()->IsPause());
    WorldData::ResumeAllAnimals(Mode::Item);
    // Menu is still set after Item goes, so the remaining bits are not None and the flag is not
    // lowered.
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsMenu());
    EXPECT_FALSE(WorldData::IsItemView());
    WorldData::ResumeAllAnimals(Mode::Menu);
    EXPECT_FALSE(gs()->IsPause());
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // Removing reasons that are not set changes nothing; a resume with nothing set neither.
    WorldData::PauseAllAnimals(Mode::Alert);
    WorldData::ResumeAllAnimals(Mode::Shop);
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsAlert());
    WorldData::ResumeAllAnimals(Mode::Alert);
    // The flag is raised by hand with no reason set. The resume below returns early on None, so it
    // must leave the flag up.
    gs()->SetIsPause(true);
    WorldData::ResumeAllAnimals(Mode::Alert);
    EXPECT_TRUE(gs()->IsPause());
}

TEST_F(WorldPause, EventTakesSkipSaveAndNoneClearsEverything)
{
    WorldData::PauseAllAnimals(Mode::Event | Mode::SkipSave);
    WorldData::PauseAllAnimals(Mode::Talk);
    // Resuming Event also removes SkipSave when it is set: Event, SkipSave and Talk become Talk
    // alone, which still holds the pause.
    WorldData::ResumeAllAnimals(Mode::Event);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::Talk);
    EXPECT_TRUE(gs()->IsPause());

    WorldData::PauseAllAnimals(Mode::Guide | Mode::Background);
    // None as an argument means every reason, so Talk, Guide and Background go in one call.
    WorldData::ResumeAllAnimals(Mode::None);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::None);
    EXPECT_FALSE(gs()->IsPause());
}

TEST_F(WorldPause, TheFirstReasonEndsTheJumpGuard)
{
    gs()->LoadScene("Title", 0, false);
    ASSERT_TRUE(gs()->IsJumpGuard());
    WorldData::PauseAllAnimals(Mode::Map);
    EXPECT_FALSE(gs()->IsJumpGuard());
    // The change's end starts a new guard, which a second reason leaves alone.
    ASSERT_TRUE(game.RunUntil([&] { return !gs()->IsNowFade(); }, 10));
    ASSERT_TRUE(gs()->IsJumpGuard());
    // Map is already set, so the branch that cancels the guard is skipped.
    WorldData::PauseAllAnimals(Mode::Mail);
    EXPECT_TRUE(gs()->IsJumpGuard());
}

TEST_F(WorldPause, ResumeWithoutArgumentClearsTheFlagAndKeepsTheBits)
{
    WorldData::ResumeAllAnimals();
    EXPECT_FALSE(gs()->IsPause());
    WorldData::PauseAllAnimals(Mode::Profile | Mode::Effect);
    // The overload without an argument lowers the flag but never writes the bits.
    WorldData::ResumeAllAnimals();
    EXPECT_FALSE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsProfile());
    // One matching bit is enough: Effect is set, Web is not.
    EXPECT_TRUE(WorldData::CheckPauseMode(Mode::Effect | Mode::Web));
    EXPECT_FALSE(WorldData::CheckPauseMode(Mode::Web));
}

TEST_F(WorldPause, AWarpClearedAloneLeavesTheFlagSet)
{
    WorldData::PauseEventWarp();
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsWarpEvent());
    WorldData::ClearEventWarp();
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_TRUE(gs()->IsPause());
    // No reason is left after the warp is cleared, so this resume returns before it reaches the
    // flag. Only a fresh pause and its resume lower it.
    WorldData::ResumeAllAnimals(Mode::Event);
    EXPECT_TRUE(gs()->IsPause());
    WorldData::PauseAllAnimals(Mode::Event);
    WorldData::ResumeAllAnimals(Mode::Event);
    EXPECT_FALSE(gs()->IsPause());
}

TEST(WorldDataTick, CountsFramesPerSecondWithoutAGameSystem)
{
    WorldData::Reset();
    for (int i = 0; i < 4; ++i) {
        // Four frames of 0.25 add up to exactly one second, which gives a count of 4.
        WorldData::TickFrame(0.25f);
    }
    EXPECT_EQ(WorldData::FrameCount(), 4);
    for (int i = 0; i < 3; ++i) {
        // Two frames of 0.5 fill the next second; the third belongs to the one after it and is not
        // in the count of 2.
        WorldData::TickFrame(0.5f);
    }
    EXPECT_EQ(WorldData::FrameCount(), 2);
    WorldData::Reset();
    EXPECT_EQ(WorldData::FrameCount(), 0);
}

TEST(WorldDataLookups, SceneKindsCurrentAreaAndThePlayer)
{
    EXPECT_TRUE(WorldData::IsSceneAreaOrDungeon("area_port1"));
    EXPECT_TRUE(WorldData::IsSceneAreaOrDungeon("x_dungeon_challenge1"));
    EXPECT_FALSE(WorldData::IsSceneAreaOrDungeon("Title"));
    EXPECT_FALSE(WorldData::IsSceneAreaOrDungeon(""));

    testing::GameFixture game; // fresh preferences in a fresh data folder
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown);
    engine::PlayerPrefs::SetString(WorldData::keyCurrentAreaName, "area_port1");
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::area_port1);

    EXPECT_EQ(WorldData::PlayerData(), nullptr);
    EXPECT_FALSE(HumanData::IsEnablePlayer());
    EXPECT_EQ(WorldData::FindHuman(0), nullptr);
    EXPECT_EQ(WorldData::FindHuman(12), nullptr);
}

} // namespace
} // namespace kingdom
