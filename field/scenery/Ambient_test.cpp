// Tests of the ambient sound emitter: the volume by distance and area, its fades, the instant silence while the player is not shown, and random animation triggers.
#include "field/scenery/Ambient.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "field/FieldComponents.h"
#include "field/actors/Human.h"
#include "field/scenery/RandomAnimatorParameter.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/net/Http.h"
#include "server/http/HttpRequest.h"
#include "testing/CreatureActors.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "devserver/AssetRoutes.h"
#include "devserver/DevServer.h"
#include "world/areas/AmbientData.h"

namespace kingdom::ambient_test {
namespace {

namespace fs = std::filesystem;

// Checks ambient emitters at two levels, then the random animation triggers. The volume formula is
// tested alone with a table of distances. The live tests boot a game against a local development
// server, let an emitter load its clip over HTTP and step frames to watch the volume climb, fade
// and drop. The trigger tests need only a bare runtime and one citizen as the player. Both
// fixtures change global world state, so their set-up and teardown orders matter.
TEST(AmbientVolume, FullNearHalfBetweenSilentFarAndNeverAboveTheEffectVolume)
{
    struct Case {
        float d, min, max, se, volume;
    };
    // At distance 22 the linear part gives (26 - 22) / (26 - 18) = 0.5. With an effect volume of
    // 0.3 the result is 0.3 and not 0.15, so that volume is a ceiling and not a factor.
    const Case cases[] = {
        {0, 18, 26, 1, 1},    {18, 18, 26, 1, 1},     {22, 18, 26, 1, 0.5f}, {26, 18, 26, 1, 0},
        {40, 18, 26, 1, 0},   {10, 18, 26, 0.3f, 0.3f}, {22, 18, 26, 0.3f, 0.3f},
        {100, 5, 5, 0.8f, 0.8f}, // equal bounds: the distance plays no part
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Ambient::DistanceVolume(c.d, c.min, c.max, c.se), c.volume)
            << "d " << c.d << " min " << c.min << " max " << c.max << " se " << c.se;
    }
}

// An emitter of the development server's river sound in a booted game with a small kingdom.
class AmbientLive : public ::testing::Test {
protected:
    static constexpr const char* SceneName = "AmbientLive";
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's bundles.
        dataDir = fs::temp_directory_path() / ("kingdom_ambient_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        std::string error;
        ASSERT_TRUE(devserver::PackDevBundles(dataDir, &error)) << error;
        devserver::DevServerOptions options;
        options.dataDir = dataDir.string();
        server = std::make_unique<devserver::DevServer>(options);
        ASSERT_TRUE(server->Start()) << server->Error();
        // The scene is the normal Boot scene without its Startup components. It has to be
        // registered before GameFixture is made, which is given its name.
        engine::Runtime::RegisterScene(SceneName, [](engine::Scene&) {
            auto boot = engine::SceneLoader::LoadSceneResource("Boot");
            for (auto& object : (*boot)["objects"]) {
                auto& components = object["components"];
                for (auto it = components.begin(); it != components.end();) {
                    // Erasing returns the next component, so the iterator advances only when
                    // nothing was removed; advancing in both cases would skip one.
                    it = (*it)["type"] == "Startup" ? components.erase(it) : it + 1;
                }
                engine::SceneLoader::Create(object);
            }
        });
        game = std::make_unique<testing::GameFixture>(SceneName);
        ASSERT_TRUE(game->Booted());
        // The addresses come from the running server, so it has to start before this point, and
        // they have to be set before an emitter asks for its clip.
        AppSettings::SetAppServerUrl(server->BaseUrl());
        AppSettings::SetAssetServerUrls({server->BaseUrl() + "cache/", server->BaseUrl() + "nocache/"});
        HttpRequest::EnableCacheServerForAssetBundle();
        RegisterFieldComponents();
        game->RunFrames(1);
        // A full effect volume keeps the ceiling from hiding the distance result.
        GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
        testing::MakeSmallKingdom(5);
        player = WorldData::PlayerData();
        WorldData::SaveCurrentAreaName(AreaName::area_port1);
        // 22 units lies halfway between the emitter's limits of 18 and 26, which is where the live
        // test's first target of 0.5 comes from.
        Stand(AreaName::area_port1, {22, 0, 0});
        actor = testing::ShowActor<Human>(*player, {22, 0, 0});
    }
    void TearDown() override
    {
        // The game goes first, while the scene it was made from and the server it loads from still
        // exist.
        game.reset();
        engine::Runtime::UnregisterScene(SceneName);
        engine::Http::Reset();
        // TearDown also runs after a failed assertion in SetUp, and the server is still null if
        // packing the bundles failed.
        if (server) {
            server->Stop();
        }
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(dataDir, ignored);
    }
    void Stand(AreaName area, const engine::Vector3& at)
    {
        // Replaces the point in the player's record only; the shown actor is not moved.
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(area, at, engine::Vector3{}));
    }
    Ambient* Emitter(bool noneLoop, float intervalMax)
    {
        AmbientData::Data data;
        data.FileName = "amb_river";
        data.DelayVolumeTime = 0.0f;
        data.HoseiMin = 18.0f;
        data.HoseiMax = 26.0f;
        data.IntervalMax = intervalMax;
        data.NoneLoopFlag = noneLoop;
        Ambient* ambient = AmbientData::CreateAmbient(0, data, nullptr, false, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The load needs real time as well as frames, so the loop steps the game and sleeps in
        // turn. After 20 seconds it gives up and returns the emitter unloaded, which is why
        // callers check IsLoaded themselves.
        while (ambient && !ambient->IsLoaded() && std::chrono::steady_clock::now() < deadline) {
            game->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ambient;
    }

    fs::path dataDir;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<testing::GameFixture> game;
    HumanData* player = nullptr;
    Human* actor = nullptr;
};

TEST_F(AmbientLive, TheVolumeClimbsByATenthToItsTargetFadesInAnotherAreaAndDropsWhileThePlayerIsHidden)
{
    Ambient* river = Emitter(false, 0.0f);
    ASSERT_NE(river, nullptr);
    ASSERT_TRUE(river->IsLoaded());
    EXPECT_TRUE(river->IsPlaying());
    game->RunFrames(1);
    EXPECT_NEAR(river->Volume(), 0.1f, 1e-5f);
    // Four more steps take 0.1 to 0.5; the other six frames show that the volume then holds still.
    game->RunFrames(10);
    EXPECT_FLOAT_EQ(river->Volume(), 0.5f) << "22 units away, no overshoot";

    // The target becomes the smaller of 0.5 and 0.2, three steps down, so five frames are enough.
    GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(0.2f);
    game->RunFrames(5);
    EXPECT_FLOAT_EQ(river->Volume(), 0.2f) << "capped by the effect volume";
    GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
    Stand(AreaName::area_port1, {0, 0, 0});
    game->RunFrames(20);
    EXPECT_FLOAT_EQ(river->Volume(), 1.0f);

    // Another area: a fade of a tenth a frame.
    Stand(AreaName::area_port2, {0, 0, 0});
    // Only the area differs, the coordinates are the same, so the fade from 1.0 to 0.9 is due to
    // the area alone.
    game->RunFrames(1);
    EXPECT_NEAR(river->Volume(), 0.9f, 1e-5f);
    game->RunFrames(3);
    EXPECT_NEAR(river->Volume(), 0.6f, 1e-5f);
    Stand(AreaName::area_port1, {0, 0, 0});
    game->RunFrames(10);
    EXPECT_FLOAT_EQ(river->Volume(), 1.0f);
    river->SetMute(true);
    game->RunFrames(1);
    EXPECT_NEAR(river->Volume(), 0.9f, 1e-5f) << "muted: fading to 0";
    river->SetMute(false);
    // Brings the volume back to 1.0, so that the next check can tell a drop to 0 in one frame from
    // a fade, which would leave 0.9.
    game->RunFrames(2);

    // The player not shown: silent at once.
    engine::DestroyImmediate(&actor->GetGameObject());
    game->RunFrames(1);
    EXPECT_EQ(river->Volume(), 0.0f);
    EXPECT_TRUE(river->IsPlaying()) << "a looping clip keeps playing";

    // No frame runs between these calls and their checks: Stop and Play have to take effect at
    // once.
    river->Stop();
    EXPECT_FALSE(river->IsAmbientEnable());
    EXPECT_FALSE(river->IsPlaying());
    river->Play();
    EXPECT_TRUE(river->IsPlaying());
}

// ---- Random animation triggers ----

class RandomTriggers : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFieldComponents();
        WorldData::Reset();
        testing::StartEmptyKingdom(3);
        auto man = testing::AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
        HumanData::SetPlayerId(man->ManId());
        // A fixed seed makes the trigger that is picked the same on each run.
        engine::Random::InitState(21);
    }
    void TearDown() override
    {
        scene.reset(); // the actors go before the records they show
        WorldData::Reset();
    }
    // Held in an optional so that TearDown can end the runtime before it resets the world.
    std::optional<engine::Runtime> scene{std::in_place};
    // Refers into scene, so it has to be declared after it and must not be used once TearDown has
    // reset scene.
    engine::Runtime& runtime = *scene;
};

TEST_F(RandomTriggers, ARequestFiresOneListedTriggerOnlyWhileThePlayerIsShownAndTheWorldRuns)
{
    engine::GameObject* bare = engine::GameObject::Create("bare");
    // The step below destroys the object, so a Ref is kept, which then tests false where a raw
    // pointer would dangle.
    const engine::Ref<RandomAnimatorParameter> lonely(bare->AddComponent<RandomAnimatorParameter>());
    runtime.Step(0.1f);
    EXPECT_FALSE(lonely) << "no animator: the object goes";

    engine::GameObject* deco = engine::GameObject::Create("deco");
    auto* animator = deco->AddComponent<engine::Animator>();
    // Switched off first, so that the check below proves that adding the component switches it on.
    animator->SetEnabled(false);
    auto* random = deco->AddComponent<RandomAnimatorParameter>();
    EXPECT_TRUE(animator->Enabled());
    random->SetParameterNames({"Wing", "Tail"});
    // One request is made here and never repeated; the later steps show it staying pending while
    // the player is hidden and then while the world is paused.
    random->SetRandomParameter();
    runtime.Step(0.1f);
    EXPECT_TRUE(random->RandomFlag()) << "the player is not shown: the request waits";

    HumanData* player = WorldData::PlayerData();
    testing::ShowActor<Human>(*player, {});
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    runtime.Step(0.1f);
    EXPECT_TRUE(random->RandomFlag()) << "paused";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    runtime.Step(0.1f);
    EXPECT_FALSE(random->RandomFlag());
    // Two booleans differ only when exactly one is true, so this fails both when no trigger fired
    // and when both did.
    EXPECT_NE(animator->IsTriggerSet("Wing"), animator->IsTriggerSet("Tail")) << "exactly one of the list";
}

} // namespace
} // namespace kingdom::ambient_test
