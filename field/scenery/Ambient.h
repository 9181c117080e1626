// Ambient: one ambient sound emitter of an area, a character model, an interior piece or a zone: it loads its clip, repeats it after pauses and fades it with the player's distance and area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AudioClipCtrl;

// Made from the "Etc/Ambient" template (an audio source and this component) and initialised at
// once, before its first frame, which starts the clip's load.
class Ambient : public engine::Component {
public:
    // Asked once the clip has loaded whether the emitter starts playing at once.
    using LoadedCallback = std::function<bool(Ambient&)>;
    // The volume moves toward its target by this much a frame.
    static constexpr float volumeStep = 0.1f;

    Ambient();
    ~Ambient() override;
    std::string_view TypeName() const override { return "Ambient"; }

    // Stores the parameters and clears Mute.
    void Initialize(int32_t id, std::string name, float delay, float min, float max, float interval_min,
                    float interval_max, bool noneloop, LoadedCallback callback);

    // When loaded: switches the emitter on and plays the clip.
    void Play();
    // When loaded: switches it off and stops the clip.
    void Stop();

    float DelayVolumeTime() const { return delayVolumeTime; }
    float HoseiMin() const { return hoseiMin; }
    float HoseiMax() const { return hoseiMax; }
    float IntervalMin() const { return intervalMin; }
    float IntervalMax() const { return intervalMax; }
    bool NoneLoop() const { return noneLoop; }
    const std::string& AmbientName() const { return ambientName; }
    int32_t Id() const { return id; }
    const LoadedCallback& GetLoadedCallback() const { return loadedCallback; }
    bool IsLoaded() const { return isLoaded; }
    bool IsAmbientEnable() const { return isAmbientEnable; }
    float Interval() const { return interval; }
    AreaName PcArea() const { return pcArea; }
    // The clip's volume now; 0 before it has loaded.
    float Volume() const;
    bool IsPlaying() const;
    // Forces the volume to 0 (zones set it).
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    // The volume for the player at distance d in the emitter's area: full up to min, none from
    // max, linear between (full at any distance when min equals max), capped by the SE volume.
    static float DistanceVolume(float d, float min, float max, float seVolume);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class AmbientTestAccess;

    void loaded();
    float targetVolume() const;
    float drawInterval() const;

    float delayVolumeTime = 1.0f;
    float hoseiMin = 18.0f;
    float hoseiMax = 26.0f;
    float intervalMin = 0.0f;
    float intervalMax = 0.0f;
    bool noneLoop = false;
    std::string ambientName;
    std::unique_ptr<AudioClipCtrl> audioClipCtrl;
    float interval = 0.0f;
    AreaName pcArea = AreaName::unknown;
    int32_t id = 0;
    LoadedCallback loadedCallback;
    bool isLoaded = false;
    bool isAmbientEnable = false;
    bool mute = false;
};

} // namespace kingdom
