// JobPointData: the job points earned by each kind of work, read from the design table "JobPointData".
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

class JobPointData {
public:
#define KINGDOM_JOB_POINT_TYPE(X)                                                                    \
    X(Milking, 0) X(Fodder, 1) X(Feed, 2) X(Fishing, 3) X(Mine, 4) X(MineStriker, 5) X(Herb, 6)        \
    X(HerbGunner, 7) X(Plant, 8) X(StarFlower, 9) X(Mofu, 10) X(MofuKnight, 11) X(AtriumFlower1, 12)   \
    X(AtriumFlower2, 13) X(TropicalBee, 14) X(TropicalFruit, 15) X(Wheat, 16) X(Vegetable, 17)         \
    X(Garden, 18) X(TropicalFlower, 19) X(LadaPooh, 20) X(GetWheatSeed, 21) X(StoreWheatSeed, 22)      \
    X(StoreBarleyA, 23) X(StoreBarleyB, 24)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_JOB_POINT_TYPE)
#undef KINGDOM_JOB_POINT_TYPE

    static constexpr std::string_view fileNameJobPoint = "JobPointData";

    JobPointData() = delete;

    // The points of the work, scaled by the shop's rate for it; 0 for a work the table does not
    // list. The table is read on first use.
    static int32_t Value(Type type);
    // The stored points times a rate above 1, the single-precision product rounded down; the
    // points unchanged for any other rate.
    static int32_t Scale(int32_t points, float rate);

    // Forgets the table, so the next Value reads it again (back to the start state).
    static void Reset();
};

} // namespace kingdom
