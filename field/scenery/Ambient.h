// Ambient: one ambient sound emitter of an area, a character model, an interior piece or a zone, with the parameters its creator hands it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

// Made from the "Etc/Ambient" template (an audio source and this component) and initialised at
// once, before its first frame. Loading, playback and the volume by the player's distance come
// with the field's ambient-sound behaviour.
class Ambient : public engine::Component {
public:
    // Asked once the clip has loaded whether the emitter starts playing at once.
    using LoadedCallback = std::function<bool(Ambient&)>;

    std::string_view TypeName() const override { return "Ambient"; }

    // Stores the parameters and clears Mute.
    void Initialize(int32_t id, std::string name, float delay, float min, float max, float interval_min,
                    float interval_max, bool noneloop, LoadedCallback callback);

    float DelayVolumeTime() const { return delayVolumeTime; }
    float HoseiMin() const { return hoseiMin; }
    float HoseiMax() const { return hoseiMax; }
    float IntervalMin() const { return intervalMin; }
    float IntervalMax() const { return intervalMax; }
    bool NoneLoop() const { return noneLoop; }
    const std::string& AmbientName() const { return ambientName; }
    int32_t Id() const { return id; }
    const LoadedCallback& GetLoadedCallback() const { return loadedCallback; }
    // Forces the volume to 0 (zones set it).
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

private:
    float delayVolumeTime = 1.0f;
    float hoseiMin = 18.0f;
    float hoseiMax = 26.0f;
    float intervalMin = 0.0f;
    float intervalMax = 0.0f;
    bool noneLoop = false;
    std::string ambientName;
    int32_t id = 0;
    LoadedCallback loadedCallback;
    bool mute = false;
};

} // namespace kingdom
