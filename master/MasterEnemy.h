// MasterEnemy: one row of the enemy table: a monster kind's statistics, looks, weapon and skills.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/SkillData.h"
#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "people/being/AnimalScaleSize.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

#define KINGDOM_ENEMY_TYPE(X) X(Unknown, 0) X(Human, 1) X(Beast, 2) X(Plant, 3) X(Robot, 4) X(Deamon, 5)
KINGDOM_ENUM(EnemyType, int32_t, KINGDOM_ENEMY_TYPE)
#undef KINGDOM_ENEMY_TYPE

class MasterEnemy {
public:
    static constexpr std::string_view SerialTypeName = "MasterEnemy";

    MasterEnemy() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterEnemy> FromJson(const engine::JsonValue& row);
    static MasterEnemy FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    // The type text parsed each time (no member or empty: Unknown, with the label error recorded).
    EnemyType Type() const;
    int32_t Hp() const { return static_cast<int32_t>(hp); }
    int32_t Sp() const { return static_cast<int32_t>(sp); }
    uint32_t Agility() const { return agility; }
    uint32_t Strength() const { return strength; }
    uint32_t Spirit() const { return spirit; }
    const std::string& ModelName() const { return modelName; }
    uint32_t TextureId() const { return textureId; }
    // "<model>_<texture id>"; none when the texture id is 0 or the model name is empty.
    std::optional<std::string> TextureName() const;
    uint8_t Color() const { return color; }
    // The size text parsed each time (no member or empty: S, with the label error recorded).
    AnimalScaleSize Size() const;
    uint32_t WeaponId() const { return weaponId; }
    uint32_t SkillId_1() const { return skillId_1; }
    uint32_t SkillId_2() const { return skillId_2; }
    uint32_t SkillId_3() const { return skillId_3; }
    uint32_t SkillId_4() const { return skillId_4; }
    uint32_t SkillId_5() const { return skillId_5; }
    uint32_t SpSkillId() const { return spSkillId; }
    // The skill row of a slot; 0 for None and any value outside the slots.
    uint32_t GetSkillId(SkillSlot slot) const;
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterEnemy>& reader();

    uint32_t id = 0;
    std::string name;
    std::string type;
    uint32_t hp = 0;
    uint32_t sp = 0;
    uint32_t agility = 0;
    uint32_t strength = 0;
    uint32_t spirit = 0;
    std::string modelName;
    uint32_t textureId = 0;
    uint8_t color = 0;
    std::string size;
    uint32_t weaponId = 0;
    uint32_t skillId_1 = 0;
    uint32_t skillId_2 = 0;
    uint32_t skillId_3 = 0;
    uint32_t skillId_4 = 0;
    uint32_t skillId_5 = 0;
    uint32_t spSkillId = 0;
    std::string date;
};

} // namespace kingdom
