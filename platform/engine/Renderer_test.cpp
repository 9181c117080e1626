// Renderers' shared and own materials, and the skinned renderer's mesh from scene data.
#include "platform/engine/Renderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace engine::renderer_test {
namespace {

TEST(RendererTest, OwnMaterialsCopyOnlyWhatIsSharedAndASharedFirstMaterialIsCopiedAgain)
{
    Runtime runtime;
    // Materials shared by name outlive a single test, so they are cleared before and after this
    // one.
    Material::ClearShared();
    auto* renderer = GameObject::Create("hair")->AddComponent<SkinnedMeshRenderer>();
    renderer->ReadFields(nlohmann::ordered_json::parse(R"({"mesh": "hair_01", "materials": ["a", "b"]})"));
    ASSERT_NE(renderer->SharedMesh(), nullptr);
    EXPECT_EQ(renderer->SharedMesh()->Name, "hair_01");
    EXPECT_EQ(renderer->SharedMaterial(), Material::Shared("a"));

    // Held by value because OwnMaterials returns a reference to the live list: with a reference,
    // the comparison below would set the list against itself, and own[1] would follow later
    // changes.
    const std::vector<std::shared_ptr<Material>> own = renderer->OwnMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], Material::Shared("a"));
    EXPECT_EQ(renderer->OwnMaterials(), own) << "copied once";

    auto cached = std::make_shared<Material>("cached");
    renderer->SetSharedMaterial(cached);
    EXPECT_EQ(renderer->SharedMaterial(), cached);
    // Only the first entry's record was struck out, so this call copies "cached" and leaves the
    // second entry as the copy made earlier, which the check of Materials()[1] confirms.
    std::shared_ptr<Material> tinted = renderer->OwnMaterial();
    EXPECT_NE(tinted, cached);
    EXPECT_EQ(tinted->Name(), "cached (Instance)");
    EXPECT_EQ(renderer->Materials()[1], own[1]);

    // A list set as a whole is the renderer's own.
    renderer->SetMaterials({cached});
    EXPECT_EQ(renderer->OwnMaterial(), cached);
    Material::ClearShared();
}

} // namespace
} // namespace engine::renderer_test
