// Scenes and templates built from JSON data, with components made by type name.
#include "platform/engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine::scene_loader_test {
namespace {

// Reads one field and records whether its Awake saw the whole tree.
class Greeter : public Component {
public:
    std::string_view TypeName() const override { return "Greeter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override { greeting = fields.value("greeting", ""); }
    std::string greeting;
    bool sawChildAtAwake = false;

protected:
    void Awake() override { sawChildAtAwake = GetGameObject().FindChild("Child") != nullptr; }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("scene_loader_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "Scenes");
        std::filesystem::create_directories(dir / "Panel");
        Resources::SetRoot(dir.string());
        SceneLoader::ClearTemplateCache();
        ComponentRegistry::Register<Greeter>("Greeter");
    }
    void TearDown() override
    {
        Resources::SetRoot("");
        SceneLoader::ClearTemplateCache();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    std::filesystem::path dir;
    Runtime runtime;
};

TEST_F(SceneLoaderTest, BuildsASceneWithFieldsPlacementAndInactiveObjects)
{
    Write("Scenes/Town.json", R"({"objects": [
        {"name": "Root", "tag": "Respawn", "layer": 5, "position": [1, 2, 3], "scale": [2, 2, 2],
         "components": [{"type": "Greeter", "fields": {"greeting": "hello"}}, {"type": "Nope"}],
         "children": [{"name": "Child", "active": false, "position": [1, 0, 0]}]}
    ]})");
    ASSERT_TRUE(runtime.LoadSceneNow("Town"));
    EXPECT_EQ(runtime.ActiveScene().Name(), "Town");
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "Respawn");
    EXPECT_EQ(root->Layer(), 5);
    auto* g = root->GetComponent<Greeter>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->greeting, "hello");
    EXPECT_TRUE(g->sawChildAtAwake); // awoken only once the tree was whole
    EXPECT_EQ(root->AllComponents().size(), 1u); // the unknown type was skipped
    GameObject* child = root->FindChild("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(child->GetTransform().Position(), (Vector3{3, 2, 3}));
}

TEST_F(SceneLoaderTest, TemplatesInstantiateAsClonesUnderAParent)
{
    Write("Panel/Alert.json", R"({"name": "Alert", "components": [{"type": "Greeter", "fields": {"greeting": "hi"}}]})");
    GameObject* parent = GameObject::Create("UIRoot");
    GameObject* a = SceneLoader::Instantiate("Panel/Alert", parent);
    GameObject* b = SceneLoader::Instantiate("Panel/Alert", parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Alert(Clone)");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(b->GetComponent<Greeter>()->greeting, "hi");
    EXPECT_EQ(SceneLoader::Instantiate("Panel/Missing", parent), nullptr);
}

TEST_F(SceneLoaderTest, BundleScenesComeBeforeResourcesAndBuildersBeforeBoth)
{
    Write("Scenes/Area.json", R"({"objects": [{"name": "FromResource"}]})");
    auto bundled = std::make_shared<const nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(R"({"objects": [{"name": "FromBundle"}]})"));
    bool loaded = true;
    SceneLoader::SetBundleSceneProvider([&](std::string_view name) -> std::shared_ptr<const nlohmann::ordered_json> {
        return loaded && (name == "Area" || name == "OnlyInBundle") ? bundled : nullptr;
    });
    EXPECT_TRUE(Runtime::SceneExists("OnlyInBundle"));
    EXPECT_TRUE(runtime.LoadSceneNow("Area"));
    EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
    EXPECT_EQ(GameObject::Find("FromResource"), nullptr);

    // The data is taken when the load starts: unloading the bundle afterwards does not matter.
    auto op = runtime.LoadSceneAsync("OnlyInBundle");
    ASSERT_NE(op, nullptr);
    loaded = false;
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
    EXPECT_FALSE(Runtime::SceneExists("OnlyInBundle"));

    runtime.LoadSceneNow("Area");
    EXPECT_NE(GameObject::Find("FromResource"), nullptr);
    Runtime::RegisterScene("Area", [](Scene&) { GameObject::Create("FromBuilder"); });
    loaded = true;
    runtime.LoadSceneNow("Area");
    EXPECT_NE(GameObject::Find("FromBuilder"), nullptr);
    Runtime::UnregisterScene("Area");
    SceneLoader::SetBundleSceneProvider({});
    EXPECT_FALSE(SceneLoader::HasBundleSceneProvider());
}

TEST_F(SceneLoaderTest, MalformedSceneDataLoadsNothingAndKeepsGoing)
{
    Write("Scenes/Broken.json", "{not json");
    Write("Scenes/Odd.json", R"({"objects": [42, {"name": "Fine", "components": [{"fields": {}}]}]})");
    EXPECT_TRUE(runtime.LoadSceneNow("Odd"));
    EXPECT_NE(GameObject::Find("Fine"), nullptr);
    runtime.LoadSceneNow("Broken");
    EXPECT_EQ(GameObject::Find("Fine"), nullptr);
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 0u);
}

} // namespace
} // namespace engine::scene_loader_test
