// AreaCamera: the camera type of the moment, its option effect and the light settings with their tweens.
#include "field/cameras/AreaCamera.h"

#include <array>
#include <functional>

#include "core/util/EnumUtility.h"
#include "field/scenery/AmbientLightDefine.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Light.h"
#include "platform/tween/FloatTween.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The directional light's red, green, blue, alpha and intensity, then the ambient light's.
std::array<engine::Ref<engine::FloatTween>, 10> lightTweens;

using Weather = WeatherData::WeatherType;

} // namespace

// The checks run from strongest to weakest: a dead player, then an indoor area, then the weather.
// Only the seven open-air weathers consult the calendar; forest and cave weathers name their type
// directly. Within the open-air group the order is star day, white night, night, then fine or
// clear daytime, and Cloudy is what remains.
AreaCamera::Type AreaCamera::GetCameraType()
{
    // Without a player the dead and indoor checks are skipped and the weather alone decides.
    if (const HumanData* player = WorldData::PlayerData()) {
        // Tested before the area, so a dead player indoors still gets Dead and not Clear.
        if (player->IsDeadViewPC()) {
            return Type::Dead;
        }
        // Indoors the result is fixed: rain at night in an inside area still gives Clear.
        if (AreaData::IsInside(player->NowArea())) {
            return Type::Clear;
        }
    }
    const Weather weather = WorldData::CurrentWeather();
    const SaveInfo* info = WorldData::SaveData().get();
    // Null when there is no save or the save has no date; the open-air branch below must test it
    // before use.
    const GameDate* today = info ? info->Today().get() : nullptr;
    switch (weather) {
    case Weather::Fine:
    case Weather::Clear:
    case Weather::Cloudy:
    case Weather::Rain:
    case Weather::Snow:
    case Weather::Mist:
    case Weather::Fog: {
        if (!today) {
            return Type::Cloudy;
        }
        using Hour = GameDate::Hour;
        using Koku = GameDate::Koku;
        const Hour hour = today->ValueHour();
        const Koku koku = today->ValueKoku();
        // Comes before the hour is looked at, so a star day is Midnight even in the afternoon,
        // whatever the open-air weather.
        if (today->IsStarDay()) {
            return Type::Midnight;
        }
        // A white night does not get dark: Night gives Evening here, before the general night rule
        // below could turn it into Night or Midnight. The weather plays no part either.
        if (today->IsWhiteNight()) {
            switch (hour) {
            case Hour::Morning:
                return Type::Morning;
            case Hour::Afternoon:
                return Type::Clear;
            case Hour::Evening:
            case Hour::Night:
                return Type::Evening;
            default:
                break;
            }
        }
        // Tested before the weather so that it covers rain, snow, mist and fog too. The second and
        // third koku are the deep part of the night: rain at night gives Night, Midnight,
        // Midnight, Night over the four koku.
        if (hour == Hour::Night) {
            return koku == Koku::Second || koku == Koku::Third ? Type::Midnight : Type::Night;
        }
        // By day only Fine and Clear show the time of day, and the two differ in the afternoon
        // alone.
        if (weather == Weather::Fine || weather == Weather::Clear) {
            switch (hour) {
            case Hour::Morning:
                return Type::Morning;
            case Hour::Afternoon:
                return weather == Weather::Fine ? Type::Fine : Type::Clear;
            case Hour::Evening:
                // The evening darkens in steps: the third koku gives EveningToNight1, the fourth
                // EveningToNight2, and earlier ones plain Evening.
                return koku == Koku::Third    ? Type::EveningToNight1
                       : koku == Koku::Fourth ? Type::EveningToNight2
                                              : Type::Evening;
            default:
                break;
            }
        }
        // Daytime with Cloudy, Rain, Snow, Mist or Fog. The difference between these weathers is
        // shown by the option, not by the type.
        return Type::Cloudy;
    }
    // From here on the weather maps one to one to a type, so neither the hour nor a star day
    // changes the view in a forest or cave.
    case Weather::ShadyForest:
        return Type::ShadyForest;
    case Weather::DuskyForest:
        return Type::DuskyForest;
    case Weather::DarkForest:
        return Type::DarkForest;
    case Weather::ShadyCave:
        return Type::ShadyCave;
    case Weather::DuskyCave:
        return Type::DuskyCave;
    case Weather::DarkCave:
        return Type::DarkCave;
    default:
        return Type::Cloudy;
    }
}

// The type decides whether a weather effect may show at all, and the current weather then picks
// which one. The weather is read again here, so the type passed in should come from the same
// moment.
AreaCamera::Option AreaCamera::GetOption(Type type)
{
    const SaveInfo* info = WorldData::SaveData().get();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // Comes first and ignores the type, so fireflies win over rain. The place is the saved current
    // area name, whereas GetCameraType asks the player for the area; both have to be up to date.
    if (today && today->IsStarDay() && AreaData::IsOutsideOption(WorldData::LoadCurrentAreaName())) {
        return Option::Firefly;
    }
    // Types outside this list show no effect, whatever the weather. Rain in the second koku of the
    // night gives Midnight and therefore None, while in the first koku it gives Night and
    // therefore Rain.
    switch (type) {
    case Type::Cloudy:
    case Type::Night:
    case Type::Dead:
    case Type::ShadyForest:
    case Type::DuskyForest:
    case Type::DarkForest:
        break;
    default:
        return Option::None;
    }
    switch (WorldData::CurrentWeather()) {
    case Weather::Rain:
        return Option::Rain;
    case Weather::Snow:
        return Option::Snow;
    case Weather::Mist:
        return Option::Haze;
    case Weather::Fog:
        return Option::Fog;
    case Weather::ShadyForest:
    case Weather::DuskyForest:
    case Weather::DarkForest:
    // The cave types were already turned away above, so the cave weathers are reached with another
    // type, such as Dead.
    case Weather::ShadyCave:
    case Weather::DuskyCave:
    case Weather::DarkCave:
        return Option::Haze;
    default:
        return Option::None;
    }
}

void AreaCamera::RefleshLightSetting(bool isAnimation)
{
    const Type type = GetCameraType();
    // Leaving here lets tweens already heading for this type run on; UpdateLightSetting would kill
    // and restart them.
    if (type == currentType) {
        return;
    }
    // Must be set before the call, since UpdateLightSetting takes the vignette and the option from
    // currentType and not from its argument.
    currentType = type;
    UpdateLightSetting(type, isAnimation, false);
}

// The handles are shared by the whole file, so this stops the light and ambient tweens of
// whichever camera started them. Values stay where the tweens had brought them.
void AreaCamera::KillTween()
{
    for (engine::Ref<engine::FloatTween>& handle : lightTweens) {
        if (engine::FloatTween* tween = handle.Get()) {
            tween->Kill();
        }
        // Cleared at once, so RunningTweens gives 0 right after a kill.
        handle = nullptr;
    }
}

int AreaCamera::RunningTweens()
{
    int running = 0;
    for (const engine::Ref<engine::FloatTween>& handle : lightTweens) {
        // A handle counts until its tween completes or is killed, since both clear it.
        running += handle.Get() != nullptr ? 1 : 0;
    }
    return running;
}

void AreaCamera::SetDirectionalLight(engine::Light* light)
{
    // Running tweens hold the former light, so they end before the new one is set. This also
    // happens when the same light is passed again, and it stops the ambient tweens too.
    KillTween();
    directionalLight = light;
}

namespace {

// Tweens one channel into its handle unless it already has the value.
void tweenChannel(size_t handle, float from, float to, float duration, std::function<void(float)> setter)
{
    // The slot is left as it is here, so the caller has to clear old tweens first.
    // UpdateLightSetting does so with KillTween.
    if (from == to) {
        return;
    }
    // The callback captures the slot's index, not the tween, and empties the slot on completion.
    // Starting a second tween in an occupied slot would drop the handle needed to kill the first.
    lightTweens[handle] = engine::FloatTween::To(from, to, duration, std::move(setter),
                                                 [handle] { lightTweens[handle] = nullptr; });
}

} // namespace

// The argument picks which light values to copy, while vignette and option follow currentType. A
// type without a child under "LightSettings" changes no light; fource sets the option children
// again even if the option is the same.
void AreaCamera::UpdateLightSetting(Type type, bool isAnimation, bool fource)
{
    engine::GameObject& self = GetGameObject();
    engine::GameObject* setting = self.FindChild("LightSettings/" + EnumUtility::ToString(type));
    // This tests the held parameter sets, not the child found above. Without them light and
    // vignette are left alone, but the option below is still updated.
    if (settings) {
        // Needed for the immediate path as well: a tween left running would overwrite the values
        // set here on its next step.
        KillTween();
        engine::Light* light = directionalLight.Get();
        const engine::Light* source = setting ? setting->GetComponent<engine::Light>() : nullptr;
        if (light && source) {
            if (isAnimation) {
                // The setters hold a reference and ask it each time, because the light may be gone
                // before the tween ends.
                engine::Ref<engine::Light> ref = light;
                // Starts from the light's present colour, so a change in the middle of an earlier
                // tween goes on without a jump.
                const engine::Color from = light->LightColor;
                const engine::Color to = source->LightColor;
                tweenChannel(0, from.r, to.r, LightTweenTime, [ref](float v) { if (auto* l = ref.Get()) l->LightColor.r = v; });
                tweenChannel(1, from.g, to.g, LightTweenTime, [ref](float v) { if (auto* l = ref.Get()) l->LightColor.g = v; });
                tweenChannel(2, from.b, to.b, LightTweenTime, [ref](float v) { if (auto* l = ref.Get()) l->LightColor.b = v; });
                tweenChannel(3, from.a, to.a, LightTweenTime, [ref](float v) { if (auto* l = ref.Get()) l->LightColor.a = v; });
                tweenChannel(4, light->Intensity, source->Intensity, LightTweenTime,
                             [ref](float v) { if (auto* l = ref.Get()) l->Intensity = v; });
            } else {
                light->LightColor = source->LightColor;
                light->Intensity = source->Intensity;
            }
        }
        if (engine::ImageEffect* vignette = self.GetComponent<engine::ImageEffect>()) {
            // Switched at once, even when the light is tweened.
            vignette->SetEnabled(currentType == Type::Dead);
        }
        // Independent of the directional light: the ambient values change even when no such light
        // is set.
        if (const AmbientLightDefine* ambient = setting ? setting->GetComponent<AmbientLightDefine>() : nullptr) {
            using engine::RenderSettings;
            const engine::Color to = ambient->LightColor();
            if (isAnimation) {
                const engine::Color from = RenderSettings::AmbientLight;
                // The ambient values are global, so these setters need no reference to an object.
                tweenChannel(5, from.r, to.r, LightTweenTime, [](float v) { RenderSettings::AmbientLight.r = v; });
                tweenChannel(6, from.g, to.g, LightTweenTime, [](float v) { RenderSettings::AmbientLight.g = v; });
                tweenChannel(7, from.b, to.b, LightTweenTime, [](float v) { RenderSettings::AmbientLight.b = v; });
                tweenChannel(8, from.a, to.a, LightTweenTime, [](float v) { RenderSettings::AmbientLight.a = v; });
                tweenChannel(9, RenderSettings::AmbientIntensity, ambient->Intensity(), LightTweenTime,
                             [](float v) { RenderSettings::AmbientIntensity = v; });
            } else {
                RenderSettings::AmbientLight = to;
                RenderSettings::AmbientIntensity = ambient->Intensity();
            }
        }
    }
    const Option option = GetOption(currentType);
    if (option != currentOption || fource) {
        currentOption = option;
        // The children are found by the option's enumerator name. The matching one is switched on
        // and the others off; an option without a child is simply not shown.
        for (const EnumItem& item : EnumUtility::Items<Option>()) {
            if (engine::GameObject* child = self.FindChild(item.name)) {
                child->SetActive(item.value == static_cast<uint64_t>(option));
            }
        }
    }
}

} // namespace kingdom
