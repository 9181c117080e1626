// The field camera: its type and option by weather and clock, the parameter sets and placement, the light tweens and the hidden wall.
#include "field/cameras/AreaCamera.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "field/scenery/AmbientLightDefine.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Light.h"
#include "testing/FieldFixture.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_camera_test {
namespace {

using Type = AreaCamera::Type;
using Option = AreaCamera::Option;
using WeatherKind = WeatherData::WeatherType;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;

// Packs a moment into one number: 30 days a year, 16 steps a day, 4 steps an hour. Year 192, day
// 10 starts at (192 * 30 + 10) * 16 = 92320, to which hour and koku are added.
int32_t DateValue(int32_t year, int32_t day, Hour hour, Koku koku)
{
    return (year * 30 + day) * 16 + static_cast<int32_t>(hour) * 4 + static_cast<int32_t>(koku);
}

// Builds a small scene by hand, so that the light values, the option children and the parameter
// sets are known to the tests.
class AreaCameraTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        // The tween handles and the render settings outlive a test's objects, so both are reset
        // here to keep one test from affecting the next.
        AreaCamera::KillTween();
        engine::RenderSettings::Reset();
        testing::FieldFixture::TearDown();
    }

    // A camera with the type's light setting children, a directional light and held settings.
    AreaCamera* MakeCamera(AreaCameraSettings*& settings)
    {
        engine::GameObject* object = engine::GameObject::Create("AreaCamera");
        object->AddComponent<engine::Camera>();
        object->AddComponent<engine::ImageEffect>()->SetEnabled(false);
        engine::GameObject* lights = engine::GameObject::Create("LightSettings", object);
        // Three types get a light child; the others stand for a missing setting. The last number
        // serves as both the light's and the ambient intensity. Morning and Fine share red and
        // alpha, which the tween test relies on.
        for (auto [type, color, ambient] : {std::tuple{Type::Morning, engine::Color(1, 0.9f, 0.8f, 1), 0.9f},
                                            std::tuple{Type::Fine, engine::Color(1, 0.5f, 0.2f, 1), 0.5f},
                                            std::tuple{Type::Dead, engine::Color(0.2f, 0.2f, 0.2f, 1), 0.3f}}) {
            engine::GameObject* setting = engine::GameObject::Create(EnumUtility::ToString(type), lights);
            auto* light = setting->AddComponent<engine::Light>();
            light->LightColor = color;
            light->Intensity = ambient;
            setting->AddComponent<AmbientLightDefine>()->Set(color, ambient);
        }
        // Three of the options have a child, and all start inactive, so an active one was switched
        // on by the camera.
        for (const char* option : {"None", "Firefly", "Rain"}) {
            engine::GameObject::Create(option, object)->SetActive(false);
        }
        auto* camera = object->AddComponent<AreaCamera>();
        sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        camera->SetDirectionalLight(sun);
        // The sets are handed back to the test and not yet known to the camera; that happens in
        // Initialize.
        settings = engine::GameObject::Create("AreaController")->AddComponent<AreaCameraSettings>();
        return camera;
    }

    // Frames of 0.05 s for that long.
    void Run(float seconds)
    {
        // The added half rounds to the nearest whole frame count, so a division landing just under
        // 20 still runs 20 frames. One second gives 20 frames, 1.1 seconds 22.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
            Frame(0.05f);
        }
    }

    engine::Light* sun = nullptr;
};

// Each table row sets weather, place and date in full, so the rows do not depend on their order.
TEST_F(AreaCameraTest, TheTypeAndOptionFollowTheWeatherTheClockAndThePlace)
{
    struct Case {
        const char* what;
        WeatherKind weather;
        int32_t date;
        AreaName area;
        Type type;
        Option option;
    };
    // One outdoor and one indoor area; the indoor row expects Clear despite its rain.
    const AreaName out = AreaName::area_port1;
    const AreaName in = AreaName::area_kinghome;
    const Case cases[] = {
        {"rain, morning", WeatherKind::Rain, DateValue(192, 10, Hour::Morning, Koku::First), out, Type::Cloudy, Option::Rain},
        {"rain, afternoon", WeatherKind::Rain, DateValue(192, 10, Hour::Afternoon, Koku::Second), out, Type::Cloudy, Option::Rain},
        {"rain, evening", WeatherKind::Rain, DateValue(192, 10, Hour::Evening, Koku::Fourth), out, Type::Cloudy, Option::Rain},
        {"rain, night 1", WeatherKind::Rain, DateValue(192, 10, Hour::Night, Koku::First), out, Type::Night, Option::Rain},
        {"rain, night 2", WeatherKind::Rain, DateValue(192, 10, Hour::Night, Koku::Second), out, Type::Midnight, Option::None},
        {"rain, night 3", WeatherKind::Rain, DateValue(192, 10, Hour::Night, Koku::Third), out, Type::Midnight, Option::None},
        {"rain, night 4", WeatherKind::Rain, DateValue(192, 10, Hour::Night, Koku::Fourth), out, Type::Night, Option::Rain},
        {"star day outdoors", WeatherKind::Rain, DateValue(192, 19, Hour::Afternoon, Koku::First), out, Type::Midnight, Option::Firefly},
        {"indoors", WeatherKind::Rain, DateValue(192, 10, Hour::Afternoon, Koku::First), in, Type::Clear, Option::None},
        {"white night", WeatherKind::Fine, DateValue(193, 20, Hour::Night, Koku::First), out, Type::Evening, Option::None},
        {"fine afternoon", WeatherKind::Fine, DateValue(192, 10, Hour::Afternoon, Koku::First), out, Type::Fine, Option::None},
        {"clear afternoon", WeatherKind::Clear, DateValue(192, 10, Hour::Afternoon, Koku::First), out, Type::Clear, Option::None},
        {"fine evening 3", WeatherKind::Fine, DateValue(192, 10, Hour::Evening, Koku::Third), out, Type::EveningToNight1, Option::None},
        {"fine evening 4", WeatherKind::Fine, DateValue(192, 10, Hour::Evening, Koku::Fourth), out, Type::EveningToNight2, Option::None},
        {"mist", WeatherKind::Mist, DateValue(192, 10, Hour::Morning, Koku::First), out, Type::Cloudy, Option::Haze},
        {"dark forest", WeatherKind::DarkForest, DateValue(192, 10, Hour::Morning, Koku::First), out, Type::DarkForest, Option::Haze},
        {"dark cave", WeatherKind::DarkCave, DateValue(192, 10, Hour::Morning, Koku::First), out, Type::DarkCave, Option::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlainWeather(c.weather);
        player->SetNowArea(c.area);
        // Both places are set because the type reads the player's area and the option reads the
        // saved area name.
        WorldData::SaveCurrentAreaName(c.area);
        Today().Set(c.date, 0.0f);
        // The computed type is passed on to GetOption, so each row checks the pair as it occurs
        // together.
        const Type type = AreaCamera::GetCameraType();
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(AreaCamera::GetOption(type), c.option);
    }
    // A ghost sees the dead view, whose weather shows no option.
    MakeGhost();
    SetPlainWeather(WeatherKind::Rain);
    player->SetNowArea(out);
    WorldData::SaveCurrentAreaName(out);
    // The same morning and place give Cloudy to a living player in the first row, so the Dead
    // result below comes from the ghost alone.
    Today().Set(DateValue(192, 10, Hour::Morning, Koku::First), 0.0f);
    EXPECT_EQ(AreaCamera::GetCameraType(), Type::Dead);
    EXPECT_EQ(AreaCamera::GetOption(Type::Dead), Option::None);
}

// One JSON set covers the cases side by side: valid text, invalid text, empty text, a number
// without quotes and absent keys.
TEST_F(AreaCameraTest, ASetReadsItsStringsWithTheDefaultsOfMissingKeys)
{
    const AreaCameraSettings::Data read = AreaCameraSettings::ReadSet(nlohmann::ordered_json::parse(
        R"({"mode": "Pan", "dist_y": "9", "dist_z": "x1", "ang_x": 38, "pos_min_x": "-6", "far": ""})"));
    EXPECT_EQ(read.Mode, AreaCameraMode::Pan);
    EXPECT_EQ(read.FieldOfView, 50.0f) << "a present set without fov";
    EXPECT_EQ(read.NearClipPlane, 0.3f);
    EXPECT_EQ(read.FarClipPlane, 0.0f) << "empty text reads 0";
    EXPECT_EQ(read.Distance, engine::Vector3(0, 9, 0)) << "invalid text reads 0";
    EXPECT_EQ(read.Angle, engine::Vector3(0, 0, 0)) << "a number that is not a string counts as missing";
    // A default is taken for each component, not for the vector as a whole.
    EXPECT_EQ(read.PositionMin, engine::Vector3(-6, -500, -500));
    EXPECT_EQ(read.PositionMax, engine::Vector3(500, 500, 500));
    // An unknown mode name ends up as Tracking, the same as no mode.
    EXPECT_EQ(AreaCameraSettings::ReadSet(nlohmann::ordered_json::parse(R"({"mode": "Sideways"})")).Mode,
              AreaCameraMode::Tracking);

    // The shipped data: an area with both sets, and an absent area keeping the defaults of 60.
    AreaCameraSettings::ResetCameraData();
    auto* settings = engine::GameObject::Create("AreaController")->AddComponent<AreaCameraSettings>();
    // The object's name is what Instance searches for, so the component has to sit on
    // "AreaController".
    EXPECT_EQ(AreaCameraSettings::Instance(), settings);
    settings->Initialize(AreaName::area_kinghome);
    EXPECT_EQ(settings->Normal.Mode, AreaCameraMode::Pan);
    EXPECT_EQ(settings->Normal.FieldOfView, 40.0f);
    EXPECT_EQ(settings->Zoom.FieldOfView, 32.0f);
    // An area without an entry gives null, not a set of defaults.
    EXPECT_EQ(AreaCameraSettings::GetCameraData(AreaName::area_yomi, false), nullptr);
    // A second component is needed, since Initialize leaves the held values when a set is missing
    // and the first one already holds another area's.
    auto* other = engine::GameObject::Create("Other")->AddComponent<AreaCameraSettings>();
    other->Initialize(AreaName::area_yomi);
    // 60 is the member's initial value. It would be 50 if ReadSet had run on an empty set.
    EXPECT_EQ(other->Normal.FieldOfView, 60.0f);
}

// Walks one camera through target, zoom, clamping, modes and loss of the target. The steps build
// on each other, so their order matters.
TEST_F(AreaCameraTest, PlacementFollowsTheModeTheClampsAndTheZoomSet)
{
    AreaCameraSettings* settings = nullptr;
    AreaCamera* camera = MakeCamera(settings);
    engine::Transform& at = camera->GetGameObject().GetTransform();
    engine::Camera* lens = camera->GetGameObject().GetComponent<engine::Camera>();
    settings->Normal.Distance = {0, 9, -11};
    settings->Normal.Angle = {38, 0, 0};
    settings->Normal.FieldOfView = 45;
    settings->Zoom.Distance = {0, 4, -6};
    settings->Zoom.FieldOfView = 30;
    settings->Zoom.FarClipPlane = 200;
    // Initialized before any target is set, to check that the camera starts switched off and draws
    // nothing.
    camera->Initialize(Type::Morning, settings);
    EXPECT_FALSE(camera->CameraEnabled()) << "no target yet";
    EXPECT_EQ(lens->CullingMask, 0u);

    engine::GameObject* actor = engine::GameObject::Create("actor");
    actor->GetTransform().SetPosition({2, 0, 3});
    camera->SetTarget(actor, false);
    EXPECT_TRUE(camera->CameraEnabled());
    // The actor at (2, 0, 3) plus the distance (0, 9, -11) gives (2, 9, -8).
    EXPECT_EQ(at.Position(), engine::Vector3(2, 9, -8));
    EXPECT_NEAR(at.EulerAngles().x, 38.0f, 1e-3f);
    EXPECT_EQ(lens->FieldOfView, 45.0f);
    // The render flag and the culling mask are checked after a frame has run, unlike the placement
    // above, which SetTarget brings about at once.
    Frame(0.1f);
    EXPECT_TRUE(camera->RenderEnable().Value());
    EXPECT_EQ(lens->CullingMask, 0xFFFFFFFFu);

    camera->SetIsZoom(true);
    // The same actor with the zoom distance: (2, 0, 3) + (0, 4, -6) = (2, 4, -3). The change shows
    // without a frame in between.
    EXPECT_EQ(at.Position(), engine::Vector3(2, 4, -3));
    EXPECT_EQ(lens->FieldOfView, 30.0f);
    EXPECT_EQ(lens->FarClipPlane, 200.0f);
    // Back to the normal set, since the following steps change that one.
    camera->SetIsZoom(false);

    // The default bounds clamp; equal bounds switch clamping off.
    actor->GetTransform().SetPosition({600, 0, 0});
    Frame(0.1f);
    // The actor's 600 lies beyond the default bound of 500 and is cut to it.
    EXPECT_EQ(at.Position().x, 500.0f);
    // With both bounds equal the clamp would pin the camera to one point; instead the actor's 600
    // comes through.
    settings->Normal.PositionMin = settings->Normal.PositionMax = {0, 0, 0};
    Frame(0.1f);
    EXPECT_EQ(at.Position().x, 600.0f);

    // Pan keeps the set's depth; Hold stands at the distance.
    settings->Normal.Mode = AreaCameraMode::Pan;
    actor->GetTransform().SetPosition({1, 2, 50});
    Frame(0.1f);
    // The actor at (1, 2, 50) gives x = 1 and y = 2 + 9 = 11. Depth stays at the set's -11, where
    // Tracking would give 50 - 11 = 39.
    EXPECT_EQ(at.Position(), engine::Vector3(1, 11, -11));
    settings->Normal.Mode = AreaCameraMode::Hold;
    Frame(0.1f);
    // Hold leaves the actor out entirely, so the distance itself is the position.
    EXPECT_EQ(at.Position(), engine::Vector3(0, 9, -11));

    // An event warp keeps the flag; without it a missing target switches the camera off.
    camera->SetTarget(nullptr, true);
    EXPECT_TRUE(camera->CameraEnabled());
    camera->SetTarget(nullptr, false);
    EXPECT_FALSE(camera->CameraEnabled());
    // The mask is read after another frame, as it was when the camera was switched on.
    Frame(0.1f);
    EXPECT_EQ(lens->CullingMask, 0u);
}

// Follows one camera through several light changes. Later steps start from the values earlier ones
// left behind, so they cannot be reordered freely.
TEST_F(AreaCameraTest, TheLightTweensOnlyDifferingChannelsAndTheDeadViewShowsTheVignette)
{
    SetPlainWeather(WeatherKind::Fine);
    Today().Set(DateValue(192, 10, Hour::Morning, Koku::First), 0.0f);
    AreaCameraSettings* settings = nullptr;
    AreaCamera* camera = MakeCamera(settings);
    // Two seconds, so that a run of one second below ends halfway through the tween.
    camera->LightTweenTime = 2.0f;
    // The clock and weather were set first, because the type is computed here from them.
    camera->Initialize(AreaCamera::GetCameraType(), settings);
    EXPECT_EQ(camera->CurrentType(), Type::Morning);
    EXPECT_EQ(sun->LightColor, engine::Color(1, 0.9f, 0.8f, 1)) << "set at once";
    EXPECT_EQ(engine::RenderSettings::AmbientIntensity, 0.9f);
    EXPECT_EQ(AreaCamera::RunningTweens(), 0);

    // Unchanged type: nothing.
    camera->RefleshLightSetting(true);
    EXPECT_EQ(AreaCamera::RunningTweens(), 0);

    // Into the afternoon: red and alpha match, green, blue and the intensity tween.
    Today().Set(DateValue(192, 10, Hour::Afternoon, Koku::First), 0.0f);
    camera->RefleshLightSetting(true);
    // The type switches at once, although the light takes two seconds to arrive.
    EXPECT_EQ(camera->CurrentType(), Type::Fine);
    EXPECT_EQ(AreaCamera::RunningTweens(), 3 + 3) << "light g, b, intensity; ambient g, b, intensity";
    Run(1.0f);
    // Halfway from Morning's 0.9 to Fine's 0.5 is 0.7.
    EXPECT_NEAR(sun->LightColor.g, 0.7f, 1e-3f);
    EXPECT_EQ(sun->LightColor.r, 1.0f);
    // Together with the first second this makes 2.1 seconds, a little past the end, so the tweens
    // have completed and cleared their handles.
    Run(1.1f);
    EXPECT_NEAR(sun->LightColor.b, 0.2f, 1e-4f);
    EXPECT_NEAR(engine::RenderSettings::AmbientIntensity, 0.5f, 1e-4f);
    EXPECT_EQ(AreaCamera::RunningTweens(), 0) << "handles clear on completion";
    EXPECT_FALSE(camera->GetGameObject().GetComponent<engine::ImageEffect>()->Enabled());

    // Rain in the morning: the rain option child; the dead view: the vignette and no option.
    SetPlainWeather(WeatherKind::Rain);
    Today().Set(DateValue(192, 10, Hour::Morning, Koku::First), 0.0f);
    camera->RefleshLightSetting(false);
    // Cloudy has no light child in this scene, so this step concerns the option alone.
    EXPECT_EQ(camera->CurrentType(), Type::Cloudy);
    EXPECT_EQ(camera->CurrentOption(), Option::Rain);
    EXPECT_TRUE(camera->GetGameObject().FindChild("Rain")->ActiveInHierarchy());
    // Options exclude each other: showing Rain leaves the None child off.
    EXPECT_FALSE(camera->GetGameObject().FindChild("None")->ActiveInHierarchy());
    MakeGhost();
    camera->RefleshLightSetting(false);
    // The weather and date are untouched since the last step; becoming a ghost is what changes the
    // type.
    EXPECT_EQ(camera->CurrentType(), Type::Dead);
    // This scene also has a light child for Dead, but the vignette follows the current type and
    // would show without one.
    EXPECT_TRUE(camera->GetGameObject().GetComponent<engine::ImageEffect>()->Enabled());
    EXPECT_FALSE(camera->GetGameObject().FindChild("Rain")->ActiveInHierarchy());
    EXPECT_TRUE(camera->GetGameObject().FindChild("None")->ActiveInHierarchy());

    // A missing light-setting child changes no light; a new light kills running tweens.
    sun->LightColor = engine::Color(0, 0, 0, 1);
    camera->UpdateLightSetting(Type::Night, false, false);
    // The black set just before serves as a marker: any copying of light values would have
    // replaced it.
    EXPECT_EQ(sun->LightColor, engine::Color(0, 0, 0, 1));
    // Starts from black toward Fine, so red, green and blue all differ and tweens are certain to
    // run. The call bypasses RefleshLightSetting and leaves the current type at Dead.
    camera->UpdateLightSetting(Type::Fine, true, false);
    EXPECT_GT(AreaCamera::RunningTweens(), 0);
    // The same light is passed on purpose: setting it kills the tweens even without a change of
    // light.
    camera->SetDirectionalLight(sun);
    EXPECT_EQ(AreaCamera::RunningTweens(), 0);
    // Longer than the tween time, so a tween that had survived would have reached Fine's colour by
    // now.
    Run(3.0f);
    EXPECT_EQ(sun->LightColor, engine::Color(0, 0, 0, 1)) << "a killed tween leaves the value";
}

// The camera stands at z = -10 and looks at the actor at the origin. One wall lies between them at
// z = -5, the other beyond the actor at z = 5.
TEST_F(AreaCameraTest, TheWallInViewHidesAndReturnsAndAConversationHoldsTheCamera)
{
    AreaCameraSettings* settings = nullptr;
    AreaCamera* camera = MakeCamera(settings);
    settings->Normal.Distance = {0, 0, -10};
    camera->Initialize(Type::Morning, settings);
    engine::GameObject* actor = engine::GameObject::Create("actor");
    camera->SetTarget(actor, false);
    engine::GameObject* wall = engine::GameObject::Create("wall");
    // Walls are recognised by layer and need a collider to be hit, so both objects get the two.
    wall->SetLayer(engine::LayerMask::NameToLayer("Wall"));
    wall->GetTransform().SetPosition({0, 0, -5});
    wall->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    engine::GameObject* behind = engine::GameObject::Create("other wall");
    behind->SetLayer(engine::LayerMask::NameToLayer("Wall"));
    behind->GetTransform().SetPosition({0, 0, 5});
    behind->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    // The wall is looked for during a frame, so one must run before the checks.
    Frame(0.1f);
    EXPECT_FALSE(wall->ActiveInHierarchy());
    EXPECT_TRUE(behind->ActiveInHierarchy()) << "only the first hit";
    EXPECT_EQ(camera->TargetWall(), wall);

    // In a conversation the camera stays, walls still hide.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Talk);
    // Following the actor would take the camera to (20, 0, -10); during the talk it stays at (0,
    // 0, -10) with the wall still in its line of view.
    actor->GetTransform().SetPosition({20, 0, 0});
    Frame(0.1f);
    EXPECT_EQ(camera->GetGameObject().GetTransform().Position(), engine::Vector3(0, 0, -10));
    EXPECT_FALSE(wall->ActiveInHierarchy());
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Talk);
    // With the talk over the camera moves along with the actor to x = 20. The wall at x = 0 with
    // radius 1 no longer lies in between and returns.
    Frame(0.1f);
    EXPECT_TRUE(wall->ActiveInHierarchy()) << "out of the line of view again";
}

} // namespace
} // namespace kingdom::area_camera_test
