// HumanData: the queries a citizen forwards to its profile (age stages, looks, marriage), its talents and its personality.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <array>

#include "field/Animal.h"
#include "people/family/FamilyData.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Today's attempts of farm work allowed by diligence 0..3.
constexpr std::array<int32_t, 4> FarmWorkRetryLimit{4, 8, 16, 32};

} // namespace

// The same name is used for the method here and the one called on the profile, so both classes
// must spell it alike. The last argument is the answer for a citizen without a profile.
#define KINGDOM_HUMAN_PROFILE_QUERY(Type, name, none)                                                \
    Type HumanData::name() const                                                                     \
    {                                                                                                \
        const std::shared_ptr<ProfileData>& prof = Profile();                                        \
        return prof ? prof->name() : none;                                                           \
    }
// Without a profile all the age stages below answer false, so a false IsAdult() does not prove
// that the citizen is a child.
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsToddler, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsStudent, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsAdult, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsChild, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsYoung, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsPrime, false)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsOld, false)
KINGDOM_HUMAN_PROFILE_QUERY(std::optional<std::string>, AgeLevelText, std::nullopt)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, SkinColor, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, Eyes, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, Eyebrow, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, Mouth, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, OriginalHairColor, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, CustomHairColor, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, HairStyle, 0)
KINGDOM_HUMAN_PROFILE_QUERY(uint8_t, CurrentBeard, 0)
KINGDOM_HUMAN_PROFILE_QUERY(bool, IsMarriaged, false)
#undef KINGDOM_HUMAN_PROFILE_QUERY

#define KINGDOM_HUMAN_PROFILE_CHANGE(name)                                                           \
    bool HumanData::name(int32_t value)                                                              \
    {                                                                                                \
        const std::shared_ptr<ProfileData>& prof = Profile();                                        \
        return prof && prof->name(value);                                                            \
    }
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeSkinColor)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeEyes)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeEyebrow)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeMouth)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeHairColor)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeHairStyle)
KINGDOM_HUMAN_PROFILE_CHANGE(ChangeBeard)
#undef KINGDOM_HUMAN_PROFILE_CHANGE

bool HumanData::IsBaby() const
{
    // An arena opponent is never a baby; a hidden citizen still counts as one once born.
    if (IsEnemyPvP()) {
        return false;
    }
    // The profile is not asked for a hidden citizen, so one with an adult's age counts as a baby
    // here as well. Callers who need the adult must test IsAdult() first, as GetItemFlag() does.
    if (IsHide()) {
        return !IsFetus();
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->IsBaby();
}

// Normal is the fallback without a profile, so callers need no case for a missing face.
ProfileData::FaceBaseType HumanData::GetFaceBaseType() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->GetFaceBaseType() : ProfileData::FaceBaseType::Normal;
}

ProfileData::FacePartsType HumanData::GetFacePartsType() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->GetFacePartsType() : ProfileData::FacePartsType::AdultMale;
}

// False can mean that the profile reported it or that there is no profile at all.
bool HumanData::IncDay()
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->IncDay();
}

// Gives the spouse of either sex: a man gets his wife through it, as TestNearBorn() relies on.
// Null means spouse id 0 or an id that finds no citizen, so use IsMarriaged() to learn whether the
// citizen is married.
std::shared_ptr<HumanData> HumanData::GetHusband() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    const uint32_t spouse = prof ? prof->HusbandID() : 0;
    return spouse != 0 ? WorldData::FindHuman(spouse) : nullptr;
}

bool HumanData::IsKing() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The conditional makes a new shared_ptr, which the reference keeps alive to the end of the
    // method, so the king record cannot vanish during the comparison.
    const std::shared_ptr<kingdom::KingData>& king = info ? info->KingData() : nullptr;
    // A citizen without an id must not match a king id of 0.
    return king && ManId() != 0 && king->KingId() == ManId();
}

// Says nothing about the coronation; isMajesty() adds that test itself.
bool HumanData::IsKingHusband() const
{
    const std::shared_ptr<HumanData> spouse = GetHusband();
    return spouse && spouse->IsKing();
}

bool HumanData::IsNewMarriage() const
{
    if (!IsMarriaged()) {
        return false;
    }
    const std::shared_ptr<FamilyData> family = Familys();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // A marriage without a recorded day is treated as not new.
    if (!family || !family->MarriageDay() || !info || !info->Today()) {
        return false;
    }
    // Widened to 64 bits before the subtraction so that it cannot overflow. A day is 16 steps: a
    // difference of 479 gives 29 days and is still new, 480 gives 30 and no longer is.
    const int64_t days = (int64_t{info->Today()->Value()} - family->MarriageDay()->Value()) / 16;
    return days < GameDate::LimitDay;
}

// A citizen without talent data has none of these talents.
#define KINGDOM_HUMAN_TALENT(name)                                                                   \
    bool HumanData::name() const { return talentsData && talentsData->name(); }
KINGDOM_HUMAN_TALENT(IsAgility)
KINGDOM_HUMAN_TALENT(IsStrength)
KINGDOM_HUMAN_TALENT(IsSpirit)
KINGDOM_HUMAN_TALENT(IsCharisma)
KINGDOM_HUMAN_TALENT(IsLucky)
KINGDOM_HUMAN_TALENT(IsAgriculture)
#undef KINGDOM_HUMAN_TALENT

bool HumanData::IsEnableTalent() const { return talentsData && talentsData->IsEnable(); }

// Callers must be ready for Limit, which is what they get when there is no talent data.
NativeAbility::Talent HumanData::randomTalent() const
{
    return talentsData ? talentsData->RandomTalent() : NativeAbility::Talent::Limit;
}

std::optional<std::string> HumanData::GetFortuneTalentString() const
{
    return talentsData ? talentsData->GetFortuneString() : std::nullopt;
}

std::optional<std::string> HumanData::PersonalityLabel() const
{
    return personality ? std::optional<std::string>(personality->ToString()) : std::nullopt;
}

bool HumanData::SetPersonality(const PersonalityData* pd)
{
    if (!pd) {
        return false;
    }
    if (!personality) {
        // Only provides an object for Copy() to write into, as Copy() is a method of the
        // personality itself.
        personality = PersonalityData::CreateRandom();
    }
    if (!personality->Copy(pd)) {
        return false;
    }
    MarkChanged();
    return true;
}

bool HumanData::IsPianoZone() const
{
    // Without an actor in view there is no zone to stand in, so the answer is false.
    const Animal* actor = ViewObject();
    return actor && actor->IsStayZoneTag(WorldData::Tag::Piano);
}

bool HumanData::IsTableZone() const
{
    // The place is tested before the zone: a table counts only at home or in the pub, and one in
    // other areas is ignored.
    if (!TestHome(NowArea()) && AreaData::CurrentAreaType() != AreaData::AreaType::Pub) {
        return false;
    }
    const Animal* actor = ViewObject();
    return actor && actor->IsStayZoneTag(WorldData::Tag::Table);
}

bool HumanData::IsActionFishing() const
{
    const std::shared_ptr<ActionData>& action = GetActionData();
    // The last action may still be stored after it has ended, so it counts only while unfinished.
    return action && !action->IsFinished() && action->Action() == ActionData::ActionCode::Fishing;
}

// Adds a fifth when the citizen has the talent that belongs to the code; codes outside the three
// cases leave the value as it is. 14 becomes 14 + 28 / 10 = 16, while 4 stays 4 because 8 / 10 is
// cut to 0. A negative value grows more negative: -5 becomes -6.
int32_t HumanData::GetExpBoost3S(ParamCode code, int32_t exp) const
{
    bool talent = false;
    switch (code) {
    case ParamCode::Agility:
        talent = IsAgility();
        break;
    case ParamCode::Strength:
        talent = IsStrength();
        break;
    case ParamCode::Spirit:
        talent = IsSpirit();
        break;
    }
    if (!talent) {
        return exp;
    }
    // 64-bit so that a large experience does not overflow; C++ division truncates toward zero.
    const int64_t boosted = int64_t{exp} + int64_t{exp} * 2 / 10;
    // The largest 32-bit value would grow to 2576980376, which does not fit, so it is held at
    // 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(boosted, INT32_MIN, INT32_MAX));
}

// Without a personality both sides of a pair, such as IsPositive and IsPassive, are false, and the
// values read 0. Methods that add up these values then work with a neutral citizen.
#define KINGDOM_HUMAN_PERSONALITY(Type, name, none)                                                  \
    Type HumanData::name() const { return personality ? personality->name() : none; }
KINGDOM_HUMAN_PERSONALITY(bool, IsPositive, false)
KINGDOM_HUMAN_PERSONALITY(bool, IsPassive, false)
KINGDOM_HUMAN_PERSONALITY(bool, IsGentle, false)
KINGDOM_HUMAN_PERSONALITY(bool, IsCruel, false)
KINGDOM_HUMAN_PERSONALITY(bool, IsDiligence, false)
KINGDOM_HUMAN_PERSONALITY(bool, IsInactive, false)
KINGDOM_HUMAN_PERSONALITY(int32_t, PositiveValue, 0)
KINGDOM_HUMAN_PERSONALITY(int32_t, DiligenceValue, 0)
KINGDOM_HUMAN_PERSONALITY(int32_t, GentleValue, 0)
#undef KINGDOM_HUMAN_PERSONALITY

float HumanData::TalkMoveTimeoutTime() const
{
    float seconds = AnimalData::TalkMoveTimeoutTime();
    // The two pairs of traits count separately, so the base time shifts by at most 10 seconds
    // either way. A positive but cruel citizen ends at the base time again.
    if (IsPositive()) {
        seconds += 5.0f;
    } else if (IsPassive()) {
        seconds -= 5.0f;
    }
    if (IsGentle()) {
        seconds += 5.0f;
    } else if (IsCruel()) {
        seconds -= 5.0f;
    }
    return seconds;
}

bool HumanData::TestRetryCountFarmWork() const
{
    const int32_t diligence = DiligenceValue();
    // The value is used as an index below, so anything outside 0 to 3 is refused first. A citizen
    // without a personality reads 0 and gets the lowest limit, 4.
    if (diligence < 0 || diligence >= static_cast<int32_t>(FarmWorkRetryLimit.size())) {
        return false;
    }
    // The limit itself is excluded: with diligence 1 the limit is 8, so a count of 7 allows one
    // more attempt and a count of 8 does not.
    return countFarmWork < FarmWorkRetryLimit[static_cast<size_t>(diligence)];
}

} // namespace kingdom
