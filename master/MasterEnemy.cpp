// MasterEnemy: the enemy row's fields as the download and the cache carry them, and its parsed type, size and skill slots.
#include "master/MasterEnemy.h"

#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// One static table maps the members to their keys for the download and for both directions of the
// cache. The type and the size stay in the row as plain text and become enums only when Type() or
// Size() is called, so an unknown label does not make FromJson fail, and the cache keeps the text
// as it was read.
const MasterRowReader<MasterEnemy>& MasterEnemy::reader()
{
    using R = MasterRowReader<MasterEnemy>;
    static const R table{
        R::Field<&MasterEnemy::id>("id"),
        R::Field<&MasterEnemy::name>("name"),
        R::Field<&MasterEnemy::type>("type"),
        R::Field<&MasterEnemy::hp>("hp"),
        R::Field<&MasterEnemy::sp>("sp"),
        R::Field<&MasterEnemy::agility>("agility"),
        R::Field<&MasterEnemy::strength>("strength"),
        R::Field<&MasterEnemy::spirit>("spirit"),
        R::Field<&MasterEnemy::modelName>("model_name"),
        R::Field<&MasterEnemy::textureId>("texture_id"),
        R::Field<&MasterEnemy::color>("color"),
        R::Field<&MasterEnemy::size>("size"),
        R::Field<&MasterEnemy::weaponId>("weapon_id"),
        R::Field<&MasterEnemy::skillId_1>("skill_id_1"),
        R::Field<&MasterEnemy::skillId_2>("skill_id_2"),
        R::Field<&MasterEnemy::skillId_3>("skill_id_3"),
        R::Field<&MasterEnemy::skillId_4>("skill_id_4"),
        R::Field<&MasterEnemy::skillId_5>("skill_id_5"),
        R::Field<&MasterEnemy::spSkillId>("sp_skill_id"),
        R::Field<&MasterEnemy::date>("date"),
    };
    return table;
}

std::optional<MasterEnemy> MasterEnemy::FromJson(const engine::JsonValue& row)
{
    MasterEnemy enemy;
    // A failed read may come after some members were filled, so the partly read row is given up as
    // a whole.
    if (!reader().ReadJson(row, enemy)) {
        return std::nullopt;
    }
    return enemy;
}

MasterEnemy MasterEnemy::FromCache(const engine::SerialInfo& entry)
{
    MasterEnemy enemy;
    reader().ReadCache(entry, enemy);
    return enemy;
}

engine::SerialObject MasterEnemy::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

EnemyType MasterEnemy::Type() const
{
    return EnumUtility::Parse<EnemyType>(type);
}

std::optional<std::string> MasterEnemy::TextureName() const
{
    // A row without "texture_id" keeps the initial 0 and ends here too.
    if (textureId == 0 || modelName.empty()) {
        return std::nullopt;
    }
    // The number is appended without padding: model "wolf" with texture id 3 gives "wolf_3".
    return modelName + "_" + std::to_string(textureId);
}

AnimalScaleSize MasterEnemy::Size() const
{
    return EnumUtility::Parse<AnimalScaleSize>(size);
}

uint32_t MasterEnemy::GetSkillId(SkillSlot slot) const
{
    // A slot whose skill member is 0 gives the same result as a value outside the slots, so a
    // caller cannot tell the two apart.
    switch (slot) {
    case SkillSlot::Skill_1:
        return skillId_1;
    case SkillSlot::Skill_2:
        return skillId_2;
    case SkillSlot::Skill_3:
        return skillId_3;
    case SkillSlot::Skill_4:
        return skillId_4;
    case SkillSlot::Skill_5:
        return skillId_5;
    case SkillSlot::SpSkill:
        return spSkillId;
    default:
        return 0;
    }
}

} // namespace kingdom
