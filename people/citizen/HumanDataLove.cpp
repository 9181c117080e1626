// HumanData: love, engagement and marriage of a citizen: partner lookups, charm, love-step thresholds, rank changes and the move into the household of marriage.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <cstdlib>

#include "master/ItemType.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/HappyData.h"
#include "society/KingData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaNameExt.h"
#include "talk/TelopData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Friend records can also belong to animals; those, and records that lead to nobody, give null, so
// callers see only citizens.
std::shared_ptr<HumanData> loveCitizenOf(const FriendInfo& info)
{
    std::shared_ptr<AnimalData> being = info.Data();
    return being && being->IsHuman() ? std::dynamic_pointer_cast<HumanData>(being) : nullptr;
}

void loveCompleteAchievement(AchievementData::Kind kind)
{
    if (const std::shared_ptr<AchievementData>& record = WorldData::Achievement()) {
        record->SetComplete(kind);
    }
}

// The impression a love step asks for; none for a rank without a next step.
std::optional<int32_t> loveStepThreshold(FriendRank rank, bool up, bool player)
{
    // The first number is for ordinary citizens, the second for the player. The player needs a
    // lower impression to rise and a more negative one to sink, partly because TestLoveNextStep
    // adds no charm to the player's impression.
    auto pick = [player](int32_t other, int32_t forPlayer) { return player ? forPlayer : other; };
    switch (rank) {
    case FriendRank::Acquaintance:
        // The only rank from which a step can go either way, so the only one that reads up; the
        // other ranks have one fixed direction.
        return up ? pick(300, 200) : pick(-100, -200);
    case FriendRank::DontLike:
        return pick(-100, -200);
    case FriendRank::Friends:
    case FriendRank::FreshLover:
        return pick(300, 200);
    case FriendRank::Disagreeable:
        return pick(-100, -300);
    case FriendRank::GoodFriend:
        return pick(600, 500);
    case FriendRank::HandLover:
        return pick(500, 400);
    case FriendRank::KissLover:
        return pick(400, 300);
    case FriendRank::OldLover:
        return pick(700, 600);
    default:
        return std::nullopt;
    }
}

// The home areas that add to the charm, with their weight per missing point of gentleness.
int32_t homeCharmWeight(AreaName home)
{
    if (AreaNameExt::IsEqual(home, AreaName::area_residence1)) {
        return 10;
    }
    if (AreaNameExt::IsEqual(home, AreaName::area_residence2)) {
        return 6;
    }
    if (AreaNameExt::IsEqual(home, AreaName::area_residence3)) {
        return 8;
    }
    if (AreaNameExt::IsEqual(home, AreaName::area_residence4)) {
        return 5;
    }
    return 0;
}

} // namespace

// ---- Lookups ----

FriendInfo* HumanData::loveRecord(uint32_t who)
{
    // The pointer leads into friendInfos itself, so changes through it are lasting, but it must
    // not be used after sortFriends has reordered the list.
    const int32_t index = FindFriendIndex(who);
    return index >= 0 ? &(*friendInfos)[static_cast<size_t>(index)] : nullptr;
}

// The love checks read a citizen's standing from this first record alone, so they depend on the
// partner being sorted to the front. Null means there is no list or an empty one.
const FriendInfo* HumanData::topRecord() const
{
    return friendInfos && !friendInfos->empty() ? &friendInfos->front() : nullptr;
}

// The strongest bond wins: spouse, then fiance, then lover. MakeSilentCouple uses this to ask in
// one call whether someone is already taken.
std::shared_ptr<HumanData> HumanData::GetAllLover() const
{
    if (std::shared_ptr<HumanData> spouse = GetHusband()) {
        return spouse;
    }
    if (std::shared_ptr<HumanData> fiance = GetFiance()) {
        return fiance;
    }
    return GetLover();
}

// Stops at the first old lover found, even if that record leads to no citizen; the result is then
// null.
std::shared_ptr<HumanData> HumanData::GetOldLover() const
{
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            if (info.IsExist() && info.IsOldLover()) {
                return loveCitizenOf(info);
            }
        }
    }
    return nullptr;
}

// Marriage answers without looking at the records. Otherwise the first record above BestFriend
// with a living partner counts, which relies on the enum listing friendship ranks first and love
// ranks after them. Dead partners are passed over.
FriendRank HumanData::LoveRank() const
{
    if (IsMarriaged()) {
        return FriendRank::Husband;
    }
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            if (!info.IsExist() || info.Rank() <= FriendRank::BestFriend) {
                continue;
            }
            const std::shared_ptr<AnimalData> being = info.Data();
            if (being && being->IsLiving()) {
                return info.Rank();
            }
        }
    }
    return FriendRank::Unknown;
}

std::optional<std::string> HumanData::LoversLabel() const
{
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            if (info.IsExist() && (info.IsHusband() || info.IsFiance() || info.IsLover())) {
                return info.MyLabel();
            }
        }
    }
    return std::nullopt;
}

bool HumanData::IsCanEngagement() const
{
    return IsAdult() && !IsTemple() && !IsTraveler() && !IsMarriaged();
}

// Free for love means the first record is no higher than BestFriend; having no records at all also
// counts as free.
bool HumanData::IsCanLover() const
{
    const FriendInfo* top = topRecord();
    return IsAdult() && (!top || top->Rank() <= FriendRank::BestFriend);
}

// Returns a copy, so changing it does not touch the list; FriendInfo::None() stands for nobody
// found.
FriendInfo HumanData::GetTopGoodFriendIsei() const
{
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            if (!info.IsExist() || !info.IsGoodFriend()) {
                continue;
            }
            const std::shared_ptr<HumanData> friendMan = loveCitizenOf(info);
            if (friendMan && friendMan->IsLiving() && friendMan->Sex() == Isei()) {
                return info;
            }
        }
    }
    return FriendInfo::None();
}

bool HumanData::TestLowImpression(const HumanData* you) const
{
    const FriendInfo* record = friendRecord(you);
    if (!record) {
        return false;
    }
    // Ordinary citizens measure the impression against the other's charm: with charm 40 the bar is
    // 190, so 189 is low and 190 is not. The sum is 64-bit because the charm can reach the top of
    // the int32 range.
    const int64_t threshold = IsPlayer() ? 100 : int64_t{CalcCharmYou(you)} + 150;
    return record->Impression() < threshold;
}

// The charm that the other has in this citizen's eyes. It mixes the other's traits with this
// citizen's own values as weights, so it generally differs between the two directions. Null gives
// 0.
int32_t HumanData::CalcCharmYou(const HumanData* you) const
{
    if (!you) {
        return 0;
    }
    int64_t charm = personality && you->personality ? personality->CalcCharm(*you->personality) : 0;
    charm += you->TotalValue3S() / 20;
    // The same age gives 30 * 4 / 3 = 40, ten years apart 26, thirty years 0; beyond that it turns
    // negative, such as -20 at 45 years.
    charm += (30 - std::abs(you->Age() - Age())) * 4 / 3;
    if (you->IsAdult()) {
        // A damaged record must not make the divisor 0: a negative average counts as none.
        const EarnedPoints* points = you->JobPoint();
        const int64_t average = points && points->Year() >= 1 ? std::max(points->AveragePerYear(), 0) : 0;
        // The factor grows with the average but flattens out: 0 gives -8 + 13 = 5, 10000 gives 9,
        // and anything above 70000 gives 13 because the division truncates to 0. This citizen's
        // diligence then scales it.
        charm += (-80000 / (average + 10000) + 13) * DiligenceValue();
    }
    // The clamp keeps the divisor at 5000 or more even for negative money. No money gives the
    // factor 5, 15000 gives 11, and above 35000 it stays at 13.
    const int32_t money = std::clamp(you->Money(), 0, LimitMoney);
    charm += (-40000 / (money + 5000) + 13) * (3 - you->GentleValue());
    if ((you->flagTitles() & static_cast<uint32_t>(Titles::VoskChild)) != 0) {
        charm += 20;
    }
    // This title is weighed by the beholder's own positive value, unlike the fixed 20 points
    // above.
    if ((you->flagTitles() & static_cast<uint32_t>(Titles::DragonSlayer)) != 0) {
        charm += PositiveValue() * 3;
    }
    if (you->IsEnableTalent()) {
        charm += you->IsCharisma() ? 20 : 10;
    }
    // The home matters less the gentler the beholder is: at gentleness 1 area_residence1 adds 2 *
    // 10 = 20, at 3 it adds nothing.
    charm += (3 - GentleValue()) * homeCharmWeight(you->HomeArea());
    if (you->IsPlayer()) {
        if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
            charm += info->LeftBoostCharmPC();
        }
    }
    if (you->IsEquipEnchant()) {
        charm += truncateSaturated(you->GetEnchantEffectValue(ItemType::BoostCharm, false));
    }
    if (you->MySmell() == Smell::Bad) {
        charm -= 20;
    } else if (you->MySmell() == Smell::Hell) {
        charm -= 50;
    }
    // The sum is kept in 64 bits and limited only here, so no single part can wrap it round.
    return static_cast<int32_t>(std::clamp<int64_t>(charm, INT32_MIN, INT32_MAX));
}

// Ordinary citizens add the lover's charm to their impression. As Friends, 250 with charm 60 gives
// 310 and passes 300; the player passes 200 on the 250 alone. Without a record, or at a rank with
// no next step, the answer is false.
bool HumanData::TestLoveNextStep(const HumanData* lover, bool up) const
{
    const FriendInfo* record = friendRecord(lover);
    if (!record) {
        return false;
    }
    const bool player = IsPlayer();
    const std::optional<int32_t> threshold = loveStepThreshold(record->Rank(), up, player);
    if (!threshold) {
        return false;
    }
    const int64_t value = int64_t{record->Impression()} + (player ? 0 : CalcCharmYou(lover));
    // The sign of the threshold gives the direction: a positive one must be reached from below, a
    // negative one from above.
    return *threshold > 0 ? value >= *threshold : value <= *threshold;
}

// ---- Changes ----

void HumanData::cleanDateReserve(HumanData* you)
{
    if (!you) {
        return;
    }
    // Works on one side only and is called once for each, so neither keeps a date with the other.
    // Dates with anyone else stay.
    auto dropDates = [](HumanData& man, uint32_t partner) {
        if (man.todayDate && man.todayDate->Who() == partner) {
            man.SetTodayDate(nullptr);
        }
        if (man.tomorrowDate && man.tomorrowDate->Who() == partner) {
            man.SetTomorrowDate(nullptr);
        }
    };
    dropDates(*this, you->ManId());
    dropDates(*you, ManId());
}

// The broken heart is counted before any check, so it stays even when the call then returns false.
// Only this citizen's record is changed; the dates are dropped on both sides.
bool HumanData::Lover2Friend(HumanData* man, bool brokenHeartFlag)
{
    if (brokenHeartFlag) {
        incBrokenHeart();
    }
    FriendInfo* record = man ? loveRecord(man->ManId()) : nullptr;
    if (!record || !record->ClearLover()) {
        return false;
    }
    MarkChanged();
    cleanDateReserve(man);
    changeMarkFriendList();
    AddHappy(HappyData::Type::DownFriend);
    return true;
}

// The record is found by AnimalId, so animals can rise and fall in rank too. Nothing is touched
// unless the record accepts the step from now to next.
bool HumanData::ChangeFriendRank(const AnimalData* man, FriendRank now, FriendRank next)
{
    FriendInfo* record = man ? loveRecord(man->AnimalId()) : nullptr;
    if (!record || !record->ChangeFriendRank(now, next)) {
        return false;
    }
    MarkChanged();
    AddHappy(next >= now ? HappyData::Type::UpFriend : HappyData::Type::DownFriend);
    changeMarkFriendList();
    // Achievements count a rise in someone's record of the player. A drop, or a rise toward
    // anybody else, is finished here and skips the sort as well.
    if (next < now || !man->IsPlayer()) {
        return true;
    }
    if (next == FriendRank::BestFriend) {
        loveCompleteAchievement(AchievementData::Kind::BestFriend);
    } else if (next == FriendRank::GoodFriend) {
        loveCompleteAchievement(AchievementData::Kind::CloseFriend);
    } else if (next == FriendRank::Friends) {
        if (const std::shared_ptr<AchievementData>& achievements = WorldData::Achievement()) {
            achievements->UpdateCount(AchievementData::Condition::Friend, 1);
        }
    }
    sortFriends(man->AnimalId());
    return true;
}

// Pairs two citizens without any courtship. All conditions are tested before the first change, so
// a refusal here leaves both untouched.
bool HumanData::MakeSilentCouple(HumanData* love)
{
    if (!love || !love->IsLiving() || love->Sex() == Sex() || love->IsMarriaged() || love->IsPlayer() ||
        !love->IsAdult() || GetAllLover() || love->GetAllLover() || !BloodData::IsCanLover(this, love)) {
        return false;
    }
    // A royal accepts only someone from Group::People who is not of the first generation. It is
    // asked both ways because either of the two may be the royal.
    const auto royalTakes = [](const HumanData& royal, const HumanData& other) {
        return !royal.IsRoyal() || (other.Company() == Group::People && !other.IsFirstGeneration());
    };
    if (!royalTakes(*this, *love) || !royalTakes(*love, *this)) {
        return false;
    }
    // The impressions come first because SetLover refuses a partner who has no record in the list.
    AddImpression(love, 1000);
    love->AddImpression(this, 1000);
    SetLover(love);
    love->SetLover(this);
    // A traveler who finds a partner this way is marked as one of the new people.
    for (HumanData* man : {this, love}) {
        if (man->IsTraveler()) {
            man->SetIsNewPeople(true);
        }
    }
    return true;
}

// Sets the bond on this side only; MakeSilentCouple calls it once for each partner. The first
// record may be at most OldLover, which shuts out the engaged and the married, and the chosen one
// must still be at a friendship rank.
bool HumanData::SetLover(HumanData* man)
{
    if (!man || GetHusband() || man->Sex() != Isei()) {
        return false;
    }
    const FriendInfo* top = topRecord();
    if (!top || top->Rank() > FriendRank::OldLover) {
        return false;
    }
    const FriendInfo* chosen = loveRecord(man->ManId());
    if (!chosen || chosen->Rank() > FriendRank::BestFriend || !BloodData::IsCanLover(this, man)) {
        return false;
    }
    // Any earlier lover loses the rank in this list and gets a broken heart, but their own record
    // is not changed here. chosen is compared by address, so the sort has to wait until after the
    // loop.
    for (FriendInfo& info : *friendInfos) {
        if (&info == chosen) {
            info.SetLover();
        } else if (info.ClearLover()) {
            changeMarkFriendList();
            if (const std::shared_ptr<HumanData> left = loveCitizenOf(info)) {
                left->incBrokenHeart();
            }
        }
    }
    sortFriends(man->ManId());
    MarkChanged();
    if (IsPlayer() || man->IsPlayer()) {
        loveCompleteAchievement(AchievementData::Kind::FirstLover);
    }
    setDisableSimleSavePC();
    man->setDisableSimleSavePC();
    return true;
}

// True means that both sides were cleared. If the partner cannot be found or has no love to clear,
// this side stays cleared and the search goes on, so false does not mean that nothing changed.
bool HumanData::ClearLover()
{
    if (!friendInfos) {
        return false;
    }
    for (FriendInfo& info : *friendInfos) {
        if (!info.IsExist() || !info.ClearLover()) {
            continue;
        }
        MarkChanged();
        const std::shared_ptr<HumanData> partner = loveCitizenOf(info);
        FriendInfo* back = partner ? partner->loveRecord(ManId()) : nullptr;
        if (back && back->ClearLover()) {
            return true;
        }
    }
    return false;
}

// Clears away the remaining lovers after an engagement or a wedding. Each of them gets a broken
// heart, while their own records stay as they are.
void HumanData::lover2friend()
{
    if (!friendInfos) {
        return;
    }
    for (FriendInfo& info : *friendInfos) {
        if (!info.ChangeLoverToBestFriend()) {
            continue;
        }
        MarkChanged();
        changeMarkFriendList();
        if (const std::shared_ptr<HumanData> left = loveCitizenOf(info)) {
            left->incBrokenHeart();
        }
    }
}

// With null it cancels the present engagement; with a citizen it restores one. Either way only
// this side's fiance record is written, so the partner's needs a call of its own.
bool HumanData::RecoverFiance(HumanData* you)
{
    if (!you) {
        const std::shared_ptr<HumanData> fiance = GetFiance();
        FriendInfo* record = fiance ? loveRecord(fiance->ManId()) : nullptr;
        if (!record) {
            return false;
        }
        MarkChanged();
        record->CancelFiance();
        changeMarkFriendList();
        setDisableSimleSavePC();
        return true;
    }
    // This happens before the checks, so the point of impression stays even if the engagement is
    // refused.
    AddImpression(you, 1);
    FriendInfo* record = loveRecord(you->ManId());
    // Unlike SetFiance, no love rank is asked for: any record up to OldLover will do.
    if (!record || record->Rank() > FriendRank::OldLover || !IsCanEngagement() || !you->IsCanEngagement() ||
        !BloodData::IsCanMarriage(true, this, you)) {
        return false;
    }
    record->SetFiance();
    MarkChanged();
    changeMarkFriendList();
    lover2friend();
    you->lover2friend();
    setDisableSimleSavePC();
    you->setDisableSimleSavePC();
    return true;
}

// Each must have the other at a love rank, above BestFriend, and neither may have a first record
// above OldLover. Both sides are checked before either is written, so the engagement is never set
// on one side alone.
bool HumanData::SetFiance(HumanData* man)
{
    if (!man || man == this || IsMarriaged() || man->IsMarriaged()) {
        return false;
    }
    const FriendInfo* myTop = topRecord();
    const FriendInfo* yourTop = man->topRecord();
    if (!myTop || !yourTop || myTop->Rank() > FriendRank::OldLover || yourTop->Rank() > FriendRank::OldLover) {
        return false;
    }
    FriendInfo* mine = loveRecord(man->ManId());
    FriendInfo* yours = man->loveRecord(ManId());
    if (!mine || !yours || mine->Rank() <= FriendRank::BestFriend || yours->Rank() <= FriendRank::BestFriend) {
        return false;
    }
    if (!IsCanEngagement() || !man->IsCanEngagement() || !BloodData::IsCanMarriage(true, this, man)) {
        return false;
    }
    // The engagement must be set before lover2friend runs; otherwise this couple would still be
    // among the lovers it turns back into friends.
    mine->SetFiance();
    yours->SetFiance();
    MarkChanged();
    lover2friend();
    man->lover2friend();
    setDisableSimleSavePC();
    man->setDisableSimleSavePC();
    if (IsPlayer() || man->IsPlayer()) {
        loveCompleteAchievement(AchievementData::Kind::FirstFiance);
    }
    return true;
}

// Marries two citizens who are engaged to each other and both have that engagement as their first
// record. This sets the bond only; Marriage makes the move into the new household.
bool HumanData::SetHusband(HumanData* man, bool isCanCheck)
{
    if (!man || man == this || IsMarriaged() || man->IsMarriaged() || !friendInfos || !man->friendInfos) {
        return false;
    }
    auto engagedTo = [](const FriendInfo* top, uint32_t partner) {
        return top && top->IsFiance() && top->Who() == partner;
    };
    if (!engagedTo(topRecord(), man->ManId()) || !engagedTo(man->topRecord(), ManId())) {
        return false;
    }
    // Passing false skips just this test; the mutual engagement is required in any case.
    if (isCanCheck && !BloodData::IsCanMarriage(false, this, man)) {
        return false;
    }
    // The front records can be used directly because engagedTo has just shown that each belongs to
    // the partner.
    friendInfos->front().SetHusband();
    man->friendInfos->front().SetHusband();
    MarkChanged();
    lover2friend();
    man->lover2friend();
    AddHappy(HappyData::Type::Marry);
    man->AddHappy(HappyData::Type::Marry);
    if (const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages()) {
        // The report takes the man first, whichever of the two the call was made on.
        telop->MarriageReport(IsMale() ? this : man, IsMale() ? man : this);
    }
    setDisableSimleSavePC();
    man->setDisableSimleSavePC();
    // Pregnancy reports between the two start afresh with the wedding; StrStatusMarriage reads
    // them to decide on its label.
    cleanReportPregnancy(man);
    man->cleanReportPregnancy(this);
    return true;
}

// Climbs exactly one rank at a time, and only on this side. An empty list of records passes the
// first check but fails below, where the record itself is needed.
bool HumanData::StepupLove(HumanData* man, FriendRank newRank)
{
    if (!man || IsMarriaged() || man->IsMarriaged() || !friendInfos || !man->friendInfos) {
        return false;
    }
    const FriendInfo* myTop = topRecord();
    const FriendInfo* yourTop = man->topRecord();
    if ((myTop && myTop->Rank() > FriendRank::OldLover) || (yourTop && yourTop->Rank() > FriendRank::OldLover)) {
        return false;
    }
    FriendInfo* record = loveRecord(man->ManId());
    // One step is a difference of 1 in the enum, so the love ranks must keep their order and stay
    // without gaps.
    if (!record || static_cast<int32_t>(newRank) != static_cast<int32_t>(record->Rank()) + 1) {
        return false;
    }
    // The record climbs only to HandLover, KissLover and OldLover; engagement has its own way.
    record->StepupLove(newRank);
    // The record gives no answer of its own, so reading the rank back shows whether it took the
    // step.
    if (record->Rank() != newRank) {
        return false;
    }
    MarkChanged();
    changeMarkFriendList();
    return true;
}

bool HumanData::Marriage(uint32_t newFamilyId)
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    // A profile moved to household 0 would be lost at the next load.
    if (newFamilyId == 0 || !prof) {
        return false;
    }
    aloneCheckLevel = 1;
    MarkChanged();
    const std::shared_ptr<FamilyData> family = Familys();
    // A leader with a parents' home who leaves an empty household first goes back to the parents,
    // and the household left behind is queued for deletion. This must precede SetMarriage, while
    // the profile still belongs to the old household.
    if (family && family->Leader() == ManId() && ParentsHomeId() != 0 && family->IsEmpty()) {
        const uint32_t left = prof->SetBackPerson();
        if (const std::shared_ptr<FamilyData> emptied = WorldData::FindFamily(left)) {
            WorldData::ListDelFamilys().push_back(emptied);
        }
    }
    prof->SetMarriage(newFamilyId);
    setDisableSimleSavePC();
    return true;
}

bool HumanData::isPrinceFamilyName() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // 0 stands for no successor, also when the save or the king's data is absent, and the test
    // below then fails for everyone.
    const uint32_t successor = info && info->KingData() ? info->KingData()->SuccessorId() : 0;
    return successor != 0 && (ManId() == successor || IsParentID(successor));
}

// Applies to the king, the line of his successor, and a striker patriarch with the next two in
// succession. Without companies or strikers only the royal rules remain.
bool HumanData::IsPriorityFamilyName() const
{
    if (IsKing() || isPrinceFamilyName()) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyStriker> strikers = companys ? companys->Strikers : nullptr;
    return strikers && (strikers->IsPatriarch(this) || strikers->IsSuccessor(this) || strikers->IsNextSuccessor(this));
}

// Same as IsPriorityFamilyName but without the successor's line: an heir to the throne has
// priority for the name, not for the house, unless a striker role gives it.
bool HumanData::IsPriorityHouse() const
{
    if (IsKing()) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyStriker> strikers = companys ? companys->Strikers : nullptr;
    return strikers && (strikers->IsPatriarch(this) || strikers->IsSuccessor(this) || strikers->IsNextSuccessor(this));
}

} // namespace kingdom
