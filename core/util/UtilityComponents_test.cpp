// The small scene components, each doing its one job from scene data.
#include "core/util/UtilityComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "core/media/MaterialColorChanger.h"
#include "core/media/PlayerMoveCursor.h"
#include "core/util/ActiveSetter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"

namespace kingdom::utility_components_test {
namespace {

using engine::GameObject;
using Json = nlohmann::ordered_json;

// Builds small object trees from JSON, steps the runtime by fixed frame times and checks what each
// component has done to the tree. Every test gets a resource directory of its own, which SetUp
// makes the root before any template or scene is read. The template cache and the shared materials
// are static, so they are emptied on both sides of a test to keep one test's data out of the next.
class UtilityComponentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterUtilityComponents();
        // Process id and test name together keep the directories apart when several tests run at
        // once in separate processes.
        dir = std::filesystem::temp_directory_path() /
              ("utility_components_test_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Etc");
        std::filesystem::create_directories(dir / "Scenes");
        engine::Resources::SetRoot(dir.string());
        engine::SceneLoader::ClearTemplateCache();
        engine::Material::ClearShared();
    }
    void TearDown() override
    {
        // The static state is reset before the directory is deleted, so nothing cached from this
        // test carries over.
        engine::Resources::SetRoot("");
        engine::SceneLoader::ClearTemplateCache();
        engine::Material::ClearShared();
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads it. It creates no folders: rel must lie in Etc or Scenes, which SetUp
    // has made.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    GameObject* Build(const char* json) { return engine::SceneLoader::Create(Json::parse(json)); }

    std::filesystem::path dir;
    // Being a member, the runtime exists before SetUp starts and is destroyed only after TearDown
    // has finished.
    engine::Runtime runtime;
};

TEST_F(UtilityComponentsTest, ActiveSetterShowsOneObjectAtATimeInTurnForItsOwnTime)
{
    // Objects and Times are matched by index, so the empty third entry still takes up its own 0.25
    // s.
    GameObject* lamps = Build(R"({"name": "Lamps",
        "components": [{"type": "ActiveSetter", "fields": {"Objects": ["A", "B", "", "C"], "Times": [0.5, 1.0, 0.25, 0.25]}}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Lists every active child, so two lamps shown together would read "AB" and none reads as an
    // empty string.
    auto shown = [&] {
        std::string s;
        for (const char* name : {"A", "B", "C"}) {
            if (lamps->FindChild(name)->ActiveSelf()) {
                s += name;
            }
        }
        return s;
    };
    std::string seen;
    // One round lasts 0.5 + 1.0 + 0.25 + 0.25 = 2.0 s, or eight steps; the ninth shows that it
    // starts over. Each reading follows its step, so A appears once in the first round: at 0.5 s B
    // has already taken over.
    for (int frame = 0; frame < 9; ++frame) {
        runtime.Step(0.25f);
        // The trailing space marks the frame even when nothing is shown, which is where the double
        // space in the expected text comes from.
        seen += shown() + " ";
    }
    // 0.5 s of A, 1 s of B, the empty entry for 0.25 s (nothing shown), C for 0.25 s, then A again.
    EXPECT_EQ(seen, "A B B B B  C A A ");
}

TEST_F(UtilityComponentsTest, InstantiatePrefabStarterCopiesItsTemplateAtTheRootThenRemovesItself)
{
    // The template's position differs from the holder's x of 50, so a copy placed at or under the
    // holder would fail the checks below.
    Write("Etc/Fountain.json", R"({"name": "Fountain", "position": [1, 2, 3], "rotation": [0, 90, 0]})");
    GameObject* holder = Build(R"({"name": "Holder", "position": [50, 0, 0], "children": [
        {"name": "Spot", "components": [{"type": "InstantiatePrefabStarter", "fields": {"Prefab": "Etc/Fountain"}}]},
        {"name": "Gone", "components": [{"type": "InstantiatePrefabStarter",
                                         "fields": {"Prefab": "", "IsDestroySceneObject": true}}]}]})");
    // No step has run yet, so finding the copy here shows that it is made while the holder is
    // being built.
    GameObject* copy = GameObject::Find("Fountain(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 90.0f, 1e-3);
    runtime.Step(0.1f);
    // Spot loses its starter but stays as an object. Gone disappears whole because of
    // IsDestroySceneObject, even though it names no prefab.
    ASSERT_NE(holder->FindChild("Spot"), nullptr);
    EXPECT_TRUE(holder->FindChild("Spot")->AllComponents().empty());
    EXPECT_EQ(holder->FindChild("Gone"), nullptr);
}

TEST_F(UtilityComponentsTest, LoadLevelAdditiveStarterAddsTheSceneInALaterFrame)
{
    Write("Scenes/Interior.json", R"({"objects": [{"name": "Table"}]})");
    GameObject* starter = Build(R"({"name": "Starter", "components": [
        {"type": "LoadLevelAdditiveStarter", "fields": {"SceneName": "Interior", "IsDestroySceneObject": true}}]})");
    // The handle turns false once the object is destroyed, where the raw pointer would be left
    // dangling.
    engine::Ref<GameObject> handle(starter);
    EXPECT_EQ(GameObject::Find("Table"), nullptr);
    runtime.Step(0.1f);
    EXPECT_FALSE(handle);
    // The starter is already gone after the first step, so the scene load has to finish without
    // it.
    runtime.Step(0.1f);
    EXPECT_NE(GameObject::Find("Table"), nullptr);
}

TEST_F(UtilityComponentsTest, MaterialColorChangerColoursOnlyItsOwnObject)
{
    // Two houses share the material "Wall".
    const char* house = R"({"name": "%s", "components": [
        {"type": "MaterialColorChanger", "fields": {"Renderers": ["Walls"]}}],
        "children": [{"name": "Walls", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Wall", "Roof"]}}]}]})";
    auto make = [&](const std::string& name) {
        std::string text = house;
        // Swaps the two characters of the placeholder for the name in a copy of the text, which
        // leaves the pattern ready for the second house.
        text.replace(text.find("%s"), 2, name);
        return engine::SceneLoader::Create(Json::parse(text));
    };
    GameObject* mine = make("Mine");
    GameObject* theirs = make("Theirs");
    auto* changer = mine->GetComponent<MaterialColorChanger>();
    runtime.Step(0.1f);
    // One inner list per entry in Renderers, holding that renderer's materials: one list with two
    // entries, for Wall and Roof.
    ASSERT_EQ(changer->MaterialList().size(), 1u);
    ASSERT_EQ(changer->MaterialList()[0].size(), 2u);

    changer->Color = engine::Color(1, 0, 0, 1);
    runtime.Step(0.1f);
    auto* myWalls = mine->FindChild("Walls")->GetComponent<engine::Renderer>();
    auto* theirWalls = theirs->FindChild("Walls")->GetComponent<engine::Renderer>();
    EXPECT_EQ(myWalls->Materials()[0]->Color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(myWalls->Materials()[1]->Color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(theirWalls->Materials()[0]->Color(), engine::Color::White());
    // The shared material stays white, so the changer must be colouring copies that belong to its
    // own renderer; otherwise the second house would turn red too.
    EXPECT_EQ(engine::Material::Shared("Wall")->Color(), engine::Color::White());
    EXPECT_EQ(changer->CurrentColor(), engine::Color(1, 0, 0, 1));

    // A change below the tolerance is not applied.
    changer->Color = engine::Color(1, 0.000001f, 0, 1);
    runtime.Step(0.1f);
    EXPECT_EQ(myWalls->Materials()[0]->Color(), engine::Color(1, 0, 0, 1));
    // The two checks bracket the tolerance: a green difference of 0.000001 counts as the same
    // colour, 0.0001 as a different one.
    EXPECT_TRUE(MaterialColorChanger::SameColor(engine::Color(1, 0, 0, 1), engine::Color(1, 0.000001f, 0, 1)));
    EXPECT_FALSE(MaterialColorChanger::SameColor(engine::Color(1, 0, 0, 1), engine::Color(1, 0.0001f, 0, 1)));
}

TEST_F(UtilityComponentsTest, PlayerMoveCursorIsGoneOneSecondAfterInitialize)
{
    // With playOnAwake off, the effect can only be running later because Initialize started it.
    GameObject* cursor = Build(R"({"name": "Cursor", "components": [{"type": "PlayerMoveCursor"}],
        "children": [{"name": "Ring", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]})");
    engine::Ref<GameObject> handle(cursor);
    auto* effect = cursor->FindChild("Ring")->GetComponent<engine::ParticleSystem>();
    runtime.Step(0.25f);
    EXPECT_FALSE(effect->IsPlaying());
    cursor->GetComponent<PlayerMoveCursor>()->Initialize({4, 0, -2});
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(cursor->GetTransform().Position(), engine::Vector3(4, 0, -2));
    // After these steps 1.0 s has passed since the cursor was built but only 0.75 s since
    // Initialize, so its survival shows which moment the second is counted from.
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step(0.25f);
    }
    EXPECT_TRUE(handle);
    // The fourth step reaches exactly 1.0 s; 0.25 has an exact binary form, so the sum carries no
    // rounding error.
    runtime.Step(0.25f);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace kingdom::utility_components_test
