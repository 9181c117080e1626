// Human: the player's piano performance: its start, the per-frame stop conditions, the music fading under the piano and the restore.
#include "field/actors/Human.h"

#include <algorithm>
#include <cmath>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/AreaController.h"
#include "field/zones/ZoneBgmTable.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom {

namespace {

// Volume change per call of fadeBgm. With 0.9 saved, the limit under the piano is 0.3, reached
// after about six steps.
constexpr float pianoFadeStep = 0.1f;

AudioSystem* audio()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->AudioManager() : nullptr;
}

LocalSaveData* settings()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->SaveDataInfo().get() : nullptr;
}

} // namespace

// Every precondition is tested before any state changes, so a false result leaves a running
// performance and the saved volume untouched.
bool Human::startProcPiano(const ItemData& score)
{
    HumanData* human = humanData();
    LocalSaveData* local = settings();
    if (!AreaController::Instance() || !human || !human->IsPianoZone() || !human->IsView() || !local) {
        return false;
    }
    // A second piece started mid-performance keeps the volume saved before the first one faded it.
    if (!isPlayPiano || !pianoVol) {
        pianoVol = local->VolumeBGM();
    }
    isPlayPiano = true;
    const MasterItem* row = score.Item();
    // Anything that is not a musical score, including the empty item that startChairAction passes
    // for the piano, selects index 0.
    const int32_t index = row && row->IsMusicalScore() ? static_cast<int32_t>(row->EffectValue()) : 0;
    playPianoSE(ZoneBgmTable::GetBgmName(index));
    mPianoStat = &Human::procPianoPlaying;
    // Makes procPianoPlaying call SetPlayPiano(true) once, and only when the sound is really
    // playing rather than still loading.
    pianoMotionFlag = true;
    return true;
}

void Human::StopPiano()
{
    if (IsPlayer()) {
        stopPiano();
    }
}

// Forgets the state without writing the saved volume back or stopping the sound; ending a running
// performance takes stopPiano.
void Human::procPianoInit()
{
    mPianoStat = nullptr;
    pianoVol.reset();
    isPlayPiano = false;
    pianoMotionFlag = false;
}

void Human::procPiano()
{
    // A null state pointer means no performance, so the stop conditions below cannot touch the
    // volume of an idle human.
    if (!mPianoStat) {
        return;
    }
    const HumanData* human = humanData();
    const AreaRoot* root = AreaRoot::FindAreaRoot();
    const AreaMainPanel* hud = root ? root->MainPanel() : nullptr;
    if (!human || human->IsEvent() || WorldData::IsSkipping() || WorldData::IsPauseWorld() ||
        (hud && hud->IsShowHandItem())) {
        stopPiano();
        return;
    }
    (this->*mPianoStat)();
}

void Human::procPianoPlaying()
{
    AudioSystem* system = audio();
    const bool playing = system && system->IsPlayingPiano();
    const bool loading = system && system->IsLoadingPiano();
    // Neither playing nor loading means that the piece has ended; from the next call procPianoStop
    // raises the music again.
    if (!playing && !loading) {
        mPianoStat = &Human::procPianoStop;
        return;
    }
    if (playing && pianoMotionFlag) {
        pianoMotionFlag = false;
        SetPlayPiano(true);
    }
    const float saved = pianoVol.value_or(0.0f);
    if (playing) {
        // The music sinks to a third of its saved volume while the piano sounds, and climbs back
        // towards the full value while a piece is loading.
        fadeBgm(-pianoFadeStep, saved / 3.0f);
    } else {
        fadeBgm(pianoFadeStep, saved);
    }
}

void Human::procPianoStop()
{
    const LocalSaveData* local = settings();
    const float saved = pianoVol.value_or(0.0f);
    // fadeBgm clamps at the saved value, so the rising volume meets this test without overshooting
    // it.
    if (!local || local->VolumeBGM() >= saved) {
        stopPiano();
        return;
    }
    fadeBgm(pianoFadeStep, saved);
}

void Human::stopPiano()
{
    // The piano channel is shared: an actor that plays nothing leaves another's piece alone.
    const bool performing = isPlayPiano || pianoVol || mPianoStat;
    mPianoStat = nullptr;
    // The saved volume is restored in one step, not faded, so an interruption cannot leave the
    // setting lowered. Clearing it afterwards lets the next performance save afresh.
    if (pianoVol) {
        if (LocalSaveData* local = settings()) {
            local->SetVolumeBGM(*pianoVol);
        }
        if (AudioSystem* system = audio()) {
            system->ChangeVolumeBGM();
        }
        pianoVol.reset();
    }
    SetPlayPiano(false);
    if (performing) {
        stopPianoSE();
    }
    isPlayPiano = false;
}

void Human::fadeBgm(float add, float limit)
{
    LocalSaveData* local = settings();
    if (!local) {
        return;
    }
    float volume = local->VolumeBGM() + add;
    // The sign of the step decides which side the limit guards: 0.35 with a step of -0.1 and a
    // limit of 0.3 gives 0.25, raised to 0.3.
    volume = add < 0.0f ? std::max(volume, limit) : std::min(volume, limit);
    local->SetVolumeBGM(volume);
    if (AudioSystem* system = audio()) {
        system->ChangeVolumeBGM();
    }
}

void Human::playPianoSE(std::string_view name)
{
    if (AudioSystem* system = audio()) {
        system->PlayPianoSE(name);
    }
}

void Human::stopPianoSE()
{
    if (AudioSystem* system = audio()) {
        system->StopPianoSE();
    }
}

} // namespace kingdom
