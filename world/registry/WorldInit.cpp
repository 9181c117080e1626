// WorldInit: the new game from the starting data, the yearly calendar of fixed days and the martial support gold.
#include "world/registry/WorldInit.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "economy/DropData.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the kingdom's yearly calendar and starts a new game. The daily entry point takes the save
// and company records from the world registry, does the common resets, then branches on the
// 0-based day of the year. Days 28 and 0 belong together: the rankings drawn up on day 28 take
// effect at the new year. The cup year changes several branches. The returned number is the
// player's own gain, while payments to other citizens go straight into their records.
constexpr int32_t martialSupportGold = 2500;
constexpr int32_t martialEmphasisGold = 5000;

// One day clean-up of the drops registry, when there is one.
void cleanupDrops(void (DropData::*cleanup)())
{
    if (const auto& drops = WorldData::DropData()) {
        ((*drops).*cleanup)();
    }
}

// The work of the new year (day 0).
void newYear(SaveInfo& info, CompanyData& companys, const GameDate& today)
{
    companys.School->RecoverStudents();
    info.AddExpOnNewYear();
    companys.School->InitSchoolEnv();
    if (today.IsDDCupAfter()) {
        cleanupDrops(&DropData::CleanupGibble);
    }
    companys.Knights->NewYear();
    companys.Gunners->SetupNewYear();
    if (today.IsDDCupYear()) {
        cleanupDrops(&DropData::CleanupGibble);
        companys.DDCup->Setup();
    } else {
        // The two knight tournaments are set up only outside cup years, when the cup is not held.
        companys.Knights->SetupTournament(CompanyKnight::Category::Choose);
        companys.Knights->SetupTournament(CompanyKnight::Category::Chivalric);
    }
    companys.Strikers->SetupLeague();
    companys.Farmers->SetupNewYear();
    companys.Gunners->GoOutGunTopHouse();
}

// The payroll and next year's rankings (day 28); the player's pay when above 0, else 0.
int32_t payday(CompanyData& companys, const GameDate& today)
{
    cleanupDrops(&DropData::RecalledBazaar);
    const int32_t pay = companys.CalcPayroll();
    // The cache must be cleared before the list is asked for, so that both sorts below work from
    // the ranking as it stands now.
    companys.Knights->ResetNextCache();
    const std::vector<std::optional<ManID>> nextKnights = companys.Knights->GetNextList();
    // At the end of a cup year the gunners are not sorted again, so their earlier ranking stays;
    // the farmers are sorted every year.
    if (!today.IsDDCupYear()) {
        companys.Gunners->SortGunner(nextKnights);
    }
    companys.Farmers->SortFarm(nextKnights);
    return std::max(pay, 0);
}

} // namespace

WorldInit::WorldInit()
{
    GameSystem* game = GameSystem::Instance();
    FileSystem* files = game ? game->FileManager() : nullptr;
    if (!files || !files->LoadInitialData()) {
        return;
    }
    // Read after the load, so the reset reaches the newly loaded save. It changes memory only: the
    // slot still holds the level of the starting data.
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->ResetCountryLevel();
    }
}

int32_t WorldInit::InitialyzeDaily()
{
    // These copies share ownership, so both records outlive the day's work even if the registry is
    // given others meanwhile.
    const std::shared_ptr<SaveInfo> info = WorldData::SaveData();
    const std::shared_ptr<CompanyData> companys = WorldData::Companys();
    if (!info || !info->Today() || !companys) {
        return 0;
    }
    const GameDate today(info->Today()->Value());
    const bool cupYear = today.IsDDCupYear();

    companys->Knights->CleanNextChiefCache();
    info->InitDiscussion();
    if (const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules()) {
        weddings->CleanupOldWedding();
    }
    companys->School->InitLunchList();

    switch (today.ValueDay()) {
    case 0:
        newYear(*info, *companys, today);
        return 0;
    case 1:
        companys->School->RecoverStudents();
        companys->Gunners->AutoCandidate();
        companys->InitialyzeRivals();
        [[fallthrough]];
    case 2:
    case 3:
    case 4:
        // The young apply on days 1 and 2, the others on days 3 and 4; day 4 fills every free place.
        if (!cupYear) {
            // The flags are (true, false) on days 1 and 2, (false, false) on day 3 and (false,
            // true) on day 4.
            companys->Knights->SetupChoiceEntryForNPC(today.ValueDay() <= 2, today.ValueDay() == 4);
        }
        return 0;
    case 5:
        cleanupDrops(&DropData::CleanupDelivery);
        return 0;
    case 7:
        companys->FishCompe = std::make_shared<FishingCompetition>();
        return 0;
    case 18:
        // In other years the fund is left alone, so prize money carries over until the next cup
        // year.
        if (cupYear) {
            info->ResetDragonPrize();
        }
        return 0;
    case 19:
        info->InitVoskCon20th();
        return fighterSupportGold();
    case 20:
        info->FinalizeVoskCon21th();
        return 0;
    case 25:
        cleanupDrops(&DropData::CleanupSeed);
        return 0;
    case 27:
        // Without the farm work policy the payment call is not made at all, so no farmer is paid,
        // not just the player.
        return info->IsWorkFarm() ? std::max(companys->Farmers->FarmerSupportGold(), 0) : 0;
    case 28:
        return payday(*companys, today);
    case 29:
        // This has to follow day 28, because the council takes its new chiefs from next year's
        // rankings.
        companys->Strikers->Init30th();
        companys->Leaders->ResetLeaders30th();
        companys->School->UpdateSchoolTop();
        return 0;
    default:
        return 0;
    }
}

int32_t WorldInit::fighterSupportGold()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!info || !companys || !info->IsPromoteMartial()) {
        return 0;
    }
    const int32_t gold = info->IsEmphasisMartial() ? martialEmphasisGold : martialSupportGold;
    bool paidPlayer = false;
    for (const auto& [id, man] : companys->dictHumansData) {
        // The registry may hold empty entries, so the null test comes first.
        if (!man || !man->IsLiving() || !man->IsAdult() || man->IsEnemyPvP()) {
            continue;
        }
        const HumanData::Group group = man->Company();
        if (group != HumanData::Group::Knight && group != HumanData::Group::Striker && group != HumanData::Group::Gunner) {
            continue;
        }
        man->AddMoney(gold);
        paidPlayer = paidPlayer || man->IsPlayer();
    }
    // This is the amount per head, not the total: three fighters at 2500 cost 7500, yet the result
    // is 2500 with the player among them and 0 without.
    return paidPlayer ? gold : 0;
}

} // namespace kingdom
