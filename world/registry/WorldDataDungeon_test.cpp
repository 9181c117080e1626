// Tests of the current dungeon stage, the stage scene, the area scene load and the area music that a stage replaces.
#include "world/registry/WorldData.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Resources.h"
#include "society/CompanyData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"

namespace kingdom::world_data_dungeon_test {
namespace {

// Checks which stage, scene and music hold for the player, with and without a party. The fixture
// writes a small area table, adds the rows of two dungeons and registers a player, all in the
// static state of WorldData, Master and AreaData, which TearDown has to put back. Each test picks
// the current area with SaveCurrentAreaName, may lead a party through PlayersParty, and then reads
// the stage and what follows from it. Stage numbers differ between the sources, so a result shows
// where it came from.
constexpr uint32_t DungeonId = 3;

// A world with its own small area table, two dungeons' rows and a player.
class CurrentStageFixture : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        // The language matches the _en ending of the table written below.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        std::filesystem::create_directories(temp / "res" / "Text");
        std::ofstream(temp / "res" / "Text" / "AreaData_en.txt") << R"({
            "area_port1": {"type": "Port", "scene": "area_port1", "bgm": "bgm_town", "bgm_night": "bgm_town_night"},
            "dungeon_1": {"type": "Dungeon", "scene": "dungeon_1", "bgm": "bgm_cave", "bgm_night": "bgm_cave_night"},
            "dungeon_1_k": {"type": "Dungeon", "scene": "dungeon_1_k"},
            "dungeon_event_1": {"type": "EventDungeon", "scene": "dungeon_event_1"}
        })";
        engine::Resources::SetRoot((temp / "res").string());
        holder->AddComponent<ResourceLoad>();
        // Reset follows the switch of the resource root, so that the area rows asked for later
        // come from the small table.
        AreaData::Reset();
        Master::Initialize();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());

        AddDungeon(DungeonId, "dungeon_1", 1);
        AddStage(DungeonId, 1, "dungeon_1_s1", "bgm_stage1");
        // Stage 2 has neither scene nor music on purpose: it exercises the fallback to the area's
        // own values.
        AddStage(DungeonId, 2, "", "");
        // The first stage is 8 here, so a lookup that simply assumed stage 1 would fail.
        AddDungeon(5, "dungeon_event_1", 8);
        AddStage(5, 8, "dungeon_event_hall", "");

        player = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
        WorldData::AddAnimal(player);
        WorldData::Companys()->AddListHuman(player);
        // GetCurrentDungeonStage finds the party by this id, so it must be set before a test makes
        // one.
        HumanData::SetPlayerId(player->ManId());
    }
    void TearDown() override
    {
        WorldData::SetDungeonPartys(nullptr);
        // Clears out the dungeon and stage rows added in SetUp, so that the next test starts
        // without them.
        Master::Initialize();
        AreaData::Reset();
        engine::Resources::SetRoot("");
        RecordFileFixture::TearDown();
    }
    static void AddDungeon(uint32_t id, const char* area, uint32_t firstStage)
    {
        auto row = MasterDungeon::FromJson(
            {{"id", std::to_string(id)}, {"area", area}, {"first_stage_id", std::to_string(firstStage)}});
        // A fatal assertion leaves just this helper; the test itself runs on without the row.
        ASSERT_TRUE(row);
        Master::AddDungeonRecord(*row);
    }
    static void AddStage(uint32_t dungeonId, uint32_t stageId, const char* scene, const char* bgm)
    {
        auto row = MasterDungeonStage::FromJson({{"dungeon_id", std::to_string(dungeonId)},
                                                 {"stage_id", std::to_string(stageId)},
                                                 {"step", "5"},
                                                 {"scene_name", scene},
                                                 {"bgm_default", bgm}});
        ASSERT_TRUE(row);
        Master::AddDungeonStageRecord(*row);
    }
    // The player leads a party into dungeon_1 and stands on the stage.
    std::shared_ptr<PartyManager::PartyData> PlayersParty(uint32_t stage)
    {
        // The player is placed in the dungeon before the party is made for that same area.
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(AreaName::dungeon_1));
        auto pd = WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_1, player.get());
        // When no party could be made, null is returned and no stage is set.
        if (pd) {
            pd->ChangeStage(stage);
        }
        return pd;
    }

    std::shared_ptr<HumanData> player;
};

TEST_F(CurrentStageFixture, ThePlayersPartyStageComesFirst)
{
    // The current area is a port, which has no stage of its own, so the 2 expected below can come
    // from the party alone.
    WorldData::SaveCurrentAreaName(AreaName::area_port1);
    auto pd = PlayersParty(2);
    ASSERT_NE(pd, nullptr);
    const MasterDungeonStage* stage = WorldData::GetCurrentDungeonStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageId(), 2u) << "the party's stage, wherever the current area is";
    EXPECT_EQ(WorldData::StageSceneName(), "area_port1") << "a stage without a scene falls back to the area's";

    // The registry holds this same party object, so the change shows at the next lookup without
    // registering it again.
    pd->ChangeStage(1);
    EXPECT_EQ(WorldData::StageSceneName(), "dungeon_1_s1");

    // The party's stage row gone: the current area decides.
    pd->ChangeStage(9);
    // Stage 9 has no row, so the lookup goes on to the area; area_port1 is no dungeon and the
    // result is null.
    EXPECT_EQ(WorldData::GetCurrentDungeonStage(), nullptr);
}

// Runs the area fallback through a table: no party exists in the loop, so the area decides by
// itself.
TEST_F(CurrentStageFixture, WithoutAPartyADungeonAreaGivesItsFirstStage)
{
    struct Case {
        AreaName area;
        std::optional<uint32_t> stage;
        std::optional<std::string> scene;
    };
    const Case cases[] = {
        {AreaName::dungeon_1, 1u, "dungeon_1_s1"},
        {AreaName::dungeon_event_1, 8u, "dungeon_event_hall"},
        {AreaName::dungeon_1_k, std::nullopt, "dungeon_1_k"}, // no dungeon row: not valid
        {AreaName::area_port1, std::nullopt, "area_port1"},
    };
    for (const Case& c : cases) {
        WorldData::SaveCurrentAreaName(c.area);
        const MasterDungeonStage* stage = WorldData::GetCurrentDungeonStage();
        // A null stage becomes an empty optional, so the areas without a stage are compared
        // without dereferencing null.
        EXPECT_EQ(stage ? std::optional<uint32_t>(stage->StageId()) : std::nullopt, c.stage)
            << EnumUtility::GetName(c.area);
        EXPECT_EQ(WorldData::StageSceneName(), c.scene) << EnumUtility::GetName(c.area);
    }

    // A party the player has left no longer counts.
    auto pd = PlayersParty(2);
    // The party stood on stage 2 and the dungeon begins at stage 1, so the 1 below shows that the
    // party is ignored after the exit.
    WorldData::DungeonPartys()->Exit(player->ManId());
    WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
    ASSERT_NE(WorldData::GetCurrentDungeonStage(), nullptr);
    EXPECT_EQ(WorldData::GetCurrentDungeonStage()->StageId(), 1u);

    WorldData::SetDungeonPartys(nullptr);
    EXPECT_EQ(WorldData::GetCurrentDungeonStage()->StageId(), 1u) << "no registry: the area alone";
}

TEST_F(CurrentStageFixture, TheStageMusicReplacesTheAreaMusic)
{
    WorldData::SaveCurrentAreaName(AreaName::area_port1);
    EXPECT_EQ(AreaData::GetAreaBGM(AreaName::area_port1), "bgm_town");
    EXPECT_EQ(AreaData::GetAreaNightBGM(AreaName::area_port1), "bgm_town_night");
    EXPECT_EQ(AreaData::GetAreaBGM(AreaName::area_port2), std::nullopt) << "an area without a row";

    WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
    // With no party, dungeon_1 stands for its first stage, whose single track is used by day and
    // by night alike.
    EXPECT_EQ(AreaData::GetAreaBGM(AreaName::dungeon_1), "bgm_stage1");
    EXPECT_EQ(AreaData::GetAreaNightBGM(AreaName::dungeon_1), "bgm_stage1");
    // The current area is still dungeon_1, so even a question about the port gets the stage's
    // track instead of bgm_town.
    EXPECT_EQ(AreaData::GetAreaBGM(AreaName::area_port1), "bgm_stage1") << "the stage decides for any key";

    // A stage without music leaves the area's.
    PlayersParty(2);
    // Stage 2 has an empty track, so the day and night rows of dungeon_1 apply again.
    EXPECT_EQ(AreaData::GetAreaBGM(AreaName::dungeon_1), "bgm_cave");
    EXPECT_EQ(AreaData::GetAreaNightBGM(AreaName::dungeon_1), "bgm_cave_night");
}

TEST_F(CurrentStageFixture, LoadingTheAreaSceneAsksForTheStageScene)
{
    WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
    WorldData::LoadCurrentAreaScene(false);
    // Without a party the area leads to stage 1, and the name being loaded is its scene, not the
    // area's "dungeon_1".
    EXPECT_EQ(GameSystem::Instance()->loadingSceneName(), "dungeon_1_s1");
}

} // namespace
} // namespace kingdom::world_data_dungeon_test
