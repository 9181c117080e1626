// CompanyData: the institutions registry.
#include "society/CompanyData.h"

namespace kingdom {

CompanyData::CompanyData() : Rivals(std::make_shared<RivalData>()) {}

void CompanyData::OnChangeKoku() {}

} // namespace kingdom
