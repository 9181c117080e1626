// MasterIdIndex: the two-level id index of the large tables (outer slot id / 100, inner place id % 100).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kingdom {

// Built over the rows of a table in list order; of two rows with the same id the later one stays.
// Ids above MaxArrayId are kept in a plain map so that one stray id cannot grow the arrays without
// bound. Id 0 is never found.
template <class Row>
class MasterIdIndex {
public:
    static constexpr uint32_t MaxArrayId = 1000000;

    template <class GetId>
    static MasterIdIndex Build(const std::vector<std::shared_ptr<Row>>& rows, GetId getId)
    {
        MasterIdIndex index;
        uint32_t highest = 0;
        for (const auto& row : rows) {
            const uint32_t id = getId(*row);
            if (id <= MaxArrayId) {
                highest = std::max(highest, id);
            }
        }
        index.slots.resize(highest / 100 + 1);
        std::vector<uint32_t> lengths(index.slots.size(), 0);
        for (const auto& row : rows) {
            const uint32_t id = getId(*row);
            if (id <= MaxArrayId) {
                lengths[id / 100] = std::max(lengths[id / 100], id % 100 + 1);
            }
        }
        for (size_t k = 0; k < lengths.size(); ++k) {
            index.slots[k].assign(lengths[k], nullptr);
        }
        for (const auto& row : rows) {
            const uint32_t id = getId(*row);
            if (id <= MaxArrayId) {
                index.slots[id / 100][id % 100] = row.get();
            } else {
                index.farIds[id] = row.get();
            }
        }
        return index;
    }

    // Null for id 0, an id outside the index and a place that no row filled.
    const Row* Find(uint32_t id) const
    {
        if (id == 0) {
            return nullptr;
        }
        if (id > MaxArrayId) {
            const auto it = farIds.find(id);
            return it == farIds.end() ? nullptr : it->second;
        }
        const uint32_t outer = id / 100;
        const uint32_t inner = id % 100;
        if (outer >= slots.size() || inner >= slots[outer].size()) {
            return nullptr;
        }
        return slots[outer][inner];
    }

    // The geometry: the number of outer slots and the length of one slot (0 for an absent slot).
    size_t OuterSize() const { return slots.size(); }
    size_t InnerSize(size_t outer) const { return outer < slots.size() ? slots[outer].size() : 0; }

private:
    std::vector<std::vector<const Row*>> slots;
    std::unordered_map<uint32_t, const Row*> farIds;
};

} // namespace kingdom
