// Scene changes through the game-system object: fades, the held activation, requests during a change, the scene controllers and the overlay drawing.
#include "core/system/GameSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/media/AssetBundleManager.h"
#include "field/cameras/AreaCamera.h"
#include "field/AreaController.h"
#include "world/save/SaveInfo.h"
#include "people/citizen/HumanData.h"
#include "people/being/AnimalData.h"
#include "field/Animal.h"
#include "field/DungeonController.h"
#include "field/FieldComponents.h"
#include "field/InteriorModeController.h"
#include "core/util/EnumUtility.h"
#include "world/areas/AreaData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "testing/GameFixture.h"
#include "world/registry/WorldData.h"
#include "testing/AnimalTestAccess.h"

namespace kingdom::game_system_scenes_test {
namespace {

using testing::GameFixture;
using Mode = GameSystem::FadeMode;

// A plain scene with one marker object named after the scene.
void RegisterPlainScene(const std::string& name)
{
    // The builder runs when the scene is loaded, long after this function has returned, so it
    // keeps its own copy of the name instead of the reference.
    engine::Runtime::RegisterScene(name, [name](engine::Scene&) { engine::GameObject::Create("marker_" + name); });
}

// An area scene: the controller's object, unless told otherwise, and a field; the field camera
// comes from its template.
void RegisterAreaScene(const std::string& name, bool withController = true)
{
    // The objects are made bare, with no controller component on them. Which controller ends up on
    // "AreaController" is decided by the scene change, and that is what the area tests check.
    engine::Runtime::RegisterScene(name, [withController](engine::Scene&) {
        if (withController) {
            engine::GameObject::Create("AreaController");
        }
        engine::GameObject::Create("Field")->SetTag("Field");
    });
}

// Boots the game as far as the title scene with the test scenes registered, then records the name
// of each scene loaded after that. Time moves only through the game's frame runs, so a test
// decides how far a fade or a load gets.
class SceneChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFieldComponents();
        for (const char* name : {"SceneA", "SceneB", "SceneC", "SceneD"}) {
            RegisterPlainScene(name);
        }
        RegisterAreaScene("area_test");
        RegisterAreaScene("area_empty", false);
        ASSERT_TRUE(game.Booted());
        // RunUntil gives false when the condition is still unmet after the given number of frames,
        // so a change that hangs fails the test instead of blocking it.
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 10));
        Settle();
        // The listener is added after the title has loaded and settled, so the list starts empty
        // and holds only the changes the test itself causes.
        game.Runtime().AddSceneLoadedListener([this](engine::Scene& s) { loaded.push_back(s.Name()); });
    }
    void TearDown() override
    {
        // Scenes are registered through static calls and not on this test's game, so the names are
        // taken back one by one. A scene added in SetUp needs its name here too.
        for (const char* name : {"SceneA", "SceneB", "SceneC", "SceneD", "area_test", "area_empty"}) {
            engine::Runtime::UnregisterScene(name);
        }
    }
    GameSystem* gs() { return game.System(); }
    // Waits until a change is wholly over: the fade has ended and the jump guard, which LoadScene
    // raises, is down again. False means the frames ran out first, and a test may expect just
    // that.
    bool Settle(int maxFrames = 200)
    {
        return game.RunUntil([&] { return !gs()->IsNowFade() && !gs()->IsJumpGuard(); }, maxFrames);
    }
    // Area scenes fetch no bundle in these tests: the bundle manager goes.
    void WithoutBundles()
    {
        // The component is destroyed at once, so the getter has to read null in the next line,
        // before any frame runs.
        engine::DestroyImmediate(gs()->AssetBundleManager());
        ASSERT_EQ(gs()->AssetBundleManager(), nullptr);
    }

    GameFixture game;
    // Scene names in the order they were loaded, the title included when a change leads back to
    // it.
    std::vector<std::string> loaded;
};

TEST_F(SceneChange, FadeTimeZeroCoversAtOnceAndUncoversRightAfterTheLoad)
{
    // No frame runs between this call and the four checks below, so with a fade time of 0 the
    // cover must be complete when LoadScene returns.
    gs()->LoadScene("SceneA", 0, false);
    EXPECT_TRUE(gs()->IsNowFade());
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f);
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::FadeOutEnd);
    EXPECT_TRUE(gs()->IsJumpGuard());
    ASSERT_TRUE(game.RunUntil([&] { return !loaded.empty(); }, 10));
    // The result of this wait is not used; the check in the next line reports a fade that is still
    // on.
    game.RunUntil([&] { return !gs()->IsNowFade(); }, 10);
    EXPECT_FALSE(gs()->IsNowFade());
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 0.0f);
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::None);
    EXPECT_FALSE(gs()->isLoadingScene());
    // A change keeps the device awake with NeverSleep, and its end must hand the setting back to
    // the system.
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::SystemSetting);
    EXPECT_FLOAT_EQ(gs()->JumpGuardTimer(), GameSystem::initJumpGuardTime);
    EXPECT_EQ(loaded, std::vector<std::string>{"SceneA"});
}

TEST_F(SceneChange, TheNextSceneWaitsUnderTheFadeUntilItIsCovered)
{
    // This object belongs to the title scene, so finding it later proves that the old scene has
    // not been replaced yet.
    engine::GameObject::Create("old_marker");
    gs()->LoadScene("SceneA", 0.5f, false);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    float lastAlpha = 0;
    int frames = 0;
    // The frame count bounds the loop, so a fade that never ends fails the alpha check below
    // instead of hanging.
    while (gs()->CurrentFadeMode() == Mode::FadeOut && frames < 100) {
        game.RunFrames(1);
        ++frames;
        // The load is ready but held: the old scene stays until the screen is black.
        EXPECT_GE(gs()->FadeAlpha(), lastAlpha);
        lastAlpha = gs()->FadeAlpha();
        // The mode is asked again after the frame, because the frame that completes the cover also
        // ends the holding back. The old scene is only promised while the fade-out still runs.
        if (gs()->CurrentFadeMode() == Mode::FadeOut) {
            EXPECT_NE(engine::GameObject::Find("old_marker"), nullptr);
            EXPECT_TRUE(loaded.empty());
            // One pending load during the fade shows that loading has started early and that only
            // its activation waits.
            EXPECT_EQ(game.Runtime().PendingAsyncLoads(), 1u);
        }
    }
    // 0.5 s divided by 1/30 s is 15 frames; 14 leaves one frame of slack for the frame in which
    // the fade begins or ends.
    EXPECT_GE(frames, 14); // half a second of 1/30 s frames
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return !loaded.empty(); }, 5));
    EXPECT_NE(engine::GameObject::Find("marker_SceneA"), nullptr);
    EXPECT_TRUE(Settle());
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 0.0f);
}

TEST_F(SceneChange, TheLastRequestDuringAChangeWinsAndTheFadeInStopsAtOnce)
{
    gs()->LoadScene("SceneA", 0.5f, false);
    // Three frames are 0.1 s of the 0.5 s fade, so both following requests arrive while the change
    // to SceneA is under way.
    game.RunFrames(3);
    gs()->LoadScene("SceneB", 0.5f, false);
    gs()->LoadScene("SceneC", 0.5f, false);
    // There is room for one waiting scene only: SceneC has replaced SceneB, while the change to
    // SceneA goes on untouched.
    EXPECT_EQ(gs()->StockScene(), std::optional<std::string>("SceneC"));
    EXPECT_EQ(gs()->loadingSceneName(), std::optional<std::string>("SceneA"));

    // Between A and C the screen never uncovers.
    ASSERT_TRUE(game.RunUntil([&] { return loaded.size() == 1; }, 60));
    // The wait's condition doubles as a probe: on each check it keeps the lowest alpha seen, from
    // the load of SceneA to that of SceneC. A single uncovered frame would pull the value below 1.
    float least = 1.0f;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            least = std::min(least, gs()->FadeAlpha());
            return loaded.size() == 2;
        },
        100));
    EXPECT_FLOAT_EQ(least, 1.0f);
    // SceneB is absent: a replaced request is dropped and not queued.
    EXPECT_EQ(loaded, (std::vector<std::string>{"SceneA", "SceneC"}));
    EXPECT_FALSE(gs()->StockScene().has_value());

    // A request in the middle of a fade-in takes the screen back to full black.
    ASSERT_TRUE(game.RunUntil([&] { return gs()->CurrentFadeMode() == Mode::FadeIn; }, 20));
    game.RunFrames(5);
    // The alpha must really have fallen first, or the return to 1 after the next request would
    // prove nothing.
    ASSERT_LT(gs()->FadeAlpha(), 1.0f);
    gs()->LoadScene("SceneD", 0.5f, false);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f);
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::FadeOutEnd);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(loaded, (std::vector<std::string>{"SceneA", "SceneC", "SceneD"}));
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 0.0f);
}

TEST_F(SceneChange, AHeldFadeOutKeepsTheRequestUntilAFadeInEnds)
{
    gs()->BegFadeOut(0.2f, GameSystem::FadeColor::FadeWhite);
    ASSERT_TRUE(game.RunUntil([&] { return gs()->CurrentFadeMode() == Mode::FadeOutEnd; }, 20));
    // A further second of frames: a fade-out begun without a scene has nothing that uncovers the
    // screen by itself.
    game.RunFrames(30);
    EXPECT_TRUE(gs()->IsNowFade()); // held, and the world with it
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f);

    // The screen is covered already and the fade time is 0, yet the load does not start. A
    // fade-out begun on its own owns the screen, so the request is only kept.
    gs()->LoadScene("SceneA", 0, false);
    EXPECT_EQ(gs()->StockScene(), std::optional<std::string>("SceneA"));
    EXPECT_FALSE(gs()->isLoadingScene());
    game.RunFrames(10);
    EXPECT_TRUE(loaded.empty());

    gs()->BegFadeIn(0.2f, GameSystem::FadeColor::FadeWhite);
    // The fade-in ends, then the kept scene follows with a fade of half a second.
    ASSERT_TRUE(game.RunUntil([&] { return gs()->isLoadingScene(); }, 20));
    EXPECT_FALSE(gs()->StockScene().has_value());
    // Counts the checks until the scene is in. The request itself named a fade time of 0, so at
    // least 14 checks show that a kept scene is given the half-second fade instead.
    int framesToLoad = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            ++framesToLoad;
            return !loaded.empty();
        },
        60));
    EXPECT_GE(framesToLoad, 14);
    EXPECT_EQ(loaded, std::vector<std::string>{"SceneA"});
}

TEST_F(SceneChange, AFadeOutFromACoveredScreenEndsAtOnce)
{
    // No frame runs in this test, so each state below has to be reached inside the call itself.
    gs()->BegFadeOut(0, GameSystem::FadeColor::FadeBlack);
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::FadeOutEnd);
    // From an open screen this fade would take 30 frames. Starting at full cover it has nothing
    // left to do, and the mode stays at FadeOutEnd.
    gs()->BegFadeOut(1.0f, GameSystem::FadeColor::FadeBlack);
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::FadeOutEnd);
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f);
    gs()->BegFadeIn(0, GameSystem::FadeColor::FadeBlack);
    EXPECT_FALSE(gs()->IsNowFade());
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 0.0f);
}

TEST_F(SceneChange, AreaScenesGetTheControllerThatTheChangeAsksFor)
{
    WithoutBundles();
    // Switched off beforehand, so that the check further down can see the area's set-up switch it
    // back.
    GameSystem::SetDisablePausePanel();
    gs()->LoadScene("area_test", 0, false);
    EXPECT_TRUE(gs()->isLoadingGameScene());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(game.SceneName(), "area_test");
    AreaController* area = AreaController::Instance();
    ASSERT_NE(area, nullptr);
    // The controller must sit on the object the scene brought, not on a new one made for it.
    EXPECT_EQ(&area->GetGameObject(), engine::GameObject::Find("AreaController"));
    EXPECT_NE(area->Camera(), nullptr);
    EXPECT_NE(area->Field(), nullptr);
    // The registered scene makes no such object, so it can only come from the set-up.
    EXPECT_NE(engine::GameObject::Find("Characters"), nullptr);
    EXPECT_FALSE(GameSystem::IsDisablePausePanel()); // the area's set-up allows it again
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());

    // The same scene again with the last argument true: the controller follows the request, not
    // the scene's name.
    gs()->LoadScene("area_test", 0, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AreaController::Instance(), nullptr);
    EXPECT_TRUE(InteriorModeController::IsVirtualMode());
    // One controller in all: the interior one stands in place of the area controller, not beside
    // it.
    EXPECT_EQ(engine::GameObject::Find("AreaController")->GetComponents<AbstractController>().size(), 1u);
    gs()->LoadScene("SceneA", 0, false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(InteriorModeController::IsVirtualMode()); // gone with its scene
}

// A dungeon area takes the dungeon controller even when the change asks for the interior mode.
TEST_F(SceneChange, DungeonAreasGetTheDungeonController)
{
    WithoutBundles();
    // The first dungeon in the enum is taken, so the test does not hang on a particular area's
    // name.
    std::optional<AreaName> dungeon;
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        if (AreaData::IsDungeon(static_cast<AreaName>(item.value))) {
            dungeon = static_cast<AreaName>(item.value);
            break;
        }
    }
    ASSERT_TRUE(dungeon) << "the area table names no dungeon";
    // The saved area name is what makes this a dungeon; the scene stays "area_test" in both halves
    // of the test.
    WorldData::SaveCurrentAreaName(*dungeon);
    AreaData::eventBGM = "bgm_event";
    gs()->LoadScene("area_test", 0, true);
    ASSERT_TRUE(Settle());
    EXPECT_NE(DungeonController::Instance(), nullptr);
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());
    EXPECT_EQ(AreaData::eventBGM, std::nullopt) << "every change clears the event music";
    EXPECT_EQ(engine::GameObject::Find("AreaController")->GetComponents<AbstractController>().size(), 1u);

    // With a school area saved, the very same scene gets the plain area controller again.
    WorldData::SaveCurrentAreaName(AreaName::area_school);
    gs()->LoadScene("area_test", 0, false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(DungeonController::Instance(), nullptr);
    EXPECT_NE(AreaController::Instance(), nullptr);
}

// After an area change the screen stays black until the player's figure stands in the scene.
TEST_F(SceneChange, TheFadeInWaitsForThePlayersFigure)
{
    WithoutBundles();
    // The wait for a figure needs a player on record. The area tests above register none, and
    // their changes settle without one.
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    auto player = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
    ASSERT_NE(player, nullptr);
    WorldData::AddAnimal(player);
    WorldData::SaveData()->SetPlayerId(player->ManId());
    // Makes sure the id in the save leads to this very object; otherwise the wait below would not
    // concern this player.
    ASSERT_EQ(WorldData::PlayerData(), player.get());

    gs()->LoadScene("area_test", 0, false);
    // Two seconds of frames are not enough here, although the next line shows that the scene
    // itself has loaded.
    EXPECT_FALSE(Settle(60));
    EXPECT_EQ(game.SceneName(), "area_test");
    EXPECT_TRUE(gs()->IsNowFade());

    Animal* actor = engine::GameObject::Create("actor")->AddComponent<Animal>();
    // The figure is marked as initialized by hand, since this bare object is not built up the way
    // a real one is.
    AnimalTestAccess::SetInitialized(*actor, true);
    player->SetViewObject(actor);
    EXPECT_TRUE(Settle());
    player->SetViewObject(nullptr);
}

TEST_F(SceneChange, AnEventWarpSkipsTheFadeInAndSwitchesTheCameraOff)
{
    WithoutBundles();
    // Set before the change, which uses the mark up: it has to read false again once the change
    // has settled.
    gs()->SetEventWarpPlayer();
    gs()->LoadScene("area_test", 0, false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gs()->IsEventWarpPlayerFlag());
    EXPECT_FALSE(gs()->IsNowFade());
    EXPECT_EQ(gs()->CurrentFadeMode(), Mode::None);
    EXPECT_FLOAT_EQ(gs()->FadeAlpha(), 1.0f); // kept, but no longer drawn
    ASSERT_NE(AreaController::Instance(), nullptr);
    ASSERT_NE(AreaController::Instance()->Camera(), nullptr);
    EXPECT_FALSE(AreaController::Instance()->Camera()->CameraEnabled());
    game.RunFrames(1);
    // The alpha is still 1 here, so the empty list shows that drawing depends on the fade being
    // active and not on the alpha alone.
    EXPECT_TRUE(engine::GUI::Drawn().empty());
}

TEST_F(SceneChange, ScenesThatCannotBeShownLeadBackToTheTitle)
{
    WithoutBundles();
    // A downloaded area whose object name is a list: refused whole, never half shown.
    const auto refused = std::make_shared<const nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(R"({"objects": [{"name": "AreaController"}, {"name": ["Field"]}]})"));
    // The provider holds "refused" by reference and stays registered, which is why it is replaced
    // by an empty one before this test ends. For other names it returns null, meaning it has no
    // such scene.
    engine::SceneLoader::SetBundleSceneProvider(
        [&](std::string_view name) { return name == "area_refused" ? refused : nullptr; });
    struct Case {
        const char* scene;
        const char* logged;
    };
    // Three ways to fail: a name nobody registered, a scene without the controller's object, and a
    // provided scene with one malformed entry. The "/objects/1" in the message counts from 0 and
    // so means the second object.
    for (const Case& c : {Case{"NoSuchScene", "does not exist"}, Case{"area_empty", "AreaController"},
                          Case{"area_refused", "the bundle scene 'area_refused' refused: object at /objects/1: \"name\": expected a text"}}) {
        // A fresh capture and a cleared list for each case, so a message or load left by the case
        // before cannot satisfy the checks.
        engine::Debug::Capture capture;
        loaded.clear();
        gs()->LoadScene(c.scene, 0, false);
        ASSERT_TRUE(Settle()) << c.scene;
        EXPECT_TRUE(capture.Contains(engine::Debug::Level::Error, c.logged)) << c.scene;
        EXPECT_EQ(game.SceneName(), "Title") << c.scene;
        // Only the last load is compared, because a scene such as "area_empty" exists and may
        // itself load before the way back.
        EXPECT_EQ(loaded.back(), "Title") << c.scene;
        EXPECT_FALSE(gs()->IsNowFade());
    }
    // The refused scene's first entry was well formed, yet its object must not exist either.
    EXPECT_EQ(engine::GameObject::Find("AreaController"), nullptr);
    engine::SceneLoader::SetBundleSceneProvider({});
}

TEST_F(SceneChange, TheOverlayDrawsTheFadeAndTheLoadingPicture)
{
    WithoutBundles();
    // Odd sizes on purpose: half of 1281 by 721 is 640 by 360 in whole numbers, and the picture's
    // expected place below relies on that rounding.
    engine::Screen::SetResolution(1281, 721);
    gs()->BegFadeOut(0.5f, GameSystem::FadeColor::FadeWhite);
    game.RunFrames(4);
    ASSERT_EQ(engine::GUI::Drawn().size(), 1u);
    const auto& fade = engine::GUI::Drawn()[0];
    EXPECT_EQ(fade.textureName, "white");
    EXPECT_EQ(fade.rect, (engine::Rect{0, 0, 1281, 721}));
    // The colour is compared with the current alpha instead of a fixed number, so the check holds
    // at whatever point the fade has reached.
    EXPECT_EQ(fade.color, engine::Color(1, 1, 1, gs()->FadeAlpha()));
    // The fade-in waits for the running fade-out, then ends at once.
    gs()->BegFadeIn(0, GameSystem::FadeColor::FadeWhite);
    ASSERT_TRUE(game.RunUntil([&] { return !gs()->IsNowFade(); }, 30));
    game.RunFrames(1);
    EXPECT_TRUE(engine::GUI::Drawn().empty());

    // Black and covered while an area scene is prepared: the loading picture, scaled to the width.
    gs()->LoadScene("area_test", 0, false);
    game.RunFrames(1);
    // Order matters, since later entries are drawn on top: first the black cover, then the
    // picture.
    ASSERT_EQ(engine::GUI::Drawn().size(), 2u);
    EXPECT_EQ(engine::GUI::Drawn()[0].color, engine::Color(0, 0, 0, 1));
    const auto& picture = engine::GUI::Drawn()[1];
    EXPECT_EQ(picture.textureName, "now_loading_en");
    ASSERT_NE(picture.texture, nullptr);
    // One factor scales both sides, so the picture keeps its shape. For a picture of 1024 by 512,
    // d is about 1.251, w is 1281 and h is 640.5, which puts the corner at x = 640 - 640.5 = -0.5
    // and y = 360 - 320.25 = 39.75.
    const float d = 1281.0f / static_cast<float>(picture.texture->Width());
    const float w = d * static_cast<float>(picture.texture->Width());
    const float h = d * static_cast<float>(picture.texture->Height());
    EXPECT_EQ(picture.rect, (engine::Rect{640 - w * 0.5f, 360 - h * 0.5f, w, h}));
    // Lets the change run out before the game is taken down; whether it settles is not checked
    // here.
    Settle();
}

} // namespace
} // namespace kingdom::game_system_scenes_test
