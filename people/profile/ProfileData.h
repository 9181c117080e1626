// ProfileData: the lasting record of a person (id, given name, birth and death, looks, sex, age, households), kept after death.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class AppearanceData;
class FamilyData;
class GameDate;
class HumanData;
class MasterCostume;

// The world registry keeps every profile by person id, living or dead; the living record holds
// one while the person lives. Caches (living record, households, spouse, parents) are looked up
// by id on first use and never saved.
class ProfileData {
public:
#define KINGDOM_PROFILE_SEX_CODE(X) X(Unknown, 0) X(Female, 1) X(Male, 2)
    KINGDOM_ENUM_IN_CLASS(SexCode, uint8_t, KINGDOM_PROFILE_SEX_CODE)
#undef KINGDOM_PROFILE_SEX_CODE

#define KINGDOM_PROFILE_FLAGS(X) X(Admission, 1) X(Graduation, 2) X(King, 4) X(HeroSlot, 8)
    KINGDOM_ENUM_IN_CLASS(profFlags, uint8_t, KINGDOM_PROFILE_FLAGS)
#undef KINGDOM_PROFILE_FLAGS

    // The face base the scene draws.
#define KINGDOM_PROFILE_FACE_BASE_TYPE(X) X(Normal, 0) X(Baby, 1) X(Elder, 2)
    KINGDOM_ENUM_IN_CLASS(FaceBaseType, int32_t, KINGDOM_PROFILE_FACE_BASE_TYPE)
#undef KINGDOM_PROFILE_FACE_BASE_TYPE

    // The set of face parts the scene draws.
#define KINGDOM_PROFILE_FACE_PARTS_TYPE(X)                                                           \
    X(AdultMale, 0) X(AdultFemale, 1) X(ChildMale, 2) X(ChildFemale, 3) X(Baby, 4)
    KINGDOM_ENUM_IN_CLASS(FacePartsType, int32_t, KINGDOM_PROFILE_FACE_PARTS_TYPE)
#undef KINGDOM_PROFILE_FACE_PARTS_TYPE

    // Ages (in years of 30 days) at which the stages begin.
    static constexpr uint8_t AgeTodder = 1;
    static constexpr uint8_t AgeStudent = 3;
    static constexpr uint8_t AgeAdult = 6;
    static constexpr uint8_t AgePrime = 11;
    static constexpr uint8_t AgeOld = 18;
    static constexpr int32_t DaysOfYear = 30;

    // A conceived baby: its id, household, name, birth moment (a copy is kept), sex and looks
    // (copied); age 0, no death day. Marks the profiles changed.
    ProfileData(uint32_t profileId, uint32_t familyId, std::string_view name, const GameDate& birthDay, SexCode sex,
                const std::shared_ptr<AppearanceData>& looks);
    // A new adult or traveller: no household yet; looks copied, or random when none; a woman's
    // beard is taken off. Marks the profiles changed.
    ProfileData(uint32_t profileId, std::string_view name, const GameDate& birthDay, uint8_t age, SexCode sex,
                const std::shared_ptr<AppearanceData>& looks);
    // The copy kept in a stored player slot: own dates and looks, empty caches. Marks the profiles
    // changed.
    explicit ProfileData(const ProfileData& other);
    ProfileData& operator=(const ProfileData&) = delete;
    ~ProfileData();

    // ---- Plain fields ----

    uint8_t profileFlags() const { return flgP; }
    void SetProfileFlags(uint8_t value) { flgP = value; }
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

    // The looks' values (0 without looks).
    uint8_t SkinColor() const;
    uint8_t Eyes() const;
    uint8_t Eyebrow() const;
    uint8_t Mouth() const;
    uint8_t OriginalHairColor() const;
    uint8_t CustomHairColor() const;
    uint8_t HairStyle() const;
    uint8_t CurrentBeard() const;

    // Each false when the value is already the looks' value (or there are no looks); otherwise
    // stored through the looks' setter, marks the profiles changed.
    bool ChangeSkinColor(int32_t value);
    bool ChangeEyes(int32_t value);
    bool ChangeEyebrow(int32_t value);
    bool ChangeMouth(int32_t value);
    bool ChangeHairColor(int32_t value);
    bool ChangeHairStyle(int32_t value);
    bool ChangeBeard(int32_t value);
    // False for Unknown or the same sex.
    bool ChangeSex(SexCode value);

    // ---- Life and stages (by the kingdom clock) ----

    // Born (today is not before the birth day) and not dead (no death day, or today before it).
    bool IsLiving() const;
    // Not born yet and not dead.
    bool IsFetus() const;
    bool IsBaby() const;
    bool IsToddler() const;
    // Reading at an age above 3 first sets Admission.
    bool IsAdmission();
    void SetIsAdmission(bool value);
    bool IsStudent() const;
    // Reading at an age above 6 first sets Graduation (so do IsAdult, IsChild and IsYoung).
    bool IsGraduation();
    void SetIsGraduation(bool value);
    bool IsAdult() { return IsGraduation(); }
    bool IsChild();
    bool IsYoung();
    bool IsPrime() const { return age >= AgePrime && age < AgeOld; }
    bool IsOld() const { return age >= AgeOld; }
    bool IsOverPrime() const { return age >= AgePrime; }
    bool IsAdultAge() const { return age >= AgeAdult; }
    bool IsStudentAge() const { return age >= AgeStudent && age < AgeAdult; }
    bool IsKing() const { return TestFlag(profFlags::King); }
    void SetIsKing(bool value);
    bool IsHeroSlot() const { return TestFlag(profFlags::HeroSlot); }
    // Never marks the profiles changed.
    void SetIsHeroSlot(bool value);
    bool IsPlayer() const;

    // ---- Names ----

    // Empty names are refused; a name longer than a record holds is cut at a character boundary.
    bool Rename(std::string_view newName);
    // Refused for a graduated person; then as Rename.
    bool BabyRename(std::string_view newName);
    // The name of the current household; empty without one.
    std::string FamilyName() const;
    // FullNameFormat filled with the given name ({0}) and the family name ({1}); none without the
    // text.
    std::optional<std::string> FullName() const;
    // The format FullNameFormat filled with two parts.
    static std::optional<std::string> FormatFullName(std::string_view first, std::string_view second);

    // ---- Households and kin ----

    std::shared_ptr<HumanData> LifeData() const;
    std::shared_ptr<FamilyData> CurFamilyData() const;
    std::shared_ptr<FamilyData> OldFamilyData() const;
    // The spouse's person id, 0 when none.
    uint32_t HusbandID() const;
    // Leader and (when there is one) partner of the household the person was born into.
    std::optional<std::vector<uint32_t>> Parents() const;
    std::shared_ptr<ProfileData> Mother() const;
    std::shared_ptr<ProfileData> Father() const;
    // The children of the household of birth, the person included / without the person.
    std::optional<std::vector<uint32_t>> AllBrothers() const;
    std::optional<std::vector<uint32_t>> Brothers() const;
    // The household in which the person is leader or partner.
    std::shared_ptr<FamilyData> accessFamily() const;
    std::optional<std::vector<uint32_t>> Children() const;
    uint32_t LastChild() const;
    uint32_t FirstChild() const;
    int32_t CountChild() const;
    bool IsMarriaged() const;

    void SetNewPerson(uint32_t newFamilyId);
    void SetMarriage(uint32_t newFamilyId);
    // Back to the household of birth; returns the id of the household left, 0 when there is none.
    uint32_t SetBackPerson();
    // prof was born earlier, or at the same moment with a lower person id.
    bool IsElder(const ProfileData* prof) const;
    // The death day becomes a copy of the given day; the house leaders are looked up anew.
    void Kill(const GameDate& killedDay);
    // Turns a leaving traveller's profile into a new visitor's.
    void TravelerRecycle(const GameDate& birth, uint8_t newAge, SexCode newSex, uint16_t home,
                         std::string_view name1st, const std::shared_ptr<AppearanceData>& appear);

    // ---- Daily age, drawing ----

    // The daily age update; true only on a birthday on which the age changed.
    bool IncDay();
    // An adult man may grow a beard; true when it changed.
    bool UpdateBeard();
    void ImpersonationBirthdayForNewWorld(int32_t years, bool rndDay);
    void BackInitAge(int32_t backAge);
    // The localised age label; none for a dead baby or a person of 4 to 6 outside school.
    std::optional<std::string> AgeLevelText();
    FaceBaseType GetFaceBaseType() const;
    FacePartsType GetFacePartsType();
    // None while unborn.
    std::optional<std::string> ModelBaseName();

    // Item 0 always fits; otherwise the costume the item dresses for that sex is tested.
    bool IsCanEquipCostume(uint32_t itemId, SexCode forSex);
    bool IsCanEquipCostume(const MasterCostume* costume);

    // ---- Saved record ----

    // currentFamilyId (uint32; 0 ends the record), flags, profileId, name, birth and death days
    // with presence bytes, looks with a presence byte, oldFamilyId, sex, age.
    void Save5792() const;
    // The fewest bytes a saved profile takes (its household id alone).
    static constexpr size_t LeastSavedBytes = 4;
    // None for a household id of 0. Clears the profiles' change flag.
    static std::shared_ptr<ProfileData> Load5792();

    // Some profile changed since the profiles were last saved.
    static bool IsChanged() { return changeFlag; }
    static void ChangeCancel() { changeFlag = false; }

private:
    ProfileData() = default;

    bool TestFlag(profFlags f) const { return (flgP & static_cast<uint8_t>(f)) != 0; }
    bool SetFlag(profFlags f, bool on);
    void DropFamilyCache();
    // The household of birth when set, else the current one.
    std::shared_ptr<FamilyData> BirthFamily() const;
    std::shared_ptr<ProfileData> ParentOfSex(SexCode wanted) const;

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
    mutable std::weak_ptr<FamilyData> oldFamilyData;
    SexCode sex = SexCode::Unknown;
    uint8_t age = 0;
    mutable uint32_t cacheHusband = 0;
    mutable std::optional<std::vector<uint32_t>> cacheParents;
    mutable std::weak_ptr<ProfileData> cacheMother;
    mutable std::weak_ptr<ProfileData> cacheFather;

    static inline bool changeFlag = false;
};

} // namespace kingdom
