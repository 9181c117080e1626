// Scenario: the end of a player's line: the player dies and the heir plays on; the ending shows the players log, the chronicle and the end screen; the dead character is kept in slot 2 from the arranging list; the save reaches the development server, the title loads, and after the next login slot 2 still holds that character. The shipped ending road reaches the same end from a new guest who takes on the life of a dying citizen.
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
#include "platform/widgets/UILabel.h"
#include "society/PlayersLogData.h"
#include "world/HistoryData.h"
#include "world/calendar/DailyAngel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::ending_road_test {
namespace {

TEST(EndingRoadTest, TheDeadCharacterIsKeptInSlotTwoSavedOnTheServerAndThereAfterTheNextLogin)
{
    constexpr int32_t seed = 13;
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
    const uint32_t dyingId = dying->ManId();
    const std::string dyingName = dying->CreateSlotPC()->FullName().value_or("");

    // What the ending showed, in order, and the slot the player chose.
    std::vector<std::string> screens;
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
            if (TheEndPanel* end = engine::GameObject::FindObjectOfType<TheEndPanel>(); end && !end->IsClosed()) {
                saw("the end");
            }
            engine::GameObject* top = testing::UiHelper::TopPanel();
            CharacterSlotListPanel* list = top ? top->GetComponent<CharacterSlotListPanel>() : nullptr;
            if (!chose && list && !list->isReadOnly() && !testing::UiHelper::TopAlert() && list->Cell(1)) {
                chose = testing::UiHelper::TapObject(list->Cell(1)->GetGameObject());
            }
            if (!title && chose && GameSystem::Instance()->loadingSceneName().value_or("") == "Title") {
                title = true;
                for (const auto& call : fixture.Server().Received()) {
                    savesAtTitle += call.script == "save2.php" ? 1 : 0;
                }
            }
            const bool running = engine::GameObject::FindObjectOfType<DailyAngel>() != nullptr;
            if (title && morningRunning && !running && HumanData::IsEnablePlayer()) {
                nextMorning = true;
            }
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
    EXPECT_TRUE(WorldData::SaveData()->IsEmptySlot(1));
}

// The text of the label at that path, empty when there is none.
std::string LabelText(const std::string& path)
{
    const engine::GameObject* object = engine::GameObject::Find(path);
    const engine::UILabel* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->PlainText() : std::string();
}

// What the ending of the shipped road showed, read from its screens as they ran.
struct EndingSeen {
    std::vector<std::string> pages;        // the players log's names, one a generation page
    std::vector<std::string> chronicle;    // the chronicle log's rows
    std::vector<std::string> recorded;     // the chronicle's lines meanwhile, oldest first
    std::string endMessage;                // the end screen's first message
    uint32_t player = 0;                   // the citizen whose life the guest took on
    uint32_t husband = 0;                  // her husband, before her death
};

// The shipped ending road: a guest takes on the life of an old woman with days left; she dies, her
// husband is her heir, the funeral opens the players log with both generations, the chronicle log
// with the whole chronicle and the end screen with the line's generations and years; she is kept in
// the second slot and the game goes on with him.
TEST(EndingRoadTest, TheShippedRoadEndsTheTakenLifeShowsBothGenerationsAndGoesOnWithTheHeir)
{
    SCOPED_TRACE(testing::SeedAsRoad("ending.txt"));
    DayChangeAnswers::Reset();
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::string guest;
    EndingSeen seen;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "ending.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (guest.empty() && player && player->IsTraveler()) {
            guest = player->FullName().value_or("");
        }
        if (player && !player->IsTraveler() && seen.player == 0) {
            seen.player = player->ManId();
        }
        if (player && player->ManId() == seen.player && player->GetHusband()) {
            seen.husband = player->GetHusband()->ManId();
        }
        const PlayerLogPanel* page = engine::GameObject::FindObjectOfType<PlayerLogPanel>();
        if (page && page->NameLabel()) {
            const std::string name = page->NameLabel()->PlainText();
            if (!name.empty() && (seen.pages.empty() || seen.pages.back() != name)) {
                seen.pages.push_back(name);
            }
        }
        if (engine::GameObject::FindObjectOfType<HistoryLogPanel>() && seen.chronicle.empty()) {
            for (int i = 0;; ++i) {
                const std::string row =
                    LabelText("UI Root(Clone)/HistoryLogPanel(Clone)/Scroll/Grid/cell_" + std::to_string(i) + "/Message");
                if (row.empty()) {
                    break;
                }
                seen.chronicle.push_back(row);
            }
            for (const std::shared_ptr<HistoryData::HistoryInfo>& entry :
                 seen.chronicle.empty() ? HistoryData::InfoList{} : WorldData::History()->ListAll()) {
                for (const std::string& line : entry->Messages()) {
                    if (!line.empty()) {
                        seen.recorded.push_back(line);
                    }
                }
            }
        }
        if (const TheEndPanel* end = engine::GameObject::FindObjectOfType<TheEndPanel>();
            end && end->State() == TheEndPanel::states::Info && end->MessageLabel() && seen.endMessage.empty()) {
            seen.endMessage = end->MessageLabel()->PlainText();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // She died; her husband, her heir, is the player now.
    ASSERT_NE(seen.player, 0u) << "the guest took on a citizen's life";
    ASSERT_NE(seen.husband, 0u);
    EXPECT_FALSE(testing::IsLivingCitizen(seen.player));
    const HumanData* heir = WorldData::PlayerData();
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->ManId(), seen.husband);
    EXPECT_TRUE(HumanData::IsEnablePlayer());

    // The players log showed the founder's page and hers; the chronicle log every row of the
    // chronicle, oldest first; the end screen two generations in the kingdom's first year.
    const std::shared_ptr<PlayersLogData>& players = WorldData::SaveData()->PlayersLog();
    ASSERT_NE(players, nullptr);
    ASSERT_GE(players->ListPlayersLog().size(), 2u);
    const std::shared_ptr<PlayersLogData::LogInfo>& hers = players->ListPlayersLog()[1];
    EXPECT_EQ(seen.pages, (std::vector<std::string>{guest, hers->fullName().value_or("?")}));
    EXPECT_EQ(hers->DeathYear(), 192);
    EXPECT_FALSE(seen.chronicle.empty());
    EXPECT_EQ(seen.chronicle, seen.recorded);
    EXPECT_EQ(seen.endMessage, "Your line has lasted 2 generations\nover 0 years.");

    // The guest is kept in the first slot, she in the second.
    const std::shared_ptr<SlotPC> first = WorldData::SaveData()->GetSlotPC(1);
    const std::shared_ptr<SlotPC> second = WorldData::SaveData()->GetSlotPC(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->FullName().value_or(""), guest);
    EXPECT_EQ(second->FullName().value_or(""), hers->fullName().value_or("?"));
}

} // namespace
} // namespace kingdom::ending_road_test
