// ParticleSystem: a particle effect; headless, it only keeps whether and how long it plays.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Fields: {"playOnAwake": true, "duration": 5.0, "loop": true, "localScaling": false, "sortingOrder": 0}.
class ParticleSystem : public Component {
public:
    std::string_view TypeName() const override { return "ParticleSystem"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Where the particles live once emitted: moving with the object, or left where they were born.
    enum class SimulationSpace { Local = 0, World = 1 };

    void Play();
    void Stop() { playing = false; }
    // Runs the effect that many seconds ahead without playing it; the next Play goes on from there.
    void Simulate(float seconds)
    {
        time += seconds > 0 ? seconds : 0;
        simulated = true;
    }
    bool IsPlaying() const { return playing; }
    // Seconds since the last Play (with the seconds simulated before it).
    float PlayTime() const { return time; }

    bool PlayOnAwake = true;
    float Duration = 5.0f;
    bool Loop = true;
    // Scaled by its own transform only (not its parents'), and its drawing order among renderers.
    bool LocalScaling = false;
    int SortingOrder = 0;
    SimulationSpace Space = SimulationSpace::Local;

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing = false;
    bool simulated = false;
    float time = 0;
};

} // namespace engine
