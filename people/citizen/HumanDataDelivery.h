// ResultDelivery (HumanData::ResultDelivery): the outcome of one delivery at a place: what was offered, what came back and the job points earned.
#pragma once

#include <optional>
#include <vector>

#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// Made by the constructor, which performs the delivery at once; owned by the caller.
class ResultDelivery {
public:
    // Nothing happens when the bag holds less than any offered stack. Otherwise every stack whose
    // item is delivered for job points leaves the bag and earns them (raised by the parliament's
    // policy); at a place other than the delivery box perfume jars come back as perfume (twice the
    // count), and ore 700 and 701 pair up into 721 with the rest as 720.
    ResultDelivery(HumanData* man, std::vector<ItemData> stacks, WorldData::Tag tag);

    const std::vector<ItemData>& ListInput() const { return input; }
    // None when the delivery did not happen.
    const std::optional<std::vector<ItemData>>& ListOutput() const { return output; }
    int32_t Point() const { return point; }

    // The perfume jars (Jar1, Jar2) of the bag in bag order; none when it holds none.
    static std::optional<std::vector<ItemData>> GetPefumeIn(const HumanData* man);

private:
    std::vector<ItemData> input;
    std::optional<std::vector<ItemData>> output;
    int32_t point = 0;

    void addOut(HumanData* man, uint32_t id, int32_t count);
};

} // namespace kingdom
