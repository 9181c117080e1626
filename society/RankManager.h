// RankManager: the ranked membership of the gunners or the farmers, this year's and next year's, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <tsl/ordered_map.h>

#include "people/ManID.h"

namespace kingdom {

// The listings, the yearly promotion and the new year come with the rankings' own rules; this
// holds the two rankings (position to citizen) and their record.
class RankManager {
public:
    using Ranking = tsl::ordered_map<int32_t, ManID>;

    // An empty current ranking, none prepared for next year.
    RankManager() = default;

    const Ranking& Current() const { return dicData; }
    Ranking& Current() { return dicData; }
    const std::optional<Ranking>& Next() const { return nextData; }
    std::optional<Ranking>& Next() { return nextData; }

    // Current members whose citizen resolves and is living.
    int32_t CountLifeMember() const;

    // Both rankings, each as an entry count (byte) and per entry position (int32) and id (uint32).
    void Save5792() const;
    static std::shared_ptr<RankManager> Load5792();

private:
    Ranking dicData;
    std::optional<Ranking> nextData;
};

} // namespace kingdom
