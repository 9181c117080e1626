// Tests of named effects: fade timings, the language variants, a late bundle template, parenting, the sound and the timed end.
#include "field/effects/Effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleAnimatorListener.h"
#include "core/media/AudioSystem.h"
#include "core/media/AudioSystemPlaySE.h"
#include "core/resources/LanguageSettings.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "testing/EffectTestAccess.h"
#include "testing/FieldFixture.h"

namespace kingdom::effect_test {

namespace {

using Request = EffectTestAccess::Request;
// The tests count time in these frames: 30 of them make a second.
constexpr float Step = 1.0f / 30.0f;
constexpr int FieldEffectLayer = 10;

// Holds back the bundle requests in a list, so a test decides when a template arrives, or whether
// it does, by calling finish on the entry. Rows are added to the master tables by the tests
// themselves, and time moves only through Frame.
class EffectTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        EffectTestAccess::Capture(requests);
        Frame(Step); // the game system reads the master tables on its first frame
        Master::Initialize();
    }
    void TearDown() override
    {
        // The capture refers to this fixture's list, so it is released before the fixture goes.
        EffectTestAccess::Release();
        // The language outlives a test, and a failed ASSERT can leave one while Japanese is still
        // set.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        Master::Initialize();
        FieldFixture::TearDown();
    }
    // The values go in as strings, through the same FromJson that builds a table row. In these
    // tests flag 1 makes a child effect and flag 2 a fading one.
    static void Row(const std::string& name, float duration, uint32_t flag, const std::string& se = "", float seDelay = 0)
    {
        std::optional<MasterEffect> row = MasterEffect::FromJson({{"id", std::to_string(++serial)},
                                                                   {"name", name},
                                                                   {"duration", std::to_string(duration)},
                                                                   {"se", se},
                                                                   {"se_delay", std::to_string(seDelay)},
                                                                   {"flag", std::to_string(flag)}});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(row);
        Master::AddEffectRecord(*row);
    }
    // An effect without a template has no children, so null here means that nothing has been
    // placed yet.
    static engine::GameObject* TemplateOf(Effect& effect)
    {
        std::vector<engine::GameObject*> children = effect.GetGameObject().Children();
        return children.empty() ? nullptr : children.front();
    }
    void Seconds(float seconds)
    {
        // The small margin keeps float rounding from adding a frame: 1.0 gives 30 frames. A length
        // between two frames is rounded up, so 0.75 gives 23.
        for (float t = 0; t < seconds - 1e-4f; t += Step) {
            Frame(Step);
        }
    }
    static bool Played(const std::string& sound)
    {
        const std::vector<std::string>& played = GameSystem::Instance()->AudioManager()->PlayedSE();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }

    // Shared by the tests of this class, so no two rows added here get the same id.
    static inline uint32_t serial = 0;
    std::vector<Request> requests;
};

TEST_F(EffectTest, AFadingEffectFadesAtMostHalfASecondEndingWithItsLife)
{
    struct Case {
        const char* name;
        float duration;
        uint32_t flag;
        bool fades;
        float time, delay;
    };
    // The first two rows lie on either side of the half second limit. The third asks for a fade
    // but has no end, so it gets none; the fourth ends but does not ask.
    const std::vector<Case> cases = {Case{"eff_heal", 0.3f, 2, true, 0.3f, 0.0f},
                                     Case{"eff_levelup", 2.0f, 2, true, 0.5f, 1.5f},
                                     Case{"eff_sparkle", 0.0f, 2, false, 0, 0}, Case{"eff_smoke", 1.0f, 0, false, 0, 0}};
    // The rows must be in place before the effects are made, since an effect looks its row up
    // once, at creation.
    for (const Case& c : cases) {
        Row(c.name, c.duration, c.flag);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effect* effect = Effect::Create(std::string(c.name), FieldEffectLayer, nullptr, false);
        ASSERT_NE(effect, nullptr);
        engine::GameObject* instance = TemplateOf(*effect);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->Name(), std::string(c.name) + "(Clone)");
        EXPECT_EQ(instance->Layer(), FieldEffectLayer);
        FadeoutEffect* fade = instance->GetComponent<FadeoutEffect>();
        // An ASSERT, so that a fade missing or present against the table ends the test before its
        // values are read.
        ASSERT_EQ(fade != nullptr, c.fades);
        if (fade) {
            EXPECT_FLOAT_EQ(fade->Time, c.time);
            EXPECT_FLOAT_EQ(fade->Delay, c.delay);
        }
    }
    // Two seconds of life: grey until 1.5 s, halfway at 1.75 s, then gone.
    Effect* levelUp = Effect::Create(std::string("eff_levelup"), FieldEffectLayer, nullptr, false);
    // A Ref turns empty once the object is destroyed, while the bare effect pointer must not be
    // used after that.
    engine::Ref<engine::GameObject> object(&levelUp->GetGameObject());
    auto* quad = TemplateOf(*levelUp)->FindChildByName("quad")->GetComponent<engine::MeshRenderer>();
    // After 1.0 s the fade is still 0.5 s away, so the mesh shows the start colour.
    Seconds(1.0f);
    ASSERT_NE(quad->GetMaterial(), nullptr);
    EXPECT_EQ(quad->GetMaterial()->ShaderName(), FadeoutEffect::fadeShaderName);
    EXPECT_NEAR(quad->GetMaterial()->Color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(quad->GetMaterial()->Color().r, 0.5f, 1e-4f);
    Seconds(0.75f);
    // Some 53 frames, or 1.77 s, have run by now, which puts alpha near 0.47; the wide tolerance
    // allows for such part frames.
    EXPECT_NEAR(quad->GetMaterial()->Color().a, 0.5f, 0.08f);
    // Nine more frames bring the total to 62, or 2.07 s, just past the life of 2.0.
    Seconds(0.3f);
    EXPECT_FALSE(object) << "destroyed at the end of its life";
}

// The effects of the put-down and of fey collecting come with the game.
TEST_F(EffectTest, TheWorkRoutinesEffectsAreBuiltIn)
{
    for (const char* name : {"putitem", "fey_collect_effect"}) {
        SCOPED_TRACE(name);
        Effect* effect = Effect::Create(std::string(name), FieldEffectLayer, nullptr, false);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(TemplateOf(*effect), nullptr);
        EXPECT_EQ(TemplateOf(*effect)->Name(), std::string(name) + "(Clone)");
    }
    // No captured request means that both templates came from the built-in resources.
    EXPECT_TRUE(requests.empty());
}

TEST_F(EffectTest, TheBilingualNamesTakeTheLanguagesTemplateAndOthersTheirOwn)
{
    struct Case {
        Languages language;
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{Languages::English, "ef_meal_3", "ef_meal_3_en(Clone)"},
                          Case{Languages::Japanese, "ef_meal_3", "ef_meal_3_jp(Clone)"},
                          Case{Languages::English, "eff_heal", "eff_heal(Clone)"}}) {
        SCOPED_TRACE(c.shown);
        // The language is read when the template's name is made, so it must be set before Create.
        LanguageSettings::SetCurrentLanguage(c.language);
        Effect* effect = Effect::Create(std::string(c.name), FieldEffectLayer, nullptr, false);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(TemplateOf(*effect), nullptr);
        EXPECT_EQ(TemplateOf(*effect)->Name(), c.shown);
    }
    EXPECT_TRUE(requests.empty()) << "built-in templates need no bundle";
    // No name gives no effect, and no object is made for it.
    EXPECT_EQ(Effect::Create(std::nullopt, FieldEffectLayer, nullptr, false), nullptr);
}

TEST_F(EffectTest, ABundleTemplateArrivingAfterTheEffectsLifeNeverShowsAndOneInTimeDoes)
{
    // A life of 0.5 s with a sound, so that the late effect can be checked for both a missing
    // template and a missing sound.
    Row("eff_far", 0.5f, 0, "se_get", 0);
    Effect* late = Effect::Create(std::string("eff_far"), FieldEffectLayer, nullptr, false);
    engine::Ref<engine::GameObject> lateObject(&late->GetGameObject());
    Effect* inTime = Effect::Create(std::string("eff_far"), FieldEffectLayer, nullptr, false);
    // Requests for the same name are not merged: entry 0 belongs to the late effect, entry 1 to
    // the one in time.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].name, "eff_far");
    const std::string text = R"({"name": "far", "children": [{"name": "spark"}]})";
    const auto asset = engine::AssetBundleAsset::Create("eff_far", engine::AssetBundleAsset::Kind::Json,
                                                        std::vector<uint8_t>(text.begin(), text.end()));
    // Answers the second request alone; the first stays open until its effect has died.
    requests[1].finish(asset);
    ASSERT_NE(TemplateOf(*inTime), nullptr);
    EXPECT_EQ(TemplateOf(*inTime)->Layer(), FieldEffectLayer);
    EXPECT_EQ(lateObject->ChildCount(), 0u);
    EXPECT_EQ(lateObject->GetComponent<AudioSystemPlaySE>(), nullptr) << "no sound without a template";
    // These 18 frames outlast the life of 0.5 s even though the template never came, as the timer
    // does not wait for it.
    Seconds(0.6f);
    EXPECT_FALSE(lateObject);
    // The callback now finds its Ref empty and stops before building anything, so no object named
    // "far" may exist.
    requests[0].finish(asset);
    EXPECT_EQ(engine::GameObject::Find("far"), nullptr);
}

TEST_F(EffectTest, OnlyAChildEffectGoesUnderItsParentAndAChildWithoutParentStaysAtTheOrigin)
{
    Row("eff_heal", 1.5f, 1);
    Row("eff_sparkle", 0.8f, 0);
    engine::GameObject* owner = engine::GameObject::Create("owner");
    owner->GetTransform().SetPosition({3, 0, 4});
    Effect* child = Effect::Create(std::string("eff_heal"), FieldEffectLayer, &owner->GetTransform(), false);
    EXPECT_EQ(child->GetGameObject().Parent(), owner);
    // The child lies at local zero, so its world position is the owner's.
    EXPECT_EQ(child->GetTransform().Position(), engine::Vector3(3, 0, 4));
    // The same parent is passed, but flag 0 leaves the effect without one.
    Effect* free = Effect::Create(std::string("eff_sparkle"), FieldEffectLayer, &owner->GetTransform(), false);
    EXPECT_EQ(free->GetGameObject().Parent(), nullptr);
    Effect* orphan = Effect::Create(std::string("eff_heal"), FieldEffectLayer, nullptr, false);
    EXPECT_EQ(orphan->GetGameObject().Parent(), nullptr);
    // Flag 1 alone is not enough; without a parent the effect stays a root object.
    EXPECT_EQ(orphan->GetTransform().Position(), engine::Vector3::Zero());
}

TEST_F(EffectTest, ASoundWithoutDelayPlaysTheFrameAfterPlacementAndBattleEffectsListenForSounds)
{
    Row("eff_heal", 1.5f, 0, "se_get", 0);
    Effect* effect = Effect::Create(std::string("eff_heal"), FieldEffectLayer, nullptr, true);
    // Create only adds the sound component, which plays when the next frame runs.
    EXPECT_FALSE(Played("se_get"));
    Frame(Step);
    EXPECT_TRUE(Played("se_get"));

    const std::string text = R"({"name": "hit", "components": [{"type": "Animator", "fields": {}}]})";
    // Makes entry 0 the request for eff_hit, whatever was asked for before.
    requests.clear();
    Effect* battle = Effect::Create(std::string("eff_hit"), 11, nullptr, true);
    ASSERT_EQ(requests.size(), 1u);
    requests[0].finish(engine::AssetBundleAsset::Create("eff_hit", engine::AssetBundleAsset::Kind::Json,
                                                        std::vector<uint8_t>(text.begin(), text.end())));
    ASSERT_NE(TemplateOf(*battle), nullptr);
    // The animator is on the template, not on the effect object, and the listener goes to the
    // animator's object.
    EXPECT_NE(TemplateOf(*battle)->GetComponent<BattleAnimatorListener>(), nullptr);
    // This effect was made for battle as well, so what it lacks is the animator, not the flag.
    EXPECT_EQ(TemplateOf(*effect)->GetComponent<BattleAnimatorListener>(), nullptr) << "no controller, no listener";
}

} // namespace

} // namespace kingdom::effect_test
