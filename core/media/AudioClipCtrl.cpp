// AudioClipCtrl: the bundle load, the wait for the sound's data and the source operations.
#include "core/media/AudioClipCtrl.h"

#include "core/media/AssetBundleManager.h"
#include "core/system/GameSystem.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"

namespace kingdom {

// Fetches one clip through the bundle manager and installs it in an audio source that the caller
// supplies. The constructor fills a shared State and sends the request; the arrival handler turns
// the asset into a clip and starts waitForData on the owner, which installs the clip and sets
// isLoaded. The playback methods reach the source through loadedSource, so they do nothing before
// that flag is set or after the source is gone. Handler and coroutine hold the State by shared
// pointer, since they can outlive the controller.
AudioClipCtrl::AudioClipCtrl(engine::Component* mono, engine::AudioSource* source, std::string_view id, bool nonLoop,
                             std::function<void()> successCallback, std::function<void()> failureCallback)
    : state(std::make_shared<State>())
{
    state->mono = mono;
    state->successCallback = std::move(successCallback);
    state->failureCallback = std::move(failureCallback);
    state->amb = source;
    state->nonLoop = nonLoop;
    if (source) {
        source->SetSpatialBlend(0.0f);
    }
    GameSystem* gs = GameSystem::Instance();
    kingdom::AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    // Without a manager or an owner no request is sent, so neither callback runs and isLoaded
    // stays false.
    if (!bundles || !mono) {
        return;
    }
    bundles->LoadAudio(
        id,
        [shared = state](const std::shared_ptr<engine::Object>& asset) {
            engine::Component* owner = shared->mono.Get();
            if (!owner) {
                return;
            }
            shared->clip = engine::AudioClip::FromAsset(std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset));
            if (shared->clip) {
                owner->StartCoroutine(waitForData(shared));
            }
        },
        mono);
}

engine::Routine AudioClipCtrl::waitForData(std::shared_ptr<State> state)
{
    using LoadState = engine::AudioClip::AudioDataLoadState;
    if (state->clip->LoadState() == LoadState::Unloaded) {
        state->clip->LoadAudioData();
    }
    while (state->clip->LoadState() == LoadState::Loading) {
        co_await engine::NextFrame{};
    }
    // Looked up only after the wait, because the source may have been destroyed while frames
    // passed.
    engine::AudioSource* source = state->amb.Get();
    if (state->clip->LoadState() == LoadState::Loaded && source) {
        source->SetClip(state->clip);
        source->SetVolume(0.0f);
        if (state->nonLoop) {
            source->SetLoop(false);
        }
        // Set before the success callback, so that the callback can already use Play or SetVolume.
        // The volume is still 0 here, so playback stays silent until someone raises it.
        state->isLoaded = true;
        if (state->successCallback) {
            state->successCallback();
        }
    } else if (state->failureCallback) {
        state->failureCallback();
    }
}

// Resolves the reference on each call instead of keeping a pointer, so a source destroyed after
// loading reads as null.
engine::AudioSource* AudioClipCtrl::loadedSource() const { return state->isLoaded ? state->amb.Get() : nullptr; }

void AudioClipCtrl::Play()
{
    if (engine::AudioSource* source = loadedSource()) {
        source->Play();
    }
}

void AudioClipCtrl::Pause()
{
    if (engine::AudioSource* source = loadedSource()) {
        source->Pause();
    }
}

void AudioClipCtrl::UnPause()
{
    if (engine::AudioSource* source = loadedSource()) {
        source->UnPause();
    }
}

void AudioClipCtrl::Stop()
{
    if (engine::AudioSource* source = loadedSource()) {
        source->Stop();
    }
}

bool AudioClipCtrl::IsPlaying() const
{
    engine::AudioSource* source = loadedSource();
    return source && source->IsPlaying();
}

float AudioClipCtrl::Volume() const
{
    engine::AudioSource* source = loadedSource();
    return source ? source->Volume() : 0.0f;
}

void AudioClipCtrl::SetVolume(float value)
{
    if (engine::AudioSource* source = loadedSource()) {
        source->SetVolume(value);
    }
}

} // namespace kingdom
