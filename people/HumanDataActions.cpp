// HumanData: the automatic action step and today's fights.
#include "people/HumanData.h"

#include "battle/DragonDropCup.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

bool HumanData::UpdateActionNPC(bool /*hide*/)
{
    // pending: the citizens' action codes and their steps
    return false;
}

bool HumanData::IsTodayFight() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (today == nullptr || !companys) {
        return false;
    }
    if (today->IsDDCupYear()) {
        const std::shared_ptr<DragonDropCup>& cup = companys->DDCup;
        if (!cup) {
            return false;
        }
        if (cup->IsTodayFighter(this)) {
            return true;
        }
        // The champion fights the dragon on day 20.
        const std::shared_ptr<HumanData> winner = today->ValueDay() == 20 ? cup->TournamentWinner() : nullptr;
        return winner && winner->ManId() == ManId();
    }
    return (companys->Knights && companys->Knights->IsTodayFighter(this, CompanyKnight::Category::Limit)) ||
           (companys->Strikers && companys->Strikers->IsGameToday(this));
}

bool HumanData::RescueFreeze()
{
    // pending: the rescue of a stuck citizen comes with the citizens' day rules
    return false;
}

} // namespace kingdom
