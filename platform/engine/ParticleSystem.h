// ParticleSystem: a particle effect; headless, it only keeps whether and how long it plays.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Fields: {"playOnAwake": true, "duration": 5.0, "loop": true, "localScaling": false, "sortingOrder": 0}.
class ParticleSystem : public Component {
public:
    std::string_view TypeName() const override { return "ParticleSystem"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Seconds since the last Play.
    float PlayTime() const { return time; }

    bool PlayOnAwake = true;
    float Duration = 5.0f;
    bool Loop = true;
    // Scaled by its own transform only (not its parents'), and its drawing order among renderers.
    bool LocalScaling = false;
    int SortingOrder = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing = false;
    float time = 0;
};

} // namespace engine
