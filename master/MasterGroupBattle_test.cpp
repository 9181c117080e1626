// Tests of the development server's sample enemies, traps and dungeons: they download into the tables, answer their lookups and every reference between them resolves.
#include "master/Master.h"

#include <gtest/gtest.h>

#include <set>

#include "core/util/EnumUtility.h"
#include "people/being/AnimalData.h"
#include "testing/GameFixture.h"
#include "testing/ShippedTables.h"
#include "devserver/MasterRoutes.h"
#include "world/areas/AreaData.h"

namespace kingdom::master_group_battle_test {
namespace {

// Loads the sample rows of the eight battle tables through the registry and judges them by its
// lookups alone. The fixture resets the registry and fills the tables in this list before a test,
// then resets it again afterwards, so the tests share no rows. One test checks ids spelled out
// here, one walks the stages of the dungeons as a linked chain, and the last follows the ids by
// which rows name rows of other tables. In such references 0 mostly stands for "none" and is
// skipped.
const Master::Type BattleTables[] = {
    Master::Type::Enemy,   Master::Type::EnemyGroup, Master::Type::EnemyLottery, Master::Type::Trap,
    Master::Type::TrapLottery, Master::Type::Dungeon, Master::Type::DungeonStage, Master::Type::DungeonLottery,
};

class MasterBattleSamples : public ::testing::Test {
protected:
    // The reset comes first, so the counts and lookups concern only the rows loaded here. A table
    // that adds no rows is reported with its name and the sample folder, and the loop still goes
    // on to the remaining tables.
    void SetUp() override
    {
        Master::Initialize();
        for (Master::Type type : BattleTables) {
            const int32_t added = testing::LoadShippedTable(type);
            EXPECT_GT(added, 0) << Master::GetName(type) << " in " << devserver::SampleMasterFolder();
        }
    }
    void TearDown() override { Master::Initialize(); }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it is alive
    // during both resets and the loading.
    testing::GameFixture game;
};

TEST_F(MasterBattleSamples, TheIdsTheGameNamesExist)
{
    for (uint32_t dragon : {10000u, 10100u, 10200u}) {
        // The assertion has to stop the test here, because the next line dereferences the record.
        ASSERT_NE(Master::GetEnemyRecord(dragon), nullptr) << dragon;
        EXPECT_EQ(Master::GetEnemyRecord(dragon)->Size(), AnimalData::ScaleSize::L);
    }
    std::vector<uint32_t> lotteries{6000, 6100, 6110, 6120, 6140, 6200, 6210, 6220, 6230, 6240, 6250,
                                    6300, 6310, 6320, 6330, 6340, 6400, 6410};
    // Adds 6420, 6430 and so on up to 6490, eight ids, which makes 26 lotteries with the 18 listed
    // above.
    for (uint32_t farm = 6420; farm <= 6490; farm += 10) {
        lotteries.push_back(farm);
    }
    for (uint32_t id : lotteries) {
        EXPECT_FALSE(Master::GetEnemyLotteryRecords(id).empty()) << id;
        // Having rows is not enough: a result must also come out when null is passed as the second
        // argument.
        EXPECT_NE(Master::GetEnemyLotteryResult(id, nullptr), nullptr) << id;
    }
    // The mofu lottery can hide a monster.
    bool hidesMonster = false;
    for (const auto& row : Master::GetEnemyLotteryRecords(6000)) {
        // One row with a group is enough; rows with group 0 are allowed beside it.
        hidesMonster = hidesMonster || row->EnemyGroupId() != 0;
    }
    EXPECT_TRUE(hidesMonster);
}

TEST_F(MasterBattleSamples, EveryDungeonAreaHasADungeonWithItsStages)
{
    // Going through the enum's own items means that a newly added dungeon area is checked here
    // without a change to the test.
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        const auto area = static_cast<AreaName>(item.value);
        if (!AreaData::IsDungeon(area)) {
            continue;
        }
        const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
        ASSERT_NE(dungeon, nullptr) << item.name;
        EXPECT_NE(dungeon->FirstStageId(), 0u) << item.name;
        // Walk the stages from the first one: each exists, and the walk ends within the stage count.
        uint32_t stageId = dungeon->FirstStageId();
        uint32_t walked = 0;
        // The bound lets the walk go one step past the stage count, so a chain that is too long or
        // circular still ends and is noticed. With a count of 3 and stages 1, 2, 1, 2 the walk
        // stops at 4, and the comparison below fails; a chain that ends early leaves a smaller
        // number and fails too.
        while (stageId != 0 && walked <= dungeon->StageNum()) {
            const MasterDungeonStage* stage = Master::GetDungeonStageRecord(dungeon->Id(), stageId);
            ASSERT_NE(stage, nullptr) << item.name << " stage " << stageId;
            stageId = stage->NextStageId();
            ++walked;
        }
        EXPECT_EQ(walked, dungeon->StageNum()) << item.name;
    }
    // And every dungeon stands in a dungeon area.
    for (const auto& dungeon : Master::Dungeon()) {
        EXPECT_TRUE(AreaData::IsDungeon(dungeon->Area())) << dungeon->Id();
    }
}

TEST_F(MasterBattleSamples, EveryReferenceBetweenTheTablesResolves)
{
    // The predicate accepts every row, which yields the whole table. It must not be empty, or the
    // loop below would pass without checking anything.
    const auto stages = Master::GetDungeonStageRecords([](const MasterDungeonStage&) { return true; });
    ASSERT_FALSE(stages.empty());
    std::set<uint32_t> enemyLotteries;
    for (const MasterDungeonStage* stage : stages) {
        const std::string where = "dungeon " + std::to_string(stage->DungeonId()) + " stage " +
                                  std::to_string(stage->StageId());
        EXPECT_NE(Master::GetDungeonRecord(stage->DungeonId()), nullptr) << where;
        if (stage->NextStageId() != 0) {
            // A stage is found by dungeon and stage id together, so the following stage has to
            // belong to the same dungeon.
            EXPECT_NE(Master::GetDungeonStageRecord(stage->DungeonId(), stage->NextStageId()), nullptr) << where;
        }
        if (stage->EnemyLotteryId() != 0) {
            EXPECT_FALSE(Master::GetEnemyLotteryRecords(stage->EnemyLotteryId()).empty()) << where;
        }
        if (stage->TrapLotteryId() != 0) {
            EXPECT_NE(Master::GetTrapLotteryResult(stage->TrapLotteryId()), nullptr) << where;
        }
        if (stage->BossGroupId() != 0) {
            EXPECT_NE(Master::GetEnemyGroupRecord(stage->BossGroupId()), nullptr) << where;
        }
        if (stage->NextStageLotteryId() != 0) {
            const auto& rows = Master::GetDungeonLotteryRecords(stage->NextStageLotteryId());
            EXPECT_FALSE(rows.empty()) << where;
            for (const auto& row : rows) {
                if (row->StageId() != 0) {
                    // The lottery row gives only a stage id; the dungeon comes from the stage that
                    // refers to the lottery. A lottery used by two dungeons therefore needs its
                    // stages in both.
                    EXPECT_NE(Master::GetDungeonStageRecord(stage->DungeonId(), row->StageId()), nullptr)
                        << where << " lottery row " << row->Id();
                }
            }
        }
    }
    // Enemy lotteries name groups, groups name enemies, trap lotteries name traps.
    for (uint32_t lotteryId = 6000; lotteryId < 10000; ++lotteryId) {
        // The ids 6000 to 9999 are tried one by one, and an id without rows simply gives nothing
        // to loop over. A lottery numbered outside that range is not visited by this loop.
        for (const auto& row : Master::GetEnemyLotteryRecords(lotteryId)) {
            if (row->EnemyGroupId() != 0) {
                const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(row->EnemyGroupId());
                ASSERT_NE(group, nullptr) << "enemy lottery row " << row->Id();
                EXPECT_FALSE(group->IsEmpty()) << "group " << group->Id();
                EXPECT_NE(group->RewardLotteryId(), 0u) << "group " << group->Id();
                for (int32_t ofs = 0; ofs < MasterEnemyGroup::EnemyNumLimit; ++ofs) {
                    // A group may leave places unfilled, which read as 0; only the filled ones
                    // must name an enemy.
                    if (group->GetEnemyId(ofs) != 0) {
                        EXPECT_NE(Master::GetEnemyRecord(group->GetEnemyId(ofs)), nullptr)
                            << "group " << group->Id() << " place " << ofs;
                    }
                }
            }
        }
    }
    for (const MasterTrapLottery* row : Master::GetTrapLotteryRecords([](const MasterTrapLottery&) { return true; })) {
        EXPECT_NE(Master::GetTrapRecord(row->TrapId()), nullptr) << "trap lottery row " << row->Id();
    }
    const MasterTrap* ambush = nullptr;
    // Stops at the first Encounter trap among the ids 1 to 99. Gaps in the numbering give null and
    // are passed over.
    for (uint32_t id = 1; id < 100 && !ambush; ++id) {
        const MasterTrap* trap = Master::GetTrapRecord(id);
        if (trap && trap->Type() == TrapType::Encounter) {
            ambush = trap;
        }
    }
    ASSERT_NE(ambush, nullptr);
    // For an Encounter trap the value is taken as the id of an enemy group, hence the cast.
    EXPECT_NE(Master::GetEnemyGroupRecord(static_cast<uint32_t>(ambush->Value())), nullptr);
}

} // namespace
} // namespace kingdom::master_group_battle_test
