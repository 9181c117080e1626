// CompanyData: the registry that holds the kingdom's institutions.
#pragma once

#include <memory>

#include "society/RivalData.h"

namespace kingdom {

class CompanyData {
public:
    CompanyData();

    // Called at every period step of the clock; does nothing.
    void OnChangeKoku();

    // The player's rivals.
    std::shared_ptr<RivalData> Rivals;
};

} // namespace kingdom
