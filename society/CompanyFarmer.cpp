// CompanyFarmer: the shop man test and the farmers' saved record.
#include "society/CompanyFarmer.h"

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

bool CompanyFarmer::IsShopMan(const HumanData* who) const
{
    return who != nullptr && shopMan && who->ManId() != 0 && shopMan->Who() == who->ManId();
}

void CompanyFarmer::Save5792() const
{
    (rankData ? *rankData : RankManager()).Save5792();
    SaveManager::Write(shopMan);
}

std::shared_ptr<CompanyFarmer> CompanyFarmer::Load5792()
{
    auto farmers = std::make_shared<CompanyFarmer>();
    farmers->rankData = RankManager::Load5792();
    farmers->shopMan = SaveManager::ReadManID();
    farmers->changed = false;
    return farmers;
}

} // namespace kingdom
