// CompanyKnight: the knights' saved record.
#include "society/CompanyKnight.h"

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

CompanyKnight::CompanyKnight()
    : tournamentDatas(std::vector<std::shared_ptr<TournamentData>>{std::make_shared<TournamentData>(),
                                                                   std::make_shared<TournamentData>()}),
      listKnightsId(std::in_place)
{
}

int32_t CompanyKnight::CountLifeMember() const
{
    int32_t count = 0;
    if (listKnightsId) {
        for (const std::optional<ManID>& entry : *listKnightsId) {
            const std::shared_ptr<HumanData> man = entry ? entry->Data() : nullptr;
            if (man && man->IsLiving()) {
                ++count;
            }
        }
    }
    return count;
}

void CompanyKnight::Save5792() const
{
    const size_t count = tournamentDatas ? tournamentDatas->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TournamentData>& tournament = (*tournamentDatas)[i];
        if (tournament) {
            tournament->Save5792();
        } else {
            TournamentData().Save5792();
        }
    }
    SaveManager::Write(listKnightsId);
    SaveManager::Write(cacheNextList);
}

std::shared_ptr<CompanyKnight> CompanyKnight::Load5792()
{
    auto knights = std::shared_ptr<CompanyKnight>(new CompanyKnight(Loading{}));
    const uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        knights->tournamentDatas.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            knights->tournamentDatas->push_back(TournamentData::Load5792());
        }
    }
    knights->listKnightsId = SaveManager::ReadListManID();
    knights->cacheNextList = SaveManager::ReadListManID();
    knights->changed = false;
    return knights;
}

} // namespace kingdom
