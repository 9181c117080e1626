// CompanyTemple: the temple's saved record.
#include "society/CompanyTemple.h"

#include <vector>

#include "core/storage/SaveManager.h"

namespace kingdom {

void CompanyTemple::Save5792() const
{
    SaveManager::Write(std::optional<std::vector<std::optional<ManID>>>(std::in_place, dicMembers.begin(), dicMembers.end()));
}

std::shared_ptr<CompanyTemple> CompanyTemple::Load5792()
{
    auto temple = std::make_shared<CompanyTemple>();
    const std::optional<std::vector<std::optional<ManID>>> list = SaveManager::ReadListManID();
    if (list && !list->empty() && list->size() <= temple->dicMembers.size()) {
        for (size_t i = 0; i < list->size(); ++i) {
            temple->dicMembers[i] = (*list)[i];
        }
    }
    temple->changed = false;
    return temple;
}

} // namespace kingdom
