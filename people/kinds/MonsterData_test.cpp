// Tests of monsters: set up from their enemy rows, parked in the save's stock and reused, never acting in the world, and their dungeon marks.
#include "people/kinds/MonsterData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"

namespace kingdom::monster_data_test {
namespace {

// Checks how a monster is set up from its enemy row, parked, reused and marked for the dungeon.
// The fixture adds two rows: 300 has a weapon, two skills and values above the cap, while 400 has
// little more than a name and an agility. Going from the first to the second therefore shows what
// a new setup clears. Monsters come from GetNewMonster, so a test that has parked one gets that
// record back on its next request.
class MonsterTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // Strength 300 and spirit 256 both lie above 255, with 256 the first value to be capped.
        // Only slot 2 and the special slot hold skills, so an empty slot 1 shows that skills are
        // not moved up.
        Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "300"},
                                                      {"name", "Ogre"},
                                                      {"agility", "40"},
                                                      {"strength", "300"},
                                                      {"spirit", "256"},
                                                      {"weapon_id", "77"},
                                                      {"skill_id_2", "81"},
                                                      {"sp_skill_id", "86"}})
                                   .value());
        Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "400"}, {"name", "Bat"}, {"agility", "12"}}).value());
    }
    void TearDown() override
    {
        // The enemy rows are reached through static calls and belong to no fixture object, so the
        // tables are initialized again after each test.
        Master::Initialize();
        WorldFixture::TearDown();
    }
    static std::shared_ptr<GamePoint> At(AreaName area) { return std::make_shared<GamePoint>(area); }
    std::shared_ptr<MonsterData> NewMonster(uint32_t enemyId, AreaName area)
    {
        return MonsterData::GetNewMonster(enemyId, Info().Today().get(), At(area));
    }
};

TEST_F(MonsterTest, AMonsterTakesItsRowsAbilitiesArmsAndThePointItIsGiven)
{
    const std::shared_ptr<GamePoint> point = At(AreaName::area_cave1);
    // Taken before the monster is made, so the check is on the increase of one and holds whatever
    // traffic the area already has.
    const int32_t crowd = WorldData::GetAreaTraffic(AreaName::area_cave1, false);
    auto ogre = MonsterData::GetNewMonster(300, Info().Today().get(), point);
    ASSERT_NE(ogre, nullptr);
    EXPECT_EQ(ogre->Tribe(), AnimalData::TribeCode::Monster);
    EXPECT_EQ(ogre->NowPoint(), point) << "the given point object itself";
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_cave1, false), crowd + 1);
    EXPECT_EQ(ogre->OldArea(), AreaName::unknown);
    ASSERT_NE(ogre->LastActionDate(), nullptr);
    EXPECT_EQ(ogre->LastActionDate()->Value(), Info().Today()->Value());
    // Compares the two pointers, where the line before compared the values: the monster must hold
    // its own date object.
    EXPECT_NE(ogre->LastActionDate(), Info().Today()) << "a copy of today";
    EXPECT_EQ(ogre->EnemyId(), 300u);
    EXPECT_EQ(ogre->Name(), "Ogre");
    EXPECT_EQ(ogre->GetParam(AnimalData::ParamCode::Agility), AnimalData::Param(40, 0, 0, 0, 0));
    EXPECT_EQ(ogre->StrengthNow(), 255) << "above 255 stored as 255";
    EXPECT_EQ(ogre->SpiritNow(), 255);
    EXPECT_EQ(ogre->WeaponId(), 77u);
    EXPECT_EQ(ogre->Skill1().SkillId(), 0u);
    EXPECT_EQ(ogre->Skill2().SkillId(), 81u);
    EXPECT_EQ(ogre->SpSkill().SkillId(), 86u);

    // Set up for another row, the former skills go; the row's empty weapon adds nothing.
    ogre->initialyzeMonster(400, Info().Today().get(), At(AreaName::area_cave1));
    EXPECT_EQ(ogre->Name(), "Bat");
    EXPECT_EQ(ogre->AgilityNow(), 12);
    EXPECT_EQ(ogre->WeaponId(), 0u);
    EXPECT_FALSE(ogre->EquipSkills().has_value());
}

TEST_F(MonsterTest, WithoutARowOnlyTheKindAndThePlaceAreSet)
{
    auto ogre = NewMonster(300, AreaName::area_cave1);
    const std::array<AnimalData::Param, 3> params = ogre->GetParams();
    AnimalData::ChangeCancel(false);
    // No row has the id 999. Date, point and tribe are set before the row is looked up, so they
    // change, while everything that comes from a row stays as row 300 left it.
    ogre->initialyzeMonster(999, nullptr, At(AreaName::area_port1));
    EXPECT_EQ(ogre->Tribe(), AnimalData::TribeCode::Monster);
    EXPECT_EQ(ogre->NowArea(), AreaName::area_port1);
    EXPECT_EQ(ogre->LastActionDate(), nullptr) << "none without today";
    EXPECT_EQ(ogre->EnemyId(), 300u) << "the former id stays";
    EXPECT_EQ(ogre->GetParams(), params);
    EXPECT_EQ(ogre->WeaponId(), 77u);
    EXPECT_EQ(ogre->SpSkill().SkillId(), 86u);

    // The ogre is still in use and not in the stock, so this is a new record. It has no former
    // values to keep, and its enemy id stays 0.
    auto stranger = NewMonster(999, AreaName::area_port1);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->Tribe(), AnimalData::TribeCode::Monster);
    EXPECT_EQ(stranger->EnemyId(), 0u);
    EXPECT_EQ(stranger->AgilityNow(), 30) << "a new being's abilities";
    EXPECT_EQ(stranger->WeaponId(), 0u);
}

TEST_F(MonsterTest, ARemovedMonsterWaitsInTheStockAndIsReusedUnderItsId)
{
    auto ogre = NewMonster(300, AreaName::area_cave1);
    WorldData::AddAnimal(ogre);
    const uint32_t id = ogre->AnimalId();

    // It never acts in the world: its step takes it out into the stock.
    EXPECT_FALSE(ogre->UpdateActionNPC(false));
    EXPECT_EQ(WorldData::FindAnimal(id), nullptr);
    EXPECT_TRUE(ogre->IsStockSave());
    ASSERT_TRUE(Info().StockMonsters());
    EXPECT_EQ(Info().StockMonsters()->size(), 1u);
    // The record is already out of the world and parked, so it must not enter the stock twice.
    EXPECT_FALSE(ogre->UpdateActionNPC(false)) << "a second step changes nothing";
    EXPECT_EQ(Info().StockMonsters()->size(), 1u);

    // Parking has marked the records changed as well, so the mark is reset here to show that
    // taking a monster out of the stock sets it again.
    AnimalData::ChangeCancel(false);
    auto bat = NewMonster(400, AreaName::area_cave2);
    EXPECT_EQ(bat, ogre) << "the same record";
    // Reuse replaces the enemy but not the being: the animal id stays the one it had as an ogre.
    EXPECT_EQ(bat->AnimalId(), id);
    EXPECT_FALSE(bat->IsStockSave());
    EXPECT_TRUE(Info().StockMonsters()->empty());
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(bat->Name(), "Bat");
    EXPECT_EQ(bat->NowArea(), AreaName::area_cave2);

    // The bat has just taken the only parked record, so GetNewMonster has to create one with
    // another id.
    auto fresh = NewMonster(400, AreaName::area_cave2);
    EXPECT_NE(fresh->AnimalId(), id) << "an empty stock makes a new monster";

    // A monster removed from the world directly is parked the same way.
    WorldData::AddAnimal(fresh);
    WorldData::RemoveAnimal(fresh);
    EXPECT_TRUE(fresh->IsStockSave());
    // Date and point may both be null: the reused record then has no last action date and no
    // point, and no traffic is counted.
    EXPECT_EQ(MonsterData::GetNewMonster(300, nullptr, nullptr), fresh);
}

TEST_F(MonsterTest, DungeonMarksMarkTheRecordsAndTheBattleSave)
{
    auto ogre = NewMonster(300, AreaName::area_cave1);
    EXPECT_TRUE(ogre->IsCanDungeon());
    const auto needSave = [&] { return ogre->chkBasicFlags(AnimalData::animalFlags::NeedSaveBattle); };
    struct Case {
        bool on;
        bool dungeon;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Cleared in each round, so that the mark found afterwards was set by that call. In the
        // off round it cannot come from the branch that sets Dungeon, which runs only for on.
        ogre->clrBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::NeedSaveBattle));
        // Taken before the call, so the later check compares the same action object and not just
        // an equal one.
        const std::shared_ptr<ActionData> action = ogre->GetActionData();
        AnimalData::ChangeCancel(false);
        ogre->SetDungeonFlag(c.on);
        EXPECT_EQ(ogre->IsDungeon(), c.dungeon) << c.on;
        EXPECT_TRUE(needSave()) << c.on;
        EXPECT_TRUE(AnimalData::IsChanged()) << c.on;
        EXPECT_EQ(ogre->GetActionData(), action) << "the action is kept";
    }
}

} // namespace
} // namespace kingdom::monster_data_test
