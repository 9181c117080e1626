// Tests of the world registry's pause reasons, their pause flag, the frame count and the small lookups.
#include "world/registry/WorldData.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"

namespace kingdom::world_data_test {
namespace {

using Mode = WorldData::PauseMode;

class WorldPause : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so the tests may use gs() without a null
    // check.
    void SetUp() override { ASSERT_NE(gs(), nullptr); }
    GameSystem* gs() { return game.System(); }
    testing::GameFixture game;
};

// Reasons are bits that add up: the system's pause flag goes up with the first one and comes down
// only when the last is removed. Here Item goes while Menu still holds the pause.
TEST_F(WorldPause, TheFlagFollowsTheFirstAndTheLastReason)
{
    WorldData::PauseAllAnimals(Mode::Item);
    WorldData::PauseAllAnimals(Mode::Menu);
    EXPECT_TRUE(gs()->IsPause());
    WorldData::ResumeAllAnimals(Mode::Item);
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
    // The flag is raised by hand with no reason set. A resume that removes nothing must leave it
    // alone, or it would end a pause that the reasons did not start.
    gs()->SetIsPause(true);
    WorldData::ResumeAllAnimals(Mode::Alert);
    EXPECT_TRUE(gs()->IsPause());
}

TEST_F(WorldPause, EventTakesSkipSaveAndNoneClearsEverything)
{
    WorldData::PauseAllAnimals(Mode::Event | Mode::SkipSave);
    WorldData::PauseAllAnimals(Mode::Talk);
    // Resuming Event takes the SkipSave bit along, so the mark cannot stick to a later event. Talk
    // was paused separately and keeps the world stopped.
    WorldData::ResumeAllAnimals(Mode::Event);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::Talk);
    EXPECT_TRUE(gs()->IsPause());

    WorldData::PauseAllAnimals(Mode::Guide | Mode::Background);
    // None is no empty request here: it removes all reasons at once.
    WorldData::ResumeAllAnimals(Mode::None);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::None);
    EXPECT_FALSE(gs()->IsPause());
}

TEST_F(WorldPause, TheFirstReasonEndsTheJumpGuard)
{
    // Loading a scene raises the guard, which the first pause reason then ends.
    gs()->LoadScene("Title", 0, false);
    ASSERT_TRUE(gs()->IsJumpGuard());
    WorldData::PauseAllAnimals(Mode::Map);
    EXPECT_FALSE(gs()->IsJumpGuard());
    // The change's end starts a new guard, which a second reason leaves alone.
    ASSERT_TRUE(game.RunUntil([&] { return !gs()->IsNowFade(); }, 10));
    ASSERT_TRUE(gs()->IsJumpGuard());
    // Map is still set, so Mail is a second reason and not a first one.
    WorldData::PauseAllAnimals(Mode::Mail);
    EXPECT_TRUE(gs()->IsJumpGuard());
}

TEST_F(WorldPause, ResumeWithoutArgumentClearsTheFlagAndKeepsTheBits)
{
    // Resuming without any pause before it is harmless.
    WorldData::ResumeAllAnimals();
    EXPECT_FALSE(gs()->IsPause());
    WorldData::PauseAllAnimals(Mode::Profile | Mode::Effect);
    WorldData::ResumeAllAnimals();
    EXPECT_FALSE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsProfile());
    // One matching bit is enough: Effect is set and Web is not, and the combined check is still
    // true.
    EXPECT_TRUE(WorldData::CheckPauseMode(Mode::Effect | Mode::Web));
    EXPECT_FALSE(WorldData::CheckPauseMode(Mode::Web));
}

TEST_F(WorldPause, AWarpClearedAloneReleasesTheWorld)
{
    WorldData::PauseEventWarp();
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsWarpEvent());
    WorldData::ClearEventWarp();
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_FALSE(gs()->IsPause()) << "no reason left to clear the flag later";

    // The event that follows a warp pauses again at once.
    WorldData::PauseEventWarp();
    WorldData::ClearEventWarp();
    WorldData::PauseAllAnimals(Mode::Event);
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::Event);
    // SkipSave was not set here; naming it as well does not get in the way of removing Event.
    WorldData::ResumeAllAnimals(Mode::Event | Mode::SkipSave);
    EXPECT_FALSE(gs()->IsPause());
}

// A small kingdom whose player stands in area_port1, on year 192 day 5.
class WorldPauseSave : public WorldPause {
protected:
    // A year has 480 units and a day 16, so this is 92160 + 80 = 92240.
    static constexpr int32_t Day5 = 192 * 480 + 5 * 16;

    void SetUp() override
    {
        // The base comes first, since it checks the game system that the kingdom is built on.
        WorldPause::SetUp();
        testing::MakeSmallKingdom(20240617);
        Today().Set(Day5, 0);
        AnimalData::MarkChanged();
    }
    void TearDown() override
    {
        // A save runs over several frames, so it has to finish before the fixture and its data
        // folder go away.
        EXPECT_TRUE(game.RunUntil([&] { return !gs()->IsNowSaving(); }, 200));
        WeatherData::ResetResource();
    }
    static GameDate& Today() { return *WorldData::SaveData()->Today(); }
    // Looks for a file whose name starts with "sv1_". The folder may not exist yet, which counts
    // as nothing written.
    bool SlotWritten() const
    {
        const std::filesystem::path root = game.DataFolder() / "Contents";
        if (!std::filesystem::exists(root)) {
            return false;
        }
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            if (entry.path().filename().string().rfind("sv1_", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(WorldPauseSave, OnlyTheEndOfAnEventSavesThePlayer)
{
    struct Case {
        const char* what;
        Mode paused;
        Mode resumed;
        bool save;
    };
    // In this order: the first save made is a full one, after which an alert may save too.
    const Case cases[] = {
        {"alert with the event before any full save", Mode::Alert | Mode::Event, Mode::Alert | Mode::Event, false},
        {"event marked to skip its save", Mode::Event | Mode::SkipSave, Mode::Event, false},
        {"everything resumed at once", Mode::Event, Mode::None, false},
        {"a panel", Mode::Menu, Mode::Menu, false},
        {"event", Mode::Event, Mode::Event, true},
        {"alert with the event after a full save", Mode::Alert | Mode::Event, Mode::Alert | Mode::Event, true},
    };
    // Each case pauses, resumes and looks at once whether a save has begun. The save is then run
    // to its end, so that it cannot be mistaken for one started by the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldData::PauseAllAnimals(c.paused);
        WorldData::ResumeAllAnimals(c.resumed);
        EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::None);
        EXPECT_FALSE(gs()->IsPause());
        EXPECT_EQ(gs()->IsNowSaving(), c.save);
        ASSERT_TRUE(game.RunUntil([&] { return !gs()->IsNowSaving(); }, 200));
        AnimalData::MarkChanged();
    }
    // The state that separates the first row from the last: both use the same modes, but only the
    // last comes after a full save.
    EXPECT_TRUE(WorldData::IsAlreadySaved());
}

TEST_F(WorldPauseSave, TheDayChangeSavesTheMomentBefore)
{
    WorldData::PauseAllAnimals(Mode::DailyAngel);
    // No frame has run since the pause, so the file can be there only if the save finished inside
    // the call.
    EXPECT_TRUE(SlotWritten()) << "a blocking save";
    EXPECT_FALSE(gs()->IsNowSaving());
    EXPECT_EQ(Today().Value(), Day5) << "the clock is back where it was";
    EXPECT_EQ(Today().RunSec(), 0.0f);
    EXPECT_TRUE(WorldData::IsDailyAngel());
    EXPECT_TRUE(gs()->IsPause());
    WorldData::ResumeAllAnimals(Mode::DailyAngel);
}

TEST_F(WorldPauseSave, TheDayChangeBeforeTheStartDateSavesNothing)
{
    // Day 1 of year 192, with ten seconds run so that a touched clock can be noticed.
    Today().Set(192 * 480 + 16, 10.0f);
    WorldData::PauseAllAnimals(Mode::DailyAngel);
    EXPECT_FALSE(SlotWritten());
    EXPECT_EQ(Today().Value(), 192 * 480 + 16);
    // The seconds fell from 10 to 0 although nothing was saved, so the clock is set back on this
    // path too.
    EXPECT_EQ(Today().RunSec(), 0.0f) << "the clock was moved and restored";
    WorldData::ResumeAllAnimals(Mode::DailyAngel);
}

TEST_F(WorldPauseSave, TheDayChangeDuringAnotherPauseOnlyAddsItsBit)
{
    Today().Set(Day5, 10.0f);
    WorldData::PauseAllAnimals(Mode::Item);
    WorldData::PauseAllAnimals(Mode::DailyAngel);
    EXPECT_FALSE(SlotWritten());
    // With Item already set, the day change does not move the clock at all, so the ten seconds
    // survive.
    EXPECT_EQ(Today().RunSec(), 10.0f);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::Item | Mode::DailyAngel);
    WorldData::ResumeAllAnimals(Mode::None);
}

TEST_F(WorldPauseSave, ThePlayersChangeOfAreaReleasesThePause)
{
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->NowArea(), AreaName::area_port1);
    WorldData::PauseAllAnimals(Mode::Menu);
    // A second pause in the same area must not list that area twice.
    WorldData::PauseEventWarp();
    ASSERT_TRUE(WorldData::ListPauseArea());
    EXPECT_EQ(*WorldData::ListPauseArea(), std::vector<AreaName>{AreaName::area_port1}) << "once per area";

    // Leaving the area where the pause began removes all its reasons, Menu and the warp alike, and
    // drops the list of areas.
    player->SetNowArea(AreaName::area_marketstreet);
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::None);
    EXPECT_FALSE(gs()->IsPause());
    EXPECT_FALSE(WorldData::ListPauseArea());

    // A pause that began in the area the player stands in stays.
    WorldData::PauseAllAnimals(Mode::Talk);
    // Setting the same area again is no change of area, so Talk stays.
    player->SetNowArea(AreaName::area_marketstreet);
    EXPECT_TRUE(WorldData::IsTalk());
    WorldData::ResumeAllAnimals(Mode::Talk);
}

TEST(WorldDataTick, CountsFramesPerSecondWithoutAGameSystem)
{
    WorldData::Reset();
    for (int i = 0; i < 4; ++i) {
        // Four frames of 0.25 make exactly one second, which closes a count of 4. Quarters and
        // halves add up without rounding, so the second ends on the expected frame.
        WorldData::TickFrame(0.25f);
    }
    EXPECT_EQ(WorldData::FrameCount(), 4);
    for (int i = 0; i < 3; ++i) {
        WorldData::TickFrame(0.5f);
    }
    // The first two frames fill the second and give 2; the third belongs to the next second and
    // does not show yet.
    EXPECT_EQ(WorldData::FrameCount(), 2);
    WorldData::Reset();
    EXPECT_EQ(WorldData::FrameCount(), 0);
}

TEST(WorldDataLookups, SceneKindsCurrentAreaAndThePlayer)
{
    EXPECT_TRUE(WorldData::IsSceneAreaOrDungeon("area_port1"));
    // "dungeon" may stand anywhere in the name, not only at its start.
    EXPECT_TRUE(WorldData::IsSceneAreaOrDungeon("x_dungeon_challenge1"));
    EXPECT_FALSE(WorldData::IsSceneAreaOrDungeon("Title"));
    EXPECT_FALSE(WorldData::IsSceneAreaOrDungeon(""));

    testing::GameFixture game; // fresh preferences in a fresh data folder
    // With no key stored the area is unknown and is looked up again next time, so the value set
    // below is found.
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown);
    engine::PlayerPrefs::SetString(WorldData::keyCurrentAreaName, "area_port1");
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::area_port1);

    EXPECT_EQ(WorldData::PlayerData(), nullptr);
    EXPECT_FALSE(HumanData::IsEnablePlayer());
    // Neither id 0 nor an id without a citizen finds anyone; both give null.
    EXPECT_EQ(WorldData::FindHuman(0), nullptr);
    EXPECT_EQ(WorldData::FindHuman(12), nullptr);
}

} // namespace
} // namespace kingdom::world_data_test
