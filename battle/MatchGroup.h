// MatchGroup: the kinds of battle (MatchData::Group), apart so that the registry and the battle records can name them without the match register.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_MATCH_GROUP(X)                                                                       \
    X(FreeBattle, 0) X(Mofu, 1) X(Monster, 2) X(KnightT, 3) X(ChooseT, 4) X(StrikerL, 5) X(DDCup, 6)   \
    X(VsDragon, 7) X(Dungeon, 8) X(DungeonBoss, 9) X(EventDungeon, 10) X(EventDungeonBoss, 11)         \
    X(EventPvp, 12) X(Pre1Dungeon, 13) X(Pre1DungeonBoss, 14) X(Pre2Dungeon, 15) X(Pre2DungeonBoss, 16) \
    X(Pre3Dungeon, 17) X(Pre3DungeonBoss, 18) X(Pre4Dungeon, 19) X(Pre4DungeonBoss, 20)
KINGDOM_ENUM(MatchGroup, uint8_t, KINGDOM_MATCH_GROUP)
#undef KINGDOM_MATCH_GROUP

} // namespace kingdom
