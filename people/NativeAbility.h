// NativeAbility: a citizen's inborn talent as the pair inherited from mother and father.
#pragma once

#include <cstdint>
#include <memory>

#include "core/util/EnumTable.h"

namespace kingdom {

class NativeAbility {
public:
#define KINGDOM_NATIVE_ABILITY_TALENT(X)                                                             \
    X(Agility, 0) X(Strength, 1) X(Spirit, 2) X(Charisma, 3) X(Lucky, 4) X(Agriculture, 5) X(Limit, 6)
    KINGDOM_ENUM_IN_CLASS(Talent, uint8_t, KINGDOM_NATIVE_ABILITY_TALENT)
#undef KINGDOM_NATIVE_ABILITY_TALENT

    NativeAbility(Talent m, Talent p) : mama(static_cast<uint8_t>(m)), papa(static_cast<uint8_t>(p)) {}
    NativeAbility(const NativeAbility& copy) = default;
    NativeAbility& operator=(const NativeAbility&) = default;

    // Two bytes, mama then papa; read back as they are.
    void Save5792() const;
    static std::shared_ptr<NativeAbility> Load5792();

private:
    NativeAbility() = default;

    uint8_t mama = 0; // the value inherited from the mother, a Talent
    uint8_t papa = 0; // the value inherited from the father, a Talent
};

} // namespace kingdom
