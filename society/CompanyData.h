// CompanyData: the registry that holds the kingdom's institutions and the citizen registry.
#pragma once

#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

#include "society/RivalData.h"

namespace kingdom {

class HumanData;

class CompanyData {
public:
    using HumanMap = tsl::ordered_map<uint32_t, std::shared_ptr<HumanData>>;

    CompanyData();

    // Called at every period step of the clock; does nothing.
    void OnChangeKoku();

    // Enters a citizen into the citizen registry (replacing a record of the same id); nothing
    // for null or id 0.
    void AddListHuman(const std::shared_ptr<HumanData>& man);
    // The citizen of the registry with that id, or null.
    std::shared_ptr<HumanData> FindHuman(uint32_t id) const;

    // The player's rivals.
    std::shared_ptr<RivalData> Rivals;
    // Every citizen, living and dead, opponents included, in the order they were entered.
    HumanMap dictHumansData;
};

} // namespace kingdom
