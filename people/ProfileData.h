// ProfileData: the lasting record of a person (id, given name, birth and death, sex, age, households), kept after death.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"

namespace kingdom {

class AppearanceData;
class FamilyData;
class GameDate;
class HumanData;

// The world registry keeps every profile by person id, living or dead; the living record holds
// one while the person lives. Household links, age stages, looks changes and names drawn at
// random join with the profiles of citizens; the record, life and the names are here.
class ProfileData {
public:
#define KINGDOM_PROFILE_SEX_CODE(X) X(Unknown, 0) X(Female, 1) X(Male, 2)
    KINGDOM_ENUM_IN_CLASS(SexCode, uint8_t, KINGDOM_PROFILE_SEX_CODE)
#undef KINGDOM_PROFILE_SEX_CODE

#define KINGDOM_PROFILE_FLAGS(X) X(Admission, 1) X(Graduation, 2) X(King, 4) X(HeroSlot, 8)
    KINGDOM_ENUM_IN_CLASS(profFlags, uint8_t, KINGDOM_PROFILE_FLAGS)
#undef KINGDOM_PROFILE_FLAGS

    // A conceived baby: its id, household, name, birth moment (a copy is kept) and sex; age 0,
    // no death day. Marks the profiles changed.
    ProfileData(uint32_t profileId, uint32_t familyId, std::string name, const GameDate& birthDay, SexCode sex,
                std::shared_ptr<AppearanceData> looks);
    ~ProfileData();
    ProfileData(const ProfileData&) = delete;
    ProfileData& operator=(const ProfileData&) = delete;

    uint32_t ProfileId() const { return profileId; }
    const std::string& Name() const { return name; }
    const std::shared_ptr<GameDate>& BirthDay() const { return birthDay; }
    const std::shared_ptr<GameDate>& DeathDay() const { return deathDay; }
    const std::shared_ptr<AppearanceData>& Appearance() const { return appearanceData; }
    uint32_t CurrentFamilyId() const { return currentFamilyId; }
    uint32_t OldFamilyId() const { return oldFamilyId; }
    SexCode Sex() const { return sex; }
    bool IsFemale() const { return sex == SexCode::Female; }
    bool IsMale() const { return sex == SexCode::Male; }
    uint8_t Age() const { return age; }

    // Born (today is not before the birth day) and not dead (no death day, or today before it).
    bool IsLiving() const;
    // Not born yet and not dead.
    bool IsFetus() const;

    // The name of the current household; empty without one.
    std::string FamilyName() const;
    // The text FullNameFormat with the given name and the family name.
    std::optional<std::string> FullName() const;
    // The living record of this person, found by id and cached.
    std::shared_ptr<HumanData> LifeData() const;
    // The current household, found by id and cached.
    std::shared_ptr<FamilyData> CurFamilyData() const;

    // An empty name is refused; marks the profiles changed.
    bool Rename(const std::string& newName);
    // The death day becomes a copy of the given day; marks the profiles changed.
    void Kill(const GameDate& killedDay);

    // currentFamilyId (uint32; 0 ends the record), flags, profileId, name, birth and death days
    // with presence bytes, looks with a presence bool, oldFamilyId, sex, age.
    void Save5792() const;
    // None for a household id of 0. Clears the profiles' change flag.
    static std::shared_ptr<ProfileData> Load5792();

    // Some profile changed since the profiles were last saved.
    static bool IsChanged() { return changeFlag; }
    static void ChangeCancel() { changeFlag = false; }

private:
    ProfileData() = default;

    uint8_t flgP = 0;
    uint32_t profileId = 0;
    std::string name;
    std::shared_ptr<GameDate> birthDay;
    std::shared_ptr<GameDate> deathDay;
    std::shared_ptr<AppearanceData> appearanceData;
    mutable std::weak_ptr<HumanData> lifeData;
    uint32_t currentFamilyId = 0;
    mutable std::weak_ptr<FamilyData> curFamilyData;
    uint32_t oldFamilyId = 0;
    SexCode sex = SexCode::Unknown;
    uint8_t age = 0;

    static inline bool changeFlag = false;
};

} // namespace kingdom
