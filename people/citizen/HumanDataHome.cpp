// HumanData: who may move house, how a move touches the household and the player, the move itself, and the cached home-alone test.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "economy/FarmData.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "talk/TelopData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Relation = BloodData::Relation;

// What a citizen may be to the striker leader over it and still move on its own.
constexpr Relation strikerKin[] = {
    Relation::OldestSister, Relation::OldestBrother, Relation::LittleSister, Relation::LittleBrother,
    Relation::ElderAunt,    Relation::ElderUncle,    Relation::LittleAunt,   Relation::LittleUncle,
    Relation::Niece,        Relation::Nephew,        Relation::FemaleCousin, Relation::MaleCousin,
    Relation::GrandNiece,   Relation::GreatAunt,     Relation::GreatUncle};

// Compares ids and not pointers. A null matches nothing, not even another null.
bool sameId(const HumanData* a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

// Relies on the enum keeping Successor to Child6th in one unbroken run.
bool homeIsChildSlot(FamilyData::FamilyIndex index)
{
    return index >= FamilyData::FamilyIndex::Successor && index <= FamilyData::FamilyIndex::Child6th;
}

} // namespace

// True when the citizen or the spouse is the given head, which means that the pair may not leave.
// Without a head it is false.
bool HumanData::checkPairOut(const HumanData* hus, const HumanData* top) const
{
    return top && (sameId(top, this) || sameId(top, hus));
}

// Tells whether the citizen may give up an official house: yes, unless the citizen or the spouse
// heads the group it belongs to. Where no leader is found, nobody is held back. Homes of any other
// area type answer false.
bool HumanData::testOutRoyal() const
{
    const std::shared_ptr<HumanData> spouse = GetHusband();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    switch (AreaData::GetAreaType(HomeArea())) {
    case AreaData::AreaType::Magic: {
        const std::shared_ptr<HumanData> top = companys && companys->Gunners ? companys->Gunners->Leader() : nullptr;
        return !checkPairOut(spouse.get(), top.get());
    }
    case AreaData::AreaType::Knight: {
        const std::shared_ptr<HumanData> top = companys && companys->Knights ? companys->Knights->Leader() : nullptr;
        return !checkPairOut(spouse.get(), top.get());
    }
    case AreaData::AreaType::King: return !IsKing() && !(spouse && spouse->IsKing());
    default: return false;
    }
}

// One shared parent is enough, so half-siblings count too. Without both parent lists the answer is
// false.
bool HumanData::isBrother(const HumanData* you) const
{
    const std::shared_ptr<ProfileData>& mine = Profile();
    const std::shared_ptr<ProfileData>& yours = you ? you->Profile() : nullptr;
    const std::optional<std::vector<uint32_t>> myParents = mine ? mine->Parents() : std::nullopt;
    const std::optional<std::vector<uint32_t>> yourParents = yours ? yours->Parents() : std::nullopt;
    if (!myParents || !yourParents) {
        return false;
    }
    return std::any_of(yourParents->begin(), yourParents->end(), [&](uint32_t parent) {
        // A parent id of 0 is skipped, or two people who both lack a parent would pass for
        // siblings.
        return parent != 0 && std::find(myParents->begin(), myParents->end(), parent) != myParents->end();
    });
}

// Asks about the present home, not a new one. Adults who are no travelers pass the price test
// first; after that the household's leader and the player may move, and others only as kin of
// their striker leader.
bool HumanData::TestHouseMovingPrivilege() const
{
    if (!IsAdult() || IsTraveler()) {
        return false;
    }
    // A negative price bars even the leader and the player. A price of 0 leaves the decision to
    // testOutRoyal, so an ordinary free home cannot be left this way.
    const int32_t price = AreaData::HomePrice(HomeArea(), this);
    if (price < 0 || (price == 0 && !testOutRoyal())) {
        return false;
    }
    const std::shared_ptr<FamilyData> family = Familys();
    if ((family && family->Leader() == ManId()) || IsPlayer()) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> leader =
        companys && companys->Strikers ? companys->Strikers->ScanMyLeader(this) : nullptr;
    if (!leader) {
        return false;
    }
    // The relation is read from the leader's side: Niece means that this citizen is the leader's
    // niece. Relations missing from strikerKin, such as a child, do not pass.
    const Relation relation = BloodData::GetRelation(leader->Profile(), Profile());
    return std::find(std::begin(strikerKin), std::end(strikerKin), relation) != std::end(strikerKin);
}

// Applies the household's rules to a move and then hands over to ChangeNewHouseBySelectPanel. The
// rules may cancel the move, put it off for the player to decide, or turn it into the founding of
// a new household.
void HumanData::ChangeNewHouse(AreaName newHome, bool independence, bool pay)
{
    // A paid move, or one into the king's house, skips all the rules below.
    if (pay || newHome == AreaName::area_kinghome) {
        ChangeNewHouseBySelectPanel(newHome, independence, pay);
        return;
    }
    const AreaName home = HomeArea();
    if (home == AreaName::area_kinghome) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const std::shared_ptr<HumanData> king = info && info->KingData() ? info->KingData()->Data() : nullptr;
        const std::shared_ptr<FamilyData> family = Familys();
        // Only the leader and the partner of the king's own household are kept here; its children
        // go on to the checks below.
        if (king && family && king->FamilyId() == FamilyId()) {
            const FamilyData::FamilyIndex index = family->Find(ManId());
            if (index == FamilyData::FamilyIndex::Leader || index == FamilyData::FamilyIndex::Partner) {
                return;
            }
        }
    }
    if (AreaData::GetHomeKeyword(home) == AreaData::HomeCategory::Residence) {
        const std::shared_ptr<HumanData> spouse = GetHusband();
        // Nobody moves yet: the new home is only noted, and the spouse's move is held back in the
        // same way as the player's.
        if (IsPlayer() || (spouse && spouse->IsPlayer())) {
            WorldData::SetNewJobHouse(newHome);
            return;
        }
        const HumanData* player = WorldData::PlayerData();
        if (player && player->HomeArea() == home) {
            // A parent sharing the player's home stays, since the move would take the whole
            // household along, the player included.
            if (player->IsParentID(ManId())) {
                return;
            }
            const auto kin = [player](const HumanData* man) {
                return man && (man->IsParentID(player->ManId()) || man->isBrother(player));
            };
            // The spouse is tested too, so the husband or wife of the player's child or sibling
            // also leaves without taking the player along.
            if (kin(this) || kin(spouse.get())) {
                independence = true;
            }
        }
    }
    ChangeNewHouseBySelectPanel(newHome, independence, pay);
}

// Carries out the move. It returns false, with the citizen's home, household and money as they
// were, when the price is too high or no new household can be made.
bool HumanData::ChangeNewHouseBySelectPanel(AreaName newHome, bool independence, bool pay)
{
    const int32_t price = AreaData::HomePrice(newHome, this);
    // AddMoney stops at 0: a dearer house would be had for whatever money is left.
    if (pay && price > 0 && price > Money()) {
        return false;
    }
    const AreaName oldHome = HomeArea();
    const std::shared_ptr<FamilyData> birth = Familys();
    const FamilyData::FamilyIndex index = birth ? birth->Find(ManId()) : FamilyData::FamilyIndex::Limit;
    std::shared_ptr<FamilyData> own;
    // Only someone in a child slot can split off. A leader or partner takes the whole household
    // along even with independence set.
    if (independence && homeIsChildSlot(index)) {
        own = Profile() ? FamilyData::Create(ManId(), FamilyName(), newHome) : nullptr;
        // No household id left: the profile would join household 0 and be lost at the next load.
        if (!own) {
            return false;
        }
    }
    MarkChanged();
    if (own) {
        // The id is read before own is moved into the list, which leaves own null. Both steps come
        // before Familys() is asked again, or the move below would hit the household of birth.
        Profile()->SetMarriage(own->FamilyId());
        WorldData::ListFamilys().push_back(std::move(own));
        if (const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas()) {
            farms->HaveOwn(this, true);
        }
    }
    // The cached home-alone answer may not hold in the new home, so the next TestHomeAlone counts
    // again.
    aloneCheckLevel = 0;
    if (const std::shared_ptr<FamilyData> family = Familys()) {
        // The home belongs to the household, so every member moves with it, and the one who moved
        // becomes its leader.
        family->ChangeHome(newHome);
        family->ChangeLeader(ManId());
    }
    if (oldHome != newHome) {
        WorldData::PushFreeHouse(oldHome, nullptr);
    }
    // Only an unpaid move changes the jobs of the household; a paid one just takes the price.
    if (pay) {
        if (price > 0) {
            AddMoney(-price);
        }
    } else {
        followNewHouse();
    }
    if (const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages()) {
        telop->NewHouseReport(oldHome, newHome, this);
    }
    if (IsPlayer()) {
        CompleteAchievement(AchievementData::Kind::FirstMoving);
        if (AreaData::GetHomeKeyword(newHome) == AreaData::HomeCategory::Residence) {
            CompleteAchievement(AchievementData::Kind::BuyMansion);
        }
    }
    setDisableSimleSavePC();
    return true;
}

// Passes a striker's or king's post on to the household after an unpaid move. For a striker this
// covers the adult children and the spouse, for a king of the Royal company the children and the
// partner; for anyone else nothing happens.
void HumanData::followNewHouse()
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    const std::optional<std::vector<uint32_t>> children = prof ? prof->Children() : std::nullopt;
    const uint32_t home = FamilyId();
    if (IsStriker()) {
        std::vector<uint32_t> ids = children.value_or(std::vector<uint32_t>{});
        if (IsMarriaged() && prof->HusbandID() != 0) {
            ids.push_back(prof->HusbandID());
        }
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        for (uint32_t id : ids) {
            const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
            // Children who are not yet adult and relatives in another household keep what they
            // have.
            if (!man || man->FamilyId() != home || !man->IsAdult()) {
                continue;
            }
            if (companys) {
                // Must run before SetCurrentJob and SetCompany below, while the relative still
                // answers as a member of the old company.
                if (man->IsKnight() && companys->Knights) {
                    companys->Knights->Kill(man.get());
                } else if (man->IsGunner() && companys->Gunners) {
                    companys->Gunners->Kill(man.get());
                } else if (man->IsFarmer() && companys->Farmers) {
                    companys->Farmers->Kill(man.get());
                }
            }
            man->SetCurrentJob(CurrentJob());
            man->SetCompany(Company());
        }
        return;
    }
    if (!IsKing() || Company() != Group::Royal) {
        return;
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->KingData()) {
        info->KingData()->UpdateKingsHusbandJob();
    }
    // Counts places in the succession. With three adult children at home, the first becomes
    // KingSuccessor and the other two KingChild.
    int32_t counter = 0;
    for (uint32_t id : children.value_or(std::vector<uint32_t>{})) {
        const std::shared_ptr<HumanData> child = WorldData::FindHuman(id);
        if (!child) {
            continue;
        }
        if (child->FamilyId() == home) {
            if (child->IsAdult()) {
                child->SetCurrentJob(static_cast<uint8_t>(counter == 0 ? JobTitle::Index::KingSuccessor
                                                                      : JobTitle::Index::KingChild));
            }
            // A child at home takes its place even before it is adult, so a younger adult does not
            // become the successor instead.
            ++counter;
            if (child->Company() == Group::People) {
                child->SetCompany(Group::Royal);
            }
        } else if (counter == 0 && child->IsLiving()) {
            // A living first child in another household still holds the first place, so those at
            // home become KingChild. A dead one gives the place up.
            counter = 1;
        }
    }
}

// The level is 0 before the first question, 1 for company at home and 2 for alone. The answer is
// kept until something sets the level back to 0, as a move does.
bool HumanData::TestHomeAlone()
{
    if (aloneCheckLevel != 0) {
        return aloneCheckLevel == 2;
    }
    aloneCheckLevel = 2;
    const uint32_t home = FamilyId();
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->dictHumansData) {
            // The citizen itself, the dead and PvP enemies do not count as company; one match
            // settles the answer.
            if (man && id != ManId() && man->IsLiving() && !man->IsEnemyPvP() && man->FamilyId() == home) {
                aloneCheckLevel = 1;
                break;
            }
        }
    }
    return aloneCheckLevel == 2;
}

} // namespace kingdom
