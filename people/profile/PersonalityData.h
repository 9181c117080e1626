// PersonalityData: a citizen's three lasting traits and today's mood flags, the per-mille tables they bias, text forms and saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class HumanData;

// Ranks are kept as read from texts and records, also above VeryHigh; where a rank picks an entry
// of a four-entry table, a rank above VeryHigh reads the VeryHigh entry.
class PersonalityData {
public:
#define KINGDOM_PERSONALITY_RANK(X) X(VeryLow, 0) X(Low, 1) X(High, 2) X(VeryHigh, 3)
    KINGDOM_ENUM_IN_CLASS(Rank, uint8_t, KINGDOM_PERSONALITY_RANK)
#undef KINGDOM_PERSONALITY_RANK

#define KINGDOM_PERSONALITY_FLAGS(X)                                                                 \
    X(None, 0) X(Positive, 1) X(Diligence, 2) X(Gentle, 4) X(Passive, 8) X(Inactive, 16) X(Cruel, 32)
    KINGDOM_ENUM_IN_CLASS(personalFlags, uint8_t, KINGDOM_PERSONALITY_FLAGS)
#undef KINGDOM_PERSONALITY_FLAGS

    // Per-mille tables by rank VeryLow .. VeryHigh.
    static constexpr std::array<int32_t, 4> rate{100, 250, 500, 800};
    static constexpr std::array<uint8_t, 4> reverse{3, 2, 1, 0};
    static constexpr std::array<int32_t, 4> gentleRate{400, 600, 800, 1000};
    static constexpr std::array<int32_t, 4> discussRate{800, 650, 350, 200};
    static constexpr std::array<int32_t, 4> approvalRate{800, 600, 400, 200};
    static constexpr std::array<std::array<int32_t, 2>, 4> leaderRate{{{800, 100}, {500, 200}, {200, 500}, {100, 800}}};

    // The three ranks; today's flags are drawn.
    PersonalityData(Rank p, Rank d, Rank g);
    // The other's ranks with flags drawn anew.
    explicit PersonalityData(const PersonalityData& other);
    PersonalityData& operator=(const PersonalityData&) = delete;
    // From the text form "p,d,g" with flags drawn; none when it has fewer than three parts or a
    // part is not a number from 0 to 255.
    static std::shared_ptr<PersonalityData> FromSaveString(std::string_view text);
    // Random ranks, flags drawn.
    static std::shared_ptr<PersonalityData> CreateRandom();

    Rank positive() const { return static_cast<Rank>(vp); }
    Rank diligence() const { return static_cast<Rank>(vd); }
    Rank gentle() const { return static_cast<Rank>(vg); }
    int32_t PositiveValue() const { return vp; }
    int32_t DiligenceValue() const { return vd; }
    int32_t GentleValue() const { return vg; }
    uint8_t flags() const { return vf; }

    bool IsPositive() const { return TestFlag(personalFlags::Positive); }
    bool IsDiligence() const { return TestFlag(personalFlags::Diligence); }
    bool IsGentle() const { return TestFlag(personalFlags::Gentle); }
    bool IsPassive() const { return TestFlag(personalFlags::Passive); }
    bool IsInactive() const { return TestFlag(personalFlags::Inactive); }
    bool IsCruel() const { return TestFlag(personalFlags::Cruel); }
    bool IsPositive0() const { return vp == 0; }
    bool IsPositive1() const { return vp == 1; }
    bool IsPositive2() const { return vp == 2; }
    bool IsPositive3() const { return vp == 3; }
    bool IsDiligent0() const { return vd == 0; }
    bool IsDiligent1() const { return vd == 1; }
    bool IsDiligent2() const { return vd == 2; }
    bool IsDiligent3() const { return vd == 3; }

    // The rate of leaving a dungeon party: 28 - 2 x gentle - 4 x positive.
    int32_t GetRetireRateDungeon() const { return 28 - 2 * vg - 4 * vp; }
    // The label of the rank combination; "unknown" when it cannot be had.
    std::string ToString() const;
    // "p,d,g" in decimal; the flags are not part of it.
    std::string ToSaveString() const;

    bool TestDateGentleTalkClear() const;
    bool TestChangeDiscussion() const;
    // The council vote of man (whose personality this is) after the reference person pc, whose
    // recorded vote is answer (non-zero for approval): true for approval; with reverse the test
    // becomes a disapproval test and its result is inverted.
    bool TestApprovalOrDisapproval(const HumanData* man, const HumanData* pc, uint32_t answer, bool reverse) const;
    // The index in candidates of the one me votes for in the chairperson election, -1 without me
    // or without candidates.
    static int32_t PickupChairpersonCandidate(const HumanData* me, const std::vector<std::shared_ptr<HumanData>>& candidates);
    // 27 + 9 x (|positive diff| + |gentle diff| - |diligence diff|).
    int32_t CalcCharm(const PersonalityData& you) const;

    // Toys: A, B and C shift two ranks on a 2 % draw; D does nothing. Flags are not redrawn.
    void UseToyA();
    void UseToyB();
    void UseToyC();
    void UseToyD() {}
    // Gentle one rank lower, not below VeryLow.
    void DecGentle();
    // Takes the other's ranks and redraws the flags when any rank differs.
    bool Copy(const PersonalityData* other);
    bool IsEqual(const PersonalityData* other) const;
    void cancelFlags(uint8_t off) { vf &= static_cast<uint8_t>(~off); }
    // Redraws today's flags from the ranks.
    void Reset();

    // Four bytes: vp, vd, vg, vf. Loading keeps the stored flags (it does not redraw them).
    void Save5792() const;
    static std::shared_ptr<PersonalityData> Load5792();

private:
    PersonalityData() = default; // the reader's constructor

    bool TestFlag(personalFlags f) const { return (vf & static_cast<uint8_t>(f)) != 0; }
    // The table entry of a rank; ranks above VeryHigh read the last entry.
    static size_t At(uint8_t rank) { return rank > 3 ? 3 : rank; }
    static void conflictMeasures(uint8_t& bits, personalFlags bit1, personalFlags bit2, uint8_t rank);

    uint8_t vp = 0; // positive trait, a Rank
    uint8_t vd = 0; // diligence trait, a Rank
    uint8_t vg = 0; // gentle trait, a Rank
    uint8_t vf = 0; // today's mood flags, a set of personalFlags
};

} // namespace kingdom
