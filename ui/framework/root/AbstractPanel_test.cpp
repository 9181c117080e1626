// Tests of the panel base: fades with their end delay, closing once, CloseAll, masks, input gates and common parts.
#include "ui/framework/root/AbstractPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/util/EngineUtility.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPanel.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AlertButton.h"

namespace kingdom::abstract_panel_test {
namespace {

using Param = AlertButton;

// Exercises the panel base through a real UI root: fades stepped frame by frame, closing and the
// stack, masks against taps, the joystick gate, common parts, language objects and the
// forbidden-name check. Loose makes a panel under the root without stacking it, while Alert goes
// through AddAlertPanel and so lands on the stack with a template mask. Time moves only through
// Frames, so a fade, a destruction or an overlay update shows its effect after such a call. Alerts
// write their name to a shared log when they close, which lets tests check the order of closing.
class AbstractPanelTest : public testing::UiFixture {
protected:
    // A panel of its own, outside the stack, drawn by its own panel component.
    AbstractPanel* Loose()
    {
        // Parenting directly to the root bypasses the stack, so PanelCount and CloseAll do not see
        // this panel.
        engine::GameObject* o = engine::GameObject::Create("Loose", &root->GetGameObject());
        // With a drawing panel of its own, the fade works on that panel's alpha and not on the
        // fallback value.
        o->AddComponent<engine::UIPanel>();
        return o->AddComponent<AbstractPanel>();
    }
    // The log is captured by pointer and written from the close delegate, so it must outlive the
    // closing. A null log leaves the alert without a delegate.
    AlertPanel* Alert(std::vector<std::string>* log, const std::string& name)
    {
        engine::GameObject* o = root->AddAlertPanel(
            AbstractRoot::AlertType::Normal, name,
            Param("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true), std::nullopt, false);
        auto* alert = o->GetComponent<AlertPanel>();
        if (log) {
            alert->SetCloseDelegate([log, name] { log->push_back(name); });
        }
        return alert;
    }
};

TEST_F(AbstractPanelTest, AFadeFinishesOnceItsEndDelayIsCountedFromTheFrameTheTargetIsReached)
{
    AbstractPanel* panel = Loose();
    int finished = 0;
    // One frame is 0.125 s here, so a 0.5 s fade gains 0.25 alpha a frame. The finish comes in
    // frame 7: four frames to reach 1, with the fourth already counting toward the 0.5 s delay,
    // then three more.
    panel->FadeIn([&] { ++finished; }, 0.5f, 0.5f);
    // Checked before any frame has run: FadeIn itself sets the starting alpha to 0.
    EXPECT_EQ(panel->Alpha(), 0.0f);
    EXPECT_TRUE(panel->IsFade());
    EXPECT_FALSE(panel->isEnableButtons());
    Frames(1); // alpha 0.25
    panel->FadeOut(nullptr, 1.0f, 0.0f); // ignored while a fade runs
    EXPECT_EQ(panel->CurrentFade(), AbstractPanel::FadeType::FadeIn);
    Frames(5); // 1 is reached in the 4th frame, whose time counts: 0.375 of the delay counted
    EXPECT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(finished, 0);
    Frames(1); // 0.5 counted
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->IsFade());
    // Further frames show that the finish callback is not repeated.
    Frames(2);
    EXPECT_EQ(finished, 1);

    // No end delay: finished in the frame the target is reached; duration 0 is ignored.
    panel->FadeOut(nullptr, 0.0f, 0.0f);
    // A zero duration starts no fade at all, so the alpha stays at 1 for the fade below.
    EXPECT_FALSE(panel->IsFade());
    int out = 0;
    // At 0.125 s a frame, 0.25 s takes two frames: alpha 0.5 after the first, 0 and finished after
    // the second.
    panel->FadeOut([&] { ++out; }, 0.25f, 0.0f);
    Frames(1);
    EXPECT_EQ(out, 0);
    Frames(1);
    EXPECT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(out, 1);

    panel->FadeIn([&] { ++out; }, 1.0f, 0.0f);
    // Reset drops the pending callback without running it. The ten frames that follow make 1.25 s,
    // longer than the 1 s fade, so a surviving callback would have raised the count to 2.
    panel->ResetFade();
    Frames(10);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(panel->Alpha(), 0.0f); // reset leaves the alpha where it was
}

TEST_F(AbstractPanelTest, CloseRunsOnceAndCloseAllLeavesTheBottomPanel)
{
    std::vector<std::string> log;
    // Stacked in this order, a is the bottom panel and c the top one.
    AlertPanel* a = Alert(&log, "a");
    AlertPanel* b = Alert(&log, "b");
    AlertPanel* c = Alert(&log, "c");
    EXPECT_EQ(root->PanelCount(), 3);
    c->CloseAll();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(root->PanelCount(), 1);
    EXPECT_FALSE(a->IsClosed());
    // Reading b after its close works because the object lives on until a frame has run.
    EXPECT_TRUE(b->IsClosed());

    a->CloseAll(); // one panel: nothing
    EXPECT_FALSE(a->IsClosed());
    a->Close();
    // The second call must do nothing; otherwise "a" would be logged twice.
    a->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(root->PanelCount(), 0);
    // The reference is taken while the closed object still exists, and it turns empty once the
    // frame carries out the destruction.
    engine::Ref<engine::GameObject> gone(&a->GetGameObject());
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(AbstractPanelTest, TheTemplateMaskIsReusedAndBlocksTapsOnPanelsBelow)
{
    std::vector<std::string> log;
    AlertPanel* lower = Alert(&log, "lower");
    // The mask is already there when AddAlertPanel returns, with no extra call from the test.
    engine::GameObject* lowerMask = lower->MaskCollider();
    ASSERT_NE(lowerMask, nullptr);
    EXPECT_EQ(lowerMask->Parent(), &lower->GetGameObject());
    EXPECT_EQ(lower->GetGameObject().FindChild("MaskCollider"), lowerMask); // the template's own
    EXPECT_EQ(lower->GetMaskColliderColor(), engine::Color::White()); // taken unchanged
    EXPECT_TRUE(lower->isMaskColliderEnabled());

    AlertPanel* upper = Alert(&log, "upper");
    EXPECT_FALSE(testing::UiHelper::TapObject(*lower->ButtonSlot(0))); // under the upper mask
    upper->SetMaskColliderEnabled(false);
    EXPECT_FALSE(upper->isMaskColliderEnabled());
    EXPECT_TRUE(testing::UiHelper::TapObject(*lower->ButtonSlot(0)));
    // The tap that got through closed the lower alert although another panel lies above it. The
    // blocked tap before it logged nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"lower"}));

    // A panel without a template mask gets one from the widget template.
    AbstractPanel* loose = Loose();
    loose->addMaskColliderBlack(nullptr);
    ASSERT_NE(loose->MaskCollider(), nullptr);
    // The suffix marks an instantiated copy, unlike the plain name of a mask that belongs to the
    // panel's template.
    EXPECT_EQ(loose->MaskCollider()->Name(), "MaskCollider(Clone)");
    EXPECT_EQ(loose->GetMaskColliderColor(), EngineUtility::MakeColor(0, 0, 0, 127));
    loose->addMaskColliderWhite(nullptr); // one mask only
    EXPECT_EQ(loose->GetMaskColliderColor(), EngineUtility::MakeColor(0, 0, 0, 127));
    loose->RemoveMaskCollider();
    // With no mask, the colour getter answers fully transparent black.
    EXPECT_EQ(loose->GetMaskColliderColor(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(loose->isMaskColliderEnabled());
}

TEST_F(AbstractPanelTest, TheJoystickGateAndTheLoadingShortcuts)
{
    AbstractPanel* panel = Loose();
    EXPECT_TRUE(panel->IsEnableVirtualJoystick());
    panel->addNowLoadingPanel();
    EXPECT_TRUE(root->IsNowLoadingPanel());
    // Showing the overlay by hand also switches off the root's automatic handling, which
    // removeNowLoadingPanel switches on again.
    EXPECT_FALSE(root->AutoNowLoading());
    EXPECT_FALSE(panel->IsEnableVirtualJoystick());
    Frames(3); // the automatic overlay is off: it stays
    EXPECT_TRUE(root->IsNowLoadingPanel());
    panel->removeNowLoadingPanel();
    EXPECT_FALSE(root->IsNowLoadingPanel());
    EXPECT_TRUE(root->AutoNowLoading());
    // Any non-null object closes the gate, so the root itself serves as the child here.
    panel->SetChildPanel(&root->GetGameObject());
    EXPECT_FALSE(panel->IsEnableVirtualJoystick());
    // Clears the child panel reference, which opens the gate again.
    panel->profilePanelClosed();
    EXPECT_TRUE(panel->IsEnableVirtualJoystick());
}

TEST_F(AbstractPanelTest, CommonPartsKeepWhatIsAskedFor)
{
    AbstractPanel* panel = Loose();
    // No title drops the header and a false flag drops its part, so the footer alone is kept.
    panel->addCommonParts(std::nullopt, false, true);
    engine::GameObject* parts = panel->CommonParts();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->FindChildByName("Header"), nullptr);
    EXPECT_EQ(parts->FindChildByName("BackGround"), nullptr);
    EXPECT_NE(parts->FindChildByName("Footer"), nullptr);

    AbstractPanel* titled = Loose();
    titled->addCommonParts(std::string("Items"), true, false);
    titled->addCommonParts(std::string("Bag"), true, true); // only the title changes
    auto* label = titled->CommonParts()->FindChildByName("TitleLabel")->GetComponent<engine::UILabel>();
    EXPECT_EQ(label->Text(), "Bag");
    // The second call asked for a footer, but the parts were already built without one, so it
    // stays absent.
    EXPECT_EQ(titled->CommonParts()->FindChildByName("Footer"), nullptr);
}

TEST_F(AbstractPanelTest, LanguageAndDebugObjectsFollowTheSetUp)
{
    for (Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Panel", "components": [{"type": "UIPanel"},
                {"type": "AbstractPanel", "fields": {"JapaneseObjects": ["Jp"], "DebugObjects": ["Debug"]}}],
            "children": [{"name": "Jp"}, {"name": "Debug"}]})"));
        // Paths in the fields are resolved from the panel's own object, so "Jp" and "Debug" are
        // its direct children.
        o->GetComponent<AbstractPanel>()->initialize();
        EXPECT_EQ(o->FindChild("Jp")->ActiveSelf(), language == Languages::Japanese);
        EXPECT_FALSE(o->FindChild("Debug")->ActiveSelf());
    }
}

TEST(AbstractWidgetNgWords, EnglishEntriesCountAsWholeWordsOnly)
{
    struct Case {
        const char* name;
        const char* entry;
        bool forbidden;
    };
    // A letter on either side of a match spoils it, while a space, hyphen, digit or string end
    // does not. "BADGE BAD" needs the search to go on after a failed first match, and in "AAA"
    // both places where "AA" fits touch another A.
    const Case cases[] = {
        {"BADGE", "BAD", false},   {"ABAD", "BAD", false},     {"BADGEBAD", "BAD", false},
        {"SO BAD", "BAD", true},   {"BAD-BOY", "BAD", true},   {"BAD1", "BAD", true},
        {"BADGE BAD", "BAD", true}, {"BAD", "BAD", true},      {"AAA", "AA", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbstractWidget::isNGWordEn(c.name, c.entry), c.forbidden) << c.name << " / " << c.entry;
    }
}

TEST_F(AbstractPanelTest, NamesAreTestedAgainstTheLanguagesList)
{
    EXPECT_FALSE(AbstractWidget::IsNGWord(std::nullopt));
    EXPECT_FALSE(AbstractWidget::IsNGWord(""));
    EXPECT_TRUE(AbstractWidget::IsNGWord("big shit"));   // lower case is upper-cased first
    EXPECT_FALSE(AbstractWidget::IsNGWord("shitake"));   // not a whole word in English
    // The same check now uses containment, with no word boundaries.
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_FALSE(AbstractWidget::IsNGWord("Anna"));
    EXPECT_TRUE(AbstractWidget::IsNGWord("おばかさん")); // any containment in Japanese
    LanguageSettings::SetCurrentLanguage(Languages::English);

    // Without the list every name is forbidden.
    engine::Destroy(engine::GameObject::Find("Resources"));
    // Destruction takes effect with the frame, so the list can still be found until this has run.
    Frames(1);
    EXPECT_TRUE(AbstractWidget::IsNGWord("Anna"));
}

} // namespace
} // namespace kingdom::abstract_panel_test
