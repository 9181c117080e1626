// FruitData: the apple harvest of the year; so far the harvest time.
#pragma once

namespace kingdom {

class FruitData {
public:
    // Day 21 of the year (0-based), in the afternoon.
    static bool IsEnable();
};

} // namespace kingdom
