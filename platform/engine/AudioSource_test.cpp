// Clips and sources: the one-frame data load and its failure, copies, playing once or looped, and the volume's range.
#include "platform/engine/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::audio_source_test {
namespace {

using LoadState = AudioClip::AudioDataLoadState;

// Drives clips and sources frame by frame with a Runtime and checks their states between the
// steps. Sounds are built from a small JSON text holding their length, so no audio data is needed.
// The step lengths are binary fractions such as 0.25 and 0.375, which add up exactly in a float,
// so positions can be compared at the very end of a clip.
std::vector<uint8_t> AudioBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::shared_ptr<AssetBundleAsset> Sound(const std::string& name, float seconds)
{
    return AssetBundleAsset::Create(name, AssetBundleAsset::Kind::Sound,
                                    AudioBytes(nlohmann::json{{"length", seconds}}.dump()));
}

TEST(AudioClipTest, ClipsComeFromSoundsOnlyAndLoadTheirDataInAFrame)
{
    // Only Step moves the frame count on, so the Loading state can be observed for as long as the
    // test does not step.
    Runtime runtime;
    EXPECT_EQ(AudioClip::FromAsset(AssetBundleAsset::Create("t", AssetBundleAsset::Kind::Json, AudioBytes("{}"))), nullptr);
    EXPECT_EQ(AudioClip::FromAsset(nullptr), nullptr);
    for (const char* bad : {"{}", "{\"length\": -1}", "not json"}) {
        EXPECT_EQ(AudioClip::FromStandIn("x", AudioBytes(bad)), nullptr) << bad;
    }
    auto clip = AudioClip::FromStandIn("se_x", AudioBytes(R"({"length": 1.5})"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "se_x");
    EXPECT_EQ(clip->Length(), 1.5f);
    EXPECT_EQ(clip->LoadState(), LoadState::Unloaded);
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->LoadState(), LoadState::Loading);
    runtime.Step(0.01f);
    EXPECT_EQ(clip->LoadState(), LoadState::Loaded);

    auto copy = clip->Clone();
    EXPECT_NE(copy, clip);
    EXPECT_EQ(copy->Name(), "se_x");
    EXPECT_EQ(copy->LoadState(), LoadState::Unloaded);
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), LoadState::Unloaded);

    // The sound's bundle unloaded with all its objects: the data can no longer be had.
    auto asset = Sound("se_y", 1.0f);
    auto orphan = AudioClip::FromAsset(asset);
    ASSERT_NE(orphan, nullptr);
    orphan->LoadAudioData();
    // The clip shares this asset, so destroying it here reaches the load still under way. The
    // failure shows once the next frame has begun.
    asset->Destroy();
    runtime.Step(0.01f);
    EXPECT_EQ(orphan->LoadState(), LoadState::Failed);
    EXPECT_EQ(AudioClip::FromAsset(asset), nullptr);
}

TEST(AudioSourceTest, PlaysOnceOrLoopedOnceTheDataIsThere)
{
    Runtime runtime;
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip";

    source->SetClip(AudioClip::FromAsset(Sound("se", 0.5f)));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->LoadState(), LoadState::Loading) << "playing asks for the data";
    runtime.Step(0.25f);
    // The data arrives with the new frame, before the source updates, so the whole first step
    // already counts.
    EXPECT_EQ(source->GetTime(), 0.25f);
    runtime.Step(0.25f);
    // 0.25 + 0.25 reaches the length of 0.5, and stopping also resets the position to 0.
    EXPECT_FALSE(source->IsPlaying()) << "a clip played once ends";
    EXPECT_EQ(source->GetTime(), 0.0f);

    source->SetLoop(true);
    source->Play();
    runtime.Step(0.25f);
    runtime.Step(0.25f);
    // The second step lands on 0.5 and wraps to 0, so this one ends at 0.375.
    runtime.Step(0.375f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.375f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // A step while paused must leave the position alone.
    runtime.Step(0.25f);
    source->UnPause();
    EXPECT_FLOAT_EQ(source->GetTime(), 0.375f);
    source->Clip()->UnloadAudioData();
    // The source is unpaused again, so this update finds the data unloaded and stops.
    runtime.Step(0.25f);
    EXPECT_FALSE(source->IsPlaying()) << "its data is gone";
}

TEST(AudioSourceTest, VolumeStaysInItsRangeAndFieldsAreRead)
{
    Runtime runtime;
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    // The first pair is spelled out because the braces after it have no type of their own to
    // deduce from.
    for (auto [given, kept] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        source->SetVolume(given);
        EXPECT_EQ(source->Volume(), kept) << given;
    }
    source->ReadFields(nlohmann::ordered_json{{"volume", 0.5}, {"loop", true}, {"spatialBlend", 1.0}});
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->SpatialBlend(), 1.0f);
}

} // namespace
} // namespace engine::audio_source_test
