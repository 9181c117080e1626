// AudioSystem: built-in clips, effect players with their volume factors, music players with their fades, the resume of the track and the piano piece.
#include "core/media/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "people/being/AnimalData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom {

namespace {

using LoadState = engine::AudioClip::AudioDataLoadState;

// Turns sound ids into players, child objects with an audio source, tracked in one list for
// effects and one for music. A play request checks volume and id, gets a clip from the resident
// cache or a bundle, creates a player and starts a coroutine that waits for the clip's data.
// Update then walks both lists, expiring effects by elapsed time, moving music through its fade
// modes and dropping finished entries. Effects with the same clip name draw falling volume factors
// from lists that Awake must have filled first. Volumes are read again when a clip arrives, as the
// settings may have changed meanwhile.
bool IsBuiltInSE(std::string_view id) { return id == "se_ok" || id == "se_cancel"; }
bool IsBuiltInBGM(std::string_view id) { return id == "bgm_fanfare"; }

// A missing source or clip reads as Unloaded, so Loaded guarantees that both exist. A loop that
// waits while the state is Unloaded must therefore test the source separately.
LoadState StateOf(const engine::Ref<engine::AudioSource>& src)
{
    engine::AudioSource* source = src.Get();
    return source && source->Clip() ? source->Clip()->LoadState() : LoadState::Unloaded;
}

// NaN would slip past the "volume <= 0" checks, since every ordered comparison with it is false,
// and would reach the source; mapping it to 0 mutes the channel instead.
float FiniteVolume(float value) { return std::isfinite(value) ? value : 0.0f; }

// A new player object under parent with a 2D source holding the clip.
engine::AudioSource* CreatePlayer(engine::GameObject& parent, const char* name,
                                  const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop)
{
    engine::GameObject* obj = engine::GameObject::Create(name, &parent);
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->SetSpatialBlend(0.0f);
    src->SetClip(clip);
    src->SetVolume(volume);
    src->SetLoop(loop);
    return src;
}

} // namespace

// ---- Players ----

LoadState AudioSystem::bgmInfo::LoadState() const { return StateOf(src); }

void AudioSystem::bgmInfo::Destroy()
{
    // The Stop mark is what makes updateBGM erase the entry from its list.
    mode = FadeMode::Stop;
    if (engine::AudioSource* source = src.Get(); source && source->Clip()) {
        source->Clip()->UnloadAudioData();
    }
    if (engine::GameObject* object = obj.Get()) {
        engine::Destroy(object);
    }
}

LoadState AudioSystem::seInfo::LoadState() const { return StateOf(src); }

float AudioSystem::seInfo::Time() const
{
    // The dereference is guarded by the state: Loaded is reported only when source and clip exist.
    return LoadState() == engine::AudioClip::AudioDataLoadState::Loaded ? src->Clip()->Length() : lifeTimeSE;
}

void AudioSystem::seInfo::Destroy()
{
    if (engine::GameObject* object = obj.Get()) {
        engine::Destroy(object);
    }
}

// ---- Lifecycle ----

void AudioSystem::Awake()
{
    // Builds the free factors in descending order, which moveListVolume relies on when it takes
    // the front as the largest. The list holds 1.0, 0.6, 0.24, 0.096 and so on, each 0.4 times the
    // one before from 0.6 onward, 31 entries in all with a limit of 30.
    listFreeVolumes.clear();
    listUsedVolumes.clear();
    listFreeVolumes.push_back(1.0f);
    float factor = 0.6f;
    for (int32_t k = 0; k < limitListVolume; ++k) {
        listFreeVolumes.push_back(factor);
        factor *= 0.4f;
    }
}

void AudioSystem::Update()
{
    updateSE();
    updateBGM();
}

void AudioSystem::OnDestroy() { residentData.clear(); }

// ---- Volumes and clips ----

float AudioSystem::bgmVolume()
{
    GameSystem* gs = GameSystem::Instance();
    return gs && gs->SaveDataInfo() ? FiniteVolume(gs->SaveDataInfo()->VolumeBGM()) : 0.0f;
}

float AudioSystem::seVolume()
{
    GameSystem* gs = GameSystem::Instance();
    return gs && gs->SaveDataInfo() ? FiniteVolume(gs->SaveDataInfo()->VolumeSE()) : 0.0f;
}

// The cache keeps the original and hands out a clone, so the unload in bgmInfo::Destroy is called
// on a copy and not on the cached clip. A failed read isn't cached, so the next request tries
// again.
std::shared_ptr<engine::AudioClip> AudioSystem::residentClip(std::string_view id)
{
    auto it = residentData.find(id);
    if (it == residentData.end()) {
        auto clip = ResourceLoad::Audio(id);
        if (!clip) {
            return nullptr;
        }
        it = residentData.emplace(std::string(id), std::move(clip)).first;
    }
    return it->second->Clone();
}

void AudioSystem::loadBundleClip(std::string_view id, ClipArrival arrival)
{
    GameSystem* gs = GameSystem::Instance();
    kingdom::AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    // Without a manager the arrival is never called, not even with null.
    if (!bundles) {
        return;
    }
    bundles->LoadAudio(
        id,
        [arrival = std::move(arrival)](const std::shared_ptr<engine::Object>& asset) {
            arrival(engine::AudioClip::FromAsset(std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset)));
        },
        this);
}

void AudioSystem::loadSEClip(std::string_view id, ClipArrival arrival)
{
    // A built-in effect calls the arrival before this method returns, a bundled one may call it
    // later. Callers must have their state ready before calling.
    if (IsBuiltInSE(id)) {
        arrival(residentClip(id));
    } else {
        loadBundleClip(id, std::move(arrival));
    }
}

// ---- Sound effects ----

bool AudioSystem::PlaySE(std::string_view id) { return requestSE(id, false); }

bool AudioSystem::PlayAnimalSE(const AnimalData* creature, std::string_view id)
{
    if (!creature || creature->IsPlayer()) {
        return PlaySE(id);
    }
    // The limit counts effect players of every kind, not just those of creatures. Clips still on
    // their way have no player yet and don't count.
    if (seVolume() <= 0 || id.empty() || audioSourceSE.size() >= static_cast<size_t>(limitSeNpc)) {
        return false;
    }
    return requestSE(id, true);
}

bool AudioSystem::requestSE(std::string_view id, bool halfVolume)
{
    if (seVolume() <= 0 || id.empty()) {
        return false;
    }
    // Dropping the oldest entry before appending keeps the list at 32 ids or fewer.
    if (playedSE.size() >= limitPlayedSE) {
        playedSE.erase(playedSE.begin());
    }
    playedSE.emplace_back(id);
    loadSEClip(id, [this, halfVolume](const std::shared_ptr<engine::AudioClip>& clip) {
        // The volume is read when the clip arrives, not when it was requested. With a setting of
        // 0.8 a creature's effect gets 0.4.
        playSEClip(clip, halfVolume ? seVolume() * 0.5f : seVolume());
    });
    return true;
}

bool AudioSystem::PreLoadSE(std::string_view id)
{
    if (seVolume() <= 0 || id.empty()) {
        return false;
    }
    loadBundleClip(id, [name = std::string(id)](const std::shared_ptr<engine::AudioClip>& clip) {
        engine::Debug::Log("PreLoadSE: " + name + (clip ? " loaded" : " not found"));
    });
    return true;
}

engine::GameObject* AudioSystem::playSEClip(const std::shared_ptr<engine::AudioClip>& clip, float v)
{
    // Written as !(v > 0) so that NaN is refused along with zero and negative volumes.
    if (seVolume() <= 0 || !(v > 0) || !clip) {
        return nullptr;
    }
    engine::AudioSource* src = CreatePlayer(GetGameObject(), "SE_Player", clip, v, false);
    auto info = std::make_shared<seInfo>();
    info->src = src;
    info->obj = &src->GetGameObject();
    info->name = clip->Name();
    clip->LoadAudioData();
    // Listed before the coroutine starts, because moveListVolume counts the players of a name in
    // this list and expects to find this one among them.
    audioSourceSE.push_back(info);
    StartCoroutine(delayedStartSE(info));
    return &src->GetGameObject();
}

engine::Routine AudioSystem::delayedStartSE(std::shared_ptr<seInfo> info)
{
    if (info->src && info->src->Clip()) {
        // The source test ends the wait when the player is destroyed; its state would then read
        // Unloaded forever.
        while (info->src && (info->LoadState() == LoadState::Unloaded || info->LoadState() == LoadState::Loading)) {
            co_await engine::WaitSeconds{delayedStartInterval};
        }
        if (info->LoadState() == LoadState::Loaded) {
            // The factor is drawn only when the data is ready. A factor of 0 leaves the player
            // silent, and updateSE still removes it after the clip's length.
            const float factor = moveListVolume(*info, listFreeVolumes, listUsedVolumes);
            if (factor > 0) {
                info->src->SetVolume(info->src->Volume() * factor);
                info->src->Play();
            }
        }
    }
    // Cleared on success and failure alike, since updateSE ignores the player until then and could
    // never remove it.
    info->isLoading = false;
}

// Both lists serve all clip names. If three players of one clip start in turn while the earlier
// ones still exist, the first is alone and gets 1.0 without touching the lists, the second takes
// 1.0 from the front of the free list, and the third takes 0.6. The insertion point is the first
// entry not greater than the factor, which keeps the target descending.
float AudioSystem::moveListVolume(const seInfo& info, std::vector<float>& from, std::vector<float>& to)
{
    const auto sameName = std::count_if(audioSourceSE.begin(), audioSourceSE.end(),
                                        [&](const std::shared_ptr<seInfo>& other) { return other->name == info.name; });
    if (sameName <= 1) {
        return 1.0f;
    }
    if (from.empty()) {
        return 0.0f;
    }
    const float factor = from.front();
    from.erase(from.begin());
    to.insert(std::find_if(to.begin(), to.end(), [factor](float f) { return !(f > factor); }), factor);
    return factor;
}

void AudioSystem::updateSE()
{
    for (const std::shared_ptr<seInfo>& info : audioSourceSE) {
        if (!info->obj || info->isLoading) {
            continue;
        }
        const LoadState state = info->LoadState();
        if (info->src && state == LoadState::Loading) {
            continue;
        }
        if (info->src && state == LoadState::Loaded) {
            // Expiry goes by accumulated frame time, not by whether the source still plays. A 2
            // second clip with frames of 0.5 seconds is removed on the fourth update.
            info->timer += engine::Time::DeltaTime();
            if (info->timer >= info->Time()) {
                moveListVolume(*info, listUsedVolumes, listFreeVolumes);
                info->Destroy();
            }
            continue;
        }
        info->Destroy();
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(audioSourceSE, [](const std::shared_ptr<seInfo>& info) { return !info->obj; });
}

// ---- Music ----

std::string AudioSystem::currentBgmName() const
{
    // An id remembered while muted takes precedence over the track that is playing.
    if (!curBgmName.empty()) {
        return curBgmName;
    }
    if (!audioSourceBGM.empty()) {
        const bgmInfo& newest = *audioSourceBGM.back();
        if (newest.src && newest.src->IsPlaying()) {
            return newest.name;
        }
    }
    return {};
}

bool AudioSystem::PlayBGM(std::string_view id)
{
    if (bgmVolume() <= 0) {
        // Remembers the request for ChangeVolumeBGM, which starts it once the volume is above 0.
        curBgmName = std::string(id);
        return false;
    }
    curBgmName.clear();
    // No track is no change (the first resume before any request asks for none).
    if (id.empty()) {
        return false;
    }
    // The remembered id was cleared above, so currentBgmName can only give the newest player's
    // track here, and only while it plays.
    if (id == loadingBgmName || id == currentBgmName()) {
        return false;
    }
    loadingBgmName = std::string(id);
    resumeBGM = loadingBgmName;
    if (IsBuiltInBGM(id)) {
        startBGMClip(residentClip(id));
    } else {
        loadBundleClip(id, [this](const std::shared_ptr<engine::AudioClip>& clip) {
            if (clip) {
                startBGMClip(clip);
            }
        });
    }
    return true;
}

void AudioSystem::startBGMClip(const std::shared_ptr<engine::AudioClip>& clip)
{
    // Checked again because the music may have been muted while the bundle was loading. Clearing
    // the name lets the same track be requested later.
    if (bgmVolume() <= 0 || !clip) {
        loadingBgmName.clear();
        return;
    }
    for (const std::shared_ptr<bgmInfo>& info : audioSourceBGM) {
        // Players already fading out are left alone, so several old tracks can fade while the new
        // one rises from volume 0.
        if (info->src && info->src->IsPlaying() && (info->mode == FadeMode::Idle || info->mode == FadeMode::FadeIn)) {
            info->mode = FadeMode::FadeOut;
        }
    }
    engine::AudioSource* src = CreatePlayer(GetGameObject(), "BGM_Player", clip, 0.0f, true);
    auto info = std::make_shared<bgmInfo>();
    info->src = src;
    info->obj = &src->GetGameObject();
    info->mode = FadeMode::FadeIn;
    info->name = loadingBgmName;
    clip->LoadAudioData();
    audioSourceBGM.push_back(info);
    StartCoroutine(delayedStartBGM(info));
}

engine::Routine AudioSystem::delayedStartBGM(std::shared_ptr<bgmInfo> info)
{
    while (info->src && info->LoadState() == LoadState::Loading) {
        co_await engine::WaitSeconds{delayedStartInterval};
    }
    if (info->src && info->LoadState() == LoadState::Loaded) {
        info->src->Play();
    }
    info->isLoading = false;
}

void AudioSystem::updateBGM()
{
    // A track whose bundle is still on its way keeps loadingBgmName while no player exists.
    if (audioSourceBGM.empty()) {
        return;
    }
    // At speedFade 1.0 the volume changes by 1.0 per second, so a fade to a setting of 0.5 takes
    // about half a second.
    const float step = engine::Time::DeltaTime() * speedFade;
    for (const std::shared_ptr<bgmInfo>& info : audioSourceBGM) {
        if (!info->obj || info->isLoading) {
            continue;
        }
        engine::AudioSource* src = info->src.Get();
        if (!src) {
            info->Destroy();
            continue;
        }
        const LoadState state = info->LoadState();
        if (state == LoadState::Loading) {
            continue;
        }
        if (state != LoadState::Loaded || !src->IsPlaying()) {
            info->Destroy();
            continue;
        }
        switch (info->mode) {
        case FadeMode::Idle:
            break;
        case FadeMode::FadeOut:
            src->SetVolume(std::clamp(src->Volume() - step, 0.0f, 1.0f));
            if (src->Volume() <= 0) {
                // The stopped player is destroyed by the next update, which finds it no longer
                // playing.
                info->mode = FadeMode::Idle;
                src->Stop();
            }
            break;
        case FadeMode::FadeIn:
            src->SetVolume(std::clamp(src->Volume() + step, 0.0f, 1.0f));
            // The target is read on each step, so a setting changed during the fade is followed;
            // if it drops below the current level, the volume snaps down to it.
            if (src->Volume() >= bgmVolume()) {
                src->SetVolume(bgmVolume());
                info->mode = FadeMode::Idle;
            }
            break;
        case FadeMode::Stop:
            info->Destroy();
            break;
        }
    }
    std::erase_if(audioSourceBGM, [](const std::shared_ptr<bgmInfo>& info) { return info->mode == FadeMode::Stop; });
    if (audioSourceBGM.empty()) {
        loadingBgmName.clear();
    }
}

void AudioSystem::stopAllBGM()
{
    for (const std::shared_ptr<bgmInfo>& info : audioSourceBGM) {
        if (info->src && info->src->IsPlaying() && info->mode != FadeMode::Stop) {
            info->src->SetVolume(0.0f);
            info->mode = FadeMode::Stop;
            info->src->Stop();
        }
    }
    for (const std::shared_ptr<bgmInfo>& info : audioSourceBGM) {
        info->Destroy();
    }
    // A delayedStartBGM still waiting holds its own shared pointer, so its entry survives the
    // clearing and the coroutine ends once the source is gone.
    audioSourceBGM.clear();
    loadingBgmName.clear();
}

void AudioSystem::ChangeVolumeBGM()
{
    const float volume = bgmVolume();
    if (volume <= 0) {
        stopAllBGM();
        return;
    }
    if (!audioSourceBGM.empty()) {
        for (const std::shared_ptr<bgmInfo>& info : audioSourceBGM) {
            // Only Idle players need the new volume: a fade-in reads the setting itself, and a
            // fade-out is heading for 0.
            if (info->src && info->src->IsPlaying() && info->mode == FadeMode::Idle) {
                info->src->SetVolume(volume);
            }
        }
        return;
    }
    if (!curBgmName.empty()) {
        // Moved into a local because PlayBGM clears curBgmName, which would empty the text under a
        // view of it.
        const std::string id = std::exchange(curBgmName, std::string());
        PlayBGM(id);
    }
}

void AudioSystem::PauseBGM(bool pause)
{
    if (pause) {
        return;
    }
    // The name stays set while its track plays, and PlayBGM refuses a track with that name.
    // Stopping everything clears it, so the restart below is accepted.
    if (resumeBGM == loadingBgmName) {
        stopAllBGM();
    }
    Invoke([this] { PlayBGM(resumeBGM); }, resumeDelay);
}

// ---- Piano ----

bool AudioSystem::PlayPianoSE(std::string_view id)
{
    isLoadingPiano = false;
    mPianoSeObj.Reset();
    if (seVolume() <= 0) {
        return false;
    }
    isLoadingPiano = true;
    if (id.empty()) {
        return false;
    }
    // A built-in id runs this handler before loadSEClip returns, so isLoadingPiano has to be set
    // already.
    loadSEClip(id, [this](const std::shared_ptr<engine::AudioClip>& clip) {
        // StopPianoSE clears the flag, so a clip that arrives after a stop is dropped instead of
        // played.
        if (!isLoadingPiano) {
            return;
        }
        isLoadingPiano = false;
        mPianoSeObj = playSEClip(clip, seVolume());
    });
    return true;
}

void AudioSystem::StopPianoSE()
{
    isLoadingPiano = false;
    if (engine::GameObject* piece = mPianoSeObj.Get()) {
        // Only the object is destroyed here; the next updateSE drops its entry from the effect
        // list.
        engine::Destroy(piece);
    }
    mPianoSeObj.Reset();
}

bool AudioSystem::IsPlayingPiano() const { return static_cast<bool>(mPianoSeObj); }

} // namespace kingdom
