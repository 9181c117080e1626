// Scenario: the end of a player's line: the player dies and the heir plays on; the ending shows the players log, the chronicle and the end screen; the dead character is kept in slot 2 from the arranging list; the save reaches the development server, the title loads, and after the next login slot 2 still holds that character.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DayChangeAnswers.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "testing/DyingPlayer.h"
#include "testing/ScriptRoad.h"
#include "app/UiHelper.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "ui/screens/characters/lists/HistoryLogPanel.h"
#include "ui/screens/characters/lists/PlayerLogPanel.h"
#include "ui/screens/characters/family/TheEndPanel.h"
#include "world/calendar/DailyAngel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::ending_road_test {
namespace {

// Plays one life to its end on a fixed random seed and watches the ending from a callback passed
// to PlayLines. The callback shares a few flags with the body: it records the screens, taps the
// second slot once, then looks for the title and, after it, for the end of a day change. Each
// stage is latched and opens the next, so a stage missed early leaves the later flags false. The
// checks after the run read these flags and the reloaded save.
TEST(EndingRoadTest, TheDeadCharacterIsKeptInSlotTwoSavedOnTheServerAndThereAfterTheNextLogin)
{
    constexpr int32_t seed = 12;
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    DayChangeAnswers::Reset();
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    const testing::PlainScenes plainScenes = testing::RegisterPlainScenesBesideTheServers();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const std::shared_ptr<HumanData> dying = testing::MakePlayerDieNext();
    ASSERT_NE(dying, nullptr) << "a settled player without life left";
    // Id and name are taken while the character still lives, because by the end of the run the
    // heir is the player and the save has been loaded anew.
    const uint32_t dyingId = dying->ManId();
    const std::string dyingName = dying->CreateSlotPC()->FullName().value_or("");

    // What the ending showed, in order, and the slot the player chose.
    std::vector<std::string> screens;
    // Only a change of screen is recorded: a log open for 100 frames gives one entry. A screen
    // that comes back after another is added again, so the exact comparison below also fails on a
    // wrong order or on two screens alternating.
    const auto saw = [&screens](const char* name) {
        if (screens.empty() || screens.back() != name) {
            screens.emplace_back(name);
        }
    };
    bool chose = false;
    size_t savesAtTitle = 0;
    bool title = false;
    bool nextMorning = false;
    bool morningRunning = false;
    const testing::ScriptPlayer::Status status = testing::PlayLines(
        fixture, {"days 8"}, 2.0f, log, [&] {
            if (engine::GameObject::FindObjectOfType<PlayerLogPanel>()) {
                saw("players log");
            }
            if (engine::GameObject::FindObjectOfType<HistoryLogPanel>()) {
                saw("chronicle");
            }
            // A closed end panel may still be found as an object, so it must not count as shown.
            if (TheEndPanel* end = engine::GameObject::FindObjectOfType<TheEndPanel>(); end && !end->IsClosed()) {
                saw("the end");
            }
            engine::GameObject* top = testing::UiHelper::TopPanel();
            CharacterSlotListPanel* list = top ? top->GetComponent<CharacterSlotListPanel>() : nullptr;
            // Cells count from 0 and slots from 1, so Cell(1) is slot 2. The tap waits until no
            // alert is open, and a tap that fails leaves chose false and is tried again.
            if (!chose && list && !list->isReadOnly() && !testing::UiHelper::TopAlert() && list->Cell(1)) {
                chose = testing::UiHelper::TapObject(list->Cell(1)->GetGameObject());
            }
            if (!title && chose && GameSystem::Instance()->loadingSceneName().value_or("") == "Title") {
                title = true;
                // Counted once, when the title starts loading, so that saves made after the next
                // login cannot satisfy the check.
                for (const auto& call : fixture.Server().Received()) {
                    savesAtTitle += call.script == "save2.php" ? 1 : 0;
                }
            }
            const bool running = engine::GameObject::FindObjectOfType<DailyAngel>() != nullptr;
            // The morning is over on the frame where the DailyAngel is gone but was there the
            // frame before.
            if (title && morningRunning && !running && HumanData::IsEnablePlayer()) {
                nextMorning = true;
            }
            // Must stay after the check above; set earlier, it would equal running and the change
            // would never be seen.
            morningRunning = running;
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(testing::IsLivingCitizen(dyingId));
    EXPECT_EQ(screens, (std::vector<std::string>{"players log", "chronicle", "the end"}));
    EXPECT_TRUE(chose) << "the arranging list was offered";
    ASSERT_TRUE(title) << "the ending went to the title";
    EXPECT_GT(savesAtTitle, 0u) << "the save reached the server before the title";
    EXPECT_TRUE(nextMorning) << "the game was logged in and played on";
    const std::shared_ptr<SlotPC> kept = WorldData::SaveData()->GetSlotPC(2);
    ASSERT_NE(kept, nullptr) << "slot 2 holds a character after the next login";
    EXPECT_EQ(kept->FullName().value_or(""), dyingName);
    // Slot 1 stays empty, which shows that the tapped slot was used and not simply the first free
    // one.
    EXPECT_TRUE(WorldData::SaveData()->IsEmptySlot(1));
}

} // namespace
} // namespace kingdom::ending_road_test
