// CompanyData: the dispatch of the council's questions to the institutions.
#include "society/CompanyData.h"

#include <utility>

#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"

namespace kingdom {

// Routes the council's questions to the company concerned and returns its answer unaltered. Null
// can mean a group without a company here, a company that is not set, or a company's own null
// answer, and callers cannot tell these apart.
std::shared_ptr<HumanData> CompanyData::ScanDeputy(CompanyLeaders::Groups group, std::vector<std::shared_ptr<HumanData>> disables)
{
    switch (group) {
    // Only one case runs, so the list is moved from at most once.
    case CompanyLeaders::Groups::Knight: return Knights ? Knights->ScanDeputy(std::move(disables)) : nullptr;
    case CompanyLeaders::Groups::Striker: return Strikers ? Strikers->ScanDeputy(std::move(disables)) : nullptr;
    case CompanyLeaders::Groups::Gunner: return Gunners ? Gunners->ScanDeputy(std::move(disables)) : nullptr;
    case CompanyLeaders::Groups::Farmer: return Farmers ? Farmers->ScanDeputy(std::move(disables)) : nullptr;
    default: return nullptr;
    }
}

std::shared_ptr<HumanData> CompanyData::NextChief(HumanData::Group group)
{
    switch (group) {
    case HumanData::Group::Knight: return Knights ? Knights->NextChief() : nullptr;
    case HumanData::Group::Striker: return Strikers ? Strikers->NextChief() : nullptr;
    case HumanData::Group::Gunner: return Gunners ? Gunners->NextChief() : nullptr;
    case HumanData::Group::Farmer: return Farmers ? Farmers->NextChief() : nullptr;
    default: return nullptr;
    }
}

// The registry is marked changed even when there is no council to take the new leader. A null man
// is passed on as it is.
void CompanyData::SetNewPresident(const std::shared_ptr<HumanData>& man)
{
    if (Leaders) {
        Leaders->SetLeader(man);
    }
    changed = true;
}

} // namespace kingdom
