// EffectSeTemporaryLoad: loading sounds and effects once per name, and following the effects and sounds a loaded effect calls.
#include "ui/screens/battle_events/battle/EffectSeTemporaryLoad.h"

#include <algorithm>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "field/effects/Effect.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

void EffectSeTemporaryLoad::loadSe(const std::string& seName)
{
    if (seName.empty() || cache.find(seName) != cache.end()) {
        return;
    }
    GameSystem* gs = GameSystem::Instance();
    AudioSystem* audio = gs ? gs->AudioManager() : nullptr;
    // A name entered while there is no audio manager is never requested again.
    cache.insert_or_assign(seName, audio != nullptr && audio->PreLoadSE(seName));
}

void EffectSeTemporaryLoad::effectLoad(uint32_t effectId) { effectLoadSub(Master::GetEffectRecord(effectId)); }

void EffectSeTemporaryLoad::effectLoad(const std::string& effectName)
{
    for (const auto& row : Master::Effect()) {
        if (row && row->Name() && *row->Name() == effectName) {
            effectLoadSub(row.get());
            return;
        }
    }
}

void EffectSeTemporaryLoad::effectLoadSub(const MasterEffect* row)
{
    if (!row || !row->Name() || std::find(effectCheck.begin(), effectCheck.end(), *row->Name()) != effectCheck.end()) {
        return;
    }
    effectCheck.push_back(*row->Name());
    if (row->SE()) {
        loadSe(*row->SE());
    }
    Effect::PreLoad(row->Name(), 0);
}

void EffectSeTemporaryLoad::effectCreated(engine::GameObject* go)
{
    if (!go) {
        return;
    }
    // pending: the scan of the object's animation clips for "playSEEvent" and "self*EffectEvent" events
}

} // namespace kingdom
