// RankingOrder: the shared ranks of a list ordered best first, where equal values share a rank and the next lower value takes its position (1, 2, 2, 4).
#pragma once

#include <cstdint>
#include <vector>

namespace kingdom {

// value(row) gives the ranked value of each row; rows must already be ordered highest first.
template <class Row, class Value>
std::vector<int32_t> CompetitionRanks(const std::vector<Row>& rows, Value value)
{
    std::vector<int32_t> ranks;
    ranks.reserve(rows.size());
    int32_t rank = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || value(rows[i]) < value(rows[i - 1])) {
            rank = static_cast<int32_t>(i) + 1;
        }
        ranks.push_back(rank);
    }
    return ranks;
}

} // namespace kingdom
