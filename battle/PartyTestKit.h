// PartyTestKit: what the dungeon party tests share: dungeon and stage rows, and a world with a party registry and citizens standing in a dungeon.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

constexpr AreaName PartyDungeon = AreaName::dungeon_1;
constexpr uint32_t PartyDungeonId = 3;

inline void AddDungeon(AreaName area, uint32_t id, uint32_t firstStage, engine::JsonValue extra = engine::JsonValue::object())
{
    extra["id"] = std::to_string(id);
    extra["area"] = std::string(EnumUtility::GetName(area));
    extra["first_stage_id"] = std::to_string(firstStage);
    auto row = MasterDungeon::FromJson(extra);
    ASSERT_TRUE(row);
    Master::AddDungeonRecord(*row);
}

inline void AddStage(uint32_t dungeonId, uint32_t stageId, engine::JsonValue extra)
{
    extra["dungeon_id"] = std::to_string(dungeonId);
    extra["stage_id"] = std::to_string(stageId);
    auto row = MasterDungeonStage::FromJson(extra);
    ASSERT_TRUE(row);
    Master::AddDungeonStageRecord(*row);
}

inline void AddWeapon(uint32_t id, const char* attribute, engine::JsonValue extra = engine::JsonValue::object())
{
    extra["id"] = std::to_string(id);
    extra["attribute"] = attribute;
    auto row = MasterWeapon::FromJson(extra);
    ASSERT_TRUE(row);
    Master::AddWeaponRecord(*row);
}

// A world with an empty party registry, the dungeon of PartyDungeon (stage 1 of 10 steps leading
// to stage 2 of 5) and dungeon_1_k without a first stage.
class PartyFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        AddDungeon(PartyDungeon, PartyDungeonId, 1);
        AddStage(PartyDungeonId, 1, {{"step", "10"}, {"next_stage_id", "2"}, {"enemy_wait", "10"}});
        AddStage(PartyDungeonId, 2, {{"step", "5"}});
        AddDungeon(AreaName::dungeon_1_k, 4, 0);
    }
    void TearDown() override
    {
        WorldData::SetDungeonPartys(nullptr);
        Master::Initialize();
        WorldFixture::TearDown();
    }

    PartyManager& Parties() { return *WorldData::DungeonPartys(); }

    // A citizen standing in the area (adult unless a child is asked for).
    std::shared_ptr<HumanData> Citizen(const std::string& name, AreaName area = PartyDungeon, bool child = false)
    {
        auto man = AddKingdomCitizen(name, child ? 4 : 20, ProfileData::SexCode::Male);
        MoveTo(*man, area);
        return man;
    }
    std::shared_ptr<HumanData> Player(AreaName area = PartyDungeon)
    {
        auto man = Citizen("Pat", area);
        HumanData::SetPlayerId(man->ManId());
        return man;
    }
};

} // namespace kingdom::testing
