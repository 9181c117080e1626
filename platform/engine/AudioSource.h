// AudioSource: a component that plays one clip at a volume, once or looping, and tells whether and how far it plays.
#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {

class AudioClip;

// Fields: {"volume": 1.0, "loop": false, "spatialBlend": 0.0}. Headless, playing is a position
// that advances in real seconds while the clip's data is loaded; a clip that is not looped stops
// at its end.
class AudioSource : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    // Clamped to 0..1; a value that is not a number is 0.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // 0: 2D (no position), 1: fully 3D.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);

    // Plays the clip from its start, loading its data first when it is not loaded; nothing without
    // a clip or when its data failed.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing && !paused; }
    // Seconds into the clip.
    float GetTime() const { return time; }

protected:
    void Update() override;

private:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    bool playing = false;
    bool paused = false;
    float time = 0;
};

} // namespace engine
