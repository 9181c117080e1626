// Tests of the UI root: screen fit, stack depths, dead entries, alerts from their templates, the drawing pause and screen positions.
#include "ui/framework/root/AbstractRoot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/screens/life_town/guides/GuidePanel.h"

namespace kingdom::abstract_root_test {
namespace {

using Param = AlertButton;

// The delegate is null, so these buttons carry no action of their own. The last argument is the
// one the colour test below sets to false to get a button that cannot be tapped.
Param Closing(const char* text) { return Param(text, nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true); }

class AbstractRootTest : public testing::UiFixture {
protected:
    // Opens a Normal alert without a title and returns its component, or null if the root opened
    // nothing. Callers therefore assert the result before using it.
    AlertPanel* Alert(const char* message, std::vector<Param> params = {Closing("OK")})
    {
        engine::GameObject* o =
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, message, std::move(params), std::nullopt, false);
        return o ? o->GetComponent<AlertPanel>() : nullptr;
    }
};

TEST_F(AbstractRootTest, TheScreenFitKeepsTheVirtualHeightOrBordersANarrowScreen)
{
    // The first three screens are narrower than 640:1136, so the width stays 640 and the height
    // grows: 1440x3200 gives 640 * 3200 / 1440 = 1422. The last is wider, so the height stays 1136
    // and the width becomes 1136 * 1536 / 2048 = 852. 1080x1920 is a close case, with a ratio of
    // 0.5625 against 0.5634.
    struct Case {
        int width, height, manualWidth, manualHeight;
        bool border;
    };
    const Case cases[] = {
        {1080, 1920, 640, 1137, true},
        {750, 1334, 640, 1139, true},
        {1440, 3200, 640, 1422, true},
        {1536, 2048, 852, 1136, false},
    };
    for (const Case& c : cases) {
        // The resolution must be set before the component is added, because the fitted sizes are
        // read straight afterwards with no frame in between.
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* o = engine::GameObject::Create("Fit");
        auto* fitted = o->AddComponent<AbstractRoot>();
        EXPECT_EQ(fitted->Root()->manualWidth, c.manualWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fitted->Root()->manualHeight, c.manualHeight) << c.width << "x" << c.height;
        EXPECT_EQ(o->FindChild("BorderPanel(Clone)") != nullptr, c.border) << c.width << "x" << c.height;
        EXPECT_EQ(fitted->PanelCount(), 0); // the border is no stack entry
        // The reported height stays 1136 in every case, even where manualHeight has grown to 1422.
        EXPECT_EQ(fitted->ScreenHeight(), 1136);
    }
}

TEST_F(AbstractRootTest, RootIsFoundAlsoAsATemplateCopy)
{
    EXPECT_EQ(AbstractRoot::Find(), root);
    // The fixture's own root has to be gone first, or Find could return it and the copy would
    // prove nothing. The frame lets the destruction take effect.
    engine::Destroy(&root->GetGameObject());
    Frames(1);
    engine::GameObject* copy = ResourceLoad::Etc("UIRoot"); // named "UI Root(Clone)"
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(AbstractRoot::Find(), copy->GetComponent<AbstractRoot>());
}

TEST_F(AbstractRootTest, StackedPanelsLieTenApartAndRaiseTheirDepthsOnce)
{
    AlertPanel* first = Alert("first");
    AlertPanel* second = Alert("second");
    ASSERT_TRUE(first && second);
    // The first panel starts at 10 and the next adds 10 to the one below it, while panel numbers
    // count from 1.
    EXPECT_EQ(first->BaseDepth(), 10);
    EXPECT_EQ(second->BaseDepth(), 20);
    EXPECT_EQ(second->panelNo(), 2);
    EXPECT_EQ(second->Panel()->Depth(), 20);
    // Only the top entry has the focus; opening the second alert took it from the first.
    EXPECT_TRUE(root->CheckFocusPanel(second));
    EXPECT_FALSE(root->CheckFocusPanel(first));

    second->initialize(); // a second set-up raises nothing
    EXPECT_EQ(second->Panel()->Depth(), 20);
    EXPECT_EQ(second->BaseDepth(), 20);

    // A panel below that has no depth yet: the new one takes stack count x 10.
    ASSERT_NE(root->AddPanel("GuidePanel", true), nullptr);
    // The guide panel below gives no depth to build on, so the fourth entry gets 4 * 10 = 40.
    AlertPanel* fourth = Alert("fourth");
    EXPECT_EQ(root->PanelCount(), 4);
    EXPECT_EQ(fourth->BaseDepth(), 40);
    // The single search returns the lowest match on the stack, not the newest; three alerts are
    // open at this point.
    EXPECT_EQ(root->FindPanel<AlertPanel>(), first);
    EXPECT_EQ(root->FindPanels<AlertPanel>().size(), 3u);
    EXPECT_EQ(root->FindPanels<GuidePanel>().size(), 1u);
}

TEST_F(AbstractRootTest, DeadEntriesAreDroppedOnlyFromTheTopAtAPush)
{
    engine::GameObject* a = root->AddPanel("GuidePanel", true);
    engine::GameObject* b = root->AddPanel("GuidePanel", true);
    engine::GameObject* c = root->AddPanel("GuidePanel", true);
    engine::Destroy(b);
    engine::Destroy(c);
    Frames(1);
    EXPECT_EQ(root->PanelCount(), 3); // dead entries count until a push
    // The push first removes the dead c and b from the top and stops at the living a. The new
    // panel then goes on, which makes 3 - 2 + 1 = 2 entries.
    root->AddPanel("GuidePanel", true);
    EXPECT_EQ(root->PanelCount(), 2);
    EXPECT_EQ(root->StackObjects().front(), a);

    // A dead entry lower down stays.
    engine::GameObject* d = root->AddPanel("GuidePanel", true);
    // The stack is now a, a guide panel and d, so index 1 is the entry under d.
    engine::Destroy(root->StackObjects()[1]);
    Frames(1);
    root->AddPanel("GuidePanel", true);
    // The living d on top stops the clean-up at once, so the dead entry still counts: 3 + 1 = 4.
    // It also keeps its place, which leaves d at index 2.
    EXPECT_EQ(root->PanelCount(), 4);
    EXPECT_EQ(root->StackObjects()[2], d);
    // An unknown template gives null and must leave no entry behind.
    EXPECT_EQ(root->AddPanel("NoSuchPanel", true), nullptr);
    EXPECT_EQ(root->PanelCount(), 4);
}

TEST_F(AbstractRootTest, AlertTemplatesButtonOrderAndSlotPositions)
{
    engine::GameObject* large =
        root->AddAlertPanel(AbstractRoot::AlertType::Large, "m", Closing("OK"), std::string("Title"), false);
    ASSERT_NE(large, nullptr);
    // A Large alert with a title is built from the Normal template, so the object's name does not
    // reveal the alert type.
    EXPECT_EQ(large->Name(), "NormalAlertPanel(Clone)");
    engine::GameObject* big = root->AddAlertPanel(AbstractRoot::AlertType::Bigest, "m", Closing("OK"), std::nullopt, false);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Name(), "BigestAlertPanel(Clone)");

    engine::GameObject* small = root->AddSmallAlertPanel("m", Closing("Left"), Closing("Right"));
    ASSERT_NE(small, nullptr);
    auto* alert = small->GetComponent<AlertPanel>();
    EXPECT_EQ(small->Name(), "NonTitleAlertPanel(Clone)");
    ASSERT_EQ(alert->ButtonCount(), 2);
    // The buttons are passed as left, then right, but stored the other way round. Code that reads
    // ButtonParams by index must expect the right one at 0.
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, "Right");
    EXPECT_EQ(alert->ButtonParams()[1].ButtonText, "Left");
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Small));
    EXPECT_FALSE(alert->Kinsoku());

    // One, two and three buttons: two put the first one on the third slot's place.
    for (int count = 1; count <= 3; ++count) {
        std::vector<Param> params;
        for (int i = 0; i < count; ++i) {
            params.push_back(Closing(("B" + std::to_string(i)).c_str()));
        }
        AlertPanel* a = Alert("m", params);
        ASSERT_NE(a, nullptr);
        // All slots exist whatever the number of buttons; those past the count are only switched
        // off, so the loop goes over every slot and not just the used ones.
        for (int slot = 0; slot < AlertPanel::buttonMax; ++slot) {
            engine::GameObject* o = a->ButtonSlot(slot);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->ActiveSelf(), slot < count) << count << " buttons, slot " << slot;
            if (slot < count) {
                // With two buttons, B0 stands at place 2 and B1 at place 1, and place 0 stays
                // empty. With one or three buttons each stands at its own number.
                const int place = count == 2 && slot == 0 ? 2 : slot;
                EXPECT_EQ(o->GetTransform().LocalPosition().x, a->ButtonPosition(place).x) << count << "/" << slot;
                auto* label = o->GetComponentInChildren<engine::UILabel>(true);
                // The text follows the slot number even where the slot was moved, so moving a
                // button never changes which parameters it shows.
                EXPECT_EQ(label->Text(), "B" + std::to_string(slot));
            }
        }
    }
    // An alert without buttons is refused with null.
    EXPECT_EQ(root->AddAlertPanel(AbstractRoot::AlertType::Small, "m", std::vector<Param>{}, std::nullopt, false),
              nullptr);
}

TEST_F(AbstractRootTest, TheDialogShowsItsTextsInTheirColours)
{
    engine::GameObject* o = root->AddAlertPanel(AbstractRoot::AlertType::Normal, "Hello",
                                                Param("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_red,
                                                      false, false),
                                                std::string("Head"), false);
    auto* alert = o->GetComponent<AlertPanel>();
    // The labels hold the text wrapped in a colour code and its closing mark, so comparing them
    // with the bare message would fail.
    EXPECT_EQ(alert->MessageLabelWidget()->Text(), "[543733]Hello[-]");
    EXPECT_EQ(alert->TitleLabelWidget()->Text(), "[FFFFFF]Head[-]");
    EXPECT_EQ(alert->ButtonSlot(0)->GetComponent<engine::UISprite>()->SpriteName(), "button_foot_red");
    EXPECT_FALSE(alert->ButtonSlot(0)->GetComponent<engine::UIButton>()->IsEnabled());
    // The disabled button is still found in its slot, but the tap is not taken and the dialog
    // stays open.
    EXPECT_FALSE(testing::UiHelper::TapObject(*alert->ButtonSlot(0)));
    EXPECT_FALSE(alert->IsClosed());
}

TEST_F(AbstractRootTest, PausedDrawingComesBackWhole)
{
    AlertPanel* a = Alert("a");
    AlertPanel* b = Alert("b");
    b->Panel()->SetEnabled(false); // was not drawn before the pause
    root->PausePanelRendering(nullptr);
    // If this call recorded the panels afresh, it would note a as not drawn, and the resume below
    // would leave it hidden.
    root->PausePanelRendering(nullptr); // a second pause records nothing more
    EXPECT_FALSE(a->Panel()->Enabled());
    root->ResumePanelRendering();
    EXPECT_TRUE(a->Panel()->Enabled());
    // Resuming restores the state from before the pause instead of switching everything on, so b
    // stays off.
    EXPECT_FALSE(b->Panel()->Enabled());

    // The object passed in is left out of the pause and goes on being drawn.
    root->PausePanelRendering(&a->GetGameObject());
    EXPECT_TRUE(a->Panel()->Enabled());
    root->ResumePanelRendering();
}

TEST_F(AbstractRootTest, WorldPositionsMapOntoTheVirtualScreen)
{
    engine::Camera* camera = root->Camera();
    ASSERT_NE(camera, nullptr);
    camera->Aspect = 1.0f;
    // The middle of the view must land on the origin, as root positions are measured from the
    // screen's centre.
    const engine::Vector3 centre = root->WorldToRootPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 1}), camera);
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    root->Root()->manualHeight = 1422; // the vertical half-size stays 568
    // The upper right corner of the view lies half a screen from the centre: ScreenWidth / 2
    // across and 1136 / 2 = 568 up, although manualHeight is now 1422.
    const engine::Vector3 corner = root->WorldToRootPosition(camera->ViewportToWorldPoint({1, 1, 1}), camera);
    EXPECT_FLOAT_EQ(corner.x, root->ScreenWidth() / 2.0f);
    EXPECT_FLOAT_EQ(corner.y, 568.0f);
    // Without a camera the result falls back to 0, even for a point well away from the origin.
    const engine::Vector3 none = root->WorldToRootPosition({5, 5, 5}, nullptr);
    EXPECT_EQ(none.x, 0.0f);
}

TEST_F(AbstractRootTest, ATapOnNothingReachesTheEnabledRoot)
{
    // Overrides the fall-through hook only to count its calls, so the test can tell whether a tap
    // arrived.
    struct Counting : AbstractRoot {
        int taps = 0;
        void onClickFallThrough() override { ++taps; }
    };
    engine::GameObject* o = engine::GameObject::Create("Other Root");
    auto* counting = o->AddComponent<Counting>();
    EXPECT_TRUE(engine::UIRoot::TapNothing());
    EXPECT_EQ(counting->taps, 1);
    // Once disabled, the counting root gets no more taps: the call reports false and the count
    // stays at 1.
    counting->SetEnabled(false);
    EXPECT_FALSE(engine::UIRoot::TapNothing());
    EXPECT_EQ(counting->taps, 1);
}

} // namespace
} // namespace kingdom::abstract_root_test
