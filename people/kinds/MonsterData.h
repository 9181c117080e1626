// MonsterData: the record of a monster of the dungeons and battles, the kind of being of tribe Monster.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "master/MasterEnemy.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class GameDate;
class GamePoint;

// Its name, looks and strengths come from its row of the enemy table; only the row's id is saved.
class MonsterData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    MonsterData(NewId id, const GameDate* today);
    // A new monster of the enemy row, standing at point (initialyzeMonster).
    MonsterData(NewId id, uint32_t enemyId, const GameDate* today, std::shared_ptr<GamePoint> point);
    explicit MonsterData(Loading);
    ~MonsterData() override;

    // Sets the record up for the enemy row: a copy of today as its last action date, point (the
    // object itself, counted in its area's traffic), no previous area, tribe Monster, an empty
    // action; with the row also its id, abilities, weapon and skills. Without the row the enemy
    // id, abilities, weapon and skills stay as they were.
    void initialyzeMonster(uint32_t enemyId, const GameDate* today, std::shared_ptr<GamePoint> point);
    // A monster for the enemy row: the first of the save's stock set up again (its stock mark
    // cleared, keeping its id), else a new one. Null only when no new id is left.
    static std::shared_ptr<MonsterData> GetNewMonster(uint32_t enemyId, const GameDate* today,
                                                      std::shared_ptr<GamePoint> point);
    // Parks the record in the save's monster stock for reuse (marks the records changed when taken).
    void EndOfUseMonster();
    // A monster never acts in the world: its shown actor is erased and it leaves the world (into
    // the stock). Always false.
    bool UpdateActionNPC(bool hide) override;
    bool IsCanDungeon() const override { return IsLiving(); }
    // On: the Dungeon and NeedSaveBattle marks; off: Dungeon cleared, the action kept. Either way
    // the records are marked changed and the player's quick save becomes a full one.
    void SetDungeonFlag(bool on) override;

    // The abilities an enemy row gives: Now from its agility, strength and spirit (each within
    // 0..255), every other field 0.
    static std::array<Param, 3> RowParams(const kingdom::MasterEnemy& row);
    // The row's weapon in place of the carried one, and each non-zero skill of the row's slots
    // added in that slot with experience 0.
    static void TakeRowArms(AnimalData& mob, const kingdom::MasterEnemy& row);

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
