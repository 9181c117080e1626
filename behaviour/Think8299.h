// Think8299: the child's day rules: playing beside and talking to its parents.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kingdom {

class GameDate;
class HumanData;

class Think8299 {
public:
    Think8299() = delete;

    // Rate tables by personality value (a value above 3 reads the last entry).
    static constexpr std::array<int32_t, 4> selParentGentle{200, 400, 600, 800};
    static constexpr std::array<int32_t, 4> talkParentPositive{300, 500, 700, 900};

    // The child's day.
    static bool IsChildDay8299(HumanData* man);
    // Seeking a parent, or playing beside one.
    static bool isTalkToParent(HumanData* man);
    // The present parents, the one to seek first in front; none when neither is present.
    static std::optional<std::vector<std::shared_ptr<HumanData>>> getParentsList(HumanData* man);
    // Outside the night, the first two morning periods and the last evening period.
    static bool testTimeZoneM3E3(const GameDate& today);
};

} // namespace kingdom
