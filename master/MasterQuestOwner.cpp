// MasterQuest: the owner tests, which decide whether a citizen, a steward or a shop may offer a quest.
#include <optional>
#include <vector>

#include "master/MasterQuest.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardData.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaNameExt.h"
#include "world/registry/WorldData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"

namespace kingdom {

namespace {

bool inGroup(const HumanData& man, HumanData::Group group)
{
    return man.Company() == group;
}

// Strikers and knights form the inner group; isMartial adds the gunners to it. A company added
// here therefore counts at once in all three martial kinds: MartialArtsOrg, MartialArtsOrgPC and
// NotMartialArtsPC.
bool isFighter(const HumanData& man)
{
    return inGroup(man, HumanData::Group::Knight) || inGroup(man, HumanData::Group::Striker);
}

// Compares ids, not pointers. A company without a leader gives a null pointer here and so matches
// nobody.
bool isSame(const std::shared_ptr<HumanData>& leader, const HumanData& man)
{
    return leader && leader->ManId() == man.ManId();
}

bool isMartial(const HumanData& man)
{
    return isFighter(man) || inGroup(man, HumanData::Group::Gunner);
}

// The relation record that self keeps for the other citizen; null when none.
const FriendInfo* findFriend(const HumanData& self, uint32_t otherId)
{
    const auto& friends = self.ListFriends();
    if (!friends) {
        return nullptr;
    }
    for (const FriendInfo& info : *friends) {
        if (info.Who() == otherId) {
            // The result points at an element of the list, so it is meant to be read at once, as
            // hasRank does, and not kept across a change of the friends.
            return &info;
        }
    }
    return nullptr;
}

// Looks one way only: the record that self keeps decides, whatever other keeps about self. The
// rank must equal one in the list; a higher one does not count. With {Friends, GoodFriend}, a
// BestFriend record gives false.
bool hasRank(const HumanData& self, const HumanData& other, std::initializer_list<FriendRank> ranks)
{
    const FriendInfo* info = findFriend(self, other.ManId());
    if (!info) {
        return false;
    }
    for (FriendRank rank : ranks) {
        if (info->Rank() == rank) {
            return true;
        }
    }
    return false;
}

// Both have a home and it is the same one: citizens without a household share no home.
bool sameHome(const HumanData& a, const HumanData& b)
{
    const AreaName home = a.HomeArea();
    return home != AreaName::unknown && AreaNameExt::IsEqual(home, b.HomeArea());
}

bool isPlayerKind(MasterQuest::PreOwnType kind)
{
    return MasterQuest::ClassOf(kind) == MasterQuest::OwnerClass::Player;
}

} // namespace

// Sorts the kinds by whom they question, and TestOwner branches on the answer. Kinds not listed
// fall to Other, so a new player kind needs an entry here as well as a case in isOwnerCheckPC:
// without the entry, that method returns false before it reaches its switch.
MasterQuest::OwnerClass MasterQuest::ClassOf(PreOwnType kind)
{
    switch (kind) {
    case PreOwnType::None:
        return OwnerClass::Any;
    case PreOwnType::TravelerPC:
    case PreOwnType::AdultPC:
    case PreOwnType::ChildPC:
    case PreOwnType::StudentPC:
    case PreOwnType::PeoplePC:
    case PreOwnType::KnightPC:
    case PreOwnType::GunnerPC:
    case PreOwnType::StrikerPC:
    case PreOwnType::FarmerPC:
    case PreOwnType::AssemblyPC:
    case PreOwnType::PriestPC:
    case PreOwnType::MalePC:
    case PreOwnType::FemalePC:
    case PreOwnType::KingPC:
    case PreOwnType::RoyalPC:
    case PreOwnType::DragonPC:
    case PreOwnType::NotKnightPC:
    case PreOwnType::NotGunnerPC:
    case PreOwnType::NotStrikerPC:
    case PreOwnType::NotFarmerPC:
    case PreOwnType::NotPriestPC:
    case PreOwnType::MartialArtsOrgPC:
    case PreOwnType::NotMartialArtsPC:
        return OwnerClass::Player;
    default:
        return OwnerClass::Other;
    }
}

bool MasterQuest::isOwnerCheckPC(PreOwnType kind)
{
    // An unset condition holds before the player is looked up, so it holds even when there is no
    // player.
    if (kind == PreOwnType::None) {
        return true;
    }
    // Kinds that question a citizen fail here. Shops and stewards call this method directly, so a
    // row with such a kind is never offered by them.
    if (!isPlayerKind(kind)) {
        return false;
    }
    const HumanData* p = WorldData::PlayerData();
    if (!p) {
        return false;
    }
    using G = HumanData::Group;
    const bool adult = p->IsAdult();
    switch (kind) {
    case PreOwnType::TravelerPC:
        return p->IsTraveler();
    case PreOwnType::AdultPC:
        return adult;
    case PreOwnType::ChildPC:
        return p->IsChild();
    case PreOwnType::StudentPC:
        return p->IsStudent();
    case PreOwnType::PeoplePC:
        // Accepts members of any company except travellers, unlike the citizen kind People, which
        // requires the group People itself.
        return adult && !p->IsTraveler();
    case PreOwnType::KnightPC:
        return adult && inGroup(*p, G::Knight);
    case PreOwnType::GunnerPC:
        return adult && inGroup(*p, G::Gunner);
    case PreOwnType::StrikerPC:
        return adult && inGroup(*p, G::Striker);
    case PreOwnType::FarmerPC:
        return adult && inGroup(*p, G::Farmer);
    case PreOwnType::AssemblyPC: {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        return companys && companys->Leaders && companys->Leaders->IsMember(p);
    }
    case PreOwnType::PriestPC:
        return inGroup(*p, G::Temple);
    case PreOwnType::MalePC:
        return p->IsMale();
    case PreOwnType::FemalePC:
        return p->IsFemale();
    case PreOwnType::KingPC:
        return p->IsKing();
    case PreOwnType::RoyalPC:
        return p->IsRoyal();
    case PreOwnType::DragonPC:
        return p->IsDragonSlayer();
    // The five negated company kinds still demand an adult, so they are not plain opposites. A
    // child player outside the temple fails both PriestPC and NotPriestPC.
    case PreOwnType::NotKnightPC:
        return adult && !inGroup(*p, G::Knight);
    case PreOwnType::NotGunnerPC:
        return adult && !inGroup(*p, G::Gunner);
    case PreOwnType::NotStrikerPC:
        return adult && !inGroup(*p, G::Striker);
    case PreOwnType::NotFarmerPC:
        return adult && !inGroup(*p, G::Farmer);
    case PreOwnType::NotPriestPC:
        return adult && !inGroup(*p, G::Temple);
    case PreOwnType::MartialArtsOrgPC:
        return isMartial(*p);
    // This one is the exact opposite of MartialArtsOrgPC with no age test, so for a given player
    // one of the two holds and the other does not.
    case PreOwnType::NotMartialArtsPC:
        return !isMartial(*p);
    default:
        return false;
    }
}

// Expects a citizen that TestOwner has already found living and not the player. The player p may
// be null: the kinds about a relation to the player then give false, while those about the citizen
// alone still work.
bool MasterQuest::testOther(const HumanData& man, const HumanData* p, PreOwnType kind)
{
    using G = HumanData::Group;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Folds two null cases into one: no companies and no temple both leave this null, and the four
    // office kinds below test only this pointer. It does not own the temple.
    const CompanyTemple* temple = companys ? companys->Temples.get() : nullptr;
    switch (kind) {
    case PreOwnType::King:
        return man.IsKing();
    case PreOwnType::PriestMaster:
        return temple && temple->WhoPriestMaster() == man.ManId();
    case PreOwnType::MikoMaster:
        return temple && temple->WhoMikoMaster() == man.ManId();
    case PreOwnType::PriestSlave:
        return temple && temple->WhoPriestSlave() == man.ManId();
    case PreOwnType::MikoSlave:
        return temple && temple->WhoMikoSlave() == man.ManId();
    // Striker, Knight, Gunner and Farmer mean the leader of that company. Plain membership is
    // asked by AllStriker, AllKnight, AllGunner and AllFarmer further down.
    case PreOwnType::Striker:
        return companys && companys->Strikers && isSame(companys->Strikers->Leader(), man);
    case PreOwnType::Knight:
        return companys && companys->Knights && isSame(companys->Knights->Leader(), man);
    case PreOwnType::Gunner:
        return companys && companys->Gunners && isSame(companys->Gunners->Leader(), man);
    case PreOwnType::Farmer:
        return companys && companys->Farmers && isSame(companys->Farmers->Leader(), man);
    case PreOwnType::Chairman:
        return companys && companys->Leaders && companys->Leaders->TestPresident(&man);
    case PreOwnType::AllAssembly:
        return companys && companys->Leaders && companys->Leaders->IsMember(&man);
    // Friend leaves out a best friend, who matches only BestFriend; AllFriend accepts all three
    // ranks.
    case PreOwnType::Friend:
        return p && hasRank(*p, man, {FriendRank::Friends, FriendRank::GoodFriend});
    case PreOwnType::BestFriend:
        return p && hasRank(*p, man, {FriendRank::BestFriend});
    case PreOwnType::Lover:
        return p && p->IsLover(&man);
    case PreOwnType::Fiance:
        return p && p->IsFiance(&man);
    case PreOwnType::Husband:
        return p && p->IsHusband(&man);
    case PreOwnType::Parent:
        return p && p->IsParent(&man);
    // The question is turned round compared with Parent: here the citizen is asked whether the
    // player is a parent, there the player is asked about the citizen.
    case PreOwnType::Child:
        return p && man.IsParent(p);
    case PreOwnType::AllFarmer:
        return inGroup(man, G::Farmer);
    case PreOwnType::AllKnight:
        return inGroup(man, G::Knight);
    case PreOwnType::AllGunner:
        return inGroup(man, G::Gunner);
    case PreOwnType::AllStriker:
        return inGroup(man, G::Striker);
    case PreOwnType::AllPriest:
        return inGroup(man, G::Temple);
    // Three refusals in a row: the same home, kinship, and a friend record at DontLike or above.
    // Unrelated below applies only the first, so a sister living elsewhere passes Unrelated but
    // not Others.
    case PreOwnType::Others:
        return p && !sameHome(man, *p) && !BloodData::TestSpeakRelation3(p, &man) &&
               !p->TestOverFriend(&man, FriendRank::DontLike);
    case PreOwnType::Unrelated:
        return p && !sameHome(man, *p);
    // Travellers are left out here, whereas AdultPC accepts a travelling player.
    case PreOwnType::Adult:
        return man.IsAdult() && !man.IsTraveler();
    case PreOwnType::Minority:
        return man.IsChild();
    case PreOwnType::RoyalFamily:
        return man.IsRoyal();
    case PreOwnType::DragonKnight:
        return man.IsDragonSlayer();
    case PreOwnType::Traveler:
        return man.IsTraveler();
    case PreOwnType::Male:
        return man.IsMale() && !man.IsBaby();
    case PreOwnType::Female:
        return man.IsFemale() && !man.IsBaby();
    // Either a shared home or kinship is enough, so a spouse at home and a sister in another
    // household both match. Babies are refused first.
    case PreOwnType::Family:
        return p && !man.IsBaby() && (sameHome(man, *p) || BloodData::TestSpeakFamily(p, &man));
    case PreOwnType::Sibling:
        return isSibling(p, &man);
    case PreOwnType::People:
        return man.IsAdult() && inGroup(man, G::People);
    case PreOwnType::MartialArtsOrg:
        return isMartial(man);
    case PreOwnType::AllFriend:
        return isAllFriend(&man);
    default:
        return false;
    }
}

// Both conditions of a row pass through here one at a time. An unset one holds for anyone, even a
// null or dead citizen; a citizen kind needs a living citizen who is not the player; a player kind
// uses the citizen only to decide whether the player may be asked at all.
bool MasterQuest::TestOwner(const HumanData* man, PreOwnType kind)
{
    const OwnerClass ownerClass = ClassOf(kind);
    if (ownerClass == OwnerClass::Any) {
        return true;
    }
    // The null test stands first, so the citizen is dereferenced below only when there is one.
    const bool other = man && man->IsLiving() && !man->IsPlayer();
    if (ownerClass == OwnerClass::Other) {
        return other && testOther(*man, WorldData::PlayerData(), kind);
    }
    // A player condition: asked of the player when no citizen is given or the citizen is another
    // living one; never for the player's own record or a dead citizen.
    if (!man || other) {
        return isOwnerCheckPC(kind);
    }
    return false;
}

// Both conditions must hold, and they may question different people. With MalePC and Friend, the
// player must be male and the citizen must be on the player's friend list as Friends or
// GoodFriend.
bool MasterQuest::IsHumanOwner(const HumanData* man) const
{
    return TestOwner(man, preOwner1) && TestOwner(man, preOwner2);
}

// Only the steward's presence matters; nothing is read from its data. The decision is the same as
// for a shop.
bool MasterQuest::IsStewardOwner(const StewardData* mob) const
{
    return mob && IsShopMissionOwnerCheck();
}

bool MasterQuest::IsShopMissionOwnerCheck() const
{
    return isOwnerCheckPC(preOwner1) && isOwnerCheckPC(preOwner2);
}

// One shared parent is enough, so half siblings match. Babies, missing profiles and missing parent
// lists give false, as do lists of unequal length or empty ones.
bool MasterQuest::isSibling(const HumanData* player, const HumanData* man)
{
    if (!player || !man || player->IsBaby() || man->IsBaby() || !player->Profile() || !man->Profile()) {
        return false;
    }
    const std::optional<std::vector<uint32_t>> mine = player->Profile()->Parents();
    const std::optional<std::vector<uint32_t>> theirs = man->Profile()->Parents();
    if (!mine || !theirs || mine->size() != theirs->size() || mine->empty()) {
        return false;
    }
    for (uint32_t parent : *mine) {
        // Id 0 marks no parent. Without this skip, {0, 7} and {0, 9} would match on the zero; with
        // it they do not, while {5, 7} and {9, 7} match on 7.
        if (parent == 0) {
            continue;
        }
        for (uint32_t other : *theirs) {
            if (other == parent) {
                return true;
            }
        }
    }
    return false;
}

// Looks the player up itself, so it depends on the current player and not on an argument. Accepts
// the ranks of Friend and BestFriend together.
bool MasterQuest::isAllFriend(const HumanData* man)
{
    const HumanData* p = WorldData::PlayerData();
    return man && p && hasRank(*p, *man, {FriendRank::Friends, FriendRank::GoodFriend, FriendRank::BestFriend});
}

} // namespace kingdom
