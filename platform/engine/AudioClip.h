// AudioClip: a sound by name and length whose data is loaded and unloaded on request, made from a bundle's sound asset or a resource's stand-in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class AssetBundleAsset;

// Headless, a clip is its name, its length and the state of its data. Loading the data takes a
// frame, as a decoder on the device does: requested in one frame, it is there from the next.
// Held by std::shared_ptr by whoever uses it.
class AudioClip final : public Object {
public:
    enum class AudioDataLoadState : int32_t { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

    // The clip of a sound asset (named after it); null for any other asset or a destroyed one.
    static std::shared_ptr<AudioClip> FromAsset(const std::shared_ptr<const AssetBundleAsset>& asset);
    // The clip of a sound stand-in's bytes ({"length": seconds}, as a bundle holds it); null when
    // they are no valid stand-in.
    static std::shared_ptr<AudioClip> FromStandIn(std::string name, std::vector<uint8_t> bytes);

    // A new clip of the same sound and name, its data not loaded.
    std::shared_ptr<AudioClip> Clone() const;

    const std::string& Name() const { return name; }
    // Seconds; known without the data.
    float Length() const { return length; }

    AudioDataLoadState LoadState() const;
    // Starts loading the data unless it is loaded or loading; the load fails when the sound's
    // asset has been destroyed (its bundle unloaded with all its objects) meanwhile.
    bool LoadAudioData();
    bool UnloadAudioData();

private:
    AudioClip(std::string name, std::shared_ptr<const AssetBundleAsset> sound);

    std::string name;
    float length = 0;
    std::shared_ptr<const AssetBundleAsset> sound;
    mutable AudioDataLoadState state = AudioDataLoadState::Unloaded;
    int64_t loadRequestFrame = 0;
};

} // namespace engine
