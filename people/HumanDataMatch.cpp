// HumanData: the ordering keys by which tournament fighters and knights are ranked.
#include "people/HumanData.h"

#include <algorithm>
#include <limits>

#include "world/WorldData.h"

namespace kingdom {

int32_t HumanData::TournamentWinPoint() const
{
    // After the yearly reset of points last year's standing still ranks the knights.
    if (const int32_t remembered = WorldData::PeekLocalMatchOld(ManId()); remembered != 0) {
        return remembered;
    }
    // Computed wide: the season counters are 16-bit and would overflow 32 bits at their extremes.
    const WinLossRecord* local = MatchPointLocal();
    const int64_t result = local ? static_cast<int64_t>(local->Result()) : 0;
    const int64_t wins = local ? local->Win() : 0;
    const int64_t explore = std::min<int64_t>(ExplorePointLocal(), LimitExplorePointLocal);
    const int64_t key = result * 10000000 + wins * 100000 + explore;
    return static_cast<int32_t>(std::clamp<int64_t>(key, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t HumanData::TournamentWinPointForChoose() const
{
    const WinLossRecord* total = MatchPointTotal();
    if (!total) {
        return 0;
    }
    const int32_t wins = total->Win();
    if (total->All() == 0) {
        return wins;
    }
    const float ratio = static_cast<float>(wins) / static_cast<float>(total->All()) * 1000.0f;
    return wins + static_cast<int32_t>(ratio) * 10000;
}

} // namespace kingdom
