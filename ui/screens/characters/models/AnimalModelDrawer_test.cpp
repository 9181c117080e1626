// Tests of the model previews: the viewport camera parked and off without a target, placed and on with one; parked models at their own heights; pose names; turning.
#include "ui/screens/characters/models/AnimalModelDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "core/util/EngineUtility.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "testing/UiFixture.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom::animal_model_drawer_test {
namespace {

// Builds small panels by hand and drives the drawer and its viewport without loading a real model.
// The camera test talks to the viewport directly, and the parking test passes plain objects to
// setModel, so neither needs a model component. The failure test goes through the Initialize
// template and lets frames pass, because the report is queued and not made within the call. The
// pose test needs no panel, as the name is drawn by a static method.
class ModelPreviewTest : public testing::UiFixture {
protected:
    // A drawer with its viewport and the two corner markers, as a panel layout holds them.
    AnimalModelDrawer* MakeDrawer()
    {
        engine::GameObject* holder = engine::GameObject::Create("Drawer", &root->GetGameObject());
        engine::GameObject* view = engine::GameObject::Create("ModelViewport", holder);
        // The two markers span a square of 200 by 200 units centred on the viewport's object.
        engine::GameObject::Create("TopLeft", view)->GetTransform().SetLocalPosition({-100, 100, 0});
        engine::GameObject::Create("BottomRight", view)->GetTransform().SetLocalPosition({100, -100, 0});
        viewport = view->AddComponent<WidgetViewport>();
        // Components added by code get no layout, so the test hands them their fields itself, with
        // paths relative to each component's own object.
        viewport->ReadFields(nlohmann::ordered_json{{"TopLeft", "TopLeft"}, {"BottomRight", "BottomRight"}});
        auto* drawer = holder->AddComponent<AnimalModelDrawer>();
        // No button paths are given, so the ready handler also has to work without rotation
        // buttons.
        drawer->ReadFields(nlohmann::ordered_json{{"ModelViewport", "ModelViewport"}});
        return drawer;
    }

    WidgetViewport* viewport = nullptr;
};

TEST_F(ModelPreviewTest, WithoutATargetTheCameraIsOffAndParked)
{
    MakeDrawer();
    viewport->Initialize(nullptr, AnimalModelDrawer::Layer);
    engine::Camera* camera = viewport->CurrentCamera();
    ASSERT_NE(camera, nullptr) << "the camera template is made";
    // The mask has the single bit of AnimalModelDrawer::Layer, so the camera draws that layer
    // alone.
    EXPECT_EQ(camera->CullingMask, 1u << 15);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(camera->GetGameObject().GetTransform().LocalPosition(), WidgetViewport::ParkPosition);

    engine::GameObject* model = engine::GameObject::Create("Model");
    model->GetTransform().SetPosition({3, 0, 5});
    viewport->SetCurrentTarget(&model->GetTransform());
    EXPECT_TRUE(camera->Enabled());
    const engine::Vector3 at = camera->GetGameObject().GetTransform().Position();
    // The model stands at (3, 0, 5), so the camera is expected 1.3 above it and 7.6 further along
    // z: 5 + 7.6 = 12.6.
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 1.3f);
    EXPECT_FLOAT_EQ(at.z, 12.6f);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 15.5f);

    viewport->SetCurrentTarget(nullptr);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(camera->GetGameObject().GetTransform().LocalPosition(), WidgetViewport::ParkPosition);
}

TEST_F(ModelPreviewTest, ParkedModelsTakeTheLowestFreeHeight)
{
    AnimalModelDrawer* drawer = MakeDrawer();
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    // No Initialize has run, so the drawer has no model component here and setModel only parks.
    // The first model gets height 0 and the second 100.
    drawer->setModel(a);
    drawer->setModel(b);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().y, 100.0f);
    // Destroyed at once and not at the end of a frame, so height 0 is already free for the next
    // setModel. Without reuse the third model would stand at 200.
    engine::DestroyImmediate(a);
    engine::GameObject* c = engine::GameObject::Create("C");
    drawer->setModel(c);
    EXPECT_FLOAT_EQ(c->GetTransform().LocalPosition().y, 0.0f) << "the freed height is taken again";
    ASSERT_NE(c->Parent(), nullptr);
    EXPECT_EQ(c->Parent()->Name(), "Models");
}

// A model that cannot be made (no viewport, or a costume without a master row) counts as loaded
// without a model: the callback comes once, on the next frame; a newer request replaces the report.
TEST_F(ModelPreviewTest, AModelThatCannotBeMadeIsReportedFinishedWithoutAModelOnce)
{
    struct Case {
        const char* what;
        bool viewport;
    };
    for (const Case& c : {Case{"no viewport", false}, Case{"a costume without a row", true}}) {
        SCOPED_TRACE(c.what);
        AnimalModelDrawer* drawer = MakeDrawer();
        if (!c.viewport) {
            // Without the viewport, prepare fails before the component is added. In the other case
            // the component exists and refuses the costume, so the two cases reach the report by
            // different ways.
            engine::DestroyImmediate(drawer->GetGameObject().FindChild("ModelViewport"));
        }
        int calls = 0;
        AnimalModelDrawer* reported = nullptr;
        drawer->Initialize<AnimalModel>(999, nullptr, 0, [&](AnimalModelDrawer* d) {
            ++calls;
            reported = d;
        });
        EXPECT_EQ(calls, 0) << "not within the call";
        Frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reported, drawer);
        EXPECT_EQ(drawer->Model(), nullptr);
        EXPECT_TRUE(drawer->IsLoadedModel());
        Frames(3);
        EXPECT_EQ(calls, 1) << "once";

        int older = 0;
        int newer = 0;
        // Both requests fall in the same frame. The drawer's serial was 1 after the first
        // Initialize and is now 2, then 3, so the report queued at 2 no longer matches when it
        // runs.
        drawer->Initialize<AnimalModel>(998, nullptr, 0, [&](AnimalModelDrawer*) { ++older; });
        drawer->Initialize<AnimalModel>(997, nullptr, 0, [&](AnimalModelDrawer*) { ++newer; });
        Frames(2);
        EXPECT_EQ(older, 0) << "replaced before it came";
        EXPECT_EQ(newer, 1);
        engine::DestroyImmediate(&drawer->GetGameObject());
    }
}

TEST_F(ModelPreviewTest, GachaPosesAreOneToEleven)
{
    // A fixed seed makes the draws the same in each run.
    engine::Random::InitState(15101);
    EngineUtility::SetEnableRandomAwake();
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        seen.insert(AnimalModelDrawer::GetRandomGachaPoseMotionName());
    }
    // With 400 draws over 11 names, missing one is practically impossible, so the count proves the
    // range. The set sorts as text, and the leading zero makes that order numeric, so its ends are
    // the lowest and highest pose.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), "GachaPose01");
    EXPECT_EQ(*seen.rbegin(), "GachaPose11");
}

} // namespace
} // namespace kingdom::animal_model_drawer_test
