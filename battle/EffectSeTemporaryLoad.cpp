// EffectSeTemporaryLoad: loading sounds and effects once per name, and following the effects and sounds a loaded effect calls.
#include "battle/EffectSeTemporaryLoad.h"

#include <algorithm>
#include <array>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "field/effects/Effect.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Turns one sound or effect name into the loads it leads to. An effect's master row gives its own
// sound and its template; an object made from that template is scanned for animation events, and
// those events feed further sounds and effects back into the same loaders. The cache and
// effectCheck are the shared record of what was already asked for, so a name is entered there
// before its load starts, and a clip that arrives later finds its place by name.
void EffectSeTemporaryLoad::loadSe(const std::string& seName)
{
    if (seName.empty() || cache.find(seName) != cache.end()) {
        return;
    }
    // The null entry marks the name as requested, so a second call returns even while the clip is
    // still loading, and it gives the callback a place to fill.
    cache.insert_or_assign(seName, nullptr);
    GameSystem* gs = GameSystem::Instance();
    AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    // A name entered while there is no bundle manager is never requested again.
    if (!bundles) {
        return;
    }
    engine::Ref<EffectSeTemporaryLoad> self(this);
    bundles->LoadAudio(
        seName,
        [self, seName](const std::shared_ptr<engine::Object>& asset) {
            EffectSeTemporaryLoad* loader = self.Get();
            if (!loader) {
                return;
            }
            // Looked up again by name because OnDestroy may have cleared the cache while the clip
            // was loading; an answer without an entry is dropped instead of adding the name back.
            if (auto found = loader->cache.find(seName); found != loader->cache.end()) {
                found.value() = engine::AudioClip::FromAsset(std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset));
            }
        },
        this);
}

void EffectSeTemporaryLoad::OnDestroy()
{
    for (auto& [name, clip] : cache) {
        if (clip) {
            clip->UnloadAudioData();
        }
    }
    cache.clear();
}

void EffectSeTemporaryLoad::effectLoad(uint32_t effectId) { effectLoadSub(Master::GetEffectRecord(effectId)); }

void EffectSeTemporaryLoad::effectLoad(const std::string& effectName)
{
    // The pointer returned by the lookup lives until this whole call ends, which is long enough
    // because effectLoadSub keeps only the name, not the row.
    effectLoadSub(Master::GetEffectRecord(effectName).get());
}

void EffectSeTemporaryLoad::effectLoadSub(const MasterEffect* row)
{
    if (!row || !row->Name() || std::find(effectCheck.begin(), effectCheck.end(), *row->Name()) != effectCheck.end()) {
        return;
    }
    // Entered before the scan so that effects calling each other come to an end: if A's events
    // name B and B's name A, the second request for A stops at the check above.
    effectCheck.push_back(*row->Name());
    if (row->SE()) {
        loadSe(*row->SE());
    }
    const std::string fileName = Effect::TemplateName(*row->Name());
    if (engine::GameObject* go = ResourceLoad::Effect(fileName)) {
        effectCreated(go);
        engine::Destroy(go);
        return;
    }
    // Not built in: the bundle's template is scanned once it arrives, while this component exists.
    engine::Ref<EffectSeTemporaryLoad> self(this);
    Effect::RequestTemplate(
        fileName,
        [self](const std::shared_ptr<engine::Object>& asset) {
            EffectSeTemporaryLoad* loader = self.Get();
            if (!loader) {
                return;
            }
            if (engine::GameObject* copy = Effect::CreateFromTemplate(asset)) {
                loader->effectCreated(copy);
                engine::Destroy(copy);
            }
        },
        this);
}

void EffectSeTemporaryLoad::effectCreated(engine::GameObject* go)
{
    if (!go) {
        return;
    }
    // Animator states carry no events here, so the clip is the legacy animation's first one.
    engine::Animation* animation = go->GetComponent<engine::Animation>();
    if (!animation) {
        animation = go->GetComponentInChildren<engine::Animation>(true);
    }
    // An animation without clips leaves here, since front() below needs at least one state.
    if (!animation || animation->ClipCount() == 0) {
        return;
    }
    const std::vector<engine::AnimationState*> states = animation->States();
    const std::shared_ptr<engine::AnimationClip> clip = states.front()->Clip;
    if (!clip) {
        return;
    }
    static constexpr std::array<std::string_view, 5> effectEvents{"selfEffectEvent", "self1EffectEvent", "self2EffectEvent",
                                                                  "self3EffectEvent", "self4EffectEvent"};
    // A copy: loading a nested effect may change the clip's owner.
    const std::vector<engine::AnimationEvent> events = clip->Events;
    for (const engine::AnimationEvent& event : events) {
        if (event.FunctionName.empty() || event.StringParameter.empty()) {
            continue;
        }
        if (event.FunctionName == "playSEEvent") {
            loadSe(event.StringParameter);
        } else if (std::find(effectEvents.begin(), effectEvents.end(), event.FunctionName) != effectEvents.end()) {
            // This can come back into this method for the nested effect; effectCheck keeps the
            // recursion finite.
            effectLoad(event.StringParameter);
        }
    }
}

} // namespace kingdom
