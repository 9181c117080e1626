// HumanTestAccess: lets tests read the citizen actor's hand-item memory, its stand-up state, its piano state and how often its looks were redrawn.
#pragma once

#include <optional>
#include <string>

#include "field/actors/Human.h"

namespace kingdom {

class HumanTestAccess {
public:
    static const std::optional<std::string>& HandItemPictureName(const Human& actor) { return actor.handItemPictureName; }
    static MasterItem::ItemSize HandItemPictureSize(const Human& actor) { return actor.handItemPictureSize; }
    static const std::optional<float>& PianoVol(const Human& actor) { return actor.pianoVol; }
    static bool IsPianoStepping(const Human& actor) { return actor.mPianoStat != nullptr; }
    static bool PianoMotionFlag(const Human& actor) { return actor.pianoMotionFlag; }
    // The actor plays as if a performance had started (no zone, score or music needed).
    static void SetPlayPiano(Human& actor, bool playing) { actor.isPlayPiano = playing; }
    static void PrepareZoneAction(Human& actor, Zone* zone) { actor.prepareZoneAction(zone); }
    static const engine::Vector3& StandingDestination(const Human& actor) { return actor.finishedStandingDestination; }
    static int32_t AccessoryReloads(const Human& actor) { return actor.accessoryReloads; }
    static int32_t HairColorRedraws(const Human& actor) { return actor.hairColorRedraws; }
    static int32_t BeardRedraws(const Human& actor) { return actor.beardRedraws; }
};

} // namespace kingdom
