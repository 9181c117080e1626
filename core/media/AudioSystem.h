// AudioSystem: the game's music (crossfading tracks) and sound effects (with shared volume factors), on the persistent game-system object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace kingdom {

class AnimalData;

// Every sound is named by an id that is also the name of its bundle of kind Audio; "se_ok",
// "se_cancel" (effects) and "bgm_fanfare" (music) are built into the app. The volumes are those of
// the game-system object's settings (VolumeBGM, VolumeSE); a volume of 0 switches its channel off.
// Players are child objects of this component's object.
class AudioSystem : public engine::Component {
public:
    // One music player's state.
    enum class FadeMode : int32_t { Idle = 0, FadeOut = 1, FadeIn = 2, Stop = 3 };

    // A music player ("BGM_Player").
    struct bgmInfo {
        engine::Ref<engine::AudioSource> src;
        engine::Ref<engine::GameObject> obj;
        FadeMode mode = FadeMode::FadeIn;
        std::string name;
        // Until the clip's data is there and playing has begun.
        bool isLoading = true;

        // Unloaded when there is no source or no clip.
        engine::AudioClip::AudioDataLoadState LoadState() const;
        // Removes the object, marks the player Stop and unloads its clip's data.
        void Destroy();
    };

    // A sound-effect player ("SE_Player").
    struct seInfo {
        engine::Ref<engine::AudioSource> src;
        engine::Ref<engine::GameObject> obj;
        std::string name; // the clip's name
        float timer = 0;  // seconds since it became ready
        bool isLoading = true;

        engine::AudioClip::AudioDataLoadState LoadState() const;
        // The clip's length once its data is loaded, else lifeTimeSE.
        float Time() const;
        void Destroy();
    };

    static constexpr float speedFade = 1.0f;
    static constexpr int32_t limitSeNpc = 8;
    static constexpr float lifeTimeSE = 10.0f;
    static constexpr int32_t limitListVolume = 30;
    // How often a player's delayed start looks at its clip's data.
    static constexpr float delayedStartInterval = 0.01f;
    // The delay of the track's restart after the application resumes.
    static constexpr float resumeDelay = 0.01f;
    // How many of the latest accepted effect ids PlayedSE keeps.
    static constexpr size_t limitPlayedSE = 32;

    std::string_view TypeName() const override { return "AudioSystem"; }

    // ---- Sound effects ----
    // Plays the effect at the effect volume; false when that volume is 0 or the id empty.
    bool PlaySE(std::string_view id);
    // Fetches the effect's bundle ahead of use without playing it; the same refusals.
    bool PreLoadSE(std::string_view id);
    // The player's (or no creature's) effect as PlaySE; another creature's is refused while
    // limitSeNpc effect players exist, else played at half the effect volume.
    bool PlayAnimalSE(const AnimalData* creature, std::string_view id);

    // ---- Music ----
    // Crossfades to the track; false when no change was started (music muted: the id is kept and
    // started once the volume comes back; the track is the loading or the current one).
    bool PlayBGM(std::string_view id);
    // Applies a changed music volume.
    void ChangeVolumeBGM();
    // The application was paused (true) or resumed (false): on resume the last requested track is
    // played again after resumeDelay seconds, from its start when it was the one in use.
    void PauseBGM(bool pause);

    // ---- Piano pieces (one tracked effect) ----
    bool PlayPianoSE(std::string_view id);
    void StopPianoSE();
    // While the piece's player exists.
    bool IsPlayingPiano() const;
    // From a request until its clip arrives or the piece is stopped.
    bool IsLoadingPiano() const { return isLoadingPiano; }

    // ---- State, for the screens and tests ----
    const std::vector<std::shared_ptr<bgmInfo>>& AudioSourceBGM() const { return audioSourceBGM; }
    const std::vector<std::shared_ptr<seInfo>>& AudioSourceSE() const { return audioSourceSE; }
    const std::vector<float>& ListFreeVolumes() const { return listFreeVolumes; }
    const std::vector<float>& ListUsedVolumes() const { return listUsedVolumes; }
    // Empty for none.
    const std::string& LoadingBgmName() const { return loadingBgmName; }
    const std::string& CurBgmName() const { return curBgmName; }
    const std::string& ResumeBGM() const { return resumeBGM; }
    engine::GameObject* PianoSeObj() const { return mPianoSeObj.Get(); }
    // The ids of the latest effects accepted for playing, oldest first (their clips may still
    // be on their way).
    const std::vector<std::string>& PlayedSE() const { return playedSE; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using ClipArrival = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // The settings' volumes; a value that is not a finite number counts as 0.
    static float bgmVolume();
    static float seVolume();

    // A copy of the built-in clip, read once; null when the resource is missing.
    std::shared_ptr<engine::AudioClip> residentClip(std::string_view id);
    // The clip of an effect id: a built-in one at once, else from its bundle when it arrives
    // (null when the bundle yields no sound).
    void loadSEClip(std::string_view id, ClipArrival arrival);
    void loadBundleClip(std::string_view id, ClipArrival arrival);
    bool requestSE(std::string_view id, bool halfVolume);

    // A new effect player of the clip at volume v; null when refused.
    engine::GameObject* playSEClip(const std::shared_ptr<engine::AudioClip>& clip, float v);
    engine::Routine delayedStartSE(std::shared_ptr<seInfo> info);
    // Takes the largest factor of `from` into `to` (kept in descending order) for the player;
    // 1.0 without a move for the only player of its clip name, 0 from an empty list.
    float moveListVolume(const seInfo& info, std::vector<float>& from, std::vector<float>& to);
    void updateSE();

    std::string currentBgmName() const;
    void startBGMClip(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine delayedStartBGM(std::shared_ptr<bgmInfo> info);
    void updateBGM();
    void stopAllBGM();

    std::vector<std::shared_ptr<bgmInfo>> audioSourceBGM;
    std::vector<std::shared_ptr<seInfo>> audioSourceSE;
    std::string loadingBgmName;
    std::string curBgmName;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> residentData;
    std::vector<float> listFreeVolumes;
    std::vector<float> listUsedVolumes;
    std::string resumeBGM;
    bool isLoadingPiano = false;
    engine::Ref<engine::GameObject> mPianoSeObj;
    std::vector<std::string> playedSE;
};

} // namespace kingdom
