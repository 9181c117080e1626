// PersonalityData: a citizen's three lasting traits and today's mood flags, with its saved record.
#pragma once

#include <cstdint>
#include <memory>

#include "core/util/EnumTable.h"

namespace kingdom {

class PersonalityData {
public:
#define KINGDOM_PERSONALITY_RANK(X) X(VeryLow, 0) X(Low, 1) X(High, 2) X(VeryHigh, 3)
    KINGDOM_ENUM_IN_CLASS(Rank, uint8_t, KINGDOM_PERSONALITY_RANK)
#undef KINGDOM_PERSONALITY_RANK

#define KINGDOM_PERSONALITY_FLAGS(X)                                                                 \
    X(None, 0) X(Positive, 1) X(Diligence, 2) X(Gentle, 4) X(Passive, 8) X(Inactive, 16) X(Cruel, 32)
    KINGDOM_ENUM_IN_CLASS(personalFlags, uint8_t, KINGDOM_PERSONALITY_FLAGS)
#undef KINGDOM_PERSONALITY_FLAGS

    // A copy takes the ranks and draws its own flags, which comes with the mood rules; until then
    // there is no copy, so no copy can carry another's flags.
    PersonalityData(const PersonalityData&) = delete;
    PersonalityData& operator=(const PersonalityData&) = delete;

    // Four bytes: vp, vd, vg, vf. Loading keeps the stored flags (it does not redraw them).
    void Save5792() const;
    static std::shared_ptr<PersonalityData> Load5792();

private:
    PersonalityData() = default; // the reader's constructor

    uint8_t vp = 0; // positive trait, a Rank
    uint8_t vd = 0; // diligence trait, a Rank
    uint8_t vg = 0; // gentle trait, a Rank
    uint8_t vf = 0; // today's mood flags, a set of personalFlags
};

} // namespace kingdom
