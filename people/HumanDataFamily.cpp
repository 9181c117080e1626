// HumanData: royalty, the family of a citizen, its love relations toward another citizen and its part as an event guest.
#include "people/HumanData.h"

#include <algorithm>

#include "people/BloodData.h"
#include "people/FamilyData.h"
#include "people/ProfileData.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "world/AreaData.h"
#include "world/AreaNameExt.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// Id 0 stands for nobody and is never found, even if the list holds a 0; a missing list counts as
// empty.
bool listed(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    return id != 0 && ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

std::optional<std::vector<uint32_t>> parentsOf(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    return prof ? prof->Parents() : std::nullopt;
}

// Depends on the order of FriendRank: every rank placed between FreshLover and OldLover counts as
// a lover, so inserting a rank there widens this test.
bool isLoverRank(FriendRank rank)
{
    return rank >= FriendRank::FreshLover && rank <= FriendRank::OldLover;
}

// Gives null when the being is gone or is not human, so callers must be ready for a friend entry
// without a citizen.
std::shared_ptr<HumanData> citizenOf(const FriendInfo& info)
{
    std::shared_ptr<AnimalData> being = info.Data();
    return being && being->IsHuman() ? std::dynamic_pointer_cast<HumanData>(being) : nullptr;
}

} // namespace

// ---- Royalty ----

bool HumanData::IsRoyal() const
{
    // A citizen's own group, office or home settles the matter first, and needs no kingdom record.
    if (Company() == Group::Royal || IsKing() || AreaData::GetAreaType(HomeArea()) == AreaData::AreaType::King) {
        return true;
    }
    // Fetched once because the prince tests below need the spouse again.
    const std::shared_ptr<HumanData> spouse = GetHusband();
    if (spouse && spouse->IsKing()) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<kingdom::KingData> king = info ? info->KingData() : nullptr;
    if (!king) {
        return false;
    }
    if (const std::shared_ptr<HumanData> prince = king->PrinceData()) {
        const uint32_t princeId = prince->ManId();
        // Covers the prince and whoever is married to the prince.
        if (princeId == ManId() || (spouse && spouse->ManId() == princeId)) {
            return true;
        }
        const std::optional<std::vector<uint32_t>> parents = parentsOf(*this);
        // The prince is among the parents, so this is the prince's child.
        if (listed(parents, princeId)) {
            return true;
        }
        // Takes in the children of a dead elder brother of the prince.
        if (parents && !parents->empty() && isGrandsonRoyal5590(prince.get())) {
            return true;
        }
        // Takes in whoever is married to a child of the prince.
        if (spouse && listed(parentsOf(*spouse), princeId)) {
            return true;
        }
    }
    // After the coronation a child of the king counts only through one of the tests above.
    if (king->IsCoronation()) {
        return false;
    }
    // Between a new king's set-up and the coronation the king's children still count.
    const std::shared_ptr<HumanData> reigning = king->Data();
    if (!reigning || !reigning->IsLiving() || !reigning->Profile()) {
        return false;
    }
    return listed(reigning->Profile()->Children(), ManId());
}

// True when a parent of this citizen is a brother of the prince who has died and was born before
// the prince.
bool HumanData::isGrandsonRoyal5590(const HumanData* prince) const
{
    if (!prince || !prince->Profile()) {
        return false;
    }
    const std::optional<std::vector<uint32_t>> parents = parentsOf(*this);
    const std::optional<std::vector<uint32_t>> brothers = prince->Profile()->Brothers();
    if (!parents || parents->empty() || !brothers || brothers->empty()) {
        return false;
    }
    const std::shared_ptr<GameDate>& princeBirth = prince->Profile()->BirthDay();
    const int32_t princeBorn = princeBirth ? princeBirth->Value() : 0;
    for (uint32_t brother : *brothers) {
        const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(brother);
        // Living brothers and ids without a profile are passed over and do not end the search.
        if (!prof || prof->IsLiving()) {
            continue;
        }
        const int32_t born = prof->BirthDay() ? prof->BirthDay()->Value() : 0;
        // A dead brother who is not older than the prince ends the whole search, so the order of
        // the list matters. With the prince born at 300 and a parent born at 100, the list 100,
        // 350 gives true, while 350, 100 gives false.
        if (born >= princeBorn) {
            return false;
        }
        if (listed(parents, brother)) {
            return true;
        }
    }
    return false;
}

// ---- Family ----

bool HumanData::TestFamily(const HumanData* you) const
{
    if (!you) {
        return false;
    }
    // Without a household there is no home to share.
    const AreaName home = HomeArea();
    if (home != AreaName::unknown && AreaNameExt::IsEqual(home, you->HomeArea())) {
        return true;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    // Family id 0 means no household. Without this exit two citizens who both have 0 would pass as
    // one family below; it also skips the blood test for such a citizen.
    if (!prof || prof->CurrentFamilyId() == 0) {
        return false;
    }
    if (you->Profile() && prof->CurrentFamilyId() == you->Profile()->CurrentFamilyId()) {
        return true;
    }
    // Blood relation is asked last, once neither the home nor the household is shared.
    return BloodData::TestSpeakRelation3(this, you);
}

std::vector<std::shared_ptr<HumanData>> HumanData::ListFamily() const
{
    std::vector<std::shared_ptr<HumanData>> family;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return family;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        // The null test must come first, as the others dereference the entry. The citizen itself
        // is left out because it would pass its own family test.
        if (!man || man.get() == this || man->IsEnemyPvP() || man->IsHide() || man->IsFetus()) {
            continue;
        }
        if (TestFamily(man.get())) {
            family.push_back(man);
        }
    }
    // Puts the oldest first, and the stable sort keeps citizens of equal birth value in the order
    // they were met. The comparison must stay strictly below 0, since the sort requires equal
    // elements to compare false.
    std::stable_sort(family.begin(), family.end(), [](const auto& x, const auto& y) {
        return SortAgeDescendingOrder(*x, *y) < 0;
    });
    return family;
}

// Also true when the profile is missing, as no parents are known then.
bool HumanData::IsFirstGeneration() const
{
    const std::optional<std::vector<uint32_t>> parents = parentsOf(*this);
    return !parents || parents->empty();
}

// The direction matters: this asks whether the given person is a child of this citizen, while
// IsParentID asks whether that person is a parent of this one.
bool HumanData::IsChildren(uint32_t you) const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && listed(prof->Children(), you);
}

bool HumanData::IsParentID(uint32_t you) const
{
    return listed(parentsOf(*this), you);
}

bool HumanData::IsParent(const HumanData* you) const
{
    return you && IsParentID(you->ManId());
}

// ---- Love relations ----

const FriendInfo* HumanData::friendRecord(const AnimalData* you) const
{
    if (!you || !friendInfos) {
        return nullptr;
    }
    const uint32_t who = you->AnimalId();
    for (const FriendInfo& info : *friendInfos) {
        // Entries that do not exist are skipped before their id is compared. The pointer returned
        // leads into this citizen's own list, so it must not be kept while the list changes.
        if (info.IsExist() && info.Who() == who) {
            return &info;
        }
    }
    return nullptr;
}

bool HumanData::hasFriendRank(const AnimalData* you, FriendRank rank) const
{
    const FriendInfo* info = friendRecord(you);
    return info && info->Rank() == rank;
}

std::shared_ptr<HumanData> HumanData::GetLover() const
{
    // A married citizen has no lover here, whatever ranks the list still holds.
    if (GetHusband() || !friendInfos) {
        return nullptr;
    }
    for (const FriendInfo& info : *friendInfos) {
        if (!info.IsExist() || !isLoverRank(info.Rank())) {
            continue;
        }
        // An entry that leads to no citizen does not end the search; the next one of lover rank is
        // tried.
        if (std::shared_ptr<HumanData> lover = citizenOf(info)) {
            return lover;
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> HumanData::GetFiance() const
{
    if (!friendInfos) {
        return nullptr;
    }
    for (const FriendInfo& info : *friendInfos) {
        // The first fiance entry with a being decides, even if that being turns out not to be a
        // citizen and null is returned. Unlike IsFiance, this does not ask whether the citizen is
        // married.
        if (info.IsExist() && info.Rank() == FriendRank::Fiance && info.Data()) {
            return citizenOf(info);
        }
    }
    return nullptr;
}

bool HumanData::IsLover(const AnimalData* you) const
{
    // The rank is looked up only for an unmarried citizen and a being whose sex equals Isei();
    // IsFiance uses the same conditions.
    if (!you || GetHusband() || !friendInfos || you->Sex() != Isei()) {
        return false;
    }
    const FriendInfo* info = friendRecord(you);
    return info && isLoverRank(info->Rank());
}

bool HumanData::IsFiance(const AnimalData* you) const
{
    if (!you || GetHusband() || !friendInfos || you->Sex() != Isei()) {
        return false;
    }
    const FriendInfo* info = friendRecord(you);
    return info && info->Rank() == FriendRank::Fiance;
}

bool HumanData::IsHusband(const AnimalData* you) const
{
    if (!you) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = GetHusband();
    // Compares ids, so a different record object with the spouse's id also matches.
    return spouse && spouse->ManId() == you->AnimalId();
}

bool HumanData::TestGuest(const std::vector<std::shared_ptr<HumanData>>& /*list*/) const
{
    // pending: the guest test of the event guests
    return false;
}

bool HumanData::IsFightGuest(bool /*dd*/, const std::vector<std::shared_ptr<HumanData>>& /*fighter*/,
                             const std::vector<std::shared_ptr<AnimalData>>& /*judge*/) const
{
    // pending: the fight spectator test of the event guests
    return false;
}

void HumanData::ChangePositionForEventEnd(WorldData::Tag /*tag*/)
{
    // pending: the placing after an event
}

} // namespace kingdom
