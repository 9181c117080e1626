// MatchData: the kingdom's register of the day's contest match per competition kind, and the kinds of battle, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

// How a match is fought or judged comes with the contests; this holds the register and its record.
class MatchData {
public:
#define KINGDOM_MATCH_GROUP(X)                                                                       \
    X(FreeBattle, 0) X(Mofu, 1) X(Monster, 2) X(KnightT, 3) X(ChooseT, 4) X(StrikerL, 5) X(DDCup, 6)   \
    X(VsDragon, 7) X(Dungeon, 8) X(DungeonBoss, 9) X(EventDungeon, 10) X(EventDungeonBoss, 11)         \
    X(EventPvp, 12) X(Pre1Dungeon, 13) X(Pre1DungeonBoss, 14) X(Pre2Dungeon, 15) X(Pre2DungeonBoss, 16) \
    X(Pre3Dungeon, 17) X(Pre3DungeonBoss, 18) X(Pre4Dungeon, 19) X(Pre4DungeonBoss, 20)
    KINGDOM_ENUM_IN_CLASS(Group, uint8_t, KINGDOM_MATCH_GROUP)
#undef KINGDOM_MATCH_GROUP

    // One set-up match of a competition.
    struct MatchInfo {
        bool finished = false;
        bool vsDragon = false;
        std::optional<ManID> left;
        std::optional<ManID> right;
    };

    // A new register (changed).
    MatchData() { changeFlag = true; }

    const tsl::ordered_map<Group, MatchInfo>& Data() const { return data; }
    tsl::ordered_map<Group, MatchInfo>& Data() { return data; }

    // Shared by every register.
    static bool IsChanged() { return changeFlag; }
    static void SetIsChanged(bool value) { changeFlag = value; }

    // Entry count (byte), per entry the group (byte), finished, vsDragon and both fighters.
    void Save5792() const;
    // Clears the shared change flag.
    static std::shared_ptr<MatchData> Load5792();

private:
    tsl::ordered_map<Group, MatchInfo> data;
    static inline bool changeFlag = false;
};

} // namespace kingdom
