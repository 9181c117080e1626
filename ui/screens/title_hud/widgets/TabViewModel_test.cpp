// Tests of a tab with pages: its pages follow the tab and its touch area follows the screen's button flag.
#include "ui/screens/title_hud/widgets/TabViewModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/BoxCollider2D.h"
#include "platform/widgets/UIToggle.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/IModel.h"

namespace kingdom::tab_view_model_test {
namespace {

// Stands in for a screen with a bare button flag that starts at false, and checks what two tabs do
// with it. The scene has one tab with a BoxCollider and two pages, and one with a BoxCollider2D
// and none, so both collider branches are covered. Each test calls Initialize itself, since
// nothing is linked before that.
class FakeModel : public engine::Component, public IModel {
public:
    void Initialize(std::function<void()>, std::string) override {}
    ActionPropaty<bool>& EnableButton() override { return enable; }
    void ClosePanel() override {}
    std::string GetSelectedTabName() override { return {}; }
    ActionPropaty<bool> enable{false};
};

class TabViewModelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Placed on the root and not in the screen, so the model outlives a tab that a test
        // destroys.
        model = root->GetGameObject().AddComponent<FakeModel>();
        screen = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Screen", "children": [
            {"name": "Tab3D", "components": [{"type": "UIToggle"}, {"type": "BoxCollider"},
                {"type": "TabViewModel", "fields": {"page": ["../Page1", "../Page2"]}}]},
            {"name": "Tab2D", "components": [{"type": "UIToggle"}, {"type": "BoxCollider2D"}, {"type": "TabViewModel"}]},
            {"name": "Page1"}, {"name": "Page2"}]})"),
                                             &root->GetGameObject());
        ASSERT_NE(screen, nullptr);
        tab = screen->FindChild("Tab3D")->GetComponent<TabViewModel>();
        flat = screen->FindChild("Tab2D")->GetComponent<TabViewModel>();
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(flat, nullptr);
    }

    FakeModel* model = nullptr;
    engine::GameObject* screen = nullptr;
    TabViewModel* tab = nullptr;
    TabViewModel* flat = nullptr;
};

TEST_F(TabViewModelTest, PagesShowExactlyWhileTheTabIsOn)
{
    testing::SoundProbe sound;
    tab->Initialize(model);
    // Goes through the toggle, so the page changes below come from the handler that Initialize
    // added and not from a direct call.
    tab->SetTabFlag(true);
    EXPECT_TRUE(screen->FindChild("Page1")->ActiveSelf());
    EXPECT_TRUE(screen->FindChild("Page2")->ActiveSelf());
    EXPECT_EQ(sound.Count("se_tab"), 1u);
    tab->SetTabFlag(false);
    EXPECT_FALSE(screen->FindChild("Page1")->ActiveSelf());
    EXPECT_FALSE(screen->FindChild("Page2")->ActiveSelf());
    // The count is still the one from switching on: pageActiv ran for the switch off as well, but
    // without the sound.
    EXPECT_EQ(sound.Count("se_tab"), 1u) << "only coming on sounds";
}

TEST_F(TabViewModelTest, TheTouchAreaFollowsTheScreensButtonFlagUntilTheTabGoes)
{
    tab->Initialize(model);
    flat->Initialize(model);
    auto* box = screen->FindChild("Tab3D")->GetComponent<engine::BoxCollider>();
    auto* box2D = screen->FindChild("Tab2D")->GetComponent<engine::BoxCollider2D>();
    // The flag is false and has not changed since binding, so the disabled collider can come only
    // from the call made while the listener was added.
    EXPECT_FALSE(box->Enabled()) << "called at once with the flag";
    EXPECT_FALSE(box2D->Enabled());
    model->enable.SetValue(true);
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(box2D->Enabled());

    // Destroyed at once, so OnDestroy has dropped its listener before the flag changes next. From
    // here on tab and box point to objects that are gone; only the 2D pair is used.
    engine::DestroyImmediate(&tab->GetGameObject());
    model->enable.SetValue(false);
    EXPECT_FALSE(box2D->Enabled());
    // The one left belongs to the 2D tab, which went on following the flag.
    EXPECT_EQ(model->enable.ListenerCount(), 1u) << "the gone tab no longer listens";
}

} // namespace
} // namespace kingdom::tab_view_model_test
