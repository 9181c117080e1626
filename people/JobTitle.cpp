// JobTitle: the saved record of a job title and its history.
#include "people/JobTitle.h"

#include <algorithm>

#include "core/storage/SaveManager.h"

namespace kingdom {

void JobTitle::Save5792() const
{
    SaveManager::Write(jv);
    if (!listOld || listOld->empty()) {
        SaveManager::Write(static_cast<uint8_t>(0));
        return;
    }
    // A history longer than the count byte can say keeps its newest entries, so the file stays
    // readable and the latest posts (which the leader checks look at) survive.
    size_t count = std::min(listOld->size(), MaxSavedHistory);
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = listOld->size() - count; i < listOld->size(); ++i) {
        SaveManager::Write(static_cast<uint8_t>((*listOld)[i]));
    }
}

std::shared_ptr<JobTitle> JobTitle::Load5792()
{
    auto title = std::make_shared<JobTitle>();
    title->jv = SaveManager::ReadByte();
    uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        title->listOld.emplace();
        title->listOld->reserve(count);
        for (uint8_t i = 0; i < count; ++i) {
            title->listOld->push_back(static_cast<Index>(SaveManager::ReadByte()));
        }
    }
    return title;
}

} // namespace kingdom
