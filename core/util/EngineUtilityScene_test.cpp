// EngineUtility, scene side: lookups by name and path, layers over a tree, animation state, bounds, removal and component copies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/util/EngineUtility.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"

namespace kingdom::engine_utility_scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Each test gets a fresh tree. The runtime member is constructed with the fixture, so it exists
// before SetUp creates the first object and until after TearDown.
class EngineUtilitySceneTest : public ::testing::Test {
protected:
    // Root
    //   Body
    //     Arm_L       (inactive)
    //       Hand_L
    //   Head
    void SetUp() override
    {
        root = GameObject::Create("Root");
        body = GameObject::Create("Body", root);
        arm = GameObject::Create("Arm_L", body);
        hand = GameObject::Create("Hand_L", arm);
        head = GameObject::Create("Head", root);
        // Only Arm_L is switched off. Hand_L is inactive through its parent, which lets the tests
        // tell an object's own flag from its state in the hierarchy.
        arm->SetActive(false);
    }
    void TearDown() override
    {
        // The platform and the layer names are reached through static calls, so a value set in one
        // test would otherwise still be there in the next.
        engine::Application::Reset();
        engine::LayerMask::Reset();
    }
    engine::Runtime runtime;
    GameObject *root, *body, *arm, *hand, *head;
};

TEST_F(EngineUtilitySceneTest, FindSceneObjectFallsBackToTheTemplateCopyOnce)
{
    GameObject* copy = GameObject::Create("Panel(Clone)");
    // No object is called plain "Panel" yet, so this answer can only come from the second lookup,
    // with the suffix added.
    EXPECT_EQ(EngineUtility::FindSceneObject("Panel"), copy);
    EXPECT_EQ(EngineUtility::FindSceneObject("Panel(Clone)"), copy);
    // A name that already holds "(Clone)" is looked up only as given.
    GameObject::Create("Menu(Clone)(Clone)");
    EXPECT_EQ(EngineUtility::FindSceneObject("Menu(Clone)"), nullptr);
    // A path with a slash is resolved by the first lookup.
    EXPECT_EQ(EngineUtility::FindSceneObject("Root/Head"), head);
    EXPECT_EQ(EngineUtility::FindSceneObject("Hand_L"), nullptr); // inactive in the hierarchy
    EXPECT_EQ(EngineUtility::FindSceneObject(""), nullptr);
    // A real object wins over a copy.
    GameObject* real = GameObject::Create("Panel");
    EXPECT_EQ(EngineUtility::FindSceneObject("Panel"), real);
}

// Traced for "ea" without inactive objects: Root and Body do not contain it, Arm_L is skipped
// together with Hand_L, and Head matches. For "_L" with inactive objects the order is Root, Body,
// Arm_L, and the search stops there.
TEST_F(EngineUtilitySceneTest, FindChildTriesTheExactPathThenPartsOfNamesDepthFirst)
{
    struct Case {
        const char* name;
        bool includeInactive;
        GameObject* expected;
    } cases[] = {
        {"Body/Arm_L/Hand_L", false, hand}, // an exact path finds inactive objects too
        {"Hand", false, nullptr},           // below an inactive object only when asked
        {"Hand", true, hand},
        {"_L", true, arm}, // depth first: the arm comes before its hand
        {"ea", false, head},
        {"oo", false, root}, // part of the root's own name, no path: the root
        {"Tail", true, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::FindChild(root, c.name, c.includeInactive), c.expected) << c.name;
    }
    // The Transform overload goes through the GameObject one, so one case is enough to check the
    // conversion both ways.
    EXPECT_EQ(EngineUtility::FindChild(&root->GetTransform(), "ea", false), &head->GetTransform());
    // The cast picks an overload; a bare nullptr would fit both the GameObject and the Transform
    // version.
    EXPECT_EQ(EngineUtility::FindChild(static_cast<GameObject*>(nullptr), "Root", true), nullptr);
}

TEST_F(EngineUtilitySceneTest, SetLayerReachesEveryDescendantAndRefusesUnknownNames)
{
    EngineUtility::SetLayer(body, 16);
    EXPECT_EQ(body->Layer(), 16);
    EXPECT_EQ(arm->Layer(), 16);
    EXPECT_EQ(hand->Layer(), 16);
    // Root is the parent of the target and Head its sibling; neither lies below Body, so both keep
    // layer 0.
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(head->Layer(), 0);

    EngineUtility::SetLayer(root, std::string_view("CaptureCamera"));
    EXPECT_EQ(hand->Layer(), engine::LayerMask::NameToLayer("CaptureCamera"));
    // The capture starts after the valid calls, so the two errors counted are those of the unknown
    // name and of 32, one past the highest layer.
    engine::Debug::Capture capture;
    EngineUtility::SetLayer(root, std::string_view("NoSuchLayer"));
    EngineUtility::SetLayer(root, 32);
    EXPECT_EQ(capture.Count(engine::Debug::Level::Error), 2u);
    // 17 is the layer that "CaptureCamera" gave the tree above, so neither refused call changed
    // anything.
    EXPECT_EQ(hand->Layer(), 17);
    EngineUtility::SetLayer(nullptr, 3);
}

TEST_F(EngineUtilitySceneTest, IsPlayingAnimationLooksAtTheBaseLayerByShortNameOrPath)
{
    auto* animator = head->AddComponent<engine::Animator>();
    animator->ReadFields(nlohmann::ordered_json::parse(R"({"layers": [
        {"name": "Base Layer", "states": [{"name": "stand"}, {"name": "walk"}]},
        {"name": "Arms", "states": [{"name": "wave"}]}]})"));
    // Nothing has called Play yet, so the first state listed in the layer is expected to be the
    // current one.
    EXPECT_TRUE(EngineUtility::IsPlayingAnimation(animator, "stand"));
    EXPECT_TRUE(EngineUtility::IsPlayingAnimation(animator, "Base Layer.stand"));
    // "wave" is a state of the second layer, while IsPlayingAnimation asks only about layer 0.
    EXPECT_FALSE(EngineUtility::IsPlayingAnimation(animator, "wave"));
    animator->Play("walk");
    EXPECT_TRUE(EngineUtility::IsPlayingAnimation(animator, "walk"));
    EXPECT_FALSE(EngineUtility::IsPlayingAnimation(nullptr, "walk"));
}

TEST_F(EngineUtilitySceneTest, RemovingChildrenTakesActiveAndInactiveOnes)
{
    EngineUtility::DisableAndDestroyChild(body);
    EXPECT_FALSE(arm->ActiveSelf());
    // Disabling shows at once, but the child count is read after a step, when the requested
    // destruction has been carried out.
    runtime.Step(0.1f);
    EXPECT_EQ(body->ChildCount(), 0u);
    EngineUtility::DisableAndDestroy(head);
    EXPECT_FALSE(head->ActiveSelf());
    runtime.Step(0.1f);
    // Head is gone and Body remains: DisableAndDestroyChild removed what was below Body, not Body
    // itself.
    EXPECT_EQ(root->ChildCount(), 1u);
    EngineUtility::DisableAndDestroyChild(nullptr);
}

TEST_F(EngineUtilitySceneTest, MaxBoundsEncloseTheOriginAndEveryMeshInItsOwnCoordinates)
{
    // Makes a new mesh on every call, so the objects do not share bounds. The arguments are centre
    // and full size, not half extents.
    auto addMesh = [](GameObject* o, Vector3 center, Vector3 size) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->Bounds = engine::Bounds(center, size);
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    };
    addMesh(hand, {5.5f, 5.5f, 5.5f}, {1, 1, 1}); // inactive, and far from the origin
    hand->GetTransform().SetLocalPosition({100, 100, 100}); // transforms are not applied
    engine::Bounds box = EngineUtility::GetMaxBounds(root);
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    // Centre 5.5 with size 1 spans 5 to 6. The box also holds the origin, so it runs from 0 to 6,
    // and the offset of 100 does not show.
    EXPECT_EQ(box.Max(), Vector3(6, 6, 6));

    addMesh(head, {-1, 0, 0}, {2, 4, 2});
    box = EngineUtility::GetMaxBounds(root);
    // The second mesh spans -2 to 0 in x, -2 to 2 in y and -1 to 1 in z. It lowers the minimum on
    // all axes, while the maximum of 6 still comes from the first.
    EXPECT_EQ(box.Min(), Vector3(-2, -2, -1));
    EXPECT_EQ(box.Max(), Vector3(6, 6, 6));
    // Head lies outside Body's subtree, so its mesh no longer counts and the minimum is back at
    // the origin.
    EXPECT_EQ(EngineUtility::GetMaxBounds(body).Min(), Vector3(0, 0, 0));
    EXPECT_EQ(EngineUtility::GetMaxBounds(nullptr).Size, Vector3(0, 0, 0));
}

TEST_F(EngineUtilitySceneTest, GetInactiveComponentLooksOnTheObjectItselfOnly)
{
    auto* label = hand->AddComponent<engine::UILabel>();
    EXPECT_EQ(EngineUtility::GetInactiveComponent<engine::UILabel>(hand), label);
    // Arm_L is the parent of the object holding the label, so a search that went down into
    // children would fail here.
    EXPECT_EQ(EngineUtility::GetInactiveComponent<engine::UILabel>(arm), nullptr);
    EXPECT_EQ(EngineUtility::GetInactiveComponent<engine::UILabel>(nullptr), nullptr);
}

TEST_F(EngineUtilitySceneTest, CopyComponentCopiesPublicStateOfTheActualType)
{
    // Body has no label at first, so the copy must be created through the registry, which needs
    // this entry.
    engine::ComponentRegistry::Register<engine::UILabel>("UILabel");
    auto* source = head->AddComponent<engine::UILabel>();
    source->SetText("[ff0000]Hi[-]");
    source->SetDepth(7);
    source->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    source->SetEnabled(false);
    // The tag is set on the source's object, and is expected on Body after the copy.
    head->SetTag("Player");

    // Through a base pointer: the copy is still a label.
    engine::UIWidget* asWidget = source;
    engine::UIWidget* copy = EngineUtility::CopyComponent(asWidget, body);
    // The returned pointer has the static type of the argument, so the cast is what proves that a
    // whole label was created.
    auto* label = dynamic_cast<engine::UILabel*>(copy);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(body->GetComponent<engine::UILabel>(), label);
    EXPECT_EQ(label->Text(), "[ff0000]Hi[-]");
    EXPECT_EQ(label->Depth(), 7);
    EXPECT_EQ(label->Color(), source->Color());
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(body->Tag(), "Player");
    EXPECT_EQ(body->Name(), "Body");

    // An existing component of the type takes the copy.
    source->SetText("again");
    // The same pointer as before, and a count of one below, show that the second copy reused the
    // label instead of adding another.
    EXPECT_EQ(EngineUtility::CopyComponent(source, body), label);
    EXPECT_EQ(label->Text(), "again");
    EXPECT_EQ(body->GetComponents<engine::UILabel>().size(), 1u);

    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(EngineUtility::CopyComponent<engine::UILabel>(nullptr, body), nullptr);
    EXPECT_EQ(EngineUtility::CopyComponent(source, nullptr), nullptr);
}

TEST_F(EngineUtilitySceneTest, CopyComponentOfATypeWithoutFactoryFails)
{
    // Not registered anywhere in this test. Body holds no component of this type either, so the
    // copy has to ask the registry and gets nothing it can use.
    class Unlisted : public engine::Component {
    public:
        std::string_view TypeName() const override { return "Unlisted"; }
    };
    auto* source = head->AddComponent<Unlisted>();
    engine::Debug::Capture capture;
    EXPECT_EQ(EngineUtility::CopyComponent(source, body), nullptr);
    // The error text carries TypeName(), so the log tells which type could not be added.
    EXPECT_TRUE(capture.Contains(engine::Debug::Level::Error, "Unlisted"));
}

TEST_F(EngineUtilitySceneTest, DesktopPlayersAndEditorsCountAsPC)
{
    using engine::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        bool pc;
    } cases[] = {{RuntimePlatform::Android, false},      {RuntimePlatform::IPhonePlayer, false},
                 {RuntimePlatform::WindowsPlayer, true}, {RuntimePlatform::OSXPlayer, true},
                 {RuntimePlatform::LinuxPlayer, false},  {RuntimePlatform::WindowsEditor, true},
                 {RuntimePlatform::OSXEditor, true},     {RuntimePlatform::LinuxEditor, true}};
    for (const Case& c : cases) {
        // Replaces the platform for the whole process; TearDown puts it back after the last case.
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(EngineUtility::IsPlatformPC(), c.pc) << static_cast<int>(c.platform);
    }
}

} // namespace
} // namespace kingdom::engine_utility_scene_test
