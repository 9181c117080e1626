// RankManager: the saved record of a ranking.
#include "society/RankManager.h"

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

namespace {

void writeRanking(const RankManager::Ranking* ranking)
{
    const size_t count = ranking ? ranking->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    if (ranking == nullptr) {
        return;
    }
    for (const auto& [position, man] : *ranking) {
        SaveManager::Write(position);
        man.Save5792();
    }
}

RankManager::Ranking readRanking()
{
    RankManager::Ranking ranking;
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        const int32_t position = SaveManager::ReadInt();
        ranking.insert_or_assign(position, ManID::Load5792());
    }
    return ranking;
}

} // namespace

int32_t RankManager::CountLifeMember() const
{
    int32_t count = 0;
    for (const auto& [position, man] : dicData) {
        const std::shared_ptr<HumanData> member = man.Data();
        if (member && member->IsLiving()) {
            ++count;
        }
    }
    return count;
}

void RankManager::Save5792() const
{
    writeRanking(&dicData);
    writeRanking(nextData ? &*nextData : nullptr);
}

std::shared_ptr<RankManager> RankManager::Load5792()
{
    auto rank = std::make_shared<RankManager>();
    rank->dicData = readRanking();
    Ranking next = readRanking();
    if (!next.empty()) {
        rank->nextData = std::move(next);
    }
    return rank;
}

} // namespace kingdom
