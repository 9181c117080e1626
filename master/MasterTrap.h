// MasterTrap: one row of the trap table: what a trap does, whom it strikes, how strongly and often, how it is avoided or guarded against, and its effect.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/ItemType.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// What a trap does; the trap's value is the amount, fraction or id that it calls for.
#define KINGDOM_TRAP_TYPE(X) X(AddHPVal, 0) X(AddHPPer, 1) X(AddSPVal, 2) X(AddSPPer, 3) X(Encounter, 4) X(BoostItem, 5)
KINGDOM_ENUM(TrapType, int32_t, KINGDOM_TRAP_TYPE)
#undef KINGDOM_TRAP_TYPE

// Whom a trap strikes: every human member of the party, or the player alone.
#define KINGDOM_TRAP_RANGE(X) X(All, 0) X(PC, 1)
KINGDOM_ENUM(TrapRange, int32_t, KINGDOM_TRAP_RANGE)
#undef KINGDOM_TRAP_RANGE

// The member's parameter that avoids a trap.
#define KINGDOM_TRAP_PARAMATOR(X) X(Agility, 0) X(Strength, 1) X(Spirit, 2) X(All, 3) X(Unavoidable, 4)
KINGDOM_ENUM(TrapParamator, int32_t, KINGDOM_TRAP_PARAMATOR)
#undef KINGDOM_TRAP_PARAMATOR

class MasterTrap {
public:
    static constexpr std::string_view SerialTypeName = "MasterTrap";

    MasterTrap() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string. A
    // missing "count" reads 0 and a missing "guard_type" TrapAvoid.
    static std::optional<MasterTrap> FromJson(const engine::JsonValue& row);
    // A missing "count" reads 1 here.
    static MasterTrap FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    TrapType Type() const { return type; }
    TrapRange Range() const { return range; }
    // Negative harms, positive heals (amounts and fractions); an id for Encounter and BoostItem.
    float Value() const { return value; }
    // Strikes per member, and the guard items that guarding uses up.
    int32_t Count() const { return count; }
    // 0: an avoidable trap never strikes.
    uint16_t Difficulty() const { return difficulty; }
    TrapParamator Paramator() const { return paramator; }
    // None: nothing guards.
    ItemType GuardType() const { return guardType; }
    uint32_t EffectId() const { return effectId; }
    const std::string& Date() const { return date; }

    bool IsAddHP() const { return type == TrapType::AddHPVal || type == TrapType::AddHPPer; }
    bool IsAddSP() const { return type == TrapType::AddSPVal || type == TrapType::AddSPPer; }
    // Any of the four HP and SP kinds, whatever the sign of the value.
    bool IsDamage() const { return IsAddHP() || IsAddSP(); }
    bool IsHeal() const { return IsDamage() && value > 0; }
    // The name of the effect row; none when no row has the id.
    std::optional<std::string> EffectName() const;

private:
    static const MasterRowReader<MasterTrap>& reader();

    uint32_t id = 0;
    std::string name;
    TrapType type = TrapType::AddHPVal;
    TrapRange range = TrapRange::All;
    float value = 0;
    uint8_t count = 0;
    uint16_t difficulty = 0;
    TrapParamator paramator = TrapParamator::Agility;
    ItemType guardType = ItemType::TrapAvoid;
    uint32_t effectId = 0;
    std::string date;
};

} // namespace kingdom
