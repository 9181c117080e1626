// HumanData: the record of one person of the kingdom; so far its id, person flags, institution and the player tests.
#pragma once

#include <cstdint>
#include <optional>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

class HumanData {
public:
    // Bits of the person flag word.
#define KINGDOM_HUMAN_FLAGS(X)                                                                       \
    X(HugBaby, 1) X(Pregnant, 4) X(OutDungeon, 8) X(EndVoteM, 16) X(WantMarry, 32) X(NewPeople, 64)    \
    X(Dangerously, 128) X(DateLeader, 512) X(DateChaser, 1024) X(HaveBaby, 2048) X(EndVoteF, 4096)     \
    X(Ending, 8192) X(Migrant, 16384) X(NewMarryStriker, 32768) X(EndOfDateTalk, 65536)                 \
    X(FastViewTalk, 131072) X(EndPray, 262144) X(ResignationNotices, 524288) X(MigrantToday, 1048576)
    KINGDOM_ENUM_IN_CLASS(humanFlags, uint32_t, KINGDOM_HUMAN_FLAGS)
#undef KINGDOM_HUMAN_FLAGS

    // The institution a citizen belongs to.
#define KINGDOM_HUMAN_GROUP(X)                                                                       \
    X(Unknown, 0) X(Royal, 1) X(Temple, 2) X(Knight, 3) X(Striker, 4) X(Gunner, 5) X(Farmer, 6)        \
    X(People, 7) X(Traveler, 8) X(School, 9)
    KINGDOM_ENUM_IN_CLASS(Group, int32_t, KINGDOM_HUMAN_GROUP)
#undef KINGDOM_HUMAN_GROUP

    explicit HumanData(uint32_t manId) : manId(manId) {}

    // The creature id.
    uint32_t ManId() const { return manId; }

    uint32_t PhFlags() const { return phFlags; }
    bool TestFlag(humanFlags flag) const { return (phFlags & static_cast<uint32_t>(flag)) != 0; }

    // The player's line has ended.
    bool IsDeadEndPcFlag() const { return TestFlag(humanFlags::Ending); }
    void SetDeadEndPcFlag(bool value) { SetFlag(humanFlags::Ending, value); }
    // Critically ill, death expected.
    bool IsCriticalCondition() const { return TestFlag(humanFlags::Dangerously); }
    // In the traveller group.
    bool IsTraveler() const { return hcg == static_cast<uint8_t>(Group::Traveler); }
    Group Company() const { return static_cast<Group>(hcg); }

    // The record is the player's and still carries the previous, dead player character.
    bool IsDeadViewPC() const;

    // A player exists whose line has not ended and who is not a critically ill traveller. The
    // player is the world registry's player record (none until the citizens are loaded).
    static bool IsEnablePlayer();

private:
    void SetFlag(humanFlags flag, bool value)
    {
        if (value) {
            phFlags |= static_cast<uint32_t>(flag);
        } else {
            phFlags &= ~static_cast<uint32_t>(flag);
        }
    }

    uint32_t manId = 0;
    uint32_t phFlags = 0;
    uint8_t hcg = 0;
    std::optional<ManID> deadPlayer;
};

} // namespace kingdom
