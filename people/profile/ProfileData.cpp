// ProfileData: life by the kingdom clock, stages, names, household links, looks changes and the saved record.
#include "people/profile/ProfileData.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "field/actors/Human.h"
#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/family/HouseLeader.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The kingdom clock; null while no kingdom is loaded.
const GameDate* Today()
{
    // The pointer belongs to the save info. Callers use it within one call and do not store it,
    // since a kingdom that is unloaded takes the date with it.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->Today().get() : nullptr;
}

// "{0}" and "{1}" of a text-table format filled with the two parts of a name.
std::string FillTwo(std::string_view format, std::string_view first, std::string_view second)
{
    // One pass over the format, so inserted text is not searched again and a name that contains
    // "{1}" stays as it is. "{1} {0}" with "Ann" and "Reed" gives "Reed Ann"; other braces, such
    // as "{2}", are copied unchanged.
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            // Together with the loop's own step this passes the three characters of the
            // placeholder.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

uint8_t SaturateAge(int64_t value)
{
    // The limit has to come before the cast: 256 cast straight to a byte would be 0 and turn the
    // oldest person into a baby.
    return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
}

} // namespace

// A person who belongs to a household from the start. Birth day and looks are copied into objects
// of their own, so later changes to the caller's objects do not reach this profile. Without looks
// the profile has none, and the look getters then read 0.
ProfileData::ProfileData(uint32_t profileId, uint32_t familyId, std::string_view name, const GameDate& birthDay,
                         SexCode sex, const std::shared_ptr<AppearanceData>& looks)
    : profileId(profileId), name(NameData::FitRecordText(name)), birthDay(std::make_shared<GameDate>(birthDay.Value())),
      appearanceData(looks ? std::make_shared<AppearanceData>(*looks) : nullptr), currentFamilyId(familyId), sex(sex)
{
    changeFlag = true;
}

// A person with a given age and no household yet; SetNewPerson or SetMarriage supplies the
// household id. Missing looks are drawn at random here, unlike in the constructor above.
ProfileData::ProfileData(uint32_t profileId, std::string_view name, const GameDate& birthDay, uint8_t age, SexCode sex,
                         const std::shared_ptr<AppearanceData>& looks)
    : profileId(profileId), name(NameData::FitRecordText(name)), birthDay(std::make_shared<GameDate>(birthDay.Value())),
      sex(sex), age(age)
{
    const std::shared_ptr<AppearanceData> base = looks ? looks : AppearanceData::CreateRandom();
    appearanceData = base ? std::make_shared<AppearanceData>(*base) : nullptr;
    if (appearanceData && sex == SexCode::Female) {
        // Done on the profile's own copy, so a looks object shared by the caller keeps its beard.
        appearanceData->SetCurrentBeard(static_cast<int32_t>(AppearanceData::BeardType::None));
    }
    changeFlag = true;
}

// Dates and looks are duplicated, so the two profiles can change apart. The cached links to the
// living record, households, spouse and parents are left out; the copy finds them through the ids
// on first use.
ProfileData::ProfileData(const ProfileData& other)
    : flgP(other.flgP), profileId(other.profileId), name(other.name),
      birthDay(other.birthDay ? std::make_shared<GameDate>(other.birthDay->Value()) : nullptr),
      deathDay(other.deathDay ? std::make_shared<GameDate>(other.deathDay->Value()) : nullptr),
      appearanceData(other.appearanceData ? std::make_shared<AppearanceData>(*other.appearanceData) : nullptr),
      currentFamilyId(other.currentFamilyId), oldFamilyId(other.oldFamilyId), sex(other.sex), age(other.age)
{
    changeFlag = true;
}

ProfileData::~ProfileData() = default;

// ---- Looks ----

uint8_t ProfileData::SkinColor() const { return appearanceData ? appearanceData->SkinColor() : 0; }
// Like the other look getters it gives 0 without looks, so a 0 does not prove that looks are
// present.
uint8_t ProfileData::Eyes() const { return appearanceData ? appearanceData->Eyes() : 0; }
uint8_t ProfileData::Eyebrow() const { return appearanceData ? appearanceData->EyeBrow() : 0; }
uint8_t ProfileData::Mouth() const { return appearanceData ? appearanceData->Mouth() : 0; }
uint8_t ProfileData::OriginalHairColor() const { return appearanceData ? appearanceData->OriginalHairColor() : 0; }
uint8_t ProfileData::CustomHairColor() const { return appearanceData ? appearanceData->CustomHairColor() : 0; }
uint8_t ProfileData::HairStyle() const { return appearanceData ? appearanceData->HairStyle() : 0; }
uint8_t ProfileData::CurrentBeard() const { return appearanceData ? appearanceData->CurrentBeard() : 0; }

namespace {

// Stores value through the setter when it differs from the current reading.
template <class Get, class Set>
bool ChangeLook(AppearanceData* looks, int32_t value, Get get, Set set)
{
    // The comparison is made in int32_t, so a value outside the byte range is not cut down to a
    // false match. True means that the setter was called.
    if (!looks || static_cast<int32_t>((looks->*get)()) == value) {
        return false;
    }
    (looks->*set)(value);
    return true;
}

} // namespace

bool ProfileData::ChangeSkinColor(int32_t value)
{
    const bool changed = ChangeLook(appearanceData.get(), value, &AppearanceData::SkinColor, &AppearanceData::SetSkinColor);
    // Or-ed with the old value, because a call that changes nothing must not clear a change noted
    // earlier. The other look setters do the same.
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeEyes(int32_t value)
{
    const bool changed = ChangeLook(appearanceData.get(), value, &AppearanceData::Eyes, &AppearanceData::SetEyes);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeEyebrow(int32_t value)
{
    const bool changed = ChangeLook(appearanceData.get(), value, &AppearanceData::EyeBrow, &AppearanceData::SetEyeBrow);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeMouth(int32_t value)
{
    const bool changed = ChangeLook(appearanceData.get(), value, &AppearanceData::Mouth, &AppearanceData::SetMouth);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeHairColor(int32_t value)
{
    // Reads and writes the custom colour, not the original one. IncDay uses this method as well
    // when hair turns white with age.
    const bool changed = ChangeLook(appearanceData.get(), value, &AppearanceData::CustomHairColor,
                                    &AppearanceData::SetCustomHairColor);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeHairStyle(int32_t value)
{
    const bool changed =
        ChangeLook(appearanceData.get(), value, &AppearanceData::HairStyle, &AppearanceData::SetHairStyle);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeBeard(int32_t value)
{
    const bool changed =
        ChangeLook(appearanceData.get(), value, &AppearanceData::CurrentBeard, &AppearanceData::SetCurrentBeard);
    changeFlag = changeFlag || changed;
    return changed;
}

bool ProfileData::ChangeSex(SexCode value)
{
    // Unknown is refused, so a known sex cannot be lost through this call. The looks are left as
    // they are.
    if (value == SexCode::Unknown || value == sex) {
        return false;
    }
    sex = value;
    changeFlag = true;
    return true;
}

// ---- Life and stages ----

bool ProfileData::IsLiving() const
{
    // The life span includes the moment of birth and excludes the moment of death: born at 100 and
    // dead at 200, a person lives at 100 and 199 but not at 200. Without a clock or birth day the
    // answer is false, so "not living" does not mean "dead".
    const GameDate* today = Today();
    if (!birthDay || !today || today->Value() < birthDay->Value()) {
        return false;
    }
    return !deathDay || today->Value() < deathDay->Value();
}

bool ProfileData::IsFetus() const
{
    // Needs a clock that has not reached the birth day and no recorded death. Without a clock this
    // and IsLiving are both false.
    const GameDate* today = Today();
    return birthDay && today && today->Value() < birthDay->Value() && !deathDay;
}

// Age 0 is not enough, because the unborn and those who died before their first birthday have it
// too.
bool ProfileData::IsBaby() const { return age == 0 && IsLiving(); }

bool ProfileData::IsToddler() const
{
    // At AgeStudent the admission flag decides: not yet admitted is still a toddler. Life is not
    // checked, so the dead keep this stage.
    return age == 1 || age == 2 || (age == AgeStudent && !TestFlag(profFlags::Admission));
}

bool ProfileData::SetFlag(profFlags f, bool on)
{
    // The return value tells whether the bit really changed; callers use it to raise changeFlag
    // only for a real change.
    const uint8_t before = flgP;
    if (on) {
        flgP |= static_cast<uint8_t>(f);
    } else {
        // The complement is computed as int, so it is cut back to a byte before it masks the
        // flags.
        flgP &= static_cast<uint8_t>(~static_cast<uint8_t>(f));
    }
    return flgP != before;
}

bool ProfileData::IsAdmission()
{
    // This query can write: a person past AgeStudent without the flag gets it here, and it stays.
    // That is why the method is not const. At exactly AgeStudent the flag has to come from
    // SetIsAdmission.
    if (age > AgeStudent && SetFlag(profFlags::Admission, true)) {
        changeFlag = true;
    }
    return TestFlag(profFlags::Admission);
}

void ProfileData::SetIsAdmission(bool value)
{
    // False is ignored, so admission cannot be withdrawn here.
    if (value && SetFlag(profFlags::Admission, true)) {
        changeFlag = true;
    }
}

bool ProfileData::IsStudent() const
{
    // Reads the stored flags only. A flag that is due by age but not yet set becomes visible here
    // after IsAdmission or IsGraduation has been called.
    return TestFlag(profFlags::Admission) && !TestFlag(profFlags::Graduation);
}

bool ProfileData::IsGraduation()
{
    // Same late setting as for admission, from the first year above AgeAdult. In the year of
    // AgeAdult itself the flag decides.
    if (age > AgeAdult && SetFlag(profFlags::Graduation, true)) {
        changeFlag = true;
    }
    return TestFlag(profFlags::Graduation);
}

void ProfileData::SetIsGraduation(bool value)
{
    // Unlike admission, this flag can be cleared, but above AgeAdult the next IsGraduation call
    // sets it again.
    if (SetFlag(profFlags::Graduation, value)) {
        changeFlag = true;
    }
}

bool ProfileData::IsChild()
{
    // Childhood ends with graduation, not at a fixed age, so two people of the same age can
    // differ. Age 0 is left to the baby and unborn tests.
    const bool graduated = IsGraduation();
    return age > 0 && !graduated;
}

bool ProfileData::IsYoung()
{
    return IsGraduation() && age < AgePrime;
}

void ProfileData::SetIsKing(bool value)
{
    // The flag can only be set here; false leaves it as it is.
    if (value && SetFlag(profFlags::King, true)) {
        changeFlag = true;
    }
}

void ProfileData::SetIsHeroSlot(bool value)
{
    if (value) {
        SetFlag(profFlags::HeroSlot, true);
    }
}

bool ProfileData::IsPlayer() const
{
    // The test for 0 keeps a profile without an id from matching a player id of 0.
    return profileId != 0 && profileId == HumanData::PlayerId();
}

// ---- Names ----

bool ProfileData::Rename(std::string_view newName)
{
    // An empty name is refused and the old one stays. Any other name counts as a change, even one
    // equal to the current name.
    if (newName.empty()) {
        return false;
    }
    name = NameData::FitRecordText(newName);
    changeFlag = true;
    return true;
}

bool ProfileData::BabyRename(std::string_view newName)
{
    // A living baby is accepted before the graduation flag is looked at. For the others only
    // graduation forbids the change, so children and the unborn can be renamed too.
    const bool baby = age == 0 && IsLiving();
    if (!baby && IsGraduation()) {
        return false;
    }
    return Rename(newName);
}

std::string ProfileData::FamilyName() const
{
    const std::shared_ptr<FamilyData> family = CurFamilyData();
    return family ? family->Name() : std::string();
}

std::optional<std::string> ProfileData::FormatFullName(std::string_view first, std::string_view second)
{
    // The order of the two names comes from the text table, so it can differ by language. Without
    // the format there is no full name at all, not a partly built one.
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::FullNameFormat);
    if (!format) {
        return std::nullopt;
    }
    return FillTwo(*format, first, second);
}

std::optional<std::string> ProfileData::FullName() const
{
    // The household name is a temporary string that lives until the call returns, which is long
    // enough for the view. Without a household the second part is empty, but the format's own
    // characters remain.
    return FormatFullName(name, FamilyName());
}

// ---- Households and kin ----

std::shared_ptr<HumanData> ProfileData::LifeData() const
{
    // Only a weak link is kept, so a profile does not keep the living record alive. A failed
    // search is not remembered and is repeated on the next call.
    std::shared_ptr<HumanData> man = lifeData.lock();
    if (!man) {
        man = WorldData::FindHuman(profileId);
        lifeData = man;
    }
    return man;
}

std::shared_ptr<FamilyData> ProfileData::CurFamilyData() const
{
    std::shared_ptr<FamilyData> family = curFamilyData.lock();
    // The cached household counts only while its id matches, so a changed currentFamilyId leads to
    // a new search. Id 0 means no household and is not looked up.
    if (!family || family->FamilyId() != currentFamilyId) {
        family = currentFamilyId == 0 ? nullptr : WorldData::FindFamily(currentFamilyId);
        curFamilyData = family;
    }
    return family;
}

std::shared_ptr<FamilyData> ProfileData::OldFamilyData() const
{
    std::shared_ptr<FamilyData> family = oldFamilyData.lock();
    if (!family || family->FamilyId() != oldFamilyId) {
        family = oldFamilyId == 0 ? nullptr : WorldData::FindFamily(oldFamilyId);
        oldFamilyData = family;
    }
    return family;
}

std::shared_ptr<FamilyData> ProfileData::BirthFamily() const
{
    // A non-zero old id means that the person has moved out by SetMarriage. Born in household 5
    // and married into 9, he has old id 5 and current id 9, and 5 is returned.
    return oldFamilyId != 0 ? OldFamilyData() : CurFamilyData();
}

uint32_t ProfileData::HusbandID() const
{
    // Gives the spouse of either partner, whatever the name says. A found id stays cached until
    // DropFamilyCache runs on this profile, while 0 is looked up again each time.
    if (cacheHusband != 0) {
        return cacheHusband;
    }
    const std::shared_ptr<FamilyData> family = CurFamilyData();
    if (!family || profileId == 0) {
        return 0;
    }
    const FamilyData::FamilyIndex index = family->Find(profileId);
    // The couple holds the Leader and Partner seats, so each is answered with the other one. Other
    // seats leave the cache at 0.
    if (index == FamilyData::FamilyIndex::Leader) {
        cacheHusband = family->Husband();
    } else if (index == FamilyData::FamilyIndex::Partner) {
        cacheHusband = family->Leader();
    }
    return cacheHusband;
}

std::optional<std::vector<uint32_t>> ProfileData::Parents() const
{
    // Only a found answer is cached. A second parent who joins the household later shows up after
    // DropFamilyCache.
    if (cacheParents) {
        return cacheParents;
    }
    const std::shared_ptr<FamilyData> family = BirthFamily();
    // The person must sit among the children of the birth household, and a leader must exist. So a
    // returned list has one or two ids, the leader's first.
    if (!family || !family->IsChildZone(profileId) || family->Leader() == 0) {
        return std::nullopt;
    }
    std::vector<uint32_t> parents{family->Leader()};
    if (family->Husband() != 0) {
        parents.push_back(family->Husband());
    }
    cacheParents = std::move(parents);
    return cacheParents;
}

std::shared_ptr<ProfileData> ProfileData::ParentOfSex(SexCode wanted) const
{
    const std::optional<std::vector<uint32_t>> parents = Parents();
    if (!parents) {
        return nullptr;
    }
    // Goes by the stored sex, not by the seat, since the leader may be either parent. Ids without
    // a profile are passed over.
    for (uint32_t id : *parents) {
        std::shared_ptr<ProfileData> prof = WorldData::FindProfile(id);
        if (prof && prof->Sex() == wanted) {
            return prof;
        }
    }
    return nullptr;
}

std::shared_ptr<ProfileData> ProfileData::Mother() const
{
    std::shared_ptr<ProfileData> mother = cacheMother.lock();
    // An expired link and a parent never found look the same here, so both lead to a new search.
    if (!mother) {
        mother = ParentOfSex(SexCode::Female);
        cacheMother = mother;
    }
    return mother;
}

std::shared_ptr<ProfileData> ProfileData::Father() const
{
    std::shared_ptr<ProfileData> father = cacheFather.lock();
    if (!father) {
        father = ParentOfSex(SexCode::Male);
        cacheFather = father;
    }
    return father;
}

std::optional<std::vector<uint32_t>> ProfileData::AllBrothers() const
{
    const std::shared_ptr<FamilyData> family = BirthFamily();
    // No value means that the person is not a child of a known birth household; otherwise the list
    // includes the person.
    if (!family || !family->IsChildZone(profileId)) {
        return std::nullopt;
    }
    return family->GetChildrenID();
}

std::optional<std::vector<uint32_t>> ProfileData::Brothers() const
{
    std::optional<std::vector<uint32_t>> all = AllBrothers();
    if (all) {
        // Works on a returned copy, so the household's own list keeps the person.
        std::erase(*all, profileId);
    }
    return all;
}

std::shared_ptr<FamilyData> ProfileData::accessFamily() const
{
    // Finds the household in which the person is a parent. The current one counts for its leader
    // and partner; a member in another seat can still be a parent in the old household. Limit ends
    // the search before the old household is tried.
    const std::shared_ptr<FamilyData> current = CurFamilyData();
    if (!current || profileId == 0) {
        return nullptr;
    }
    const FamilyData::FamilyIndex index = current->Find(profileId);
    if (index == FamilyData::FamilyIndex::Leader || index == FamilyData::FamilyIndex::Partner) {
        return current;
    }
    if (index == FamilyData::FamilyIndex::Limit) {
        return nullptr;
    }
    const std::shared_ptr<FamilyData> old = OldFamilyData();
    return old && old->IsParentZone(profileId) ? old : nullptr;
}

std::optional<std::vector<uint32_t>> ProfileData::Children() const
{
    const std::shared_ptr<FamilyData> family = accessFamily();
    // No value means no household as a parent, which differs from an empty list of children. The
    // id and count methods below give 0 in that case.
    if (!family) {
        return std::nullopt;
    }
    return family->GetChildrenID();
}

uint32_t ProfileData::LastChild() const
{
    const std::shared_ptr<FamilyData> family = accessFamily();
    return family ? family->GetLastChildID() : 0;
}

uint32_t ProfileData::FirstChild() const
{
    const std::shared_ptr<FamilyData> family = accessFamily();
    return family ? family->Who(FamilyData::FamilyIndex::Successor) : 0;
}

int32_t ProfileData::CountChild() const
{
    const std::shared_ptr<FamilyData> family = accessFamily();
    return family ? family->CountChildren() : 0;
}

// Children are enough, so a parent whose spouse is gone still counts.
bool ProfileData::IsMarriaged() const { return HusbandID() != 0 || CountChild() > 0; }

void ProfileData::DropFamilyCache()
{
    // The household links check their ids themselves, but the cached spouse and parents do not, so
    // each change of a household id has to call this. The link to the living record stays, because
    // the profile id does not change.
    curFamilyData.reset();
    oldFamilyData.reset();
    cacheHusband = 0;
    cacheParents.reset();
    cacheMother.reset();
    cacheFather.reset();
}

void ProfileData::SetNewPerson(uint32_t newFamilyId)
{
    // The old household id is left alone, so this is not a marriage and gives no way back.
    currentFamilyId = newFamilyId;
    DropFamilyCache();
    changeFlag = true;
}

void ProfileData::SetMarriage(uint32_t newFamilyId)
{
    // The current id must be saved before it is overwritten, or the way back would be lost. Just
    // one step is remembered: moving from 5 to 9 leaves old 5 and current 9.
    oldFamilyId = currentFamilyId;
    currentFamilyId = newFamilyId;
    DropFamilyCache();
    changeFlag = true;
}

uint32_t ProfileData::SetBackPerson()
{
    // Undoes SetMarriage and returns the household that was left: with old 5 and current 9 it
    // returns 9 and the person is back in 5. Without an old household nothing changes and 0 is
    // returned.
    if (oldFamilyId == 0) {
        return 0;
    }
    const uint32_t left = currentFamilyId;
    currentFamilyId = oldFamilyId;
    oldFamilyId = 0;
    DropFamilyCache();
    changeFlag = true;
    return left;
}

bool ProfileData::IsElder(const ProfileData* prof) const
{
    if (!prof || !prof->birthDay || !birthDay) {
        return false;
    }
    const int32_t theirs = prof->birthDay->Value();
    const int32_t mine = birthDay->Value();
    // True when prof is the elder, not this person. For equal birth dates the smaller id counts as
    // elder, so two profiles with different ids never both come first. Compared with itself, a
    // profile gives false.
    return theirs < mine || (theirs == mine && prof->profileId < profileId);
}

void ProfileData::Kill(const GameDate& killedDay)
{
    // The day is stored before the cleanup, so whatever that reads of this profile already
    // includes the death.
    deathDay = std::make_shared<GameDate>(killedDay.Value());
    changeFlag = true;
    HouseLeader::Cleanup();
}

void ProfileData::TravelerRecycle(const GameDate& birth, uint8_t newAge, SexCode newSex, uint16_t home,
                                  std::string_view name1st, const std::shared_ptr<AppearanceData>& appear)
{
    // Turns an existing record into a new person. The profile id and current household id stay, so
    // references by id remain valid, while the old household and cached kin are dropped.
    sex = newSex;
    birthDay = std::make_shared<GameDate>(birth.Value());
    deathDay.reset();
    oldFamilyId = 0;
    DropFamilyCache();
    if (name1st.empty()) {
        // If no name can be drawn, the previous person's name stays.
        if (std::optional<std::string> drawn = NameData::Name(newSex)) {
            name = NameData::FitRecordText(*drawn);
        }
    } else {
        // BabyRename refuses a graduated person unless he is a living baby. Age 0, the new birth
        // day and the cleared death day make him one once the clock has reached that day; the true
        // age follows below.
        age = 0;
        BabyRename(name1st);
    }
    age = newAge;
    const std::shared_ptr<AppearanceData> base = appear ? appear : AppearanceData::CreateRandom();
    appearanceData = base ? std::make_shared<AppearanceData>(*base) : nullptr;
    if (appearanceData && newSex == SexCode::Female) {
        appearanceData->SetCurrentBeard(static_cast<int32_t>(AppearanceData::BeardType::None));
    }
    changeFlag = true;
    // Renames and moves the household itself, so its other members are affected too. The move
    // happens even when no family name can be drawn.
    if (const std::shared_ptr<FamilyData> family = CurFamilyData()) {
        if (std::optional<std::string> familyName = NameData::Family()) {
            family->SetName(*familyName);
        }
        family->ChangeHome(static_cast<AreaName>(home));
    }
}

// ---- Daily age, drawing ----

namespace {

// The scene actor of the person's living record; null without a record or while it is not shown.
Human* profileLifeActor(const ProfileData& profile)
{
    // The actor is not owned here, so callers use the pointer at once and do not keep it.
    const std::shared_ptr<HumanData> life = profile.LifeData();
    return life ? life->HumanObject() : nullptr;
}

} // namespace

bool ProfileData::IncDay()
{
    const GameDate* today = Today();
    if (!today || !IsLiving()) {
        return false;
    }
    const uint8_t oldAge = age;
    // Age is computed anew from the dates and not counted up, so skipped days are caught up. The
    // division drops part of a year: one day short of three years still gives 2. At 255 the age
    // stops changing and the method returns false from then on.
    const uint8_t newAge = SaturateAge(GameDate::DiffDay(*birthDay, *today) / DaysOfYear);
    if (newAge == oldAge) {
        return false;
    }
    age = newAge;
    changeFlag = true;
    // The new age is already stored here, but the looks change and true is returned only when the
    // days match.
    if (birthDay->ValueDay() != today->ValueDay()) {
        return false;
    }
    // Testing the old age makes the whitening a single event, at the step from below AgeOld to
    // AgeOld or above. Hair with a custom colour keeps it.
    if (oldAge >= AgePrime && oldAge < AgeOld) {
        if (newAge >= AgeOld && appearanceData && !appearanceData->IsCustomHairColor()) {
            ChangeHairColor(AppearanceData::HairColorWhite);
            if (Human* actor = profileLifeActor(*this)) {
                actor->UpdateHairColor();
            }
        }
        if (IsMale() && newAge >= AgeOld) {
            UpdateBeard();
        }
    } else if (IsMale() && newAge >= AgePrime && newAge < AgeOld) {
        UpdateBeard();
    }
    return true;
}

bool ProfileData::UpdateBeard()
{
    // The looks object decides whether the beard changes. Only then is the change noted and a
    // shown actor redrawn.
    if (!appearanceData || !appearanceData->OnChangeAdultBeard()) {
        return false;
    }
    changeFlag = true;
    if (Human* actor = profileLifeActor(*this)) {
        actor->UpdateBeard();
    }
    return true;
}


void ProfileData::ImpersonationBirthdayForNewWorld(int32_t years, bool rndDay)
{
    const GameDate* today = Today();
    if (!birthDay) {
        return;
    }
    // Tested against the old birth day, before it moves; afterwards an unborn person could pass as
    // born. Age 3 with 10 years becomes 13, and 250 with 10 stops at 255.
    if (today && today->Value() >= birthDay->Value()) {
        age = SaturateAge(int64_t{age} + years);
    }
    int32_t days = years * DaysOfYear;
    if (rndDay) {
        // The extra days move only the birth day, so that birthdays spread over the year; the
        // stored age does not include them.
        days += EngineUtility::RangeRandom(0, DaysOfYear);
    }
    birthDay = std::make_shared<GameDate>(birthDay->AddDay(-days));
    changeFlag = true;
}

void ProfileData::BackInitAge(int32_t backAge)
{
    // Works only while the initial data is made. Unlike the method above, it raises the age
    // without asking whether the person is born.
    if (!WorldData::IsMakingInitialData() || backAge <= 0 || !birthDay) {
        return;
    }
    age = SaturateAge(int64_t{age} + backAge);
    birthDay = std::make_shared<GameDate>(birthDay->AddDay(-backAge * DaysOfYear));
    changeFlag = true;
}

namespace {

// The label of the first stage that applies.
std::optional<SystemText> AgeLevelId(ProfileData& prof)
{
    // The order decides where stages overlap: an admitted, not graduated person is a student at
    // any age above 0. The profile is not const because IsYoung may set the graduation flag.
    if (prof.Age() == 0 && prof.IsLiving()) {
        return SystemText::AgeBaby;
    }
    if (prof.IsStudent()) {
        return SystemText::AgeStudent;
    }
    if (prof.IsToddler()) {
        return SystemText::AgeTodder;
    }
    if (prof.IsYoung()) {
        return SystemText::AgeYoung;
    }
    if (prof.IsPrime()) {
        return SystemText::AgePrime;
    }
    if (prof.IsOld()) {
        return SystemText::AgeOld;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProfileData::AgeLevelText()
{
    const std::optional<SystemText> id = AgeLevelId(*this);
    // There is no value either when no stage applies or when the text table lacks the label.
    return id ? SystemTextExt::GetText(*id) : std::nullopt;
}

ProfileData::FaceBaseType ProfileData::GetFaceBaseType() const
{
    if (age == 0 && IsLiving()) {
        return FaceBaseType::Baby;
    }
    // Age 0 gets here for those not living, and they have the normal face.
    return age < AgeOld ? FaceBaseType::Normal : FaceBaseType::Elder;
}

ProfileData::FacePartsType ProfileData::GetFacePartsType()
{
    const bool male = IsMale();
    if (age == 0) {
        if (IsLiving()) {
            return FacePartsType::Baby;
        }
        // One who died at age 0 gets adult parts, while an unborn person goes on to the graduation
        // test below. That is why life and death are tested separately.
        if (deathDay) {
            return male ? FacePartsType::AdultMale : FacePartsType::AdultFemale;
        }
    }
    if (IsGraduation()) {
        return male ? FacePartsType::AdultMale : FacePartsType::AdultFemale;
    }
    return male ? FacePartsType::ChildMale : FacePartsType::ChildFemale;
}

std::optional<std::string> ProfileData::ModelBaseName()
{
    if (IsFetus()) {
        return std::nullopt;
    }
    if (age == 0 && IsLiving()) {
        return std::string("HumanBaby");
    }
    // Built from stage and sex, for example "HumanAdultMale", so the strings must match the model
    // names exactly.
    return std::string("Human") + (IsGraduation() ? "Adult" : "Child") + (IsMale() ? "Male" : "Female");
}

bool ProfileData::IsCanEquipCostume(uint32_t itemId, SexCode forSex)
{
    // Wearing nothing is allowed for everyone. It has to be tested first, because the overload
    // below refuses a null costume.
    if (itemId == 0) {
        return true;
    }
    return IsCanEquipCostume(CostumeData::GetItemCostume(itemId, forSex));
}

bool ProfileData::IsCanEquipCostume(const MasterCostume* costume)
{
    if (!costume) {
        return false;
    }
    // Costumes with this flag are for the player alone, whatever their target group.
    if (costume->TestFlag(MasterCostume::Flags::StopTalkGhost) && !IsPlayer()) {
        return false;
    }
    switch (costume->Target()) {
    case CostumeTarget::AdultMale:
        return IsGraduation() && IsMale();
    case CostumeTarget::AdultFemale:
        return IsGraduation() && IsFemale();
    case CostumeTarget::ChildMale:
        // IsChild leaves out age 0, so a baby can wear only the Baby group, which does not ask for
        // the sex.
        return IsChild() && IsMale();
    case CostumeTarget::ChildFemale:
        return IsChild() && IsFemale();
    case CostumeTarget::Baby:
        return age == 0 && IsLiving();
    default:
        return false;
    }
}

// ---- Saved record ----

void ProfileData::Save5792() const
{
    // The household id comes first and doubles as the mark of an empty record: with 0 nothing
    // follows, and loading gives null. A person without a household is therefore not kept.
    SaveManager::Write(currentFamilyId);
    if (currentFamilyId == 0) {
        return;
    }
    // The order and width of the fields are the format, so a change here needs the same change in
    // Load5792. Cached links are not written, as they can be found again from the ids.
    SaveManager::Write(flgP);
    SaveManager::Write(profileId);
    SaveManager::Write(name);
    SaveManager::Write(birthDay);
    SaveManager::Write(deathDay);
    // This mark tells the reader whether a looks record follows; without it, the fields after it
    // would be read from the wrong place.
    SaveManager::Write(appearanceData != nullptr);
    if (appearanceData) {
        appearanceData->Save5792();
    }
    SaveManager::Write(oldFamilyId);
    SaveManager::Write(static_cast<uint8_t>(sex));
    SaveManager::Write(age);
}

std::shared_ptr<ProfileData> ProfileData::Load5792()
{
    const uint32_t familyId = SaveManager::ReadUInt();
    // Nothing more may be read here, since the writer stopped after the id and the next bytes
    // belong to another record.
    if (familyId == 0) {
        return nullptr;
    }
    std::shared_ptr<ProfileData> prof(new ProfileData());
    prof->currentFamilyId = familyId;
    prof->flgP = SaveManager::ReadByte();
    prof->profileId = SaveManager::ReadUInt();
    prof->name = SaveManager::ReadString();
    prof->birthDay = SaveManager::ReadGameDate();
    // Has to come back as null for someone without a death day, because IsLiving and IsFetus test
    // the pointer.
    prof->deathDay = SaveManager::ReadGameDate();
    if (SaveManager::ReadByte() != 0) {
        prof->appearanceData = AppearanceData::Load5792();
    }
    prof->oldFamilyId = SaveManager::ReadUInt();
    prof->sex = static_cast<SexCode>(SaveManager::ReadByte());
    prof->age = SaveManager::ReadByte();
    changeFlag = false;
    return prof;
}

} // namespace kingdom
