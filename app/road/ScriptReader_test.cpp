// Tests of the script reader: every malformed line refuses the whole script with its line and why; comments are whole lines, a byte-order mark is skipped; a tap is ok only once the button takes it; a label not shown is neither seen nor listed; a tap repeated until a panel has gone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/WidgetHandler.h"
#include "app/road/ScriptPlayer.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::script_reader_test {
namespace {

std::string ErrorOf(std::vector<std::string> lines)
{
    const road::ScriptPlayer player(std::move(lines), [](const std::string&) {});
    return player.Error();
}

TEST(ScriptReader, RefusesEachMalformedLineWithItsNumberAndWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"frames abc", "line 2: 'abc' is not a count from 0 to 100000000"},
        {"frames -5", "line 2: '-5' is not a count from 0 to 100000000"},
        {"frames 1.5", "line 2: '1.5' is not a count from 0 to 100000000"},
        {"frames", "line 2: frames needs a count of frames"},
        {"frames 3 4", "line 2: extra words after '3'"},
        {"days xyz", "line 2: 'xyz' is not a count from 0 to 100000"},
        {"days 1 soon", "line 2: 'soon' is not a number of seconds"},
        {"wait-scene Title abc", "line 2: 'abc' is not a number of seconds"},
        {"wait-scene Title nan", "line 2: 'nan' is not a number of seconds"},
        {"wait-scene Title -1", "line 2: '-1' is not a number of seconds"},
        {"wait-scene Title 5 # later", "line 2: extra words after '5'"},
        {"wait-scene", "line 2: wait-scene needs a scene name"},
        {"wait-panel", "line 2: wait-panel needs a panel class"},
        {"alert", "line 2: alert needs a button's word or its system text id"},
        {"alert NoSuchText", "line 2: 'NoSuchText' is neither a system text id nor a word a system text shows "
                             "(kingdom --list texts names the ids with their words)"},
        {"alert Woman now", "line 2: 'Woman now' is neither a system text id nor a word a system text shows "
                            "(kingdom --list texts names the ids with their words)"},
        {"tap", "line 2: tap needs a path"},
        {"type UI Root/Field", "line 2: type needs PATH = TEXT"},
        {"paste", "line 2: paste needs a path"},
        {"slide UI Root/Slider 2", "line 2: '2' is not a slider value from 0 to 1"},
        {"act at NoSuchTag", "line 2: 'NoSuchTag' is not a tag (kingdom --list tags names them)"},
        {"act at Entrance3", "line 2: Entrance3 is where the player arrives in the area, no place to act at "
                             "(kingdom --list areas lists the zones of each area apart from its arrival points)"},
        {"repeat 3 until BattlePanel act at EntranceWarp 20",
         "line 2: EntranceWarp is where the player arrives in the area, no place to act at "
         "(kingdom --list areas lists the zones of each area apart from its arrival points)"},
        {"warp nowhere", "line 2: 'nowhere' is not an area (kingdom --list areas names them)"},
        {"hold 0", "line 2: '0' is not an item id (kingdom --list items names them)"},
        {"action-key now", "line 2: action-key takes no argument"},
        {"optional", "line 2: 'optional' needs a step after it"},
        {"jump Title", "line 2: unknown step 'jump'"},
        {"repeat 3 BattlePanel act at Herb", "line 2: repeat needs 'N until CLASS STEP'"},
        {"repeat 3 until BattlePanel", "line 2: repeat needs 'N until CLASS STEP'"},
        {"repeat 0 until BattlePanel act at Herb", "line 2: '0' is not a number of times"},
        {"repeat 3 until BattlePanel act at NoSuchTag", "line 2: 'NoSuchTag' is not a tag (kingdom --list tags names them)"},
        {"repeat 3 until BattlePanel wait-hud", "line 2: repeat takes an action step, not 'wait-hud'"},
        {"repeat 3 until BattlePanel optional tap UI Root/B", "line 2: repeat takes an action step, not 'optional tap UI Root/B'"},
        {"tap-until-gone", "line 2: tap-until-gone needs CLASS [SECONDS] PATH"},
        {"tap-until-gone FishingActionPanel", "line 2: tap-until-gone needs CLASS [SECONDS] PATH"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_EQ(ErrorOf({"# a road", line, "frames 1"}), error) << line;
    }
}

TEST(ScriptReader, CommentsAreWholeLinesAndAByteOrderMarkIsSkipped)
{
    EXPECT_EQ(ErrorOf({"\xEF\xBB\xBF" "wait-scene Title", "  # indented comment", "", "frames 2"}), "");
    EXPECT_EQ(ErrorOf({"\xEF\xBB\xBF# a comment first"}), "");
    // A "#" later in a line belongs to the step: a path keeps it, a number step refuses it.
    const road::ScriptPlayer tap({"tap UI Root/Panel #2/Button"}, [](const std::string&) {});
    EXPECT_EQ(tap.Error(), "");
    EXPECT_EQ(tap.CurrentStep(), "tap UI Root/Panel #2/Button");
    EXPECT_EQ(ErrorOf({"frames 3 # wait"}), "line 1: extra words after '3'");
    EXPECT_EQ(ErrorOf({"repeat 20 until BattlePanel act at Herb 60"}), "");
    // An alert's button by its system text id or by the word the game prints for it, with or without
    // a limit.
    EXPECT_EQ(ErrorOf({"alert AdultFemale", "alert Woman", "alert Woman 5", "alert OK 60"}), "");
    // A second word that is a number is the limit; the path is the rest of the line.
    EXPECT_EQ(ErrorOf({"tap-until-gone FishingActionPanel 90 UI Root(Clone)/Fish Panel/MaskCollider(Clone)"}), "");
    EXPECT_EQ(ErrorOf({"tap-until-gone FishingActionPanel UI Root(Clone)/Fish Panel/MaskCollider(Clone)"}), "");
}

// A repeated tap is taken at most its count of times while the panel stays shut; then the step
// waits out its limit, the count times the tap's own, and fails, saying that every time was taken.
TEST(ScriptPlayerRepeat, TakesTheActionAtMostItsCountOfTimes)
{
    engine::Runtime runtime;
    engine::GameObject* object = engine::GameObject::Create("RepeatProbe");
    auto* button = object->AddComponent<engine::UIButton>();
    int pressed = 0;
    button->OnClick.emplace_back([&pressed] { ++pressed; });

    road::ScriptPlayer player({"repeat 3 until BattlePanel tap RepeatProbe"}, [](const std::string&) {});
    ASSERT_EQ(player.Error(), "");
    road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
    int seconds = 0;
    for (; seconds < 200 && status == road::ScriptPlayer::Status::Running; ++seconds) {
        status = player.Step(runtime);
        runtime.Step(1.0f);
    }
    EXPECT_EQ(status, road::ScriptPlayer::Status::Failed);
    EXPECT_EQ(pressed, 3);
    EXPECT_GT(seconds, 90) << "the limit is three taps' limits";
    EXPECT_LT(seconds, 95);
    EXPECT_EQ(player.Failure(), "line 1 (repeat 3 until BattlePanel tap RepeatProbe): timeout; taken 3 of 3 times; "
                                "BattlePanel never opened; no panel is open");
}

// A disabled button's tap waits and times out naming why; once enabled the tap runs its handler.
TEST(ScriptPlayerTap, IsOkOnlyOnceTheButtonTakesIt)
{
    engine::Runtime runtime;
    engine::GameObject* object = engine::GameObject::Create("TapProbe");
    auto* button = object->AddComponent<engine::UIButton>();
    int pressed = 0;
    button->OnClick.emplace_back([&pressed] { ++pressed; });
    button->SetIsEnabled(false);

    std::vector<std::string> log;
    road::ScriptPlayer refused({"tap TapProbe"}, [&log](const std::string& line) { log.push_back(line); });
    road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
    for (int second = 0; second < 40 && status == road::ScriptPlayer::Status::Running; ++second) {
        status = refused.Step(runtime);
        runtime.Step(1.0f);
    }
    EXPECT_EQ(status, road::ScriptPlayer::Status::Failed);
    EXPECT_EQ(refused.Failure(), "line 1 (tap TapProbe): timeout; the tap was not taken: the button is disabled; no panel is open");
    EXPECT_EQ(pressed, 0);

    road::ScriptPlayer taken({"tap TapProbe"}, [](const std::string&) {});
    EXPECT_EQ(taken.Step(runtime), road::ScriptPlayer::Status::Running);
    runtime.Step(1.0f);
    button->SetIsEnabled(true);
    EXPECT_EQ(taken.Step(runtime), road::ScriptPlayer::Status::Done);
    EXPECT_EQ(pressed, 1);
}

// A "see" that gives up says what the label showed instead, or that nothing was there.
TEST(ScriptPlayerSee, ATimeoutNamesWhatTheLabelShows)
{
    engine::Runtime runtime;
    engine::GameObject* object = engine::GameObject::Create("SeeProbe");
    object->AddComponent<engine::UILabel>()->SetText("[ff0000]Gentle[-]");
    const auto failureOf = [&runtime](const std::string& line) {
        road::ScriptPlayer player({line}, [](const std::string&) {});
        road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
        for (int second = 0; second < 40 && status == road::ScriptPlayer::Status::Running; ++second) {
            status = player.Step(runtime);
            runtime.Step(1.0f);
        }
        EXPECT_EQ(status, road::ScriptPlayer::Status::Failed);
        return player.Failure();
    };
    EXPECT_EQ(failureOf("see SeeProbe = Cheerful"),
              "line 1 (see SeeProbe = Cheerful): timeout; it shows \"Gentle\"; no panel is open");
    EXPECT_EQ(failureOf("see NoSuchProbe = Cheerful"), "line 1 (see NoSuchProbe = Cheerful): timeout; no object there; no panel is open");
    // A label of two lines is shown, and read, on one: the break written as \n.
    object->GetComponent<engine::UILabel>()->SetText("Gentle\nand kind");
    EXPECT_EQ(failureOf("see SeeProbe = Cheerful"),
              "line 1 (see SeeProbe = Cheerful): timeout; it shows \"Gentle\\nand kind\"; no panel is open");
    road::ScriptPlayer twoLines({"see SeeProbe = Gentle\\nand kind"}, [](const std::string&) {});
    EXPECT_EQ(twoLines.Step(runtime), road::ScriptPlayer::Status::Done);
}

// A paste waits while the clipboard is empty; once a text is copied the field takes exactly it.
TEST(ScriptPlayerPaste, TheFieldTakesTheCopiedTextOnceThereIsOne)
{
    engine::Runtime runtime;
    engine::Clipboard::Reset();
    engine::GameObject* object = engine::GameObject::Create("PasteProbe");
    auto* field = object->AddComponent<engine::UIInput>();
    int submitted = 0;
    field->OnSubmit.emplace_back([&submitted] { ++submitted; });

    road::ScriptPlayer player({"paste PasteProbe"}, [](const std::string&) {});
    ASSERT_EQ(player.Error(), "");
    EXPECT_EQ(player.Step(runtime), road::ScriptPlayer::Status::Running);
    runtime.Step(1.0f);
    EXPECT_EQ(field->Value(), "");
    engine::Clipboard::SetText("AB12cd34EF56gh78IJ90kl12MN34");
    EXPECT_EQ(player.Step(runtime), road::ScriptPlayer::Status::Done);
    EXPECT_EQ(field->Value(), "AB12cd34EF56gh78IJ90kl12MN34");
    EXPECT_EQ(submitted, 1) << "as typed text, the field is submitted";
    engine::Clipboard::Reset();
}

// Steps played on an open alert, the top stacked panel.
class ScriptPlayerOnADialog : public testing::UiFixture {
protected:
    engine::GameObject* OpenDialog(const std::string& message)
    {
        using Param = AlertPanel::ButtonParam;
        return root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                                   Param("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true),
                                   std::nullopt, false);
    }
};

class ScriptPlayerShownLabels : public ScriptPlayerOnADialog {};

// A player reads only what shows: a label that is inactive, under an inactive object, switched off,
// fully transparent or in a panel that draws nothing is not seen (the step names why) and not listed
// by the panels step; once shown, the same label is seen and listed.
TEST_F(ScriptPlayerShownLabels, AHiddenLabelIsNeitherSeenNorListed)
{
    engine::GameObject* dialog = OpenDialog("pages");
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* page = engine::GameObject::Create("Page", dialog);
    engine::GameObject* object = engine::GameObject::Create("Entry", page);
    auto* label = object->AddComponent<engine::UILabel>();
    label->SetText("Assembly");
    auto* panel = page->AddComponent<engine::UIPanel>();
    const std::string path = testing::UiHelper::PathOf(*object);
    const std::string listed = "panels: see " + path.substr(1) + " = Assembly";

    const auto play = [this](const std::string& line, std::vector<std::string>* out = nullptr) {
        road::ScriptPlayer player({line}, [out](const std::string& text) {
            if (out) {
                out->push_back(text);
            }
        });
        road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
        for (int second = 0; second < 40 && status == road::ScriptPlayer::Status::Running; ++second) {
            status = player.Step(runtime);
            runtime.Step(1.0f);
        }
        return std::make_pair(status, player.Failure());
    };
    const auto lists = [&] {
        std::vector<std::string> out;
        play("panels", &out);
        return std::find(out.begin(), out.end(), listed) != out.end();
    };
    ASSERT_EQ(play("see " + path + " = Assembly").first, road::ScriptPlayer::Status::Done);
    ASSERT_TRUE(lists()) << listed;

    struct Case {
        const char* what;
        std::function<void(bool hide)> set;
        std::string why;
    };
    const std::vector<Case> cases{
        {"the label's object inactive", [&](bool hide) { object->SetActive(!hide); }, "it is inactive"},
        {"its page inactive", [&](bool hide) { page->SetActive(!hide); }, "it lies under the inactive object Page"},
        {"the label switched off", [&](bool hide) { label->SetEnabled(!hide); }, "it is switched off"},
        {"the label fully transparent", [&](bool hide) { label->SetAlpha(hide ? 0.0f : 1.0f); }, "it is fully transparent"},
        {"its panel switched off", [&](bool hide) { panel->SetEnabled(!hide); }, "the panel Page around it draws nothing"},
        {"its panel fully transparent", [&](bool hide) { panel->SetAlpha(hide ? 0.0f : 1.0f); },
         "the panel Page around it draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(true);
        const auto [status, failure] = play("see " + path + " = Assembly");
        EXPECT_EQ(status, road::ScriptPlayer::Status::Failed);
        EXPECT_NE(failure.find("timeout; it is not shown (" + c.why + "); it holds \"Assembly\""), std::string::npos)
            << failure;
        EXPECT_FALSE(lists());
        c.set(false);
        EXPECT_EQ(play("see " + path + " = Assembly").first, road::ScriptPlayer::Status::Done);
        EXPECT_TRUE(lists());
    }
}

class ScriptPlayerTapUntilGone : public ScriptPlayerOnADialog {};

// The button is tapped at once and then every 6 frames while the panel is open; the step is done in
// the frame the panel has gone, and at once, with no tap, when none is open.
TEST_F(ScriptPlayerTapUntilGone, TapsEverySixFramesUntilThePanelHasGone)
{
    engine::GameObject* object = OpenDialog("pull");
    ASSERT_NE(object, nullptr);
    auto* alert = object->GetComponent<AlertPanel>();
    // A probe inside the dialog: its third tap closes the dialog.
    engine::GameObject* probe = engine::GameObject::Create("PullProbe", object);
    auto* button = probe->AddComponent<engine::UIButton>();
    int frame = 0;
    std::vector<int> tapped;
    button->OnClick.emplace_back([&] {
        tapped.push_back(frame);
        if (tapped.size() == 3) {
            alert->Close();
        }
    });
    const std::string step = "tap-until-gone AlertPanel " + testing::UiHelper::PathOf(*probe);
    road::ScriptPlayer player({step}, [](const std::string&) {});
    ASSERT_EQ(player.Error(), "");
    road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
    for (; frame < 100 && status == road::ScriptPlayer::Status::Running; ++frame) {
        status = player.Step(runtime);
        Frames(1, 0.1f);
    }
    EXPECT_EQ(status, road::ScriptPlayer::Status::Done) << player.Failure();
    EXPECT_EQ(tapped, (std::vector<int>{0, 6, 12}));
    EXPECT_LE(frame, 15) << "done once the dialog has gone";

    road::ScriptPlayer none({step}, [](const std::string&) {});
    EXPECT_EQ(none.Step(runtime), road::ScriptPlayer::Status::Done);
    EXPECT_EQ(tapped.size(), 3u);
}

} // namespace
} // namespace kingdom::script_reader_test
