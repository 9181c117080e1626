// RivalData: the rival lists, their queries and record, and the rival catch-up.
#include "society/RivalData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

namespace {

bool listed(const RivalData::RivalList& list, const HumanData* man)
{
    if (man == nullptr || !list || man->ManId() == 0) {
        return false;
    }
    return std::any_of(list->begin(), list->end(),
                       [&](const std::optional<ManID>& id) { return id && id->Who() == man->ManId(); });
}

} // namespace

bool RivalData::IsFightRival(const HumanData* man) const
{
    return listed(listFightRivals, man);
}

bool RivalData::IsWorkRival(const HumanData* man) const
{
    return listed(listWorkRivals, man);
}

void RivalData::HoseiDaily()
{
    // Rivals are named by the yearly choice, which joins with the rival rules; until then the
    // lists name nobody to catch up.
}

void RivalData::Save5792() const
{
    SaveManager::Write(listFightRivals);
    SaveManager::Write(listWorkRivals);
}

std::shared_ptr<RivalData> RivalData::Load5792()
{
    auto rivals = std::make_shared<RivalData>();
    rivals->listFightRivals = SaveManager::ReadListManID();
    rivals->listWorkRivals = SaveManager::ReadListManID();
    return rivals;
}

} // namespace kingdom
