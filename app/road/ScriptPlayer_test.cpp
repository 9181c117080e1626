// Tests of the scripted player's words: the waits take a panel's object name as well as its class and a wait that gives up names both, and what it waited for; a skipped optional step says why; an act ends with the alert or panel the game answers with; a repeat under quiet prints one line, and one that runs out says so; an alert's button is pressed by its shown word; the panels step prints the paths the roads write, points a shared path to tap-entry, marks a button that does nothing, lists fields, pull-downs and sliders, and reads the words as the frame shows them; a tap on a banner's mask waits until the banner may close; road fragments with the lines they must print, a give-up telling only what can still happen among them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/ScriptPlayer.h"
#include "app/road/PanelsListing.h"
#include "app/UiHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "core/resources/SystemTextExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "testing/UiFixture.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom::script_player_test {
namespace {

using Status = road::ScriptPlayer::Status;

class ScriptPlayerWords : public testing::UiFixture {
protected:
    struct Played {
        Status status = Status::Running;
        std::vector<std::string> lines;
        std::string failure;
    };

    // Plays the lines a frame of frameSeconds (a second unless given) at a time, at most the given
    // count of frames.
    Played Play(std::vector<std::string> lines, bool quiet = false, int frames = 60, float frameSeconds = 1.0f)
    {
        Played played;
        road::ScriptPlayer player(std::move(lines), [&played](const std::string& line) { played.lines.push_back(line); });
        EXPECT_EQ(player.Error(), "");
        player.SetQuiet(quiet);
        for (int frame = 0; frame < frames && played.status == Status::Running; ++frame) {
            played.status = player.Step(runtime);
            runtime.Step(frameSeconds);
        }
        played.failure = player.Failure();
        return played;
    }

    engine::GameObject* OpenDialog(const std::string& message, const std::string& button = "OK")
    {
        using Param = AlertPanel::ButtonParam;
        return root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                                   Param(button, nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true),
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
    EXPECT_EQ(gone.failure, "line 1 (wait-gone MonsterAppearEffectPanel 2): timeout; the panel MonsterAppearEffectPanel "
                            "is still open; " + open);
    EXPECT_EQ(Play({"wait-panel MonsterAppear 2"}).status, Status::Failed) << "a part of the name is not the panel";

    const Played skipped = Play({"optional wait-panel BattlePanel 2", "optional tap UI Root(Clone)/NoSuchButton 2"});
    EXPECT_EQ(skipped.status, Status::Done);
    EXPECT_EQ(skipped.lines, (std::vector<std::string>{
                                 "step 1: optional wait-panel BattlePanel 2: skipped: timeout; no stacked panel "
                                 "BattlePanel is open; " + open,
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

// A step that gives up names what it waited for, then what it saw: a repeat whose times are all taken
// says so, under quiet too; the action key what kept it; a tap-entry what the buttons there read; a
// pull-down the entries it has.
TEST_F(ScriptPlayerWords, AStepThatGivesUpNamesWhatItWaitedForAndWhatItSaw)
{
    int taps = 0;
    AddButton(nullptr, "RepeatProbe", "Again", &taps);
    engine::GameObject* grid = engine::GameObject::Create("ProbeGrid");
    AddButton(grid, "Cell", "Apples", nullptr);
    AddButton(grid, "Cell", "Pears", nullptr);
    auto* popup = engine::GameObject::Create("ProbePullDown")->AddComponent<engine::UIPopupList>();
    popup->AddItem("Small");
    popup->AddItem("Large");

    const std::string repeat = "repeat 3 until AlertPanel tap RepeatProbe";
    const struct {
        std::string step;
        bool quiet;
        std::string last;
    } cases[] = {
        {repeat, false, "step 1: " + repeat + ": timeout; taken 3 of 3 times; AlertPanel never opened; no panel is open"},
        {repeat, true, "step 1: " + repeat + ": timeout; taken 3 of 3 times; AlertPanel never opened; no panel is open"},
        {"optional action-key", false,
         "step 1: optional action-key: skipped: timeout; the action key was not pressed: no HUD is open; the HUD is not "
         "open, no panel is open"},
        {"optional tap-entry ProbeGrid = Plums", false,
         "step 1: optional tap-entry ProbeGrid = Plums: skipped: timeout; the tap was not taken: no button below it "
         "reads \"Plums\" (the buttons there read: Apples, Pears); no panel is open"},
        {"optional choose ProbePullDown = Huge", false,
         "step 1: optional choose ProbePullDown = Huge: skipped: timeout; the pull-down has no entry \"Huge\"; its "
         "entries: Small, Large; no panel is open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        taps = 0;
        const Played played = Play({c.step}, c.quiet, 100);
        ASSERT_FALSE(played.lines.empty());
        EXPECT_EQ(played.lines.back(), c.last);
        if (c.step == repeat) {
            EXPECT_EQ(taps, 3);
            EXPECT_EQ(played.lines.size(), c.quiet ? 1U : 4U) << ::testing::PrintToString(played.lines);
        }
    }
}

// An alert's button is pressed by the word it shows, as the game prints it, or by that word's system
// text id; one that gives up names the word it looked for, and the alert with the buttons it shows.
TEST_F(ScriptPlayerWords, AnAlertButtonIsPressedByItsShownWordOrItsTextId)
{
    const std::string woman = SystemTextExt::Text(SystemText::AdultFemale);
    ASSERT_EQ(woman, "Woman");
    for (const std::string step : {"alert Woman", "alert AdultFemale"}) {
        SCOPED_TRACE(step);
        ASSERT_NE(OpenDialog("Choose your character's sex.", woman), nullptr);
        EXPECT_EQ(Play({step}).status, Status::Done);
        ASSERT_FALSE(AlertPanel::LatestPresses().empty());
        EXPECT_EQ(AlertPanel::LatestPresses().back().button, woman);
        Frames(5);
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    }
    ASSERT_NE(OpenDialog("Choose your character's sex.", woman), nullptr);
    const std::string shown = "; the alert \"Choose your character's sex.\" with the buttons Woman, open panels";
    const Played man = Play({"alert Man 2"});
    EXPECT_EQ(man.status, Status::Failed);
    EXPECT_NE(man.failure.find("timeout; the top alert shows no button \"Man\"" + shown), std::string::npos) << man.failure;
    const Played id = Play({"alert AdultMale 2"});
    EXPECT_NE(id.failure.find("timeout; the top alert shows no button \"Man\" (the text of AdultMale)" + shown),
              std::string::npos)
        << id.failure;
}

// The panels step lists an input field, a pull-down and a slider with the step that works each, none of
// them as a button, and no gauge that only shows a value; it reads the words the frame shows once its
// start pass has run: a system text label is read with its word, never with the id its template holds,
// and see takes the word alone, also in the frame its panel opened.
TEST_F(ScriptPlayerWords, ThePanelsStepListsTheControlsAndReadsWordsAsTheScreenShowsThem)
{
    engine::GameObject* dialog = OpenDialog("controls");
    ASSERT_NE(dialog, nullptr);
    auto* field = engine::GameObject::Create("NameField", dialog)->AddComponent<engine::UIInput>();
    field->SetCharacterLimit(12);
    field->SetValue("Ann");
    engine::GameObject* pull = engine::GameObject::Create("SizePullDown", dialog);
    pull->AddComponent<engine::UIButton>();
    auto* popup = pull->AddComponent<engine::UIPopupList>();
    popup->AddItem("Small");
    popup->AddItem("Large");
    popup->SetValue("Small");
    auto* volume = engine::GameObject::Create("Volume", dialog)->AddComponent<engine::UISlider>();
    volume->OnChange.emplace_back([] {});
    volume->SetValue(0.5f);
    engine::GameObject::Create("Gauge", dialog)->AddComponent<engine::UISlider>()->SetValue(0.25f);
    engine::GameObject* fresh = engine::GameObject::Create("Fresh", dialog);
    fresh->AddComponent<engine::UILabel>()->SetText("ActionBazaarBuy");
    fresh->AddComponent<SystemTextLabel>();
    const std::string base = testing::UiHelper::PathOf(*dialog).substr(1);

    // Nothing of the dialog has had a frame yet: the panels step waits for its start pass.
    const Played listed = Play({"panels"});
    const auto has = [&listed](const std::string& line) {
        return std::find(listed.lines.begin(), listed.lines.end(), line) != listed.lines.end();
    };
    const auto any = [&listed](const std::string& part) {
        return std::any_of(listed.lines.begin(), listed.lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    const std::string all = ::testing::PrintToString(listed.lines);
    EXPECT_TRUE(has("panels: type " + base + "/NameField = Ann (an input field of at most 12 characters)")) << all;
    EXPECT_TRUE(has("panels: choose " + base + "/SizePullDown = Small (a pull-down; its entries: Small, Large)")) << all;
    EXPECT_TRUE(has("panels: slide " + base + "/Volume 0.5 (a slider from 0 to 1)")) << all;
    EXPECT_TRUE(has("panels: see " + base + "/Fresh = Buy")) << all;
    EXPECT_FALSE(any("tap " + base + "/SizePullDown")) << all;
    EXPECT_FALSE(any("/Gauge")) << all;
    EXPECT_FALSE(any("ActionBazaarBuy")) << all;
    EXPECT_FALSE(any("not on screen yet")) << all;

    // A label made in this frame: see waits for its start pass and reads its word, never its id.
    engine::GameObject* later = engine::GameObject::Create("Later", dialog);
    later->AddComponent<engine::UILabel>()->SetText("ActionBazaarBuy");
    later->AddComponent<SystemTextLabel>();
    EXPECT_EQ(Play({"see " + base + "/Later = Buy"}).status, Status::Done);
    engine::GameObject* again = engine::GameObject::Create("Again", dialog);
    again->AddComponent<engine::UILabel>()->SetText("ActionBazaarBuy");
    again->AddComponent<SystemTextLabel>();
    const Played id = Play({"optional see " + base + "/Again = ActionBazaarBuy"});
    ASSERT_FALSE(id.lines.empty());
    EXPECT_EQ(id.lines.back().rfind("step 1: optional see " + base + "/Again = ActionBazaarBuy: skipped: timeout; it "
                                    "shows \"Buy\"; ",
                                    0),
              0U)
        << id.lines.back();
}

// What the app prints at the end with --panels-at-end, read at once: a panel opened in the last step,
// which no start pass has run on yet, is named as not on screen, its words unread; a frame later they
// are read as shown.
TEST_F(ScriptPlayerWords, ThePanelsAtTheEndNameWhatIsNotOnScreenYet)
{
    engine::GameObject* dialog = OpenDialog("at the end");
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* label = engine::GameObject::Create("Word", dialog);
    label->AddComponent<engine::UILabel>()->SetText("ActionBazaarBuy");
    label->AddComponent<SystemTextLabel>();
    const std::string path = testing::UiHelper::PathOf(*dialog).substr(1);
    const std::vector<std::string> before = road::PanelsListing::Lines();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "panels: not on screen yet (no start pass has run on them; they show from the next frame): " + path);
    EXPECT_TRUE(std::none_of(before.begin(), before.end(),
                             [](const std::string& line) { return line.find("ActionBazaarBuy") != std::string::npos; }))
        << ::testing::PrintToString(before);
    Frames(1);
    const std::vector<std::string> after = road::PanelsListing::Lines();
    EXPECT_NE(std::find(after.begin(), after.end(), "panels: see " + path + "/Word = Buy"), after.end())
        << ::testing::PrintToString(after);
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

// The win banner ignores a tap on its mask while it slides in: panels marks the mask as doing nothing
// now, with why, and a tap step begun in the frame the banner opens is taken only once the banner
// may close, which it does from that tap.
TEST_F(ScriptPlayerWords, ATapOnABannersMaskIsTakenOnlyOnceTheBannerClosesFromIt)
{
    constexpr float frame = 1.0f / 30;
    engine::GameObject* banner = root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::BattleWin, nullptr);
    ASSERT_NE(banner, nullptr);
    const engine::Ref<SlideInEffectPanel> panel(banner->GetComponent<SlideInEffectPanel>());
    ASSERT_TRUE(panel && panel->MaskCollider());
    const std::string mask = testing::UiHelper::PathOf(*panel->MaskCollider()).substr(1);
    const Played listed = Play({"panels"}, false, 10, frame);
    EXPECT_NE(std::find(listed.lines.begin(), listed.lines.end(),
                        "panels: tap " + mask +
                            " (does nothing now: the banner still slides in; a tap on its mask closes it once it has)"),
              listed.lines.end())
        << ::testing::PrintToString(listed.lines);
    ASSERT_TRUE(panel->IsAnimation());

    bool closedAtOk = false;
    road::ScriptPlayer player({"tap " + mask}, [&](const std::string& line) {
        closedAtOk = line.ends_with(": ok") && (!panel || panel->IsClosed());
    });
    int frames = 0;
    Status status = Status::Running;
    for (; frames < 90 && status == Status::Running; ++frames) {
        status = player.Step(runtime);
        runtime.Step(frame);
    }
    EXPECT_EQ(status, Status::Done);
    EXPECT_TRUE(closedAtOk) << "the tap's ok came with the banner closing from it";
    EXPECT_GE(static_cast<float>(frames) * frame, SlideInEffectPanel::animationTime - 0.2f) << "taken before the slide ended";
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

// A road fragment played on from where the last one left the game, the lines it must print (each the
// whole line, or its start when it ends with "...") and the words it must never print.
struct Fragment {
    std::vector<std::string> lines;
    std::vector<std::string> printed;
    std::vector<std::string> never;
};

// Plays each fragment in turn in the fixture's game and checks its lines.
void PlayFragments(testing::ServerGameFixture& fixture, const std::vector<Fragment>& fragments)
{
    for (const Fragment& fragment : fragments) {
        SCOPED_TRACE(fragment.lines.back());
        std::vector<std::string> log;
        ASSERT_EQ(testing::PlayLines(fixture, fragment.lines, 0, log), Status::Done) << testing::RoadEnd(log);
        const std::string all = ::testing::PrintToString(log);
        for (const std::string& line : fragment.printed) {
            const bool start = line.ends_with("...");
            const std::string text = start ? line.substr(0, line.size() - 3) : line;
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& told) {
                return start ? told.rfind(text, 0) == 0 : told == text;
            })) << line << "\n" << all;
        }
        for (const std::string& word : fragment.never) {
            EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                                     [&](const std::string& told) { return told.find(word) != std::string::npos; }))
                << word << "\n" << all;
        }
    }
}

// The character creation, from a new guest's title road: the sex's alert takes the word the game
// prints for its button, and the name page's panels list its two name fields as the type steps that
// fill them, with the words the page shows, never a text id.
TEST(ScriptPlayerFragments, TheCharacterCreationListsItsNameFieldsAsTypeSteps)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    const std::string modes = "UI Root/CharacterCreatePanel(Clone)/Modes/";
    PlayFragments(fixture, {
        {{"include title.txt", "wait-scene CharacterCreate 60", "wait-panel CharacterCreatePanel", "alert OK",
          "tap " + modes + "SelectMake/AutoButton", "alert Man", "panels"},
         {"step 6: alert Man: ok", "panels: type " + modes + "Name/NameInputField = ...",
          "panels: type " + modes + "Name/FamilyInputField = ...", "panels: see " + modes + "Name/NameTitle = Given name"},
         {"tap " + modes + "Name/NameInputField", "tap " + modes + "Name/FamilyInputField"}},
    });
}

// Along a new guest's way in the port: an act at the fishing spot ends as its bait list opens; the buy
// confirmation's words are read in the frame it opens as the screen shows them, its button's word and
// never the id its template holds; while a talk offers its answers a tap on its log moves nothing, and
// a wait for the running world names the talk that holds it.
TEST(ScriptPlayerFragments, AlongTheWayInThePortEachStepPrintsWhatTheGameDid)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> arrival;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", arrival), Status::Done) << testing::RoadEnd(arrival);
    const std::string confirm = "UI Root(Clone)/ShopBuyConfirmPanel(Clone)/";
    const std::string bread = "tap-entry UI Root(Clone)/ShopPanel(Clone)/BuyPanel/Scroll/Grid = PasaPasa Bread";
    PlayFragments(fixture, {
        {{"wait-hud 60", "act at Fishing 60"},
         {"step 2: act at Fishing 60: ok, the panel ItemSelectListPanel(Clone) (class ItemSelectListPanel) opened"},
         {}},
        {{"tap UI Root(Clone)/ItemSelectListPanel(Clone)/Footer/CloseButton", "wait-hud 60",
          "tap UI Root(Clone)/AreaMainPanel(Clone)/BottomMenu/menu_shop", "wait-panel MenuPanel",
          "tap-entry UI Root(Clone)/MenuPanel(Shop)/Grid = Figure Shop", "wait-panel ShopPanel", "frames 5", bread,
          "wait-panel ShopBuyConfirmPanel", "panels"},
         {"panels: see " + confirm + "BuyButton/Label = Buy"},
         {"ActionBazaarBuy", "not on screen yet"}},
        {{"tap " + confirm + "CloseButton", "wait-gone ShopBuyConfirmPanel", bread, "wait-panel ShopBuyConfirmPanel",
          "see " + confirm + "BuyButton/Label = Buy", "optional see " + confirm + "BuyButton/Label = ActionBazaarBuy 1"},
         {"step 5: see " + confirm + "BuyButton/Label = Buy: ok",
          "step 6: optional see " + confirm + "BuyButton/Label = ActionBazaarBuy 1: skipped: timeout; it shows \"Buy\"; ..."},
         {}},
        {{"tap " + confirm + "CloseButton", "wait-gone ShopBuyConfirmPanel", "tap UI Root(Clone)/ShopPanel(Clone)/CloseButton",
          "wait-gone ShopPanel", "tap UI Root(Clone)/MenuPanel(Shop)/CloseButton", "wait-hud 60", "talk 300",
          "wait-panel TalkPanel", "frames 10", "panels"},
         {"panels: tap UI Root(Clone)/TalkPanel(Clone)/ChoicePanel/Choice0",
          "panels: tap UI Root(Clone)/TalkPanel(Clone)/Log/BackGround (does nothing now: the talk waits for one of its "
          "choices ..."},
         {"(moves the talk on)"}},
        {{"optional wait-hud 1"},
         {"step 1: optional wait-hud 1: skipped: timeout; the HUD is not open with the world running: the HUD is open, "
          "the world is paused for a talk, ..."},
         {"paused for Talk"}},
    });
}

// In the port, a give-up says what can still happen, and only that: a repeat whose every time is
// taken waits for no next time, one cut short keeps what its next time waits for; a wait for a change
// that came before the step says so; an act at the bed of a vacant room of the Inn names why it was
// not taken.
TEST(ScriptPlayerFragments, AGiveUpTellsOnlyWhatCanStillHappen)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> arrival;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", arrival), Status::Done) << testing::RoadEnd(arrival);
    PlayFragments(fixture, {
        {{"wait-hud 60", "optional repeat 2 until ShopPanel act at Praying 20"},
         {"step 2: optional repeat 2 until ShopPanel act at Praying 20: taken 2 of 2 times",
          "step 2: optional repeat 2 until ShopPanel act at Praying 20: skipped: timeout; taken 2 of 2 times; ShopPanel "
          "never opened; the HUD is open, ..."},
         {"next time"}},
        {{"wait-idle 60", "optional repeat 3 until ShopPanel act at Fishing 5"},
         {"step 2: optional repeat 3 until ShopPanel act at Fishing 5: skipped: timeout; taken 1 of 3 times; ShopPanel "
          "did not open; the next time waits for the player idle in a running world: the HUD is open, the world is "
          "paused for an item screen ..."},
         {}},
        {{"tap UI Root(Clone)/ItemSelectListPanel(Clone)/Footer/CloseButton", "wait-hud 60", "optional wait-change area_port1 1"},
         {"step 3: optional wait-change area_port1 1: skipped: timeout; no change to area_port1 was asked since this step "
          "began; the active scene already is area_port1; ..."},
         {}},
        {{"wait-idle 60", "warp area_tavern2_2 60", "optional act at Bed 20"},
         {"step 3: optional act at Bed 20: skipped: timeout; the player reached the zone Bed in area_tavern2_2 but the act "
          "there was not taken: it is not the player's bed: a bed offers sleep only in the player's own home; ..."},
         {}},
    });
}

} // namespace
} // namespace kingdom::script_player_test
