// HumanData: construction of a citizen, the static tables, the profile readings, person flags, the player tests and the sort orders.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EnumUtility.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"

#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
int32_t Compare(int64_t a, int64_t b)
{
    // Compares rather than subtracts, so distant values cannot overflow: ids 1 and 4000000000 give
    // -1. The 64-bit parameters hold both uint32 ids and int32 points exactly.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// The length 43 is also fixed in the header. An entry removed without lowering it would leave a
// trailing zero, which is AreaName::unknown, and testSkipTalkArea would then answer true for an
// unknown area.
const std::array<AreaName, 43> HumanData::skipTalkAreas{
    AreaName::area_altar,         AreaName::area_garden_p,      AreaName::area_catacombe,
    AreaName::area_arena1,        AreaName::area_outsidearena,  AreaName::area_arena2,
    AreaName::area_strikervillage, AreaName::dungeon_event_3,   AreaName::area_arena3,
    AreaName::area_trainingpark,  AreaName::dungeon_event_1,    AreaName::area_castlegate,
    AreaName::area_classroom,     AreaName::area_thrones,       AreaName::area_kinghome,
    AreaName::area_knightcaptain, AreaName::area_garden_c,      AreaName::area_castlegarden,
    AreaName::area_transporter,   AreaName::area_hall,          AreaName::area_society,
    AreaName::area_library,       AreaName::area_reference,     AreaName::area_workshop_m,
    AreaName::area_magiccaptain,  AreaName::area_parliament,    AreaName::area_farmstreet,
    AreaName::area_suburbstreet,  AreaName::area_orchard,       AreaName::area_farm3,
    AreaName::area_farm4,         AreaName::area_farm5,         AreaName::area_farm6,
    AreaName::area_farm7,         AreaName::area_farm8,         AreaName::dungeon_event_6,
    AreaName::area_workshop_c,    AreaName::area_port2,         AreaName::dungeon_challenge1,
    AreaName::dungeon_challenge2, AreaName::dungeon_challenge3, AreaName::dungeon_challenge4,
    AreaName::area_workshop_s};
const std::array<uint32_t, 2> HumanData::listBlastFurmaceIn{700, 701};
const std::array<uint32_t, 2> HumanData::listMatureCheeseIn{920, 921};
const std::array<uint32_t, 2> HumanData::listStockAppleIn{940, 941};
const std::array<uint32_t, 3> HumanData::starFaces{2424, 2425, 2426};
// Unlike the tables above, this one is not const, and a single copy serves all citizens: a
// reordering made for one is seen by the others.
std::array<uint32_t, 7> HumanData::dropDustList{3400, 3401, 3402, 301, 322, 2928, 2929};

// The optional records are given values here, while the other two constructors leave them empty.
// Code that takes any HumanData must therefore expect JobPoint(), Quests() and the like to return
// null.
HumanData::HumanData(NewId id, const GameDate* today, std::shared_ptr<ProfileData> profile)
    : AnimalData(id, today), questData(QuestData()), profile(std::move(profile)), jobPoint(EarnedPoints()),
      explorePoint(EarnedPoints()), schoolPoint(EarnedPoints()), matchPointLocal(WinLossRecord()),
      matchPointTotal(WinLossRecord()), costumeData(std::make_shared<CostumeData>())
{
    // This base constructor is not handed a tribe, as it is in the other two, so the tribe is set
    // here.
    SetTribe(TribeCode::Human);
}

HumanData::HumanData(uint32_t manId)
    : AnimalData(TribeCode::Human, manId), costumeData(std::make_shared<CostumeData>())
{
}

HumanData::HumanData(Loading loading)
    : AnimalData(loading, TribeCode::Human), costumeData(std::make_shared<CostumeData>())
{
}

HumanData::~HumanData() = default;

uint32_t HumanData::PlayerId()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->PlayerId() : 0;
}

void HumanData::SetPlayerId(uint32_t value)
{
    // The records are marked changed even when there is no kingdom record to store the id in.
    MarkChanged();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info) {
        info->SetPlayerId(value);
    }
    // While the initial data is being made only the id is stored, and the player's record is left
    // alone.
    if (WorldData::IsMakingInitialData()) {
        return;
    }
    if (HumanData* player = WorldData::PlayerData()) {
        player->setDisableSimleSavePC();
    }
}

const std::shared_ptr<ProfileData>& HumanData::Profile() const
{
    // A profile given or found earlier is reused. Id 0 is never looked up, and an empty result is
    // not final: the next call asks the world again, so a profile registered later is still picked
    // up.
    if (!profile && ManId() != 0) {
        profile = WorldData::FindProfile(ManId());
    }
    return profile;
}

// 0 stands both for a missing profile and for an age of zero; a caller who must tell them apart
// has to check Profile().
int32_t HumanData::Age() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->Age() : 0;
}

// Also false without a profile, so a false answer alone does not prove that the citizen has died.
bool HumanData::IsLiving() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->IsLiving();
}

bool HumanData::IsFetus() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->IsFetus();
}

std::shared_ptr<GameDate> HumanData::BirthDay() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->BirthDay() : nullptr;
}

std::shared_ptr<GameDate> HumanData::DeathDay() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->DeathDay() : nullptr;
}

// Unknown makes IsFemale() and IsMale() both false, so neither may be taken as the negation of the
// other.
ProfileData::SexCode HumanData::Sex() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->Sex() : ProfileData::SexCode::Unknown;
}

bool HumanData::IsFemale() const { return Sex() == ProfileData::SexCode::Female; }
bool HumanData::IsMale() const { return Sex() == ProfileData::SexCode::Male; }

ProfileData::SexCode HumanData::Isei() const
{
    switch (Sex()) {
    case ProfileData::SexCode::Female:
        return ProfileData::SexCode::Male;
    case ProfileData::SexCode::Male:
        return ProfileData::SexCode::Female;
    default:
        return ProfileData::SexCode::Unknown;
    }
}

std::optional<std::string> HumanData::Name() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    if (!prof) {
        return std::nullopt;
    }
    return prof->Name();
}

std::string HumanData::FamilyName() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->FamilyName() : std::string();
}

std::optional<std::string> HumanData::FullName() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->FullName() : std::nullopt;
}

std::shared_ptr<AppearanceData> HumanData::Appearance() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->Appearance() : nullptr;
}

std::shared_ptr<FamilyData> HumanData::Familys() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->CurFamilyData() : nullptr;
}

bool HumanData::IsWantMarryFlag()
{
    if (!TestFlag(humanFlags::WantMarry)) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Missing company or temple data counts as not serving. Asking before that data is set
    // therefore drops the wish for good, not just for this call.
    if (companys && companys->Temples && companys->Temples->IsSlave(ManId())) {
        return true;
    }
    // Goes through SetFlag so that the loss is saved. Later reads stop at the first test and mark
    // nothing.
    SetFlag(humanFlags::WantMarry, false);
    return false;
}

AreaName HumanData::HomeArea() const
{
    const std::shared_ptr<FamilyData> family = Familys();
    return family ? family->HomeArea() : AreaName::unknown;
}

AreaName HumanData::BedArea() const
{
    const AreaName home = HomeArea();
    const std::string_view name = EnumUtility::GetName(home);
    // The length test keeps a name that is nothing but the suffix from being cut to an empty stem.
    // A name such as "home_1F" is cut to "home_" and looked up as "home_2F".
    if (name.size() <= 2 || !name.ends_with("1F")) {
        return home;
    }
    // A house without an upper floor in the area list keeps its ground floor as the bed.
    const std::string upper = std::string(name.substr(0, name.size() - 2)) + "2F";
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        if (item.name == upper) {
            return static_cast<AreaName>(item.value);
        }
    }
    return home;
}

// Takes the id straight from the profile, without needing the household record that Familys()
// returns; 0 means no household.
uint32_t HumanData::FamilyId() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->CurrentFamilyId() : 0;
}

uint32_t HumanData::ParentsHomeId() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->OldFamilyId() : 0;
}

// Marks the records changed even when the bit already has the value. Only the given bit is
// touched: with Pregnant (4) and WantMarry (32) set, clearing WantMarry turns 36 into 4.
void HumanData::SetFlag(humanFlags flag, bool value)
{
    MarkChanged();
    if (value) {
        phFlags |= static_cast<uint32_t>(flag);
    } else {
        phFlags &= ~static_cast<uint32_t>(flag);
    }
}

// False still marks the records changed. To remove the bit, use clrHumanFlags, which does not mark
// them.
void HumanData::SetIsMarryStriker(bool value)
{
    MarkChanged();
    if (value) {
        phFlags |= static_cast<uint32_t>(humanFlags::NewMarryStriker);
    }
}

void HumanData::SetIsMigrantFlag(bool value)
{
    MarkChanged();
    if (value) {
        // Both bits are set together but can part later: SetIsMigrantTodayFlag(false) ends the
        // arrival day while Migrant stays set.
        phFlags |= static_cast<uint32_t>(humanFlags::Migrant) | static_cast<uint32_t>(humanFlags::MigrantToday);
    }
}

bool HumanData::IsDeadViewPC() const
{
    // Compares addresses, not ids: a separate record built with the player's id is not the player
    // here.
    return WorldData::PlayerData() == this && deadPlayer.has_value();
}

bool HumanData::IsEnablePlayer()
{
    const HumanData* player = WorldData::PlayerData();
    if (player == nullptr || player->ManId() == 0) {
        return false;
    }
    if (player->IsDeadEndPcFlag()) {
        return false;
    }
    // Both conditions must hold to disable the player: a critically ill citizen who is no
    // traveller, or a traveller in good health, still counts as enabled.
    return !(player->IsCriticalCondition() && player->IsTraveler());
}

ActionData::ActionCode HumanData::ViewAction() const
{
    return actionData ? actionData->Action() : ActionData::ActionCode::None;
}

bool HumanData::testSkipTalkArea(AreaName area)
{
    return std::find(skipTalkAreas.begin(), skipTalkAreas.end(), area) != skipTalkAreas.end();
}

// A citizen without a birth day gets 0, which sorts below any positive date value.
int32_t HumanData::BirthValue() const
{
    const std::shared_ptr<GameDate> birth = BirthDay();
    return birth ? birth->Value() : 0;
}

// The arguments are swapped because a larger birth value means a later birth and so a younger
// citizen. With births 300 for x and 500 for y, Compare(500, 300) gives 1 and the younger y goes
// first.
int32_t HumanData::SortAgeAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.BirthValue(), x.BirthValue());
}

int32_t HumanData::SortAgeDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.BirthValue(), y.BirthValue());
}

// Orders by citizen id and does not look at the birth day: id 5 goes before id 9.
int32_t HumanData::SortOlderAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.ManId(), y.ManId());
}

int32_t HumanData::SortOlderDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.ManId(), x.ManId());
}

// Like the other orders, this returns a three-way number, not a bool. A comparator for std::sort
// must test the result for < 0, since -1 and 1 would both convert to true.
int32_t HumanData::SortAgilityAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.AgilityNow(), y.AgilityNow());
}

// Reversed by swapping the arguments, so equal values still give 0; whether ties keep their places
// depends on the sort used.
int32_t HumanData::SortAgilityDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.AgilityNow(), x.AgilityNow());
}

int32_t HumanData::SortStrengthAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.StrengthNow(), y.StrengthNow());
}

int32_t HumanData::SortStrengthDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.StrengthNow(), x.StrengthNow());
}

int32_t HumanData::SortSpiritAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.SpiritNow(), y.SpiritNow());
}

int32_t HumanData::SortSpiritDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.SpiritNow(), x.SpiritNow());
}

// A citizen without a point record counts as 0 and ties with one who has a record but no points.
int32_t HumanData::SortJobPointYearAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.JobPointLocal(), y.JobPointLocal());
}

int32_t HumanData::SortJobPointYearDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.JobPointLocal(), x.JobPointLocal());
}

int32_t HumanData::SortExplorePointYearAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.ExplorePointLocal(), y.ExplorePointLocal());
}

// With 120 points for x and no record for y, Compare(0, 120) gives -1 and x goes first, so
// citizens without a record end up behind those who have points.
int32_t HumanData::SortExplorePointYearDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.ExplorePointLocal(), x.ExplorePointLocal());
}

} // namespace kingdom
