// Tests of the scripted player's words: the waits take a panel's object name as well as its class and a wait that gives up names both; a skipped optional step says why; an act at an exit ends with the alert the game answers with; a repeat under quiet prints one line; the panels step prints the paths the roads write, points a shared path to tap-entry and marks a button that does nothing.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScriptPlayer.h"
#include "app/UiHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::script_player_test {
namespace {

using Status = testing::ScriptPlayer::Status;

class ScriptPlayerWords : public testing::UiFixture {
protected:
    struct Played {
        Status status = Status::Running;
        std::vector<std::string> lines;
        std::string failure;
    };

    // Plays the lines a frame of a second at a time, at most 60 frames.
    Played Play(std::vector<std::string> lines, bool quiet = false)
    {
        Played played;
        testing::ScriptPlayer player(std::move(lines), [&played](const std::string& line) { played.lines.push_back(line); });
        EXPECT_EQ(player.Error(), "");
        player.SetQuiet(quiet);
        for (int second = 0; second < 60 && played.status == Status::Running; ++second) {
            played.status = player.Step(runtime);
            runtime.Step(1.0f);
        }
        played.failure = player.Failure();
        return played;
    }

    engine::GameObject* OpenDialog(const std::string& message)
    {
        using Param = AlertPanel::ButtonParam;
        return root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                                   Param("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true),
                                   std::nullopt, false);
    }

    // A button below parent named name, with a label reading text; each tap counted in taps.
    static engine::GameObject* AddButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                         int* taps)
    {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* button = object->AddComponent<engine::UIButton>();
        if (taps) {
            button->OnClick.emplace_back([taps] { ++*taps; });
        }
        engine::GameObject::Create("Label", object)->AddComponent<engine::UILabel>()->SetText(text);
        return object;
    }
};

// The monster's banner is an object named after its kind and carries the banner class: a wait takes
// the name as panels prints it, with or without "(Clone)", and the class; one that gives up names
// each open panel with its class, and so does a skipped optional step, which says why it was skipped.
TEST_F(ScriptPlayerWords, AWaitTakesThePanelsObjectNameOrClassAndAGiveUpNamesBoth)
{
    ASSERT_NE(root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::MonsterAppear, nullptr), nullptr);
    for (const std::string name : {"MonsterAppearEffectPanel", "MonsterAppearEffectPanel(Clone)", "SlideInEffectPanel"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Play({"wait-panel " + name + " 2"}).status, Status::Done);
        EXPECT_EQ(Play({"repeat 2 until " + name + " action-key"}).status, Status::Done);
    }
    const std::string open = "open panels (top first): MonsterAppearEffectPanel(Clone) (class SlideInEffectPanel)";
    const Played gone = Play({"wait-gone MonsterAppearEffectPanel 2"});
    EXPECT_EQ(gone.status, Status::Failed);
    EXPECT_EQ(gone.failure, "line 1 (wait-gone MonsterAppearEffectPanel 2): timeout; " + open);
    EXPECT_EQ(Play({"wait-panel MonsterAppear 2"}).status, Status::Failed) << "a part of the name is not the panel";

    const Played skipped = Play({"optional wait-panel BattlePanel 2", "optional tap UI Root(Clone)/NoSuchButton 2"});
    EXPECT_EQ(skipped.status, Status::Done);
    EXPECT_EQ(skipped.lines, (std::vector<std::string>{
                                 "step 1: optional wait-panel BattlePanel 2: skipped: timeout; " + open,
                                 "step 2: optional tap UI Root(Clone)/NoSuchButton 2: skipped: timeout; the tap was not "
                                 "taken: no button there; " + open,
                             }));
}

// A repeat prints a line for each time its action was taken and its own line with the count; under
// quiet only its own.
TEST_F(ScriptPlayerWords, ARepeatUnderQuietPrintsOneLineWithTheTimesCounted)
{
    int taps = 0;
    engine::GameObject* probe = AddButton(nullptr, "RepeatProbe", "Again", nullptr);
    probe->GetComponent<engine::UIButton>()->OnClick.emplace_back([this, &taps] {
        if (++taps == 3) {
            OpenDialog("third time");
        }
    });
    const std::string step = "repeat 5 until AlertPanel tap RepeatProbe";
    const Played quiet = Play({step}, true);
    EXPECT_EQ(quiet.status, Status::Done);
    EXPECT_EQ(quiet.lines, (std::vector<std::string>{"step 1: " + step + ": ok, taken 3 of 5 times"}));

    root->FindPanel<AlertPanel>()->Close();
    for (int i = 0; i < 5; ++i) {
        runtime.Step(1.0f);
    }
    taps = 0;
    const Played told = Play({step});
    EXPECT_EQ(told.lines, (std::vector<std::string>{"step 1: " + step + ": taken 1 of 5 times",
                                                    "step 1: " + step + ": taken 2 of 5 times",
                                                    "step 1: " + step + ": taken 3 of 5 times",
                                                    "step 1: " + step + ": ok, taken 3 of 5 times"}));
}

// The panels step prints each button as a step takes it: its whole path from the scene's root, as the
// roads write it; a cell whose path another cell takes first as the tap-entry step that takes it by its
// label (which then taps that cell); a button without a click action as doing nothing.
TEST_F(ScriptPlayerWords, ThePanelsStepPrintsTheStepThatTakesEachButton)
{
    engine::GameObject* dialog = OpenDialog("cells");
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* grid = engine::GameObject::Create("Grid", dialog);
    int first = 0;
    int second = 0;
    AddButton(grid, "Cell", "Apples", &first);
    AddButton(grid, "Cell", "Pears", &second);
    AddButton(dialog, "Mask", "", nullptr);
    const std::string gridPath = testing::UiHelper::PathOf(*grid).substr(1);
    ASSERT_EQ(gridPath.rfind("UI Root", 0), 0U) << gridPath;

    const Played listed = Play({"panels"});
    const auto has = [&listed](const std::string& line) {
        return std::find(listed.lines.begin(), listed.lines.end(), line) != listed.lines.end();
    };
    EXPECT_EQ(listed.lines.front(), "panels: open, top first: " + dialog->Name() + " (class AlertPanel)");
    EXPECT_TRUE(has("panels: tap " + gridPath + "/Cell")) << ::testing::PrintToString(listed.lines);
    const std::string entry = "tap-entry " + gridPath + " = Pears";
    EXPECT_TRUE(has("panels: " + entry + " (another object of the path " + gridPath +
                    "/Cell comes first; tap-entry takes it by its label)"))
        << ::testing::PrintToString(listed.lines);
    EXPECT_TRUE(has("panels: tap " + gridPath.substr(0, gridPath.rfind('/')) + "/Mask (does nothing: no click action)"))
        << ::testing::PrintToString(listed.lines);

    EXPECT_EQ(Play({entry}).status, Status::Done);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
}

// Suburb Street's second exit leads a new guest into the Suburb 1 court, whose house list opens as
// the hall's scene starts and holds the world: the act at the exit ends as that list opens, with its
// line, rather than wait for a world the list holds.
TEST(ScriptPlayerExit, AnActAtAnExitEndsWithThePanelTheGameAnswersWith)
{
    SCOPED_TRACE(testing::SeedAsRoad("walk.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), Status::Done) << testing::RoadEnd(log);
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 60", "warp area_suburbstreet 60", "act at Exit2 60"}, 0, log),
              Status::Done)
        << testing::RoadEnd(log);
    EXPECT_EQ(log.back(), "step 3: act at Exit2 60: ok, the panel HouseListPanel(Clone) (class HouseListPanel) opened");
    EXPECT_EQ(testing::PlayLines(fixture, {"wait-panel HouseListPanel 1"}, 0, log), Status::Done) << testing::RoadEnd(log);
}

} // namespace
} // namespace kingdom::script_player_test
