// MonsterData: the record of a monster of the dungeons and battles, the kind of being of tribe Monster.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "master/MasterEnemy.h"
#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its name, looks and strengths come from its row of the enemy table; only the row's id is saved.
class MonsterData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    MonsterData(NewId id, const GameDate* today);
    explicit MonsterData(Loading);
    ~MonsterData() override;

    // Reads the record after its tribe byte: the base record, then the enemy id.
    static std::shared_ptr<MonsterData> LoadMonster5792();
    // The base record, then the enemy id (4 bytes) when the base was written.
    bool Save5792() override;

    uint32_t EnemyId() const { return enemyId; }
    // The enemy row of enemyId, looked up on first use and kept; null while there is none.
    const kingdom::MasterEnemy* MasterEnemy() const;
    // The row's values; none, 0, S or Unknown without a row.
    std::optional<std::string> Name() const override;
    int32_t MaxHP() const;
    int32_t MaxSP() const;
    std::optional<std::string> ModelName() const override;
    // "{model}_{texture id}" when the row has both.
    std::optional<std::string> TextureName() const override;
    int32_t BodyColor() const override;
    ScaleSize GetScaleSize() const override;
    kingdom::EnemyType EnemyType() const;

private:
    uint32_t enemyId = 0;
    mutable std::optional<kingdom::MasterEnemy> masterEnemy;
};

} // namespace kingdom
