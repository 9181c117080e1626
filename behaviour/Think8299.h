// Think8299: the child's day rules: playing beside and talking to its parents.
#pragma once

namespace kingdom {

class HumanData;

class Think8299 {
public:
    Think8299() = delete;

    // The child's day.
    static bool IsChildDay8299(HumanData* man);
};

} // namespace kingdom
