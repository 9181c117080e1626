// HumanData: the fights of today and tomorrow.
#include "people/citizen/HumanData.h"

#include "battle/DragonDropCup.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The citizen fights today, or tomorrow: in a cup year the cup's bouts and the champion's fight
// against the dragon on day 20, in other years the knights' tournaments and the strikers' league.
bool fightsOn(const HumanData& man, bool tomorrow)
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
        if (tomorrow ? cup->IsTomorrowFighter(&man) : cup->IsTodayFighter(&man)) {
            return true;
        }
        const std::shared_ptr<HumanData> winner =
            today->ValueDay() == (tomorrow ? 19 : 20) ? cup->TournamentWinner() : nullptr;
        return winner && winner->ManId() == man.ManId();
    }
    const std::shared_ptr<CompanyKnight>& knights = companys->Knights;
    const std::shared_ptr<CompanyStriker>& strikers = companys->Strikers;
    if (tomorrow) {
        return (knights && knights->IsTomorrowFighter(&man, CompanyKnight::Category::Limit)) ||
               (strikers && strikers->IsGameTommorow(&man));
    }
    return (knights && knights->IsTodayFighter(&man, CompanyKnight::Category::Limit)) ||
           (strikers && strikers->IsGameToday(&man));
}

} // namespace

bool HumanData::IsTodayFight() const { return fightsOn(*this, false); }

bool HumanData::IsTomorrowFight() const { return fightsOn(*this, true); }

} // namespace kingdom
