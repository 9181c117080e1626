// Tests of the model drawer base: models parked 100 units apart under "Models", the viewport following the drawer.
#include "ui/screens/characters/models/AbstractModelDrawer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::abstract_model_drawer_test {
namespace {

// Checks the parking of models and the viewport switching through a drawer that remembers its
// model and destroys it on release. The base class places the model, and the spy adds the
// ownership that the base leaves to derived drawers. Each test creates its own engine runtime
// before any object.
class ModelDrawerSpy : public AbstractModelDrawer {
public:
    void setModel(engine::GameObject* m) override
    {
        model = m;
        AbstractModelDrawer::setModel(m);
    }
    void RemoveModel() override
    {
        // The model is destroyed at once rather than later, so its height is free for the very
        // next setModel call.
        if (engine::GameObject* m = model.Get()) {
            engine::DestroyImmediate(m);
        }
        model = nullptr;
    }
    engine::Ref<engine::GameObject> model;
};

TEST(AbstractModelDrawerTest, ModelsStand100ApartAndAFreedHeightIsTakenAgain)
{
    engine::Runtime runtime;
    auto* first = engine::GameObject::Create("DrawerA")->AddComponent<ModelDrawerSpy>();
    auto* second = engine::GameObject::Create("DrawerB")->AddComponent<ModelDrawerSpy>();
    engine::GameObject* a = engine::GameObject::Create("ModelA");
    // The start positions are arbitrary and not zero, so the zero x and z expected below prove
    // that parking overwrites them.
    a->GetTransform().SetPosition({5, 7, 9});
    engine::GameObject* b = engine::GameObject::Create("ModelB");
    b->GetTransform().SetPosition({-3, 40, 2});
    first->setModel(a);
    second->setModel(b);
    engine::GameObject* holder = engine::GameObject::Find("Models");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform().Position(), (engine::Vector3{100, 1000, 1000}));
    EXPECT_EQ(a->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    // The second drawer finds the holder made by the first, where height 0 is taken, so its model
    // goes one step up to 100.
    EXPECT_EQ(b->GetTransform().LocalPosition(), (engine::Vector3{0, 100, 0}));

    first->RemoveModel();
    engine::GameObject* c = engine::GameObject::Create("ModelC");
    c->GetTransform().SetPosition({1, 2, 3});
    first->setModel(c);
    // ModelB still stands at 100, yet the scan starts from 0 again and fills the gap instead of
    // going on to 200.
    EXPECT_EQ(c->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(c->GetTransform().Parent(), &holder->GetTransform());
    first->setModel(nullptr); // nothing
}

TEST(AbstractModelDrawerTest, TheViewportFollowsTheDrawer)
{
    engine::Runtime runtime;
    engine::GameObject* o = engine::GameObject::Create("Drawer");
    auto* viewport = o->AddComponent<WidgetViewport>();
    auto* drawer = o->AddComponent<ModelDrawerSpy>();
    // The viewport is handed over directly, so no fields or child path are needed here.
    drawer->SetModelViewport(viewport);
    drawer->SetEnabled(false);
    EXPECT_FALSE(viewport->Enabled());
    drawer->SetEnabled(true);
    EXPECT_TRUE(viewport->Enabled());
    engine::GameObject* target = engine::GameObject::Create("Target");
    drawer->SetCameraTarget(&target->GetTransform());
    EXPECT_EQ(viewport->CurrentTarget(), &target->GetTransform());
    // Destroying the drawer releases its model.
    engine::GameObject* model = engine::GameObject::Create("Model");
    drawer->setModel(model);
    engine::DestroyImmediate(o);
    // The model hangs under the holder, not under the drawer's object, so destroying that object
    // alone would leave it. It disappears because OnDestroy reaches the spy's RemoveModel.
    EXPECT_EQ(engine::GameObject::Find("Models/Model"), nullptr);
}

} // namespace
} // namespace kingdom::abstract_model_drawer_test
