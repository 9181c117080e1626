// HappyData: the happiness amount of each kind of life event, read from the design table "HappyData".
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

class HappyData {
public:
#define KINGDOM_HAPPY_TYPE(X)                                                                        \
    X(Brushing, 0) X(MilkingLow, 1) X(MilkingMiss, 2) X(MilkingHigh, 3) X(LadaFeed, 4)                 \
    X(BrokenHeart, 5) X(DownFriend, 6) X(UpFriend, 7) X(Marry, 8) X(Talk60up, 9) X(MatchLose, 10)     \
    X(DungeonStageClear, 11) X(DungeonAreaClear, 12) X(DungeonDead, 13) X(BadSmell, 14) X(Pray, 15)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_HAPPY_TYPE)
#undef KINGDOM_HAPPY_TYPE

    static constexpr std::string_view fileNameHappy = "HappyData";

    HappyData() = delete;

    // The amount to add for the event; 0 for an event the table does not list. The table is read
    // on first use and kept.
    static int32_t Value(Type type);

    // Forgets the table, so the next Value reads it again (back to the start state).
    static void Reset();
};

} // namespace kingdom
