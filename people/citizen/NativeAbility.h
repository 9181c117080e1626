// NativeAbility: a citizen's inborn talent as the pair inherited from mother and father, its text form and saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

// A talent is active only when both values name the same talent. Stored values of 6 and more
// are kept as read; they make no talent active and have no fortune text.
class NativeAbility {
public:
#define KINGDOM_NATIVE_ABILITY_TALENT(X)                                                             \
    X(Agility, 0) X(Strength, 1) X(Spirit, 2) X(Charisma, 3) X(Lucky, 4) X(Agriculture, 5) X(Limit, 6)
    KINGDOM_ENUM_IN_CLASS(Talent, uint8_t, KINGDOM_NATIVE_ABILITY_TALENT)
#undef KINGDOM_NATIVE_ABILITY_TALENT

    // Each value drawn from the six talents; with rndNG an equal pair is broken (the mother's
    // value moves to the next talent), so that no talent is active.
    explicit NativeAbility(bool rndNG);
    NativeAbility(Talent m, Talent p) : mama(static_cast<uint8_t>(m)), papa(static_cast<uint8_t>(p)) {}
    NativeAbility(const NativeAbility& copy) = default;
    NativeAbility& operator=(const NativeAbility&) = default;
    // From the text form "m,p"; none when it has fewer than two parts or a part is not a number
    // from 0 to 255.
    static std::optional<NativeAbility> FromSaveString(std::string_view strSave);

    Talent talentMama() const { return static_cast<Talent>(mama); }
    Talent talentPapa() const { return static_cast<Talent>(papa); }

    bool IsAgility() const { return IsBoth(Talent::Agility); }
    bool IsStrength() const { return IsBoth(Talent::Strength); }
    bool IsSpirit() const { return IsBoth(Talent::Spirit); }
    bool IsCharisma() const { return IsBoth(Talent::Charisma); }
    bool IsLucky() const { return IsBoth(Talent::Lucky); }
    bool IsAgriculture() const { return IsBoth(Talent::Agriculture); }
    // A talent is active.
    bool IsEnable() const { return mama < static_cast<uint8_t>(Talent::Limit) && mama == papa; }

    // One of the two values with even chance, for a child.
    Talent RandomTalent() const;
    // The fortune text of a RandomTalent draw; none for a value above 5.
    std::optional<std::string> GetFortuneString() const;
    // "mama,papa" in decimal.
    std::string ToSaveString() const;

    // Two bytes, mama then papa; read back as they are.
    void Save5792() const;
    static std::shared_ptr<NativeAbility> Load5792();

private:
    NativeAbility() = default;
    bool IsBoth(Talent t) const { return mama == static_cast<uint8_t>(t) && papa == mama; }

    uint8_t mama = 0; // the value inherited from the mother, a Talent
    uint8_t papa = 0; // the value inherited from the father, a Talent
};

} // namespace kingdom
