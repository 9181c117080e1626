// Every stacked screen can be left: each template that its opener stacks above the scene's own screen shows, once opened, a button whose tap closes it or asks for another scene, or it is named here with why not.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/UiHelper.h"
#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/PanelOpeners.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::panel_ways_out_test {
namespace {

using panel_templates_test::CloseAbove;
using panel_templates_test::EnterField;
using panel_templates_test::FieldOpeners;
using panel_templates_test::TitleOpeners;

// Stacked screens that show no way out of their own on purpose, each with its reason.
const std::map<std::string, std::string>& NoWayOut()
{
    static const std::map<std::string, std::string> table{
        {"Panel/TitlePanel",
         "the title's own screen: its tap starts the way into the game, which leaves the scene once the tables and the "
         "login are done"},
        {"Panel/BattlePanel", "the battle's screen: the fight's end closes it, won, lost or fled"},
        {"Panel/CharacterCreatePanel",
         "the character creation's own scene: its Next leaves it into the game once a character is made"},
        {"Panel/CharacterSlotProfilePanel",
         "opened here on a slot of a new player, whose look never loads: the loading overlay stays over it; the "
         "slot-profile road leaves it by its CloseButton"},
        {"Panel/Common/CommonInputPanel",
         "opened here without buttons; every caller gives it the buttons whose tests close it"},
        {"Panel/EventPanel", "a scripted event's screen: its taps move the event on, whose end closes it"},
        {"Panel/GachaEffectPanel", "the draw's effect: the draw's flow closes it once its animation has played"},
        {"Panel/PlayerLogPanel", "the player's log: each press turns to the next page, and the last closes it"},
        {"Panel/SkillChangePanel",
         "a board of the skill set screen, set into it as a child; the set screen's close takes it along"},
        {"Panel/TalkPanel", "a talk ends by its own flow: its lines are tapped through until the talk closes itself"},
        {"Panel/WebPanel", "the web page: the panel closes when its view reports that it was closed (the view's own close)"},
    };
    return table;
}

// Frames a tap's answer and the closing it starts take (fades included).
constexpr int answerFrames = 40;

bool CloseLike(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.find("Close") != std::string::npos || name.find("Back") != std::string::npos ||
           name.find("Cancel") != std::string::npos;
}

// The buttons a player can tap in the opened tree, by path below it: shown, enabled and not covered.
// Closes, backs and cancels come first, a panel's backdrop last.
std::vector<std::string> Tappable(engine::GameObject& opened)
{
    std::vector<std::string> found;
    const std::function<void(engine::GameObject&, const std::string&)> visit = [&](engine::GameObject& o,
                                                                                    const std::string& path) {
        if (!o.ActiveInHierarchy()) {
            return;
        }
        if (const auto* button = o.GetComponent<engine::UIButton>();
            button && button->IsActiveAndEnabled() && button->IsEnabled() && !engine::UIButton::IsBlocked(o)) {
            found.push_back(path);
        }
        for (engine::GameObject* child : o.Children()) {
            visit(*child, path.empty() ? child->Name() : path + "/" + child->Name());
        }
    };
    visit(opened, "");
    const auto rank = [](const std::string& path) {
        return CloseLike(path) ? 0 : path.find("MaskCollider") != std::string::npos ? 2 : 1;
    };
    std::stable_sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return found;
}

bool SceneAsked()
{
    const GameSystem* gs = GameSystem::Instance();
    return gs && gs->loadingSceneName().has_value();
}

bool Left(const engine::Ref<engine::GameObject>& opened)
{
    const AbstractPanel* panel = opened ? opened->GetComponent<AbstractPanel>() : nullptr;
    return !opened || (panel && panel->IsClosed());
}

// A question the tap asked on top of the screen is answered with its last button, the one that goes
// on ("Yes", "OK"); false when no question is open.
bool AnswerQuestion()
{
    AlertPanel* alert = testing::UiHelper::TopAlert();
    for (int i = alert ? AlertPanel::buttonMax - 1 : -1; i >= 0; --i) {
        if (engine::GameObject* slot = alert->ButtonSlot(i); slot && slot->ActiveInHierarchy()) {
            return testing::UiHelper::TapObject(*slot);
        }
    }
    return false;
}

// Whether the opened object is a screen of the stack above the scene's own (the bottom one).
bool StackedAbove(AbstractRoot& root, const engine::GameObject& opened)
{
    const std::vector<engine::GameObject*> stack = root.StackObjects();
    const auto at = std::find(stack.begin(), stack.end(), &opened);
    return at != stack.end() && at != stack.begin();
}

// How a check opens its template and puts everything back after a try.
struct Screen {
    std::string name;
    std::function<engine::GameObject*()> open;
    std::function<void(int)> frames;
    std::function<void()> cleanUp;
    std::function<AbstractRoot*()> root;
};

// Opens the screen and taps its buttons one a try, the screen opened anew for each, until a tap (and
// the answer to a question it asks) closes it or asks for another scene; fails naming the screen and
// what was tried when none does.
// A screen that its opener does not stack above the scene's own is not checked here.
void CheckWayOut(const Screen& screen)
{
    SCOPED_TRACE(screen.name);
    std::vector<std::string> tried;
    for (size_t attempt = 0;; ++attempt) {
        const engine::Ref<engine::GameObject> opened(screen.open());
        ASSERT_TRUE(opened) << screen.name << ": its opener made nothing";
        // A screen that loads (models, lists) takes taps once its loading overlay has gone.
        for (int wait = 0; wait < 10 && opened && (wait == 0 || Tappable(*opened.Get()).empty()); ++wait) {
            screen.frames(30);
        }
        ASSERT_TRUE(opened) << screen.name << ": closed itself while setting up";
        AbstractRoot* root = screen.root();
        if (!root || !StackedAbove(*root, *opened.Get())) {
            screen.cleanUp();
            return;
        }
        // A question the screen asks as it opens (an empty list's notice) is answered first; its
        // answer may be the way out.
        if (Tappable(*opened.Get()).empty() && AnswerQuestion()) {
            screen.frames(answerFrames);
            if (Left(opened)) {
                screen.cleanUp();
                return;
            }
        }
        const std::vector<std::string> buttons = Tappable(*opened.Get());
        if (attempt >= buttons.size()) {
            screen.cleanUp();
            ADD_FAILURE() << screen.name << ": no shown button closes it or asks for another scene (tapped: "
                          << ::testing::PrintToString(tried) << ")";
            return;
        }
        engine::GameObject* button = opened->FindChild(buttons[attempt]);
        const bool sceneBefore = SceneAsked();
        const bool taken = button && testing::UiHelper::TapObject(*button);
        screen.frames(answerFrames);
        if (taken && !Left(opened) && AnswerQuestion()) {
            screen.frames(answerFrames);
        }
        const bool out = taken && (Left(opened) || (!sceneBefore && SceneAsked()));
        tried.push_back(buttons[attempt]);
        screen.cleanUp();
        if (out) {
            return;
        }
    }
}

TEST(PanelWaysOutTest, EveryNamedExceptionIsATemplateTheCheckOpens)
{
    for (const auto& [name, reason] : NoWayOut()) {
        EXPECT_TRUE(TitleOpeners().contains(name) || FieldOpeners().contains(name)) << name << ": " << reason;
    }
}

// Each template of the title in a title of its own: a way out may reload the title.
TEST(PanelWaysOutRoadTest, EveryStackedScreenOfTheTitleCanBeLeft)
{
    for (const auto& [name, opener] : TitleOpeners()) {
        if (NoWayOut().contains(name)) {
            continue;
        }
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find() != nullptr; }));
        const engine::Ref<AbstractRoot> title(AbstractRoot::Find());
        const size_t below = title->StackObjects().size();
        CheckWayOut(Screen{
            name, [&] { return title ? opener(*title.Get()) : nullptr; }, [&](int n) { fixture.Game().RunFrames(n); },
            [&] {
                // Leaving would go on with the title's road; what is left open above it is taken away.
                while (title && title->StackObjects().size() > below) {
                    engine::GameObject* top = title->StackObjects().back();
                    title->RemovePanel(top);
                    engine::DestroyImmediate(top);
                }
            },
            [&] { return title.Get(); }});
    }
}

TEST(PanelWaysOutRoadTest, EveryStackedScreenOfTheFieldCanBeLeft)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    const engine::Ref<AbstractRoot> field = EnterField(fixture);
    ASSERT_TRUE(field);
    for (const auto& [name, opener] : FieldOpeners()) {
        // Another state of a template shows the same ways out.
        if (name.find('#') != std::string::npos || NoWayOut().contains(name)) {
            continue;
        }
        CheckWayOut(Screen{
            name, [&] { return field ? opener(*field.Get(), *WorldData::PlayerData()) : nullptr; },
            [&](int n) { fixture.Game().RunFrames(n); },
            [&] {
                if (field) {
                    CloseAbove(*field.Get(), fixture);
                }
            },
            [&] { return field.Get(); }});
        const GameSystem* gs = GameSystem::Instance();
        ASSERT_TRUE(field && !SceneAsked()) << name << " left the field for "
                                            << (gs ? gs->loadingSceneName().value_or("") : std::string("?"));
    }
}

} // namespace
} // namespace kingdom::panel_ways_out_test
