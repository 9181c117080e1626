// CompanyData: who may be moved into the houses of the knights and of the gunners' leaders.
#include "society/CompanyData.h"

#include "people/HumanData.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// The strikers' leader, a successor or the next successor: people the striker houses keep.
bool isStrikerLine(const CompanyStriker* strikers, const HumanData* man)
{
    return strikers && (strikers->IsLeader(man) || strikers->IsSuccessor(man) || strikers->IsNextSuccessor(man));
}

} // namespace

bool CompanyData::TestDudaStriker(const HumanData* man, int32_t needF) const
{
    if (!man || !man->IsLiving() || !man->IsAdult()) {
        return false;
    }
    if (man->IsKing()) {
        return false;
    }
    if (Temples && (Temples->IsPriest(man->ManId()) || Temples->IsMiko(man->ManId()))) {
        return false;
    }
    if (isStrikerLine(Strikers.get(), man)) {
        return false;
    }
    if (man->IsStriker()) {
        // A striker's spouse leaves a striker household behind: only when that household can
        // spare the spouse and, when asked, enough ordinary houses are free for the move.
        const std::shared_ptr<HumanData> husband = man->GetHusband();
        if (husband) {
            if (isStrikerLine(Strikers.get(), husband.get())) {
                return false;
            }
            if (needF >= 1 && WorldData::CountFreeHouseNormal() < needF) {
                return false;
            }
        }
    }
    return true;
}

} // namespace kingdom
