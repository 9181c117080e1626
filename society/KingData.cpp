// KingData: construction, the player test and the saved form of the monarch's record.
#include "society/KingData.h"

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

KingData::KingData() : kingData(std::make_shared<GenerationData>(-1, 0)) {}

bool KingData::IsKingPC() const
{
    const uint32_t id = KingId();
    return id != 0 && id == HumanData::PlayerId();
}

void KingData::Save5792() const
{
    SaveManager::Write(coronation);
    SaveManager::Write(kingData != nullptr);
    if (kingData) {
        kingData->Save5792();
    }
}

std::shared_ptr<KingData> KingData::Load5792()
{
    auto king = std::make_shared<KingData>();
    king->coronation = SaveManager::ReadBool();
    if (SaveManager::ReadBool()) {
        king->kingData = GenerationData::Load5792();
    }
    return king;
}

} // namespace kingdom
