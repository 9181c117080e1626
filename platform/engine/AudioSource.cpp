// AudioSource: play state and position of the clip.
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Keeps a playback position that the frame update advances while the clip's data is loaded. Play
// requests the data and starts at zero, pausing holds the position, and missing data or the end of
// an unlooped clip stops the source. Volume and blend, set directly or from fields, pass through
// one clamp that handles NaN first, since std::clamp would let it through.
float Unit(float value)
{
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
} // namespace

void AudioSource::ReadFields(const nlohmann::ordered_json& fields)
{
    float value = volume;
    if (Fields::Read(fields, "volume", value)) {
        SetVolume(value);
    }
    Fields::Read(fields, "loop", loop);
    value = spatialBlend;
    if (Fields::Read(fields, "spatialBlend", value)) {
        SetSpatialBlend(value);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value)
{
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) { volume = Unit(value); }

void AudioSource::SetSpatialBlend(float value) { spatialBlend = Unit(value); }

void AudioSource::Play()
{
    if (!clip || clip->LoadState() == AudioClip::AudioDataLoadState::Failed) {
        return;
    }
    clip->LoadAudioData();
    playing = true;
    paused = false;
    time = 0;
}

void AudioSource::Stop()
{
    playing = false;
    paused = false;
    time = 0;
}

void AudioSource::Pause()
{
    if (playing) {
        paused = true;
    }
}

void AudioSource::UnPause() { paused = false; }

void AudioSource::Update()
{
    if (!IsPlaying()) {
        return;
    }
    switch (clip ? clip->LoadState() : AudioClip::AudioDataLoadState::Failed) {
    case AudioClip::AudioDataLoadState::Loading:
        return;
    case AudioClip::AudioDataLoadState::Loaded:
        break;
    default:
        Stop(); // the data is gone
        return;
    }
    time += Time::UnscaledDeltaTime();
    const float length = clip->Length();
    if (time < length) {
        return;
    }
    if (loop && length > 0) {
        // Keeps the overshoot: at 1.25 in a clip of 0.5 seconds the position becomes 0.25. A zero
        // length never gets here, as fmod would then give NaN.
        time = std::fmod(time, length);
    } else {
        Stop();
    }
}

} // namespace engine
