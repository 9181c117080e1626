// GenerationData: the succession chain of one post: every holder's id in order, the generation number and the cached living holder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kingdom {

class HumanData;

class GenerationData {
public:
    // Generation initGen; the history is empty, or holds initWho (looked up as the holder) when not 0.
    GenerationData(int32_t initGen, uint32_t initWho);

    // The cached holder while alive; otherwise the last id of the history looked up among the
    // living, cached; null when none.
    std::shared_ptr<HumanData> CurrentHuman() const;
    uint32_t CurrentId() const;
    // The id step places back from the end (0 the current holder, 1 the previous); 0 for a
    // negative step or one beyond the history.
    uint32_t backGeneration(int32_t step) const;
    uint32_t BeforeHumanId() const { return backGeneration(1); }
    int32_t CurrentIndex() const { return currentGeneration; }
    // The first id of the history, 0 when empty.
    uint32_t GetFirstGeneration() const { return listHistorys.empty() ? 0 : listHistorys.front(); }
    const std::vector<uint32_t>& ListHistorys() const { return listHistorys; }

    // Records a living citizen as the new holder (generation + 1, id appended). False, with nothing
    // recorded, for 0 or a citizen not alive; the cached holder is then cleared.
    bool NewGeneration(uint32_t initWho);

    // The generation number (int32), then the history as a list of uint32.
    void Save5792() const;
    // An absent list reads as an empty history.
    static std::shared_ptr<GenerationData> Load5792();

private:
    mutable std::weak_ptr<HumanData> currentHuman;
    int32_t currentGeneration = -1;
    std::vector<uint32_t> listHistorys;
};

} // namespace kingdom
