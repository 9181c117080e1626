// RivalData: the rival lists, their queries and record, the yearly choice of rivals and their catch-up with the player.
#include "society/RivalData.h"

#include <algorithm>
#include <cstdlib>

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using HumanList = std::vector<std::shared_ptr<HumanData>>;
using Relation = BloodData::Relation;

// Compares ids rather than records, so another record with the same id counts as listed. Id 0
// stands for nobody and never matches, and empty entries are skipped.
bool dataListed(const RivalData::RivalList& list, const HumanData* man)
{
    if (man == nullptr || !list || man->ManId() == 0) {
        return false;
    }
    return std::any_of(list->begin(), list->end(),
                       [&](const std::optional<ManID>& id) { return id && id->Who() == man->ManId(); });
}

// 0 child, 1 adult, 2 prime, 3 old.
int32_t ageRank(const HumanData& man)
{
    // Each threshold belongs to the higher rank: a citizen exactly at AgeAdult is already 1, not
    // 0.
    const int32_t age = man.Age();
    if (age < ProfileData::AgeAdult) {
        return 0;
    }
    if (age < ProfileData::AgePrime) {
        return 1;
    }
    return age < ProfileData::AgeOld ? 2 : 3;
}

// Close kin and in-laws, the spouse, fiance(e) and lover: cousins and more distant relations pass.
bool isCloseRelation(Relation relation)
{
    // The test works on the numeric values of Relation, so reordering or inserting enumerators
    // changes who is barred. Values 24 to 31, and those outside 1 to 55, pass.
    const auto value = static_cast<int32_t>(relation);
    return (value >= 1 && value <= 23) || (value >= 32 && value <= 55);
}

// A catch-up gain: nothing for no lag, the fixed gain beyond 1999, else the lag times the rate
// of its band, truncated.
int32_t hosei(int32_t npc, int32_t pc, int32_t fixedGain, float highRate, float lowRate)
{
    // Widened before subtracting, because the distance between two 32-bit values may not fit in 32
    // bits.
    const int64_t lag = int64_t{pc} - npc;
    if (lag < 1) {
        return 0;
    }
    if (lag > 1999) {
        return fixedGain;
    }
    // The rate applies to the whole lag, not just the part above the band's edge, so the gain
    // jumps there: for job points 999 gives 99.9, cut to 99, while 1000 gives 200.
    const float gain = static_cast<float>(lag) * (lag > 999 ? highRate : lowRate);
    return static_cast<int32_t>(gain);
}

HumanList orEmpty(std::optional<HumanList> list) { return list ? std::move(*list) : HumanList{}; }

// The rivals of the list that still exist and are not on screen.
HumanList catchingUp(const RivalData::RivalList& list)
{
    HumanList rivals;
    if (list) {
        for (const std::optional<ManID>& entry : *list) {
            std::shared_ptr<HumanData> man = entry ? entry->Data() : nullptr;
            if (man && !man->IsView()) {
                rivals.push_back(std::move(man));
            }
        }
    }
    return rivals;
}

} // namespace

bool RivalData::IsFightRival(const HumanData* man) const
{
    return dataListed(listFightRivals, man);
}

bool RivalData::IsWorkRival(const HumanData* man) const
{
    return dataListed(listWorkRivals, man);
}

// One pass keeps the best candidate so far. The criteria apply in strict order: the player's age
// rank, then a rival character, then the total nearest to the player's. A later one counts only
// when the earlier ones tie.
std::shared_ptr<HumanData> RivalData::scanRivals(const HumanList& list, const HumanData& pc) const
{
    const int32_t pcRank = ageRank(pc);
    const int32_t pcTotal = pc.TotalValue3S();
    std::shared_ptr<HumanData> best;
    for (const std::shared_ptr<HumanData>& man : list) {
        // IsRival reads the lists being filled, so someone chosen by an earlier pick cannot be
        // chosen again for either list.
        if (!man || IsRival(man.get()) || !man->IsLiving() || man->IsCriticalCondition() || man->IsPlayer() ||
            man->ManId() == pc.ManId() || man->IsEnemyPvP() || pc.IsHusband(man.get()) || pc.IsLover(man.get()) ||
            pc.IsFiance(man.get())) {
            continue;
        }
        if (isCloseRelation(BloodData::GetRelation(pc.Profile(), man->Profile())) || ageRank(*man) == 0) {
            continue;
        }
        if (!best) {
            best = man;
            continue;
        }
        const bool manSame = ageRank(*man) == pcRank;
        const bool bestSame = ageRank(*best) == pcRank;
        // Only a match with the player's rank counts. Two candidates of different ranks that both
        // differ from the player's are equal here and go on to the next criterion.
        if (manSame != bestSame) {
            if (manSame) {
                best = man;
            }
            continue;
        }
        const bool manRival = man->IsRivalCharacter();
        const bool bestRival = best->IsRivalCharacter();
        if (manRival != bestRival) {
            if (manRival) {
                best = man;
            }
            continue;
        }
        // Strictly nearer is required, so list order breaks ties: for a player at 300, totals of
        // 290 and 310 are both 10 away and the earlier one stays.
        if (std::abs(int64_t{man->TotalValue3S()} - pcTotal) < std::abs(int64_t{best->TotalValue3S()} - pcTotal)) {
            best = man;
        }
    }
    return best;
}

void RivalData::InitialyzeRivals()
{
    const SaveInfo* info = WorldData::SaveData().get();
    // Leaves before anything is touched, so the existing lists and the change mark survive.
    if (!info || !info->Today() || info->Today()->IsBeforeStart()) {
        return;
    }
    // Must come before the scans, because scanRivals skips everyone still listed and last year's
    // rivals would otherwise be barred from this year's choice.
    listFightRivals.reset();
    listWorkRivals.reset();
    changed = true;
    const HumanData* pc = WorldData::PlayerData();
    const CompanyData* companys = WorldData::Companys().get();
    // The lists stay none here, which differs from the existing but possibly empty lists of a
    // player who may have rivals.
    if (!pc || !companys || !pc->IsAdult() || pc->IsTraveler() || pc->IsKing() || pc->IsTemple()) {
        return;
    }
    using Group = HumanData::Group;
    // The target list must already exist, since it is dereferenced without a check. The id is
    // stored at once so that the next pick sees it; when nobody qualifies, nothing is added.
    const auto pick = [&](RivalList& into, const HumanList& from) {
        if (std::shared_ptr<HumanData> rival = scanRivals(from, *pc)) {
            into->emplace_back(ManID(rival));
        }
    };
    const HumanList knights = companys->Knights ? companys->Knights->AllMembers() : HumanList{};
    const HumanList strikers = companys->Strikers ? companys->Strikers->AllMembers() : HumanList{};
    const HumanList gunners = companys->Gunners ? orEmpty(companys->Gunners->CurrentMembers()) : HumanList{};
    const HumanList farmers = companys->Farmers ? orEmpty(companys->Farmers->AllMembers()) : HumanList{};

    listFightRivals.emplace();
    pick(listFightRivals, knights);
    pick(listFightRivals, strikers);
    pick(listFightRivals, gunners);
    // Runs before the work picks, so a farmer's best match among the farmers becomes a fight rival
    // and the work pick below takes the next best.
    if (pc->Company() == Group::Farmer) {
        pick(listFightRivals, farmers);
    }

    listWorkRivals.emplace();
    pick(listWorkRivals, farmers);
    // The player's own institution was already searched for a fight rival, so this pick finds a
    // second person there or nobody. A farmer needs no case, as the farmers were searched just
    // above.
    switch (pc->Company()) {
    case Group::Knight: pick(listWorkRivals, knights); break;
    case Group::Striker: pick(listWorkRivals, strikers); break;
    case Group::Gunner: pick(listWorkRivals, gunners); break;
    default: break;
    }
}

int32_t RivalData::getHoseiJobPoint(int32_t npc, int32_t pc) { return hosei(npc, pc, 416, 0.2f, 0.1f); }

// The low rates and the truncation mean that a lag below 100 gives nothing: 99 times 0.01 is 0.99,
// cut to 0.
int32_t RivalData::getHoseiExplorePoint(int32_t npc, int32_t pc) { return hosei(npc, pc, 30, 0.015f, 0.01f); }

void RivalData::HoseiDaily()
{
    const HumanData* pc = WorldData::PlayerData();
    if (!pc) {
        return;
    }
    for (const std::shared_ptr<HumanData>& rival : catchingUp(listWorkRivals)) {
        const int32_t gain = getHoseiJobPoint(rival->JobPointLocal(), pc->JobPointLocal());
        if (gain >= 1) {
            rival->AddJobPoint(gain, false);
        }
    }
    // Gathered once for both loops below, so the same fighters get the points and the parameter
    // experience.
    const HumanList fighters = catchingUp(listFightRivals);
    for (const std::shared_ptr<HumanData>& rival : fighters) {
        const int32_t gain = getHoseiExplorePoint(rival->ExplorePointLocal(), pc->ExplorePointLocal());
        if (gain >= 1) {
            rival->AddExplorePoint(gain, true);
        }
    }
    for (const std::shared_ptr<HumanData>& rival : fighters) {
        // This step looks at the total ability, not the points, so a fighter level with or ahead
        // of the player in total gets no experience even after gaining points above.
        if (rival->TotalValue3S() < pc->TotalValue3S()) {
            rival->AddParamExp(static_cast<AnimalData::ParamCode>(EngineUtility::RangeRandom(0, 3)), 5000);
        }
    }
}

void RivalData::Rescue5067()
{
    const auto gone = [](const std::optional<ManID>& entry) { return !entry || !entry->Data(); };
    for (RivalList* list : {&listFightRivals, &listWorkRivals}) {
        // Empty entries go as well as unresolved ids. The mark is set only when something was
        // erased, and a list that loses its last entry stays an empty list rather than none.
        if (*list && std::erase_if(**list, gone) > 0) {
            changed = true;
        }
    }
}

void RivalData::Save5792() const
{
    SaveManager::Write(listFightRivals);
    SaveManager::Write(listWorkRivals);
}

std::shared_ptr<RivalData> RivalData::Load5792()
{
    auto rivals = std::make_shared<RivalData>();
    // The reads must follow the order of the writes in Save5792, or the two lists would change
    // places. A loaded object starts unmarked.
    rivals->listFightRivals = SaveManager::ReadListManID();
    rivals->listWorkRivals = SaveManager::ReadListManID();
    return rivals;
}

} // namespace kingdom
