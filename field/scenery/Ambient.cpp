// Ambient: the emitter's parameters, its clip's load, the repeat after pauses and the volume by the player's area and distance.
#include "field/scenery/Ambient.h"

#include <algorithm>
#include <utility>

#include "core/media/AudioClipCtrl.h"
#include "core/system/GameSystem.h"
#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Plays an ambient sound at the object's position and fades it by the player's area and distance.
// Start uses the name, loop flag and interval bounds stored by Initialize, so Initialize has to
// come first. The clip control reports back to loaded, which opens Play, Stop and the timed repeat
// in Update. Update also moves the volume towards targetVolume a step at a time, and OnDestroy
// silences and releases the control.
Ambient::Ambient() = default;
Ambient::~Ambient() = default;

void Ambient::Initialize(int32_t id, std::string name, float delay, float min, float max, float interval_min,
                         float interval_max, bool noneloop, LoadedCallback callback)
{
    this->id = id;
    ambientName = std::move(name);
    // Holds back the repeat countdown in Update, not the fade.
    delayVolumeTime = delay;
    hoseiMin = min;
    hoseiMax = max;
    intervalMin = interval_min;
    intervalMax = interval_max;
    noneLoop = noneloop;
    loadedCallback = std::move(callback);
    mute = false;
}

float Ambient::drawInterval() const { return engine::Random::Range(intervalMin, intervalMax); }

void Ambient::Start()
{
    isLoaded = false;
    isAmbientEnable = false;
    // The area is fixed here; targetVolume returns zero whenever the player is in another one.
    pcArea = WorldData::LoadCurrentAreaName();
    interval = drawInterval();
    // The load callback holds a Ref instead of a bare this, and checks it before use, because the
    // component may be gone when the clip arrives.
    engine::Ref<Ambient> self(this);
    audioClipCtrl = std::make_unique<AudioClipCtrl>(
        this, GetGameObject().GetComponent<engine::AudioSource>(), ambientName, noneLoop,
        [self] {
            if (Ambient* ambient = self.Get()) {
                ambient->loaded();
            }
        },
        nullptr);
}

void Ambient::loaded()
{
    if (!audioClipCtrl) {
        return;
    }
    // Starting from silence lets Update fade the sound in.
    audioClipCtrl->SetVolume(0.0f);
    // A callback returning false skips this first play only: the sound is still enabled below, so
    // Update can start it once the interval runs out.
    if (!loadedCallback || loadedCallback(*this)) {
        audioClipCtrl->Play();
    }
    isLoaded = true;
    isAmbientEnable = true;
}

void Ambient::Play()
{
    // A call before loading has finished is dropped, not remembered.
    if (!isLoaded) {
        return;
    }
    isAmbientEnable = true;
    audioClipCtrl->Play();
}

void Ambient::Stop()
{
    if (!isLoaded) {
        return;
    }
    // Without clearing this, Update would take the stopped clip for one that has ended and play it
    // again after the interval.
    isAmbientEnable = false;
    audioClipCtrl->Stop();
}

float Ambient::Volume() const { return audioClipCtrl ? audioClipCtrl->Volume() : 0.0f; }
bool Ambient::IsPlaying() const { return audioClipCtrl && audioClipCtrl->IsPlaying(); }

// Falls linearly from 1 at min to 0 at max, then seVolume caps the result instead of scaling it.
// With min 2, max 10 and d 4, f is 0.25 and the volume 0.75; a seVolume of 0.5 lowers that to 0.5.
// Swapped bounds make the sound grow with distance: min 10, max 2 and d 4 give 0.25.
float Ambient::DistanceVolume(float d, float min, float max, float seVolume)
{
    // Equal bounds would divide by zero: the distance then plays no part.
    float f = 0.0f;
    if (max != min) {
        const float clamped = std::clamp(d, std::min(min, max), std::max(min, max));
        f = (clamped - min) / (max - min);
    }
    float volume = 1.0f - f;
    if (f < 0.0f) {
        volume = 1.0f;
    } else if (f > 1.0f) {
        volume = 0.0f;
    }
    return std::min(volume, seVolume);
}

float Ambient::targetVolume() const
{
    HumanData* player = WorldData::PlayerData();
    if (mute || !player || player->NowArea() != pcArea) {
        return 0.0f;
    }
    engine::Vector3 position;
    Animal* actor = player->ViewObject();
    // In virtual mode the visible actor's own position counts; otherwise, or without an actor, the
    // player's current point does.
    if (InteriorModeController::IsVirtualMode() && actor) {
        position = actor->GetTransform().Position();
    } else if (const std::shared_ptr<GamePoint>& point = player->NowPoint()) {
        position = point->Point();
    }
    const float d = engine::Vector3::Distance(GetTransform().Position(), position);
    const GameSystem* gs = GameSystem::Instance();
    // Without a game system or save data the effect volume counts as full.
    const float se = gs && gs->SaveDataInfo() ? gs->SaveDataInfo()->VolumeSE() : 1.0f;
    return DistanceVolume(d, hoseiMin, hoseiMax, se);
}

void Ambient::Update()
{
    if (!audioClipCtrl) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player || !player->IsView()) {
        // Cuts to silence at once instead of fading, and the timers below stand still meanwhile.
        audioClipCtrl->SetVolume(0.0f);
        return;
    }
    if (isAmbientEnable && isLoaded) {
        if (delayVolumeTime > 0.0f) {
            delayVolumeTime -= engine::Time::DeltaTime();
        } else if (!audioClipCtrl->IsPlaying()) {
            interval -= engine::Time::DeltaTime();
            // An intervalMax of zero or less turns the repeat off.
            if (interval <= 0.0f && intervalMax > 0.0f) {
                interval = drawInterval();
                audioClipCtrl->Play();
            }
        }
    }
    const float target = targetVolume();
    const float now = audioClipCtrl->Volume();
    if (now < target) {
        // The step is per call, not per second, and min keeps the last one from overshooting the
        // target. Muting takes the same gradual way down, through a target of zero.
        audioClipCtrl->SetVolume(std::min(now + volumeStep, target));
    } else if (now > target) {
        audioClipCtrl->SetVolume(std::max(now - volumeStep, target));
    }
}

void Ambient::OnDestroy()
{
    isAmbientEnable = false;
    if (audioClipCtrl) {
        audioClipCtrl->SetVolume(0.0f);
        audioClipCtrl->Stop();
        // Once the control is null, Update and loaded return early, Volume gives 0 and IsPlaying
        // false.
        audioClipCtrl.reset();
    }
}

} // namespace kingdom
