// Tests of the event weather effect: the copied particles of the field camera by option, the picnic's light by the time of day, none in the dead view, and the particles kept ahead of the event camera.
#include "events/schedule/EventWeatherEffect.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "field/cameras/AreaCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "testing/FieldFixture.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::event_weather_effect_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Type = AreaCamera::Type;
using Option = AreaCamera::Option;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;

// Gives each test a running field: an AreaController whose camera object holds the weather
// particles as named children. Tests set the clock, weather and camera type through At and then
// create effects, so the expected option follows from those three inputs and the event label.
class EventWeatherTest : public testing::FieldFixture {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use controller and
    // cameraObject without checking them again.
    void SetUp() override
    {
        FieldFixture::SetUp();
        // Find is dereferenced unchecked, so the base set-up must already have made a root. The
        // frame that follows lets the destruction take effect before the field objects are
        // created.
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        Frame(0.1f);
        engine::GameObject::Create("field")->SetTag("Field");
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        ASSERT_NE(controller->Camera(), nullptr);
        cameraObject = controller->Camera()->GetAreaCameraObject();
        ASSERT_NE(cameraObject, nullptr);
    }
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    // The clock at that day and time; the field camera shows the type with the weather.
    void At(int32_t day, Hour hour, Koku koku, Type type, WeatherData::WeatherType weather)
    {
        // Day is 0-based and the year is kept. Clock and weather are set before the camera is
        // initialised, because the tests then read the option it has chosen from them.
        Today().Set(GameDate(Today().ValueYear(), day, hour, koku).Value(), 0.0f);
        SetPlainWeather(weather);
        controller->Camera()->Initialize(type, nullptr);
    }

    AreaController* controller = nullptr;
    engine::GameObject* cameraObject = nullptr;
};

// Both effects are made from one camera state, Option::Rain, so the differing results come from
// the label alone: Picnic1 ends with None and Dinner with Rain.
TEST_F(EventWeatherTest, APicnicInTheRainCopiesNoParticlesAnotherEventDoes)
{
    At(3, Hour::Night, Koku::First, Type::Cloudy, WeatherData::WeatherType::Rain);
    ASSERT_EQ(controller->Camera()->CurrentOption(), Option::Rain);
    EventWeatherEffect* picnic = EventWeatherEffect::Create(nullptr, Label::Picnic1);
    ASSERT_NE(picnic, nullptr);
    EXPECT_EQ(picnic->CurrentOption(), Option::None);
    // The camera's "None" child holds no particles.
    EXPECT_EQ(picnic->Particle(), nullptr);
    ASSERT_NE(picnic->ParticleObject(), nullptr);
    EXPECT_EQ(picnic->ParticleObject()->Name(), "None");
    EXPECT_EQ(picnic->GetGameObject().Name(), "Effect");
    EXPECT_EQ(controller->Camera()->CurrentType(), Type::Cloudy) << "at Night the camera's own type stays";

    // The distance is set before the effect is created, since Range is taken from this placement.
    // The expected 6 is the size of z; the full length with the height of 2 would be about 6.32.
    cameraObject->FindChild("Rain")->GetTransform().SetLocalPosition({0, 2, -6});
    EventWeatherEffect* other = EventWeatherEffect::Create(nullptr, Label::Dinner);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->ParticleObject(), nullptr);
    EXPECT_EQ(other->ParticleObject()->Name(), "Rain");
    EXPECT_TRUE(other->ParticleObject()->ActiveSelf());
    EXPECT_EQ(other->Range(), 6.0f);
    ASSERT_NE(other->Particle(), nullptr);
    // In world space, particles already emitted stay where they are when the effect moves along
    // with a camera.
    EXPECT_EQ(other->Particle()->Space, engine::ParticleSystem::SimulationSpace::World);
}

TEST_F(EventWeatherTest, APicnicWithFirefliesKeepsThemAndTheirCopyFollowsTheCamera)
{
    // Day 19 serves as the star day in these tests and day 3 as an ordinary one.
    At(19, Hour::Evening, Koku::Third, Type::Cloudy, WeatherData::WeatherType::Fine);
    ASSERT_EQ(controller->Camera()->CurrentOption(), Option::Firefly) << "the star day's fireflies";
    cameraObject->FindChild("Firefly")->GetTransform().SetLocalPosition({0, 1, 4});
    engine::GameObject* root = engine::GameObject::Create("evtPicnic");
    EventWeatherEffect* effect = EventWeatherEffect::Create(&root->GetTransform(), Label::Picnic1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetGameObject().Parent(), root);
    ASSERT_NE(effect->ParticleObject(), nullptr);
    EXPECT_EQ(effect->ParticleObject()->Name(), "Firefly");
    EXPECT_EQ(controller->Camera()->CurrentType(), Type::Cloudy) << "a star day keeps the camera's light";

    engine::GameObject* eventCamera = engine::GameObject::Create("CameraFront");
    // A yaw of 90 degrees turns forward from +z to +x. The fireflies' 4 units ahead therefore
    // become local x = 4, z = 0, while their height of 1 stays. x and z pass through the rotation
    // and get a tolerance; y is compared exactly.
    eventCamera->GetTransform().SetPosition({10, 2, 0});
    eventCamera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    effect->SetPosition(eventCamera);
    EXPECT_EQ(effect->GetTransform().Position(), engine::Vector3(10, 2, 0));
    const engine::Vector3 local = effect->ParticleObject()->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 4.0f, 1e-5f);
    EXPECT_EQ(local.y, 1.0f);
    EXPECT_NEAR(local.z, 0.0f, 1e-5f);

    // A restarted system is expected to be 3 seconds into its play already, not at 0, so particles
    // are in view at once.
    effect->Restart();
    EXPECT_TRUE(effect->Particle()->IsPlaying());
    EXPECT_EQ(effect->Particle()->PlayTime(), 3.0f);

    // The Ref is taken while the copy still exists. It turns false once the object is gone, which
    // a raw pointer could not show.
    const engine::Ref<engine::GameObject> copy(effect->ParticleObject());
    engine::Destroy(&effect->GetGameObject());
    Frame(0.1f);
    EXPECT_FALSE(copy) << "children go with the effect";
}

TEST_F(EventWeatherTest, ThePicnicsLightFollowsTheTimeOfDay)
{
    struct Case {
        Hour hour;
        Koku koku;
        Type light;
    };
    for (const Case& c : {Case{Hour::Morning, Koku::First, Type::Morning}, Case{Hour::Afternoon, Koku::Second, Type::Fine},
                          Case{Hour::Evening, Koku::First, Type::Evening}, Case{Hour::Evening, Koku::Third, Type::EveningToNight1},
                          Case{Hour::Evening, Koku::Fourth, Type::EveningToNight2}, Case{Hour::Night, Koku::First, Type::Cloudy}}) {
        // The camera starts from Cloudy in each case, so a different result comes from the hour
        // and koku. At Night the expected light is Cloudy again, the camera's own type.
        At(3, c.hour, c.koku, Type::Cloudy, WeatherData::WeatherType::Fine);
        EXPECT_EQ(EventWeatherEffect::getCameraType(Label::Picnic1), c.light)
            << EnumUtility::GetName(c.hour) << " " << EnumUtility::GetName(c.koku);
        EXPECT_NE(EventWeatherEffect::Create(nullptr, Label::Picnic1), nullptr);
        // Cloudy is what At gave the camera: another label reads back the camera's type, even
        // after a picnic effect has been made.
        EXPECT_EQ(EventWeatherEffect::getCameraType(Label::Dinner), Type::Cloudy) << "only the picnic";
        // A star day keeps the camera's own light.
        At(19, c.hour, c.koku, Type::Cloudy, WeatherData::WeatherType::Fine);
        EXPECT_EQ(EventWeatherEffect::getCameraType(Label::Picnic1), Type::Cloudy);
    }
}

TEST_F(EventWeatherTest, TheDeadViewAndAMissingCameraMakeNoEffect)
{
    // Here a camera exists but shows Type::Dead; the second half of the test removes the
    // controller, so a missing camera is checked separately.
    At(3, Hour::Morning, Koku::First, Type::Dead, WeatherData::WeatherType::Fine);
    EXPECT_EQ(EventWeatherEffect::Create(nullptr, Label::Dinner), nullptr);
    // The immediate form needs no frame to pass. From here on the controller and cameraObject
    // pointers of the fixture must not be used.
    engine::DestroyImmediate(&controller->GetGameObject());
    // Without a camera the type falls back to Fine, yet Create still returns null, so callers have
    // to check its result.
    EXPECT_EQ(EventWeatherEffect::cameraCurrentType(), Type::Fine);
    EXPECT_EQ(EventWeatherEffect::Create(nullptr, Label::Dinner), nullptr);
}

} // namespace
} // namespace kingdom::event_weather_effect_test
