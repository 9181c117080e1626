// CompanyTemple: the temple's saved record.
#include "society/CompanyTemple.h"

#include <vector>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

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

bool CompanyTemple::Kill(const HumanData* kill)
{
    changed = true;
    const TempleRank rank = findRank(kill ? kill->ManId() : 0);
    if (rank == TempleRank::Limit) {
        return false;
    }
    dicMembers[static_cast<size_t>(rank)].reset();
    return rank == TempleRank::MikoSlave || rank == TempleRank::PriestSlave;
}

std::shared_ptr<HumanData> CompanyTemple::getValue(TempleRank rank) const
{
    const std::optional<ManID>& post = dicMembers[static_cast<size_t>(rank)];
    return post ? post->Data() : nullptr;
}

uint32_t CompanyTemple::whoValue(TempleRank rank) const
{
    const std::optional<ManID>& post = dicMembers[static_cast<size_t>(rank)];
    return post ? post->Who() : 0;
}

CompanyTemple::TempleRank CompanyTemple::findRank(uint32_t who) const
{
    if (who == 0) {
        return TempleRank::Limit;
    }
    for (size_t i = 0; i < dicMembers.size(); ++i) {
        if (dicMembers[i] && dicMembers[i]->Who() == who) {
            return static_cast<TempleRank>(i);
        }
    }
    return TempleRank::Limit;
}

} // namespace kingdom
