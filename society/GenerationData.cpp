// GenerationData: the succession chain's lookups, new holders and its saved form.
#include "society/GenerationData.h"

#include <optional>

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

GenerationData::GenerationData(int32_t initGen, uint32_t initWho) : currentGeneration(initGen)
{
    if (initWho != 0) {
        listHistorys.push_back(initWho);
        // Only a living person becomes the cached holder; the id stays in the history either way.
        currentHuman = WorldData::FindLifeHuman(initWho);
    }
}

std::shared_ptr<HumanData> GenerationData::CurrentHuman() const
{
    // The weak pointer does not keep the citizen in existence, and a holder who has died fails the
    // second test, so both cases fall through to a fresh lookup.
    std::shared_ptr<HumanData> man = currentHuman.lock();
    if (man && man->IsLiving()) {
        return man;
    }
    man = listHistorys.empty() ? nullptr : WorldData::FindLifeHuman(listHistorys.back());
    currentHuman = man;
    return man;
}

uint32_t GenerationData::CurrentId() const
{
    const std::shared_ptr<HumanData> man = CurrentHuman();
    return man ? man->ManId() : 0;
}

uint32_t GenerationData::backGeneration(int32_t step) const
{
    if (step < 0 || static_cast<size_t>(step) >= listHistorys.size()) {
        return 0;
    }
    // With the history 4, 9, 12, step 0 gives 12, step 1 gives 9 and step 2 gives 4.
    return listHistorys[listHistorys.size() - 1 - static_cast<size_t>(step)];
}

bool GenerationData::NewGeneration(uint32_t initWho)
{
    const std::shared_ptr<HumanData> man = initWho == 0 ? nullptr : WorldData::FindLifeHuman(initWho);
    if (!man) {
        // Only the cache is dropped. The history keeps its last id, which CurrentHuman will look
        // up again.
        currentHuman.reset();
        return false;
    }
    currentHuman = man;
    currentGeneration += 1;
    listHistorys.push_back(initWho);
    return true;
}

void GenerationData::Save5792() const
{
    SaveManager::Write(currentGeneration);
    SaveManager::Write(std::optional<std::vector<uint32_t>>(listHistorys));
}

std::shared_ptr<GenerationData> GenerationData::Load5792()
{
    // The 0 skips the lookup while loading; the holder is found on the first CurrentHuman call.
    auto chain = std::make_shared<GenerationData>(SaveManager::ReadInt(), 0);
    if (std::optional<std::vector<uint32_t>> list = SaveManager::ReadListUInt()) {
        chain->listHistorys = std::move(*list);
    }
    return chain;
}

} // namespace kingdom
