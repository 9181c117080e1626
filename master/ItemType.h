// ItemType: the kind of an item row, which decides what using the item does.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// Lists the item kinds once, as X(name, number) pairs, and leaves the meaning of X to whichever
// macro is passed in, so a name and its number can't drift apart. Numbers are written out and run
// from 0 to 68 without a gap, so a new kind takes 69. Each line but the last must end in a
// backslash, and a // comment inside would swallow the entries after it.
#define KINGDOM_ITEM_TYPE(X)                                                                             \
    X(None, 0) X(Accessory, 1) X(Amulet, 2) X(Barber, 3) X(Costume, 4) X(Decoration, 5) X(Delivery, 6)  \
    X(Dye, 7) X(Engage, 8) X(FishingBait, 9) X(Food, 10) X(Gibble, 11) X(Materials, 12) X(Mature, 13)   \
    X(Memo, 14) X(Perfume, 15) X(Seed, 16) X(StatusUp, 17) X(Toy, 18) X(Basket, 19) X(Jar1, 20)         \
    X(Jar2, 21) X(Essence1, 22) X(Essence2, 23) X(EnemyAvoid, 24) X(TrapAvoid, 25) X(StatusBoost, 26)   \
    X(ExpBoost, 27) X(AutoMove, 28) X(Book, 29) X(Currency, 30) X(Powerup, 31) X(Rewind, 32) X(Skip, 33) \
    X(Summons, 34) X(Trap, 35) X(Weapon, 36) X(CharacterSlot, 37) X(GrowFarm, 38) X(ImuFood, 39)         \
    X(Annihilation, 40) X(Regenerate, 41) X(Gacha, 42) X(MoveSpeed, 43) X(Personality, 44)               \
    X(BoostAgility, 45) X(BoostStrength, 46) X(BoostSpirit, 47) X(RecoveryCp, 48) X(ComboBonus, 49)     \
    X(FishingRecovery, 50) X(BoostJobPoint, 51) X(BoostCharm, 52) X(ImuDye, 53) X(BoostAddSp, 54)       \
    X(BusinessAcumen, 55) X(FatigueRecovery, 56) X(Defense, 57) X(SpecializeOneHand, 58)                \
    X(SpecializeTwoHand, 59) X(SpecializeDuelWield, 60) X(BoostPCAgility, 61) X(BoostPCStrength, 62)    \
    X(BoostPCSpirit, 63) X(BattleRewardRetry, 64) X(Interior, 65) X(Picnic, 66) X(MusicalScore, 67)     \
    X(Record, 68)
// The list goes in by its bare name, without parentheses, so it is expanded only where
// KINGDOM_ENUM applies it to an X of its own. It must therefore still be defined here; the #undef
// after it keeps the helper name from reaching files that include this header.
KINGDOM_ENUM(ItemType, int32_t, KINGDOM_ITEM_TYPE)
#undef KINGDOM_ITEM_TYPE

} // namespace kingdom
