// HumanData: the farmers' bazaar shop keeper of the day.
#include "people/HumanData.h"

#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

bool HumanData::IsShopOwnerEnable() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return info && info->Today() && info->Today()->IsBazaarDay() && companys && companys->Farmers &&
           companys->Farmers->IsShopMan(this);
}

} // namespace kingdom
