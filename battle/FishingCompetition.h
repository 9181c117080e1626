// FishingCompetition: the year's fishing competition ranking of the three heaviest catches, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "people/ManID.h"

namespace kingdom {

// The entry and reward rules come with the competition itself; this holds its ranking and record.
class FishingCompetition {
public:
    static constexpr int32_t LimitRank = 3;

    struct FishInfo {
        std::optional<ManID> who;
        int32_t weight = 0;
    };

    // A new competition: empty ranking, changed.
    FishingCompetition() = default;

    const std::vector<FishInfo>& FishRanking() const { return rankFish; }
    std::vector<FishInfo>& FishRanking() { return rankFish; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Entry count (byte), per entry the citizen id (0 for none) and, for a citizen, the weight.
    void Save5792() const;
    static std::shared_ptr<FishingCompetition> Load5792();

private:
    bool changed = true;
    std::vector<FishInfo> rankFish;
};

} // namespace kingdom
