// Tests of the alert dialog and its opener: button presses, closing, the Alert pause and the root lookup.
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "testing/UiFixture.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::alert_panel_test {
namespace {

using Param = AlertPanel::ButtonParam;
using Mode = WorldData::PauseMode;

// Receives handler calls by name and notes whether the dialog was already closed at that moment.
class Receiver : public engine::Component {
public:
    std::string_view TypeName() const override { return "Receiver"; }
    // The table is static and built once for all receivers, so its handlers take the receiver as
    // an argument instead of capturing one. A name that is not in the table goes on to Component.
    bool HandleMessage(std::string_view name, const std::any& arg) override
    {
        static const engine::MessageTable<Receiver> table{
            {"onYes", [](Receiver& r, const std::any&) { r.Note("onYes"); }},
            {"onNo", [](Receiver& r, const std::any&) { r.Note("onNo"); }},
        };
        return table.Dispatch(*this, name, arg) || Component::HandleMessage(name, arg);
    }
    // The suffix records the order of close and handler: "onNo:closed" means the dialog was closed
    // before its handler ran. The raw pointer can be read there because a closed dialog's object
    // stays until the frame's end. With nothing watched the note reads ":open".
    void Note(const std::string& what) { calls.push_back(what + (watched && watched->IsClosed() ? ":closed" : ":open")); }
    std::vector<std::string> calls;
    AlertPanel* watched = nullptr;
};

// Keeps the handlers' target on an object of its own, apart from the dialog, so that its notes can
// still be read after the dialog has closed or been destroyed.
class AlertPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        target = engine::GameObject::Create("Opener");
        receiver = target->AddComponent<Receiver>();
    }

    // Opens a Normal alert with the text "Message" and returns its panel, or null when the root
    // opens none.
    AlertPanel* Open(std::vector<Param> params, std::optional<std::string> title = std::nullopt)
    {
        engine::GameObject* object =
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, "Message", std::move(params), std::move(title), true);
        AlertPanel* panel = object ? object->GetComponent<AlertPanel>() : nullptr;
        // Only the newest dialog is watched, so the suffix of a note refers to the last one opened
        // through here.
        receiver->watched = panel;
        return panel;
    }
    // An enabled green button that calls the named handler on the target; close decides whether
    // the press also closes the dialog.
    Param Standard(const char* text, const char* handler, bool close = true)
    {
        return Param(text, target, std::string(handler), close, AtlasImage::button_foot_green, false, true);
    }

    engine::GameObject* target = nullptr;
    Receiver* receiver = nullptr;
};

// Looks up the fixture's root, then one that is created under the other name, and checks which
// template each alert type leads to.
TEST_F(AlertPanelTest, ARootIsFoundUnderEitherName)
{
    EXPECT_EQ(AbstractRoot::Find(), root);
    root->GetGameObject().SetName("UI Root (2D)");
    engine::Destroy(&root->GetGameObject());
    // Destroy only takes effect during the step. Without it the old root would still exist when
    // the new one is looked up.
    runtime.Step(0.1f);
    engine::GameObject* other = engine::GameObject::Create("UI Root (2D)");
    EXPECT_EQ(AbstractRoot::Find(), other->AddComponent<AbstractRoot>());
    // The template depends on the title as well as the type: a titled Large alert uses the normal
    // template, an untitled Small one the template without a title, and Bigest its own even when
    // untitled.
    EXPECT_EQ(AbstractRoot::AlertTemplatePath(AbstractRoot::AlertType::Large, true), "Alert/NormalAlertPanel");
    EXPECT_EQ(AbstractRoot::AlertTemplatePath(AbstractRoot::AlertType::Small, false), "Alert/NonTitleAlertPanel");
    EXPECT_EQ(AbstractRoot::AlertTemplatePath(AbstractRoot::AlertType::Bigest, false), "Alert/BigestAlertPanel");
}

// Follows one dialog from opening to destruction. The press goes by label, so "No" must find the
// second button and leave the first one's handler uncalled.
TEST_F(AlertPanelTest, AClosingButtonClosesFirstThenCallsItsHandler)
{
    AlertPanel* alert = Open({Standard("Yes", "onYes"), Standard("No", "onNo")}, std::string("Title"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetGameObject().Name(), "NormalAlertPanel(Clone)");
    EXPECT_EQ(alert->GetGameObject().Parent(), &root->GetGameObject());
    EXPECT_EQ(alert->MessageText(), "Message");
    EXPECT_EQ(alert->TitleText(), std::optional<std::string>("Title"));
    EXPECT_EQ(alert->ButtonCount(), 2);
    EXPECT_TRUE(alert->NewPause());
    EXPECT_TRUE(WorldData::IsAlert());

    // A Ref turns empty when its object is destroyed, which lets the last checks see the
    // destruction that the raw panel pointer could not show.
    engine::Ref<engine::GameObject> object(&alert->GetGameObject());
    EXPECT_TRUE(alert->PressButton("No"));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"onNo:closed"}));
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_FALSE(alert->ButtonClick(0)); // a closed dialog takes no more presses
    runtime.Step(0.1f);
    EXPECT_FALSE(object); // destroyed at the frame's end
    EXPECT_EQ(root->PanelCount(), 0);
}

// Presses every kind of button in one dialog: a named handler, a callable, a disabled button and
// an index beyond the slots. Four parameters are given, but ButtonCount is 3, so the fourth is not
// shown.
TEST_F(AlertPanelTest, ButtonsThatKeepTheDialogCallablesAndEmptyHandlers)
{
    int actions = 0;
    AlertPanel* alert = Open({Standard("Stay", "onYes", false),
                              Param("Act", [&] { ++actions; }, false, AtlasImage::button_foot_red, false, true),
                              Param("Off", target, std::string("onNo"), true, AtlasImage::button_foot_green, false, false),
                              Standard("Fourth", "onNo")});
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->ButtonCount(), 3); // only three slots
    EXPECT_TRUE(alert->ButtonClick(0));
    EXPECT_TRUE(alert->ButtonClick(1));
    EXPECT_FALSE(alert->ButtonClick(2)); // disabled
    EXPECT_FALSE(alert->ButtonClick(3)); // no such slot
    EXPECT_FALSE(alert->IsClosed());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"onYes:open"}));
    EXPECT_EQ(actions, 1);

    alert->Close();
    // With neither a target nor a handler name, the press still succeeds and closes the dialog;
    // the receiver's count stays at 1.
    AlertPanel* closeOnly = Open({Param("Close", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true)});
    ASSERT_NE(closeOnly, nullptr);
    EXPECT_TRUE(closeOnly->ButtonClick(0));
    EXPECT_TRUE(closeOnly->IsClosed());
    EXPECT_EQ(receiver->calls.size(), 1u);
    // An alert without buttons is not opened at all, so callers must be ready for null.
    EXPECT_EQ(root->AddAlertPanel(AbstractRoot::AlertType::Small, "none", std::vector<Param>{}, std::nullopt, false),
              nullptr);
}

// A dialog owns the pause only if the world was running when it opened. The three dialogs cover a
// pause held by the menu, one taken by the dialog itself and destruction without that ownership.
TEST_F(AlertPanelTest, OnlyADialogThatPausedTheWorldResumesIt)
{
    WorldData::PauseAllAnimals(Mode::Menu);
    AlertPanel* alert = Open({Standard("OK", "onYes")});
    EXPECT_FALSE(alert->NewPause());
    EXPECT_FALSE(WorldData::IsAlert());
    alert->ButtonClick(0);
    EXPECT_TRUE(WorldData::IsMenu());
    // The menu's pause has to end here, or the next dialog would find the world paused and not
    // take the pause itself.
    WorldData::ResumeAllAnimals(Mode::Menu);

    // Destroyed without Close (a scene change): the pause goes with it and the close callback
    // runs once.
    AlertPanel* second = Open({Standard("OK", "onYes")});
    ASSERT_TRUE(second->NewPause());
    int closed = 0;
    second->SetCloseDelegate([&] { ++closed; });
    engine::Destroy(&second->GetGameObject());
    runtime.Step(0.1f);
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_EQ(closed, 1);

    // One that did not pause does nothing at its destruction.
    WorldData::PauseAllAnimals(Mode::Menu);
    AlertPanel* third = Open({Standard("OK", "onYes")});
    third->SetCloseDelegate([&] { ++closed; });
    engine::Destroy(&third->GetGameObject());
    runtime.Step(0.1f);
    // The count is carried over from the second dialog: still 1 means the third one's delegate was
    // not run.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(WorldData::IsMenu());
}

// A scene with its root from the template stacks three guide screens and an alert; the player taps
// the alert's button and then works down the stack by tapping each screen's mask.
TEST_F(AlertPanelTest, ThreeScreensAndAnAlertAreTappedThroughFromTheTop)
{
    std::vector<std::string> log;
    std::vector<GuidePanel*> guides;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callback runs long after this turn of the
        // loop; log is captured by reference and outlives the taps below.
        engine::GameObject* o = root->AddGuidePanel(0, [&log, i] { log.push_back("guide" + std::to_string(i)); });
        ASSERT_NE(o, nullptr);
        guides.push_back(o->GetComponent<GuidePanel>());
    }
    // Each panel opened on top gets a base depth 10 higher than the one below: 10, 20 and 30 for
    // the guides, then 40 for the alert.
    EXPECT_EQ(guides[0]->BaseDepth(), 10);
    EXPECT_EQ(guides[1]->BaseDepth(), 20);
    EXPECT_EQ(guides[2]->BaseDepth(), 30);
    // Only the first guide started the pause; the third found it already running.
    EXPECT_TRUE(guides[0]->IsGuidePauseStart());
    EXPECT_FALSE(guides[2]->IsGuidePauseStart());

    engine::GameObject* alertObject = root->AddAlertPanel(
        AbstractRoot::AlertType::Normal, "Ready?",
        Param(SystemTextExt::GetText(SystemText::OK).value_or(""), [&log] { log.push_back("ok"); }, true,
              AtlasImage::button_foot_green, false, true),
        std::nullopt, true);
    ASSERT_NE(alertObject, nullptr);
    auto* alert = alertObject->GetComponent<AlertPanel>();
    EXPECT_EQ(alert->BaseDepth(), 40);
    EXPECT_EQ(testing::UiHelper::TopPanel(), alertObject);
    EXPECT_FALSE(alert->NewPause()); // the guides hold the world already
    EXPECT_EQ(WorldData::CurrentPauseMode(), Mode::Guide);

    Frames(4); // the guides' fade-in
    EXPECT_FALSE(testing::UiHelper::TapObject(*guides[2]->MaskCollider())); // under the alert
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(root->PanelCount(), 3);

    // Works down from the top guide. While guide 2 is open, a tap on guide 1's mask must fail; at
    // index 0 the check i > 0 comes first, so guides[-1] is never read.
    for (int i = 2; i >= 0; --i) {
        EXPECT_FALSE(i > 0 && testing::UiHelper::TapObject(*guides[i - 1]->MaskCollider()));
        EXPECT_TRUE(testing::UiHelper::TapObject(*guides[i]->MaskCollider()));
        // The guide pause belongs to the first guide, which closes last, so it holds after guides
        // 2 and 1 are gone and ends with guide 0.
        EXPECT_EQ(WorldData::IsGuideView(), i > 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "guide2", "guide1", "guide0"}));
    EXPECT_EQ(root->PanelCount(), 0);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::alert_panel_test
