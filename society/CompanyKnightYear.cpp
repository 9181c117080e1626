// CompanyKnight: the yearly change of the knight list, new knights, the knights' houses and their salary.
#include <algorithm>
#include <utility>

#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/PlayersLogData.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Job = JobTitle::Index;
using Kind = AchievementData::Kind;

// An empty entry gives null, and Data() can give null for an id whose citizen has left the world,
// so callers need only one pointer check. A dead citizen can still resolve, which is why they test
// IsLiving separately.
std::shared_ptr<HumanData> yearResolve(const std::optional<ManID>& entry) { return entry ? entry->Data() : nullptr; }

// Matches by id and not by object. An empty entry matches nothing, not even id 0.
bool yearContainsId(const std::vector<std::optional<ManID>>& list, uint32_t id)
{
    return std::any_of(list.begin(), list.end(), [id](const std::optional<ManID>& e) { return e && e->Who() == id; });
}

bool isKnightHouse(AreaName home) { return AreaData::GetDiscountType(home) == AreaData::AreaType::Knight; }

// Also false while there is no company data or no council, so callers need no checks of their own.
bool isPresident(const HumanData* man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Leaders && companys->Leaders->TestPresident(man);
}

// Moves free of charge. A search that found no house hands in AreaName::unknown, and then the man
// stays where he is; man itself must not be null.
void move(const std::shared_ptr<HumanData>& man, AreaName house, bool independence)
{
    if (AreaNameExt::IsEnable(house)) {
        man->ChangeNewHouse(house, independence, false);
    }
}

} // namespace

// Gives a citizen the job, company, rank and title of his place in the list. It touches neither
// the list nor his house; AddKnight and NewYear see to those.
void CompanyKnight::initKnightInfo(const std::shared_ptr<HumanData>& man, int32_t rank)
{
    if (!man) {
        return;
    }
    if (isPresident(man.get())) {
        // The second call decides the current job, so a president keeps the chair whatever his
        // rank. With rank 3 he ends as Chairperson, not as a heavy or light knight.
        man->SetCurrentJob(static_cast<uint8_t>(Job::KnightCaptain));
        man->SetCurrentJob(static_cast<uint8_t>(Job::Chairperson));
    } else if (rank == 0) {
        man->SetCurrentJob(static_cast<uint8_t>(Job::KnightCaptain));
    } else if (rank < countHeavy) {
        man->SetCurrentJob(static_cast<uint8_t>(Job::KnightHeavy));
    } else {
        man->SetCurrentJob(static_cast<uint8_t>(Job::KnightLight));
    }
    man->SetCompany(HumanData::Group::Knight);
    // The rank is stored in eight bits. A rank of 200 is held at 127 here, where a bare cast would
    // turn it into -56.
    man->SetRank(static_cast<int8_t>(std::clamp(rank, -128, 127)));
    man->SetTitles(static_cast<uint32_t>(HumanData::Titles::SwordMan));
    // Comes after job, company and rank are set, so the distribution works with the new values.
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->DistributionByNewJob(man, false, false, false);
    }
    if (!man->IsPlayer()) {
        return;
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->PlayersLog()) {
        info->PlayersLog()->AddJob();
    }
    std::vector<Kind> kinds;
    // Reads the job back instead of the rank, so that the president's case is seen. The
    // achievements add up: a heavy knight earns one, a captain two, a chairperson three and a
    // light knight none.
    switch (static_cast<Job>(man->CurrentJob())) {
    case Job::KnightHeavy: kinds = {Kind::KnightSenior}; break;
    case Job::KnightCaptain: kinds = {Kind::KnightSenior, Kind::KnightLeader}; break;
    case Job::Chairperson: kinds = {Kind::KnightSenior, Kind::KnightLeader, Kind::Chairman}; break;
    default: break;
    }
    for (const Kind kind : kinds) {
        man->CompleteAchievement(kind);
    }
}

bool CompanyKnight::AddKnight(const std::shared_ptr<HumanData>& man)
{
    // The limit is raised to at least 0 before the cast, because a negative number would become a
    // huge size_t and let anyone in. Room and eligibility are tested before membership.
    if (!listKnightsId || !man || listKnightsId->size() >= static_cast<size_t>(std::max(LimitKnights(), 0)) ||
        !isEnableKnight(man.get(), 1)) {
        return false;
    }
    if (yearContainsId(*listKnightsId, man->ManId())) {
        return true;
    }
    // The house is sought before anything is changed, so a failure leaves the man and the list as
    // they were. It must also precede the append: only with an empty list does the search offer
    // the leader's house.
    const AreaName house = scanFreeHouse(false);
    if (!AreaNameExt::IsEnable(house)) {
        return false;
    }
    // The size before the append is the index of the new entry. The first knight gets 0 and
    // becomes captain, the next gets 1.
    const int32_t rank = static_cast<int32_t>(listKnightsId->size());
    listKnightsId->emplace_back(ManID(man));
    changed = true;
    initKnightInfo(man, rank);
    man->ChangeNewHouse(house, AreaData::TestEnableLeaderHouse(man.get()), false);
    return true;
}

AreaName CompanyKnight::scanFreeHouse(bool onlyKnight) const
{
    // Without knights the newcomer will be the captain, so the leader's house is returned without
    // asking who lives in it.
    if (!listKnightsId || listKnightsId->empty()) {
        return AreaData::KnightLeaderHomes();
    }
    // Works on a copy of the knight houses and strikes out those with a living resident of any
    // company. The dead and PvP enemies hold no house.
    std::vector<AreaName> free = AreaData::KnightHomes();
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (man && man->IsLiving() && !man->IsEnemyPvP()) {
                std::erase(free, man->HomeArea());
            }
        }
    }
    if (!free.empty()) {
        // The upper bound passed is one past the last index, so the code relies on RangeRandom
        // excluding it. With one free house the index can only be 0.
        return free[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(free.size())))];
    }
    return onlyKnight ? AreaName::unknown : WorldData::FreeHouse();
}

// Either the whole move happens or nothing does, and the caller is not told which. Whether someone
// already lives in newHouse is not checked here.
void CompanyKnight::payAndMove(const std::shared_ptr<HumanData>& man, AreaName newHouse, bool independence, bool pay)
{
    if (!man || !AreaNameExt::IsEnable(newHouse) || man->IsPlayer()) {
        return;
    }
    const AreaName home = man->HomeArea();
    const std::shared_ptr<HumanData> husband = man->GetHusband();
    const AreaData::HomeCategory category = AreaData::GetHomeKeyword(home);
    if (category == AreaData::HomeCategory::Residence && husband && husband->IsPlayer()) {
        return;
    }
    // Whoever lives in the king's home leaves it only by an independent move, and only if neither
    // he nor his husband is the king.
    if (category == AreaData::HomeCategory::Unique && home == AreaData::KingHomes() &&
        (!independence || man->IsKing() || (husband && husband->IsKing()))) {
        return;
    }
    if (pay) {
        // The price depends on the man as well as the house, so NewYear sets his new company
        // before calling. With 10 money and a price of 10 he moves and keeps 0; with 9 he stays
        // and pays nothing.
        const int32_t price = AreaData::HomePrice(newHouse, man.get());
        if (price > 0) {
            if (man->Money() < price) {
                return;
            }
            man->AddMoney(-price);
        }
    }
    man->ChangeNewHouse(newHouse, independence, false);
}

// Takes next year's list and drops the empty, dead and ineligible entries, keeping the order,
// since a place in the result becomes a rank.
std::vector<std::optional<ManID>> CompanyKnight::guardStriker2513()
{
    const std::vector<std::optional<ManID>> next = GetNextList();
    std::vector<std::optional<ManID>> kept;
    int32_t needF = 4;
    for (const std::optional<ManID>& entry : next) {
        const std::shared_ptr<HumanData> man = yearResolve(entry);
        if (!man || !man->IsLiving() || !isEnableKnight(man.get(), needF)) {
            continue;
        }
        kept.push_back(entry);
        // A single striker leaves a striker house behind, which takes one more free house.
        if (man->IsStriker() && man->IsSingle()) {
            // Raised only after the man himself was tested, so it weighs on those behind him.
            // After two single strikers the next entry is tested with 6 instead of 4.
            ++needF;
        }
    }
    // The list handed out is the cache itself unless it had to be trimmed.
    if (cacheNextList && cacheNextList->size() <= static_cast<size_t>(std::max(LimitKnights(), 0))) {
        // Cleared, not reset: the cache stays present but empty, and ScanDeputy then falls back on
        // the knights themselves.
        cacheNextList->clear();
    }
    return kept;
}

void CompanyKnight::NewYear()
{
    changed = true;
    // The reset makes GetNextList build a fresh list. The old knights are copied next, because
    // they are needed below to tell newcomers from the dropped.
    cacheNextList.reset();
    const std::vector<std::optional<ManID>> oldList = listKnightsId.value_or(std::vector<std::optional<ManID>>{});
    listKnightsId = guardStriker2513();
    // Read after the list was replaced, so this is the new captain.
    const std::shared_ptr<HumanData> captain = Leader();
    const AreaName leaderHouse = AreaData::KnightLeaderHomes();
    const std::shared_ptr<CompanyData> companys = WorldData::Companys();

    if (captain) {
        const std::shared_ptr<HumanData> oldCaptain = oldList.empty() ? nullptr : yearResolve(oldList.front());
        // The old captain leaves before the new one moves in, unless both share a family. Family
        // id 0 means no family, so two zeros do not count as a match.
        if (oldCaptain && oldCaptain->ManId() != captain->ManId() && oldCaptain->HomeArea() == leaderHouse &&
            !(oldCaptain->FamilyId() != 0 && oldCaptain->FamilyId() == captain->FamilyId())) {
            move(oldCaptain, oldCaptain->IsKnight() ? scanFreeHouse(false) : WorldData::FreeHouse(), false);
        }
        if (!testKingCouple(captain.get()) && captain->HomeArea() != leaderHouse) {
            move(captain, leaderHouse, AreaData::TestEnableLeaderHouse(captain.get()));
        }
    }

    // Walks a copy, so index and rank stay in step even if a call below changes listKnightsId.
    const std::vector<std::optional<ManID>> newList = *listKnightsId;
    for (size_t rank = 0; rank < newList.size(); ++rank) {
        const std::shared_ptr<HumanData> knight = yearResolve(newList[rank]);
        if (!knight || !knight->IsLiving()) {
            continue;
        }
        bool pay = true;
        // A newcomer must leave his former company before initKnightInfo overwrites Company(),
        // which selects the case. Former strikers do not pay, nor do those whom the temple's Kill
        // reports as removed; the others do.
        if (!yearContainsId(oldList, knight->ManId()) && companys) {
            switch (knight->Company()) {
            case HumanData::Group::Temple: pay = !(companys->Temples && companys->Temples->Kill(knight.get())); break;
            case HumanData::Group::Striker:
                if (companys->Strikers) {
                    companys->Strikers->Kill(knight.get());
                }
                pay = false;
                break;
            case HumanData::Group::Gunner:
                if (companys->Gunners) {
                    companys->Gunners->Kill(knight.get());
                }
                break;
            case HumanData::Group::Farmer:
                if (companys->Farmers) {
                    companys->Farmers->Kill(knight.get());
                }
                break;
            default:
                if (companys->School) {
                    companys->School->Kill(knight.get());
                }
                break;
            }
        }
        // The rank is the index in the list, so an entry skipped above still uses up its number.
        initKnightInfo(knight, static_cast<int32_t>(rank));
        const AreaName home = knight->HomeArea();
        if (rank >= 1 && !testKingCouple(knight.get()) && !isKnightHouse(home) && home != leaderHouse) {
            // A payer is offered knight houses only and stays put when none is free. Someone
            // exempt from payment may also get an ordinary house.
            payAndMove(knight, scanFreeHouse(pay), true, pay);
        }
    }

    for (const std::optional<ManID>& entry : oldList) {
        const std::shared_ptr<HumanData> man = yearResolve(entry);
        if (!man || !man->IsLiving() || yearContainsId(newList, man->ManId())) {
            continue;
        }
        // He becomes a commoner before the price of his new house is asked. If he cannot pay it,
        // he stays in the knight house.
        man->ChangeToPeople(false);
        if (isKnightHouse(man->HomeArea())) {
            payAndMove(man, WorldData::FreeHouse(), false, true);
        }
    }

    if (companys) {
        // The leavers are gathered first and moved afterwards, so nobody changes house while the
        // citizens are being walked. Without a captain nobody is picked.
        std::vector<std::shared_ptr<HumanData>> exit;
        for (const auto& [id, man] : companys->dictHumansData) {
            if (companys->TestLeaderHouseExitFamily(man.get(), captain.get(), leaderHouse)) {
                exit.push_back(man);
            }
        }
        companys->ExpelLeaderHouse(exit, leaderHouse);
    }
}

int32_t CompanyKnight::CalcPayroll(const std::shared_ptr<HumanData>& man)
{
    return CompanyData::PayMartialSalary(man, 20000.0f, 15000.0f, 10000.0f);
}

} // namespace kingdom
