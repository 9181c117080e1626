// HumanData: the record of a citizen, the kind of being of tribe Human; so far its profile, names, person flags, institution, points and the player tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "people/AnimalData.h"
#include "people/ManID.h"
#include "society/EarnedPoints.h"

namespace kingdom {

class GameDate;
class ProfileData;

// The citizen's own saved fields follow the base record in its file; they join with the citizen
// record, so for now a citizen is saved and read as its base record.
class HumanData : public AnimalData {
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

    // A new citizen (through AnimalData::Create) with its profile.
    HumanData(NewId id, const GameDate* today, std::shared_ptr<ProfileData> profile = nullptr);
    // A citizen record with that id that is not part of the world (a reference, a test).
    explicit HumanData(uint32_t manId);
    explicit HumanData(Loading);
    ~HumanData() override;

    // Reads a citizen's record after its tribe byte.
    static std::shared_ptr<HumanData> LoadHuman5792();

    // The citizen id (the creature id).
    uint32_t ManId() const { return AnimalId(); }
    // The player's citizen id from the kingdom record, 0 without one.
    static uint32_t PlayerId();

    // The lasting person record; the names, life and sex come from it.
    const std::shared_ptr<ProfileData>& Profile() const { return profile; }
    void SetProfile(std::shared_ptr<ProfileData> value) { profile = std::move(value); }

    bool IsLiving() const override;
    bool IsFetus() const;
    std::shared_ptr<GameDate> BirthDay() const;
    ProfileData::SexCode Sex() const override;
    bool IsFemale() const override;
    bool IsMale() const override;
    // The given name; none without a profile.
    std::optional<std::string> Name() const override;
    // The family name; empty without a household.
    std::string FamilyName() const;
    std::optional<std::string> FullName() const override;

    uint32_t PhFlags() const { return phFlags; }
    bool TestFlag(humanFlags flag) const { return (phFlags & static_cast<uint32_t>(flag)) != 0; }

    // The player's line has ended.
    bool IsDeadEndPcFlag() const { return TestFlag(humanFlags::Ending); }
    void SetDeadEndPcFlag(bool value) { SetFlag(humanFlags::Ending, value); }
    // Critically ill, death expected.
    bool IsCriticalCondition() const { return TestFlag(humanFlags::Dangerously); }
    // Came as a migrant; setting true also marks today's arrival, setting false changes nothing.
    bool IsMigrantFlag() const { return TestFlag(humanFlags::Migrant); }
    void SetIsMigrantFlag(bool value);
    // In the traveller group.
    bool IsTraveler() const { return hcg == static_cast<uint8_t>(Group::Traveler); }
    Group Company() const { return static_cast<Group>(hcg); }

    // The job and explore points of the citizen.
    EarnedPoints& JobPoint() { return jobPoint; }
    const EarnedPoints& JobPoint() const { return jobPoint; }
    EarnedPoints& ExplorePoint() { return explorePoint; }
    const EarnedPoints& ExplorePoint() const { return explorePoint; }

    // The record is the player's and still carries the previous, dead player character.
    bool IsDeadViewPC() const;

    // A player exists whose line has not ended and who is not a critically ill traveller.
    static bool IsEnablePlayer();

    // Orders of citizen lists: negative puts x first, 0 keeps the two as they are.
    static int32_t SortAgeAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgeDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortOlderAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortOlderDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgilityAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortAgilityDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortStrengthAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortStrengthDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortSpiritAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortSpiritDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortJobPointYearAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortJobPointYearDescendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortExplorePointYearAscendingOrder(const HumanData& x, const HumanData& y);
    static int32_t SortExplorePointYearDescendingOrder(const HumanData& x, const HumanData& y);

private:
    void SetFlag(humanFlags flag, bool value)
    {
        if (value) {
            phFlags |= static_cast<uint32_t>(flag);
        } else {
            phFlags &= ~static_cast<uint32_t>(flag);
        }
    }
    int32_t BirthValue() const;

    std::shared_ptr<ProfileData> profile;
    uint32_t phFlags = 0;
    uint8_t hcg = 0;
    EarnedPoints jobPoint;
    EarnedPoints explorePoint;
    std::optional<ManID> deadPlayer;
};

} // namespace kingdom
