// AudioSystemPlaySE: the delay, the effect and the removal.
#include "core/media/AudioSystemPlaySE.h"

#include <nlohmann/json.hpp>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom {

// Adds up frame time until DelayTime is reached, then asks the game system's audio manager for the
// effect and destroys only this component. A missing game system, a missing audio manager or an
// empty name skips the sound, but the component still goes.
void AudioSystemPlaySE::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "SEName", SEName);
    engine::Fields::Read(fields, "DelayTime", DelayTime);
}

void AudioSystemPlaySE::Update()
{
    if (played) {
        return;
    }
    time += engine::Time::DeltaTime();
    // With a DelayTime of 0 the first Update already passes.
    if (time < DelayTime) {
        return;
    }
    played = true;
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr; audio && !SEName.empty()) {
        audio->PlaySE(SEName);
    }
    engine::Destroy(this);
}

} // namespace kingdom
