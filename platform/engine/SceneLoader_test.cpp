// Scenes and templates built from JSON data, with components made by type name.
#include "platform/engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine::scene_loader_test {
namespace {

// Reads one field and records whether its Awake saw the whole tree.
class Greeter : public Component {
public:
    // CloneTree passes this name back to the registry, so it has to match the one registered in
    // SetUp.
    std::string_view TypeName() const override { return "Greeter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override
    {
        // Both reads fill the same member: with words present, the last text read replaces the
        // greeting.
        Fields::Read(fields, "greeting", greeting);
        // A list read by hand, as some components read theirs.
        if (const nlohmann::ordered_json* words = Fields::List(fields, "words")) {
            for (size_t i = 0; i < words->size(); ++i) {
                // Adds the list and index to the field's name in errors, so a bad second entry is
                // reported as "words/1/text" and not just as "text".
                Fields::Within at("words", i);
                Fields::Read((*words)[i], "text", greeting);
            }
        }
    }
    std::string greeting;
    bool sawChildAtAwake = false;
    // Shared by all instances and never reset, so a test compares it with a value taken earlier
    // rather than with a fixed number.
    static inline int awoken = 0;

protected:
    void Awake() override
    {
        ++awoken;
        sawChildAtAwake = GetGameObject().FindChild("Child") != nullptr;
    }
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
        // The cache is static and outlives a fixture; an entry left by an earlier test would be
        // returned in place of the file this one writes.
        SceneLoader::ClearTemplateCache();
        ComponentRegistry::Register<Greeter>("Greeter");
    }
    void TearDown() override
    {
        Resources::SetRoot("");
        SceneLoader::ClearTemplateCache();
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next line loads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    std::filesystem::path dir;
    // GoogleTest makes a new fixture for each test, so each gets its own runtime. As a member it
    // exists through both SetUp and TearDown.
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
    // The child's local (1, 0, 0) is scaled by the root's 2 to (2, 0, 0) and moved by (1, 2, 3),
    // giving (3, 2, 3).
    EXPECT_EQ(child->GetTransform().Position(), (Vector3{3, 2, 3}));
}

TEST_F(SceneLoaderTest, TemplatesInstantiateAsClonesUnderAParent)
{
    // The second instance comes from the cached description, so the checks below also show that
    // building the first did not use it up.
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
    // The object's name tells which source built the scene, as both hold one called Area.
    Write("Scenes/Area.json", R"({"objects": [{"name": "FromResource"}]})");
    auto bundled = std::make_shared<const nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(R"({"objects": [{"name": "FromBundle"}]})"));
    // Captured by reference, so clearing it makes the provider answer as if the bundle had been
    // unloaded.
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
    // Once loaded is set again, all three sources hold Area, and the builder must win.
    Runtime::RegisterScene("Area", [](Scene&) { GameObject::Create("FromBuilder"); });
    loaded = true;
    runtime.LoadSceneNow("Area");
    EXPECT_NE(GameObject::Find("FromBuilder"), nullptr);
    // The registration and the provider are set through static functions, not on the runtime
    // member, and the provider's lambda refers to locals of this test, so both are removed before
    // it returns.
    Runtime::UnregisterScene("Area");
    SceneLoader::SetBundleSceneProvider({});
    EXPECT_FALSE(SceneLoader::HasBundleSceneProvider());
}

// Scene data that is not JSON, or whose tree or fields hold a value of the wrong type, is refused
// whole: the load reports failure, the error names the file, the object and the key, and the scene
// that was there stays, untouched.
TEST_F(SceneLoaderTest, MistypedSceneDataIsRefusedWholeAndThePreviousSceneStays)
{
    Write("Scenes/Before.json", R"({"objects": [{"name": "Before", "components": [{"type": "Greeter"}]}]})");
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> logged;
    };
    // Each case breaks one thing. NameArray puts a good object first, to show that it is not built
    // either. PositionTexts and NestedFieldMistyped check how deep paths are written:
    // "/objects/0/children/0" and "words/1/text", where index 1 is the second word. LayerTooLarge
    // uses 2 to the power 32, which would become 0 if it were cut to 32 bits instead of refused.
    // NotJson only needs the scene's name in the log, since parsing fails before any object can be
    // named.
    const std::vector<Case> cases{
        {"NotJson", "{not json", {"NotJson"}},
        {"NameArray", R"({"objects": [{"name": "Ok"}, {"name": ["a"]}]})",
         {"Scenes/NameArray", "/objects/1", "\"name\": expected a text, found an array"}},
        {"ComponentsObject", R"({"objects": [{"name": "Root", "components": {"type": "Greeter"}}]})",
         {"object \"Root\" at /objects/0", "\"components\": expected a list, found an object"}},
        {"PositionTexts", R"({"objects": [{"name": "Root", "children": [{"name": "Kid", "position": ["1", "2", "3"]}]}]})",
         {"object \"Root/Kid\" at /objects/0/children/0", "field \"position\": expected a list of three numbers"}},
        {"FieldMistyped",
         R"({"objects": [{"name": "Root", "components": [{"type": "Greeter", "fields": {"greeting": ["hello"]}}]}]})",
         {"object \"Root\" at /objects/0, component Greeter (components/0)", "field \"greeting\": expected a text, found an array"}},
        {"NestedFieldMistyped",
         R"({"objects": [{"name": "Root", "components": [{"type": "Greeter", "fields": {"words": [{"text": "a"}, {"text": 5}]}}]}]})",
         {"field \"words/1/text\": expected a text, found a whole number"}},
        {"LayerTooLarge", R"({"objects": [{"name": "Root", "layer": 4294967296}]})", {"field \"layer\""}},
        {"ObjectsNotAList", R"({"objects": {"name": "Root"}})", {"\"objects\": expected a list"}},
        {"ElementNotAnObject", R"({"objects": [42]})", {"/objects/0: expected an object, found a whole number"}},
        {"TypeMissing", R"({"objects": [{"name": "Root", "components": [{"fields": {}}]}]})", {"has no \"type\""}},
        {"EnabledText", R"({"objects": [{"components": [{"type": "Greeter", "enabled": "yes"}]}]})",
         {"\"components/0/enabled\": expected true or false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("Scenes/") + c.name + ".json", c.text);
        // Loaded anew for each case, so every pass starts from the same scene and the pointer
        // taken next belongs to this pass.
        ASSERT_TRUE(runtime.LoadSceneNow("Before"));
        GameObject* before = GameObject::Find("Before");
        ASSERT_NE(before, nullptr);
        // Taken after the load, because the Greeter in Before wakes too and would otherwise be
        // counted.
        const int awokenBefore = Greeter::awoken;
        Debug::Capture log;
        EXPECT_FALSE(runtime.LoadSceneNow(c.name));
        for (const std::string& part : c.logged) {
            EXPECT_TRUE(log.Contains(Debug::Level::Error, part)) << part;
        }
        EXPECT_EQ(runtime.ActiveScene().Name(), "Before");
        // Comparing the pointer shows that the object itself survived, not that a new one of the
        // same name was built.
        EXPECT_EQ(GameObject::Find("Before"), before);
        EXPECT_EQ(runtime.ActiveScene().RootCount(), 1u);
        EXPECT_EQ(GameObject::Find("Ok"), nullptr);
        EXPECT_EQ(Greeter::awoken, awokenBefore) << "nothing of the refused scene woke";
        // The other ways to load must refuse it as well. SceneExists still says true, as a refused
        // scene is nevertheless there, while SceneLoadable also depends on the content.
        EXPECT_EQ(runtime.LoadSceneAsync(c.name), nullptr);
        EXPECT_FALSE(runtime.LoadSceneAdditive(c.name));
        EXPECT_FALSE(Runtime::SceneLoadable(c.name));
        EXPECT_TRUE(Runtime::SceneExists(c.name));
    }
}

// The same scene from a downloaded bundle: its description is refused, and so is the bundle's
// template; nothing is built and no exception leaves the loader.
TEST_F(SceneLoaderTest, MistypedBundleScenesAndTemplatesAreRefused)
{
    auto bundled = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(
        R"({"objects": [{"name": "FromBundle", "components": [{"type": "Greeter", "fields": {"greeting": [1, 2]}}]}]})"));
    SceneLoader::SetBundleSceneProvider([&](std::string_view name) -> std::shared_ptr<const nlohmann::ordered_json> {
        return name == "Area" ? bundled : nullptr;
    });
    Debug::Capture log;
    EXPECT_FALSE(runtime.LoadSceneNow("Area"));
    EXPECT_TRUE(log.Contains(Debug::Level::Error, "the bundle scene 'Area' refused: object \"FromBundle\""));
    EXPECT_EQ(GameObject::Find("FromBundle"), nullptr);
    // Removed here because the lambda refers to the local bundled, and the provider would
    // otherwise outlive it.
    SceneLoader::SetBundleSceneProvider({});

    GameObject* parent = GameObject::Create("UIRoot");
    // The same object, now read on its own: the reader starts at it, so the place is "/" and no
    // longer "/objects/0".
    EXPECT_EQ(SceneLoader::Create((*bundled)["objects"][0], parent, "weapon_01"), nullptr);
    EXPECT_TRUE(log.Contains(Debug::Level::Error, "weapon_01 refused: object \"FromBundle\" at /"));
    EXPECT_EQ(parent->ChildCount(), 0u);

    // The name is valid and is read before the children, so the error can already call the object
    // "Odd".
    Write("Panel/Odd.json", R"({"name": "Odd", "children": {"name": "Kid"}})");
    EXPECT_EQ(SceneLoader::Instantiate("Panel/Odd", parent), nullptr);
    EXPECT_TRUE(log.Contains(Debug::Level::Error, "Panel/Odd refused: object \"Odd\" at /: \"children\": expected a list"));
    EXPECT_EQ(parent->ChildCount(), 0u);
}

// Reads outside a scene load (a component read by code) only warn and keep the defaults.
TEST_F(SceneLoaderTest, AMistypedFieldReadByCodeKeepsItsDefaultWithAWarning)
{
    // No scene or template is being read, so no Fields::Check is in scope; the refusal becomes a
    // warning and the read leaves the member alone.
    Greeter greeter;
    greeter.greeting = "default";
    Debug::Capture log;
    greeter.ReadFields(nlohmann::ordered_json::parse(R"({"greeting": 3})"));
    EXPECT_EQ(greeter.greeting, "default");
    EXPECT_TRUE(log.Contains(Debug::Level::Warning, "field \"greeting\": expected a text, found a whole number"));
}

} // namespace
} // namespace engine::scene_loader_test
