// ParticleSystem: play state and play time.
#include "platform/engine/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

namespace engine {

// Keeps the play state and clock of an effect: Awake may start it, Update adds the frame time, and
// an effect that does not loop stops itself at its duration.
void ParticleSystem::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "playOnAwake", PlayOnAwake);
    Fields::Read(fields, "duration", Duration);
    Fields::Read(fields, "loop", Loop);
    Fields::Read(fields, "localScaling", LocalScaling);
    Fields::Read(fields, "sortingOrder", SortingOrder);
}

void ParticleSystem::Play()
{
    playing = true;
    // After Simulate(2) this Play continues from 2; the flag is then spent, so another Play
    // restarts at 0.
    if (!simulated) {
        time = 0;
    }
    simulated = false;
}

void ParticleSystem::Awake()
{
    if (PlayOnAwake) {
        Play();
    }
}

void ParticleSystem::Update()
{
    if (!playing) {
        return;
    }
    time += Time::DeltaTime();
    if (!Loop && time >= Duration) {
        playing = false;
    }
}

} // namespace engine
