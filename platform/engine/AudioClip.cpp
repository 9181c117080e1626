// AudioClip: making clips from sound assets and stand-ins, and the one-frame load of their data.
#include "platform/engine/AudioClip.h"

#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Time.h"

namespace engine {

// Makes clips that share ownership of a sound asset and tracks the load state of their data
// without a callback or timer. A load request only notes the current frame; the state moves on
// when somebody asks for it later. The length is copied before the pointer is moved, so it must
// stay declared ahead of the sound.
AudioClip::AudioClip(std::string name, std::shared_ptr<const AssetBundleAsset> sound)
    : name(std::move(name)), length(sound->Length()), sound(std::move(sound))
{
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(const std::shared_ptr<const AssetBundleAsset>& asset)
{
    if (!asset || asset->IsDestroyed() || asset->GetKind() != AssetBundleAsset::Kind::Sound) {
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(asset->Name(), asset));
}

std::shared_ptr<AudioClip> AudioClip::FromStandIn(std::string name, std::vector<uint8_t> bytes)
{
    return FromAsset(AssetBundleAsset::Create(std::move(name), AssetBundleAsset::Kind::Sound, std::move(bytes)));
}

std::shared_ptr<AudioClip> AudioClip::Clone() const
{
    return std::shared_ptr<AudioClip>(new AudioClip(name, sound));
}

AudioClip::AudioDataLoadState AudioClip::LoadState() const
{
    // Requested in frame 7, the data is still loading in frame 7 and settled from frame 8. Whether
    // the asset was destroyed is checked only at that first later query.
    if (state == AudioDataLoadState::Loading && Time::FrameCount() > loadRequestFrame) {
        state = sound->IsDestroyed() ? AudioDataLoadState::Failed : AudioDataLoadState::Loaded;
    }
    return state;
}

bool AudioClip::LoadAudioData()
{
    const AudioDataLoadState now = LoadState();
    if (now == AudioDataLoadState::Loaded || now == AudioDataLoadState::Loading) {
        return true;
    }
    // Reached from Failed as well, so a failed load can be requested again.
    state = AudioDataLoadState::Loading;
    loadRequestFrame = Time::FrameCount();
    return true;
}

bool AudioClip::UnloadAudioData()
{
    state = AudioDataLoadState::Unloaded;
    return true;
}

} // namespace engine
