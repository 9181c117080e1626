// Tests of the small scenery scripts: sliders that never scroll backwards, the river's wrapped wave offsets, the turntable's fixed step, the weather switch and the particles that follow a body.
#include "field/scenery/texSlider.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "field/models/AnimalModel.h"
#include "field/scenery/AmbientLightDefine.h"
#include "field/scenery/ParticleController.h"
#include "field/scenery/RiverWater.h"
#include "field/scenery/SwitchWeatherTest.h"
#include "field/scenery/Turntable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"

namespace kingdom::tex_slider_test {
namespace {

// Builds small scenes by hand, runs a few frames and compares materials, transforms, active flags
// and particles with values worked out beforehand. Each test has its own runtime, stepped by
// Frames in slices of 0.02 seconds or directly where the length of a frame matters. WaveOffset is
// the exception: it takes its time as an argument and needs no frame.
class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.emplace(); }
    void TearDown() override
    {
        // The ambient light is static and outlives the runtime, so it is put back to keep one
        // test's colour out of the next.
        engine::RenderSettings::AmbientLight = {0.2f, 0.2f, 0.2f, 1.0f};
        runtime.reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            runtime->Step(0.02f);
        }
    }
    // Returns the material it gave the renderer, so a test can read the offsets that a slider
    // writes.
    static std::shared_ptr<engine::Material> Drawn(engine::GameObject* object)
    {
        auto material = std::make_shared<engine::Material>("water");
        object->AddComponent<engine::MeshRenderer>()->SetMaterials({material});
        return material;
    }
    std::optional<engine::Runtime> runtime;
};

TEST_F(SceneryTest, ASliderNeverScrollsBackwards)
{
    engine::GameObject* belt = engine::GameObject::Create("belt");
    std::shared_ptr<engine::Material> material = Drawn(belt);
    belt->AddComponent<texSlider>()->ReadFields({{"scrollSpeedU", -0.5}, {"scrollSpeedV", 0.25}});
    engine::GameObject* river = engine::GameObject::Create("river");
    std::shared_ptr<engine::Material> bumpy = Drawn(river);
    river->AddComponent<texSlider_Plus>()->ReadFields({{"scrollSpeedU", 0.5}, {"scrollSpeedV", 0}});
    // Four frames are four physics steps here: 4 * 0.25 = 1 for the belt and 4 * 0.5 = 2 for the
    // river. These binary fractions add up without rounding, which allows the exact comparisons
    // below.
    Frames(4);
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(bumpy->GetTextureOffset("_MainTex"), engine::Vector2(2.0f, 0.0f));
    EXPECT_EQ(bumpy->GetTextureOffset("_BumpMap"), engine::Vector2(2.0f, 0.0f));
}

TEST_F(SceneryTest, TheRiversOffsetsWrapIntoHalfAUnit)
{
    auto* river = engine::GameObject::Create("river")->AddComponent<RiverWater>();
    river->ReadFields({{"waveSpeed", {10.0, 20.0, 30.0, 40.0}}, {"waveScale", 0.5}, {"testSpeed", 0.125}});
    // 20 * 0.3 is 6 seconds, which the division by 20 turns back into 0.3.
    const engine::Vector4 w = river->WaveOffset(20.0 * 0.3);
    // The product is about 1.5, halfway between two integers, where a difference in the last bit
    // can turn -0.5 into 0.5. The factors therefore stand in the same order as in WaveOffset.
    EXPECT_NEAR(w.x, std::remainder(0.3f * 0.5f * 10.0f, 1.0f), 1e-6f);
    EXPECT_NEAR(w.y, std::remainder(0.3f * 0.5f * 20.0f, 1.0f) + 0.125f, 1e-6f);
    // The product is 1.8, which wraps to -0.2, and the test speed brings it to -0.075.
    EXPECT_NEAR(w.z, std::remainder(0.3f * 0.5f * 0.4f * 30.0f, 1.0f) + 0.125f, 1e-6f);
    EXPECT_NEAR(w.w, std::remainder(0.3f * 0.5f * 0.45f * 40.0f, 1.0f), 1e-6f);
    EXPECT_LE(std::fabs(w.x), 0.5f);
}

TEST_F(SceneryTest, TheTurntableTurnsATenthOfADegreeEachFrame)
{
    engine::GameObject* table = engine::GameObject::Create("table");
    table->AddComponent<Turntable>();
    // One frame is 50 times as long as the other, yet each adds 0.1 degrees.
    runtime->Step(0.5f);
    runtime->Step(0.01f);
    EXPECT_NEAR(table->GetTransform().EulerAngles().y, 0.2f, 1e-3f);
}

TEST_F(SceneryTest, NightLeavesOnlyTheNightObjectActiveWithItsColour)
{
    engine::GameObject* fine = engine::GameObject::Create("fine");
    engine::GameObject* cloudy = engine::GameObject::Create("cloudy");
    engine::GameObject* night = engine::GameObject::Create("night");
    // Starts inactive, so the switch has to activate it as well as hide the other two.
    night->SetActive(false);
    engine::GameObject* lamp = engine::GameObject::Create("preset", night);
    lamp->AddComponent<AmbientLightDefine>()->Set({0.1f, 0.1f, 0.4f, 1.0f}, 0.5f);
    auto* weather = engine::GameObject::Create("switch")->AddComponent<SwitchWeatherTest>();
    // Comes after the component is added, because Awake assigns the same three references from its
    // paths.
    weather->SetObjects(fine, cloudy, night);
    weather->SetWeather(SwitchWeatherTest::Weather::Night);
    Frames(1);
    EXPECT_FALSE(fine->ActiveSelf());
    EXPECT_FALSE(cloudy->ActiveSelf());
    EXPECT_TRUE(night->ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::AmbientLight, engine::Color(0.1f, 0.1f, 0.4f, 1.0f));
    // The fine object has no preset, so only the active flags are checked after this change.
    weather->SetWeather(SwitchWeatherTest::Weather::Fine);
    Frames(1);
    EXPECT_TRUE(fine->ActiveSelf());
    EXPECT_FALSE(night->ActiveSelf());
}

TEST_F(SceneryTest, AHiddenBodyStopsItsParticlesWithinAFrameAndRestartsThemWhenShown)
{
    engine::GameObject* creature = engine::GameObject::Create("creature");
    auto* model = creature->AddComponent<AnimalModel>();
    engine::GameObject* root = engine::GameObject::Create("root", creature);
    auto* body = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
    model->SetRootModel(root);
    engine::GameObject* sparkle = engine::GameObject::Create("sparkle", root);
    auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
    // Called once the body and the particle system both stand under the root.
    model->setParticleEnable(root);
    Frames(1);
    EXPECT_TRUE(particles->IsPlaying());
    // Only the renderer is switched off. The particle object stays active, so the stop has to come
    // from following the renderer.
    body->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(particles->IsPlaying());
    body->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(particles->IsPlaying());
}

} // namespace
} // namespace kingdom::tex_slider_test
