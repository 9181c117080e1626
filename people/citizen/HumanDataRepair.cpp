// HumanData: outsiders leaving the leaders' official homes, and the marriage and striker-title repairs of loaded worlds.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An absent list counts as an empty one, so a citizen without a profile or recorded kin is simply
// not listed.
bool repairListed(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Both give up their first engagement.
void cancelEngagement(HumanData* a, HumanData* b)
{
    // A null entry is skipped, so the result of GetFiance can be passed on without a check.
    for (HumanData* man : {a, b}) {
        if (man) {
            man->CancelFiance();
        }
    }
}

} // namespace

// Both leaders' homes are tried in turn and the results are ignored. A missing company or leader
// arrives as null, which changeLeadersHouse answers by leaving the citizen where he is.
void HumanData::ChangeLeadersHouseByGoHome()
{
    if (IsDateLeader() || IsDateChaser() || IsDungeon() || IsPlayer()) {
        return;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    changeLeadersHouse(companys->Knights ? companys->Knights->Leader().get() : nullptr, AreaData::KnightLeaderHomes());
    changeLeadersHouse(companys->Gunners ? companys->Gunners->Leader().get() : nullptr, AreaData::GunnerLeaderHomes());
}

// Returns true when the citizen stays and false only when he has been moved. He moves only if he
// lives in this leader's home and is neither the leader nor his spouse, child, sibling or parent.
// At least four ordinary houses must be free: with 3 the test `<= 3` keeps him, with 4 he may go.
bool HumanData::changeLeadersHouse(const HumanData* leader, AreaName home)
{
    if (IsEnemyPvP() || !AreaNameExt::IsEnable(home) || !leader || leader->ManId() == ManId() ||
        WorldData::CountFreeHouseNormal() <= 3 || HomeArea() != home || IsHusband(leader)) {
        return true;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    // The sibling list is consulted only when parents are recorded. A non-empty parents list also
    // proves that prof is not null here.
    if (parents && !parents->empty() && (repairListed(parents, leader->ManId()) || repairListed(prof->AllBrothers(), leader->ManId()))) {
        return true;
    }
    if (IsChildren(leader->ManId())) {
        return true;
    }
    const AreaName house = WorldData::FreeHouse();
    if (house == AreaName::unknown) {
        return true;
    }
    ChangeNewHouse(house, false, false);
    return false;
}

// Brings the citizen's own records into line with the marriage or the booked wedding. A married
// citizen only has the love record raised. For the others the booking decides who the partner
// should be, and an engagement that contradicts it brings the wedding down.
void HumanData::RecoverMarriage3658()
{
    if (!IsAdult()) {
        return;
    }
    if (const std::shared_ptr<HumanData> spouse = GetHusband()) {
        FriendInfo* record = friendInfos ? loveRecord(spouse->ManId()) : nullptr;
        if (record && static_cast<int32_t>(record->Rank()) <= static_cast<int32_t>(FriendRank::Fiance)) {
            record->ChangeFriendRank(record->Rank(), FriendRank::Husband);
            MarkChanged();
            cleanDateReserve(spouse.get());
        }
        // A married citizen stops here whether or not the record needed raising, so the wedding
        // bookings are not looked at.
        return;
    }
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> booking = weddings ? weddings->Find(this) : nullptr;
    const std::shared_ptr<HumanData> male = booking ? booking->Male() : nullptr;
    const std::shared_ptr<HumanData> female = booking ? booking->Female() : nullptr;
    if (!male || !female) {
        return;
    }
    // The citizen must stand on the side of the booking that fits the sex. Otherwise there is no
    // partner and the booking is left untouched.
    const bool groom = IsMale() && male->ManId() == ManId();
    const bool bride = !IsMale() && female->ManId() == ManId();
    HumanData* partner = groom ? female.get() : bride ? male.get() : nullptr;
    if (!partner) {
        return;
    }
    // The lambda works on male and female, which are held as shared pointers here, so both people
    // outlive the removal of the booking.
    const auto cancelWedding = [&] { weddings->CancelWedding(male.get(), female.get()); };
    const std::shared_ptr<HumanData> fiance = GetFiance();
    if (!fiance) {
        if (SetFiance(partner)) {
            cleanDateReserve(partner);
        } else {
            cancelWedding();
        }
        return;
    }
    if (const std::shared_ptr<HumanData> other = fiance->GetFiance()) {
        // This is the one consistent state: the citizen is engaged to the booked partner, who is
        // engaged back.
        if (fiance.get() == partner && other->ManId() == ManId()) {
            return;
        }
        cancelWedding();
        cancelEngagement(this, fiance.get());
        // The third person's fiance is read after the first pair has been released, so it may be
        // null by now.
        const std::shared_ptr<HumanData> otherFiance = other->GetFiance();
        cancelEngagement(other.get(), otherFiance.get());
        return;
    }
    if (!fiance->GetHusband()) {
        if (fiance.get() != partner) {
            cancelWedding();
            cancelEngagement(this, fiance.get());
            return;
        }
        // Engaged on this side only: the engagement is made again on both sides.
        if (friendInfos && !friendInfos->empty() && friendInfos->front().Rank() == FriendRank::Fiance) {
            friendInfos->front().ChangeFriendRank(FriendRank::Fiance, FriendRank::OldLover);
            MarkChanged();
            if (SetFiance(fiance.get())) {
                cleanDateReserve(fiance.get());
                return;
            }
        }
    }
    // Reached when the fiance is already married to someone, or when a one-sided engagement could
    // not be made again. Only the booking is removed at this point.
    cancelWedding();
}

// Gives the warrior title to living adults who are strikers or live in a striker home, and to
// children and siblings of a living head of the strikers. Someone who has the title is left alone,
// so running it again changes nothing.
void HumanData::RecoverOldStriker3742()
{
    const auto warrior = static_cast<uint32_t>(Titles::Warrior);
    if (!IsLiving() || !IsAdult() || IsTraveler() || TestTitles(warrior)) {
        return;
    }
    if (IsStriker() || IsStrikerHome()) {
        SetTitles(warrior);
        return;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    if (!parents || parents->empty()) {
        return;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    // Id 0 stands for nobody and is not looked up. A relative counts only while there is life
    // data, membership of the strikers and the place of patriarch together.
    const auto headOfStrikers = [strikers](uint32_t id) {
        const std::shared_ptr<ProfileData> kin = id != 0 ? WorldData::FindProfile(id) : nullptr;
        const std::shared_ptr<HumanData> living = kin ? kin->LifeData() : nullptr;
        return living && living->IsStriker() && strikers && strikers->IsPatriarch(id);
    };
    // prof cannot be null here, because the parents list came from it and was found non-empty.
    const std::optional<std::vector<uint32_t>> siblings = prof->Brothers();
    if (std::any_of(parents->begin(), parents->end(), headOfStrikers) ||
        (siblings && std::any_of(siblings->begin(), siblings->end(), headOfStrikers))) {
        SetTitles(warrior);
    }
}

} // namespace kingdom
