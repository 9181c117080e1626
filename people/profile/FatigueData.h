// FatigueData: the fatigue cost of each kind of work, read from the design table "FatigueData".
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

class FatigueData {
public:
#define KINGDOM_FATIGUE_TYPE(X)                                                                      \
    X(Walk, 0) X(Run, 1) X(Brushing, 2) X(Milking, 3) X(LadaFeed, 4) X(Gathering, 5) X(Fishing, 6)     \
    X(Cheese, 7) X(Loom, 8) X(Medicine, 9) X(Craft, 10) X(Perfume, 11) X(Kitchen, 12)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_FATIGUE_TYPE)
#undef KINGDOM_FATIGUE_TYPE

    static constexpr std::string_view fileNameFatigue = "FatigueData";

    FatigueData() = delete;

    // The cost of the work; 0 for a work the table does not list. The table is read on first use.
    static int32_t Value(Type type);

    // Forgets the table, so the next Value reads it again (back to the start state).
    static void Reset();
};

} // namespace kingdom
