// CompanyData: the institutions registry and its citizen registry.
#include "society/CompanyData.h"

#include "people/HumanData.h"

namespace kingdom {

CompanyData::CompanyData() : Rivals(std::make_shared<RivalData>()) {}

void CompanyData::OnChangeKoku() {}

void CompanyData::AddListHuman(const std::shared_ptr<HumanData>& man)
{
    if (man && man->ManId() != 0) {
        dictHumansData.insert_or_assign(man->ManId(), man);
    }
}

std::shared_ptr<HumanData> CompanyData::FindHuman(uint32_t id) const
{
    auto it = dictHumansData.find(id);
    return it == dictHumansData.end() ? nullptr : it->second;
}

} // namespace kingdom
