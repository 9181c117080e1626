// FishingCompetition: the year's fishing competition: the ranking of the three heaviest catches, the entries while it runs, the prizes and the saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/being/ManID.h"

namespace kingdom {

class HumanData;

// The institutions registry holds the current competition (CompanyData::FishCompe).
class FishingCompetition {
public:
    static constexpr int32_t LimitRank = 3;

    // One ranked catch. A citizen gone from the world keeps the place and the weight; the views
    // then give none for it.
    struct FishInfo {
        std::optional<ManID> who;
        int32_t weight = 0;

        std::shared_ptr<HumanData> Human() const;
        std::optional<std::string> Name() const;
        int32_t Weight() const { return weight; }
        // The same citizen (by id); false for none.
        bool IsWho(const HumanData* man) const;
    };

    // A new competition: empty ranking, changed.
    FishingCompetition() = default;

    const std::vector<FishInfo>& FishRanking() const { return rankFish; }
    std::vector<FishInfo>& FishRanking() { return rankFish; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The player's ranked catch; none when the player is not ranked.
    std::optional<FishInfo> PlayerInfo() const;
    // The weight at a rank (0 outside the list); the citizen at a rank (none outside).
    int32_t RankWeight(int32_t index) const;
    std::shared_ptr<HumanData> RankHuman(int32_t index) const;
    std::shared_ptr<HumanData> GetRanker(int32_t r) const { return RankHuman(r); }
    // The citizen's ranked catch, or none.
    std::optional<FishInfo> GetInfo(const HumanData* man) const;

    // A catch of that weight by an adult while the competition runs; true when it was ranked.
    bool UpdateRank(const std::shared_ptr<HumanData>& who, int32_t size);
    // An adult's delivered fish while the competition runs, weighed for him; false when not
    // allowed or the item weighs nothing.
    bool FishDelivery(const std::shared_ptr<HumanData>& man, uint32_t fish);
    // The top three's rewards: the winner's title and the three distributions.
    void Prize();

    // Entry count (byte), per entry the citizen id (0 for none) and, for a citizen, the weight.
    void Save5792() const;
    static std::shared_ptr<FishingCompetition> Load5792();

private:
    bool changed = true;
    std::vector<FishInfo> rankFish;
};

} // namespace kingdom
