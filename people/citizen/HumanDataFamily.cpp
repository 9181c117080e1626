// HumanData: royalty, the family of a citizen, its love relations toward another citizen and its part as an event guest.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <map>

#include "events/ScheduleSystem.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An id of 0 never matches, even if the list contains it, and a missing list counts as an empty
// one. Callers can therefore pass ids and optional lists on unchecked.
bool familyListed(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    return id != 0 && ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// A missing profile and a profile without recorded parents both give nullopt, so callers cannot
// tell the two apart.
std::optional<std::vector<uint32_t>> parentsOf(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    return prof ? prof->Parents() : std::nullopt;
}

// Relies on the declaration order of FriendRank: every rank between FreshLover and OldLover counts
// as a lover, so a rank inserted there would count too.
bool isLoverRank(FriendRank rank)
{
    return rank >= FriendRank::FreshLover && rank <= FriendRank::OldLover;
}

// Null both when the record leads to no being and when that being is an animal.
std::shared_ptr<HumanData> citizenOf(const FriendInfo& info)
{
    std::shared_ptr<AnimalData> being = info.Data();
    return being && being->IsHuman() ? std::dynamic_pointer_cast<HumanData>(being) : nullptr;
}

} // namespace

// ---- Royalty ----

bool HumanData::IsRoyal() const
{
    // The tests run from the citizen's own standing to the spouse, the heir's line and finally the
    // king's children, and the first match decides. The group, the crown or a home in the king's
    // area is enough without any kinship.
    if (Company() == Group::Royal || IsKing() || AreaData::GetAreaType(HomeArea()) == AreaData::AreaType::King) {
        return true;
    }
    // GetHusband gives the spouse of either sex: for the queen it returns the king, which makes
    // her royal here.
    const std::shared_ptr<HumanData> spouse = GetHusband();
    if (spouse && spouse->IsKing()) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<kingdom::KingData> king = info ? info->KingData() : nullptr;
    if (!king) {
        return false;
    }
    // Around the heir these count: the heir, the heir's spouse, the heir's children, the children
    // of a dead elder brother, and whoever is married to one of the heir's children.
    if (const std::shared_ptr<HumanData> prince = king->PrinceData()) {
        const uint32_t princeId = prince->ManId();
        if (princeId == ManId() || (spouse && spouse->ManId() == princeId)) {
            return true;
        }
        const std::optional<std::vector<uint32_t>> parents = parentsOf(*this);
        if (familyListed(parents, princeId)) {
            return true;
        }
        if (parents && !parents->empty() && isGrandsonRoyal5590(prince.get())) {
            return true;
        }
        if (spouse && familyListed(parentsOf(*spouse), princeId)) {
            return true;
        }
    }
    // After the coronation the king's other children drop out here. A younger daughter who is not
    // the heir is royal before SetCoronation(true) and no longer afterwards, unless one of the
    // tests above applies.
    if (king->IsCoronation()) {
        return false;
    }
    // Between a new king's set-up and the coronation the king's children still count.
    const std::shared_ptr<HumanData> reigning = king->Data();
    // The children are read from the reigning king's own profile, so a dead king or one without a
    // profile makes nobody royal by this route.
    if (!reigning || !reigning->IsLiving() || !reigning->Profile()) {
        return false;
    }
    return familyListed(reigning->Profile()->Children(), ManId());
}

// True for the child of a dead brother of the heir who was born before the heir. Brothers are
// visited in stored order and living ones skipped, but the first dead one who is not older ends
// the search with false. With a dead younger brother listed ahead of the dead elder one, the
// elder's child is not found, so the order of the list matters.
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
    // A missing birthday counts as 0, both here and for the brothers below.
    const int32_t princeBorn = princeBirth ? princeBirth->Value() : 0;
    for (uint32_t brother : *brothers) {
        const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(brother);
        if (!prof || prof->IsLiving()) {
            continue;
        }
        const int32_t born = prof->BirthDay() ? prof->BirthDay()->Value() : 0;
        // Larger values are later births. An equal value also ends the search, so a brother must
        // be strictly older.
        if (born >= princeBorn) {
            return false;
        }
        if (familyListed(parents, brother)) {
            return true;
        }
    }
    return false;
}

// ---- Family ----

bool HumanData::TestFamily(const HumanData* you) const
{
    // Three tests from near to far: the same home, the same household, then close kinship by
    // blood. The last finds a brother who married out but not his wife.
    if (!you) {
        return false;
    }
    // Without a household there is no home to share.
    const AreaName home = HomeArea();
    if (home != AreaName::unknown && AreaNameExt::IsEqual(home, you->HomeArea())) {
        return true;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    // Family id 0 means no household. Without this exit two citizens without one would match on 0
    // below. It also means that such a citizen is never tested for kinship by blood.
    if (!prof || prof->CurrentFamilyId() == 0) {
        return false;
    }
    if (you->Profile() && prof->CurrentFamilyId() == you->Profile()->CurrentFamilyId()) {
        return true;
    }
    return BloodData::TestSpeakRelation3(this, you);
}

// Goes through every citizen on each call and asks TestFamily from this citizen's side. The
// citizen itself, arena opponents, the hidden and the unborn are left out; without company data
// the list is empty.
std::vector<std::shared_ptr<HumanData>> HumanData::ListFamily() const
{
    std::vector<std::shared_ptr<HumanData>> family;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return family;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || man.get() == this || man->IsEnemyPvP() || man->IsHide() || man->IsFetus()) {
            continue;
        }
        if (TestFamily(man.get())) {
            family.push_back(man);
        }
    }
    // A negative result puts x first, which gives the oldest first: a mother of 31, a father of
    // 30, a son of 10. The stable sort keeps citizens that compare equal in the order of the scan.
    std::stable_sort(family.begin(), family.end(), [](const auto& x, const auto& y) {
        return SortAgeDescendingOrder(*x, *y) < 0;
    });
    return family;
}

bool HumanData::IsFirstGeneration() const
{
    const std::optional<std::vector<uint32_t>> parents = parentsOf(*this);
    return !parents || parents->empty();
}

// True when the given id is a child of this citizen. IsParentID asks the opposite, whether the id
// is a parent of this citizen. Each reads this citizen's own profile, and id 0 gives false in
// both.
bool HumanData::IsChildren(uint32_t you) const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && familyListed(prof->Children(), you);
}

bool HumanData::IsParentID(uint32_t you) const
{
    return familyListed(parentsOf(*this), you);
}

bool HumanData::IsParent(const HumanData* you) const
{
    return you && IsParentID(you->ManId());
}

// ---- Love relations ----

const FriendInfo* HumanData::friendRecord(const AnimalData* you) const
{
    // The returned pointer refers to an element inside friendInfos, so it must not be kept across
    // a change to that list.
    if (!you || !friendInfos) {
        return nullptr;
    }
    const uint32_t who = you->AnimalId();
    for (const FriendInfo& info : *friendInfos) {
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

// A married citizen has no lover, whatever the ranks say. A lover's record that leads to no human
// is passed over and the search goes on to the next one.
std::shared_ptr<HumanData> HumanData::GetLover() const
{
    if (GetHusband() || !friendInfos) {
        return nullptr;
    }
    for (const FriendInfo& info : *friendInfos) {
        if (!info.IsExist() || !isLoverRank(info.Rank())) {
            continue;
        }
        if (std::shared_ptr<HumanData> lover = citizenOf(info)) {
            return lover;
        }
    }
    return nullptr;
}

// Marriage is not tested here, unlike in GetLover and IsFiance. The first fiance record with data
// decides, even if the result is null because the being is not human.
std::shared_ptr<HumanData> HumanData::GetFiance() const
{
    if (!friendInfos) {
        return nullptr;
    }
    for (const FriendInfo& info : *friendInfos) {
        if (info.IsExist() && info.Rank() == FriendRank::Fiance && info.Data()) {
            return citizenOf(info);
        }
    }
    return nullptr;
}

// Beyond the rank, the citizen must be unmarried and the other's sex must be the one Isei() gives.
// GetLover does not make that second test, so the two can answer differently.
bool HumanData::IsLover(const AnimalData* you) const
{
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
    // A human's ManId is compared with the other's AnimalId, so this relies on both naming the
    // same being by the same number.
    const std::shared_ptr<HumanData> spouse = GetHusband();
    return spouse && spouse->ManId() == you->AnimalId();
}

// True for a parent, a child or anyone sharing at least one parent, so half-siblings count and
// cousins do not. It is not symmetric: a citizen without recorded parents gets false even towards
// a son, while the son gets true towards that citizen.
bool HumanData::IsWideFamily(const HumanData* you) const
{
    const std::shared_ptr<ProfileData>& mine = Profile();
    const std::optional<std::vector<uint32_t>> myParents = mine ? mine->Parents() : std::nullopt;
    if (!you || !myParents || myParents->empty()) {
        return false;
    }
    const auto familyListed = [](const std::vector<uint32_t>& ids, uint32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (familyListed(*myParents, you->ManId())) {
        return true;
    }
    const std::shared_ptr<ProfileData>& theirs = you->Profile();
    const std::optional<std::vector<uint32_t>> yourParents = theirs ? theirs->Parents() : std::nullopt;
    if (!yourParents) {
        return false;
    }
    return std::any_of(yourParents->begin(), yourParents->end(), [&](uint32_t parent) {
        // The first half finds this citizen's own children, the second finds siblings. The local
        // familyListed hides the one at the top and does not reject 0, hence the separate test.
        return parent == ManId() || (parent != 0 && familyListed(*myParents, parent));
    });
}

namespace {

// Nobody on stage or in the crowd: an opponent of the versus mode, hidden, a baby, critically
// ill or a new mother.
bool isOffStage(const HumanData& man)
{
    return man.IsEnemyPvP() || man.IsHide() || man.IsBaby() || man.IsCriticalCondition() || man.IsHaveBaby();
}

} // namespace

// One suitable host in the list is enough. Hosts who are off stage themselves draw no guests, and
// a citizen is never a guest on their own account.
bool HumanData::TestGuest(const std::vector<std::shared_ptr<HumanData>>& list) const
{
    if (isOffStage(*this)) {
        return false;
    }
    return std::any_of(list.begin(), list.end(), [this](const std::shared_ptr<HumanData>& f) {
        if (!f || f->ManId() == ManId() || isOffStage(*f)) {
            return false;
        }
        return f->HomeArea() == HomeArea() || IsHusband(f.get()) || IsFiance(f.get()) || IsLover(f.get()) ||
               IsBestFriend(f.get()) || IsWideFamily(f.get());
    });
}

// Ties to a fighter as in TestGuest always suffice. With dd set the circle is wider: knights,
// strikers and gunners come without any tie, and a good friend counts where otherwise a best
// friend is needed.
bool HumanData::IsFightGuest(bool dd, const std::vector<std::shared_ptr<HumanData>>& fighter,
                             const std::vector<std::shared_ptr<AnimalData>>& judge) const
{
    // Several of these states are tested again in TestGuest, but the dd branch below does not
    // depend on its result and needs them ruled out here.
    if (!IsLiving() || IsCriticalCondition() || IsHaveBaby() || IsEnemyPvP() || IsFetus() || IsBaby() || fighter.empty()) {
        return false;
    }
    const uint32_t me = ManId();
    // Generic because fighters are HumanData and judges AnimalData; AnimalId can be read from
    // both, and empty entries are skipped.
    const auto isMe = [me](const auto& being) { return being && being->AnimalId() == me; };
    if (std::any_of(fighter.begin(), fighter.end(), isMe) || std::any_of(judge.begin(), judge.end(), isMe)) {
        return false;
    }
    if (TestGuest(fighter)) {
        return true;
    }
    if (!dd) {
        return false;
    }
    if (IsKnight() || IsStriker() || IsGunner()) {
        return true;
    }
    return std::any_of(fighter.begin(), fighter.end(), [this](const std::shared_ptr<HumanData>& f) { return f && IsGoodFriend(f.get()); });
}

namespace {

// The crowd counts of today's events; started anew on the first call of each day.
std::optional<std::map<ScheduleSystem::EventLabel, int32_t>> gayaTraffic;
// Differs from 0, the day assumed when there is no save data, and so marks that no day has been
// counted yet.
int32_t gayaDay = -1;

} // namespace

// A query with a side effect: each call for an enabled area adds one to the event's count, even
// when it answers false. From a traffic of 12, the calls store 13, 14 and 15 and answer true, true
// and false.
bool HumanData::testGayaTraffic(ScheduleSystem::EventLabel evt, AreaName go)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const int32_t day = info && info->Today() ? info->Today()->ValueDay() : 0;
    if (day != gayaDay || !gayaTraffic) {
        gayaDay = day;
        gayaTraffic.emplace();
    }
    // An area that is not enabled is refused before anything is counted.
    if (!AreaNameExt::IsEnable(go)) {
        return false;
    }
    const auto found = gayaTraffic->find(evt);
    // The area's traffic is read only for the event's first call of the day. The count is kept by
    // event and not by area, so later calls continue it even if they name another area.
    const int32_t n = found != gayaTraffic->end() ? found->second : WorldData::GetAreaTraffic(go, true);
    (*gayaTraffic)[evt] = n + 1;
    return n + 1 < 15;
}

} // namespace kingdom
