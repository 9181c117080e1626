// HumanData: construction and reading of a citizen, the profile readings, person flags, the player tests and the sort orders.
#include "people/HumanData.h"

#include "people/ProfileData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
int32_t Compare(int64_t a, int64_t b)
{
    // Compares rather than subtracts, so distant values cannot overflow; int64_t holds both the
    // signed abilities and the unsigned ids exactly.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// Inside the initializer the parameter hides the member of the same name, so the move takes from
// the parameter. The tribe is set in the body because this base constructor is not given one.
HumanData::HumanData(NewId id, const GameDate* today, std::shared_ptr<ProfileData> profile)
    : AnimalData(id, today), profile(std::move(profile))
{
    SetTribe(TribeCode::Human);
}

HumanData::HumanData(uint32_t manId) : AnimalData(TribeCode::Human, manId) {}

HumanData::HumanData(Loading loading) : AnimalData(loading, TribeCode::Human) {}

HumanData::~HumanData() = default;

// The Loading constructor leaves the profile null, so until SetProfile is called the profile
// readings below give their fallback answers.
std::shared_ptr<HumanData> HumanData::LoadHuman5792()
{
    auto man = std::make_shared<HumanData>(Loading{});
    man->readBase5792();
    return man;
}

uint32_t HumanData::PlayerId()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->PlayerId() : 0;
}

// False also covers a citizen without a profile, so it does not prove a death.
bool HumanData::IsLiving() const
{
    return profile && profile->IsLiving();
}

bool HumanData::IsFetus() const
{
    return profile && profile->IsFetus();
}

std::shared_ptr<GameDate> HumanData::BirthDay() const
{
    return profile ? profile->BirthDay() : nullptr;
}

// Without a profile the sex is Unknown, and then IsFemale and IsMale are both false; neither may
// be taken as the opposite of the other.
ProfileData::SexCode HumanData::Sex() const
{
    return profile ? profile->Sex() : ProfileData::SexCode::Unknown;
}

bool HumanData::IsFemale() const { return Sex() == ProfileData::SexCode::Female; }
bool HumanData::IsMale() const { return Sex() == ProfileData::SexCode::Male; }

std::optional<std::string> HumanData::Name() const
{
    if (!profile) {
        return std::nullopt;
    }
    return profile->Name();
}

std::string HumanData::FamilyName() const
{
    return profile ? profile->FamilyName() : std::string();
}

std::optional<std::string> HumanData::FullName() const
{
    return profile ? profile->FullName() : std::nullopt;
}

void HumanData::SetIsMigrantFlag(bool value)
{
    if (value) {
        // Both bits are set in one step: a flag word of 0 becomes 16384 + 1048576 = 1064960, and
        // bits already set stay.
        phFlags |= static_cast<uint32_t>(humanFlags::Migrant) | static_cast<uint32_t>(humanFlags::MigrantToday);
    }
}

bool HumanData::IsDeadViewPC() const
{
    // Compares addresses, not ids, so a separate reference record made with the player's id does
    // not count as the player.
    return WorldData::PlayerData() == this && deadPlayer.has_value();
}

bool HumanData::IsEnablePlayer()
{
    const HumanData* player = WorldData::PlayerData();
    // A player record with id 0 is treated like having no player at all.
    if (player == nullptr || player->ManId() == 0) {
        return false;
    }
    if (player->IsDeadEndPcFlag()) {
        return false;
    }
    // Only the two together rule the player out: a critically ill citizen of another group or a
    // healthy traveller can still be played.
    return !(player->IsCriticalCondition() && player->IsTraveler());
}

// A missing birth day counts as 0, so such citizens tie with each other in the age orders.
int32_t HumanData::BirthValue() const
{
    const std::shared_ptr<GameDate> birth = BirthDay();
    return birth ? birth->Value() : 0;
}

// A later birth means a lower age, so the arguments are swapped: with births 200 for x and 100 for
// y, Compare(100, 200) gives -1 and the younger x comes first.
int32_t HumanData::SortAgeAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.BirthValue(), x.BirthValue());
}

int32_t HumanData::SortAgeDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.BirthValue(), y.BirthValue());
}

// Orders by citizen id, not by birth day, so two citizens tie only when their ids are equal.
int32_t HumanData::SortOlderAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.ManId(), y.ManId());
}

int32_t HumanData::SortOlderDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.ManId(), x.ManId());
}

// The ability orders read the current values, so a list must be sorted again after these change.
// The descending forms swap the arguments, which leaves ties at 0 both ways.
int32_t HumanData::SortAgilityAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.AgilityNow(), y.AgilityNow());
}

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

// Ranks by the local points, not by any other count EarnedPoints may offer; the explore point
// orders below do the same with their own counter.
int32_t HumanData::SortJobPointYearAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.jobPoint.LocalPoint(), y.jobPoint.LocalPoint());
}

int32_t HumanData::SortJobPointYearDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.jobPoint.LocalPoint(), x.jobPoint.LocalPoint());
}

int32_t HumanData::SortExplorePointYearAscendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(x.explorePoint.LocalPoint(), y.explorePoint.LocalPoint());
}

int32_t HumanData::SortExplorePointYearDescendingOrder(const HumanData& x, const HumanData& y)
{
    return Compare(y.explorePoint.LocalPoint(), x.explorePoint.LocalPoint());
}

} // namespace kingdom
