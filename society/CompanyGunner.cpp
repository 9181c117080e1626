// CompanyGunner: the gunners' saved record.
#include "society/CompanyGunner.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void CompanyGunner::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(rankData ? 1 : 0));
    if (rankData) {
        rankData->Save5792();
    }
    SaveManager::Write(rankCandidate);
    SaveManager::Write(listVoteMember);
    SaveManager::Write(nextChief);
}

std::shared_ptr<CompanyGunner> CompanyGunner::Load5792()
{
    auto gunners = std::make_shared<CompanyGunner>();
    gunners->rankData = SaveManager::ReadByte() != 0 ? RankManager::Load5792() : nullptr;
    gunners->rankCandidate = SaveManager::ReadListManID();
    gunners->listVoteMember = SaveManager::ReadListHumanData();
    gunners->nextChief = SaveManager::ReadManID();
    gunners->changed = false;
    return gunners;
}

} // namespace kingdom
