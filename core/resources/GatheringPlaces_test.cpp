// The gathering places of the development world: each herb, mine, plant and river place a development scene shows stands on its walkable ground in an area where the gathering table yields, with rows for every lottery it draws; every area with a scene that the table names shows its place; and the area table sends citizens to gather exactly where the table yields.
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "core/resources/DevelopmentScenes_test.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/areas/ZoneData.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;
using Tag = WorldData::Tag;
using development_scenes::NameOf;

constexpr std::array<Tag, 4> gatheringTags{Tag::Herb, Tag::Mine, Tag::Plant, Tag::RiverCollect};

std::string TagName(Tag tag) { return std::string(WorldData::TagToString(tag)); }

// Every item lottery one gathering of the tag in the area may draw, whoever gathers: with a hit or
// without, adult or child, striker (at a mine) or gunner (at a herb spot) or neither.
std::set<uint32_t> ItemLotteries(Tag tag, AreaName area)
{
    std::set<uint32_t> ids;
    for (const bool hit : {false, true}) {
        for (const bool adult : {false, true}) {
            for (const bool licence : {false, true}) {
                uint32_t id = 0;
                switch (tag) {
                case Tag::Herb: id = ZoneData::GetHerbItemLotteryId(area, hit, adult, licence); break;
                case Tag::Mine: id = ZoneData::GetMineItemLotteryId(area, hit, adult, licence); break;
                case Tag::Plant: id = ZoneData::GetPlantItemLotteryId(area, hit, adult); break;
                default: id = ZoneData::GetRiverCollectItemLotteryId(area, hit, adult); break;
                }
                if (id != 0) {
                    ids.insert(id);
                }
            }
        }
    }
    return ids;
}

// The lottery ids that have rows in a development master table.
std::set<uint32_t> LotteriesWithRows(const char* table)
{
    const fs::path file = fs::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver/data/master" / table;
    const std::optional<engine::JsonValue> json = development_scenes::ReadJson(file);
    const engine::JsonValue* rows = json ? engine::Json::GetArray(*json, "rows") : nullptr;
    EXPECT_NE(rows, nullptr) << file << " holds no rows";
    std::set<uint32_t> ids;
    for (const engine::JsonValue& row : rows ? *rows : engine::JsonValue::array()) {
        if (const std::optional<std::string> id = engine::Json::GetString(row, "lottery_id")) {
            ids.insert(static_cast<uint32_t>(std::stoul(*id)));
        }
    }
    return ids;
}

class GatheringPlacesTest : public development_scenes::DevelopmentScenesTest {};

// A place stands where a player walks to it; it stands where the table gives a find to somebody (a
// river place may yield to children only), and the lotteries it draws have rows, so a gathering
// there yields; one that draws an encounter has the battle's twelve places on the ground around it.
TEST_F(GatheringPlacesTest, EveryPlaceOfADevelopmentSceneStandsOnItsGroundWhereTheTableYieldsFromRows)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    const std::set<uint32_t> items = LotteriesWithRows("master_item_lottery.json");
    const std::set<uint32_t> encounters = LotteriesWithRows("master_enemy_lottery.json");
    int places = 0;
    for (const fs::path& file : development_scenes::DevelopmentSceneFiles()) {
        const std::string scene = development_scenes::SceneNameOf(file);
        ASSERT_TRUE(development_scenes::LoadScene(runtime, file)) << file;
        const std::vector<AreaName> shown = development_scenes::AreasOfScene(scene);
        for (const Tag tag : gatheringTags) {
            for (engine::GameObject* place : engine::GameObject::FindGameObjectsWithTag(TagName(tag))) {
                ++places;
                const std::string where = scene + ": the " + TagName(tag) + " place " + place->Name();
                const engine::Collider* box = place->GetComponent<engine::Collider>();
                EXPECT_TRUE(box && box->IsTrigger() && development_scenes::OnWalkableGround(box->WorldBounds()))
                    << where << " is no trigger on the walkable ground";
                EXPECT_FALSE(shown.empty()) << where << ": no area shows the scene";
                for (const AreaName area : shown) {
                    const std::set<uint32_t> lotteries = ItemLotteries(tag, area);
                    EXPECT_FALSE(lotteries.empty())
                        << where << " stands in " << NameOf(area) << ", where the gathering table gives nobody a find there";
                    for (const uint32_t id : lotteries) {
                        EXPECT_TRUE(items.contains(id)) << where << " draws the item lottery " << id
                                                        << ", which devserver/data/master/master_item_lottery.json has no row of";
                    }
                    const uint32_t encounter = ZoneData::GetEnemyLotteryId(tag, area);
                    if (encounter == 0) {
                        continue;
                    }
                    EXPECT_TRUE(encounters.contains(encounter)) << where << " draws the enemy lottery " << encounter
                                                                << ", which devserver/data/master/master_enemy_lottery.json has no row of";
                    for (int32_t i = 0; i < static_cast<int32_t>(BattleData::Location::Limit); ++i) {
                        const std::string marker = EnumUtility::ToString(static_cast<BattleData::Location>(i));
                        const engine::GameObject* at = place->FindChild(marker);
                        EXPECT_TRUE(at && development_scenes::OnWalkableGround(
                                              engine::Bounds(at->GetTransform().Position(), {0.2f, 0.2f, 0.2f})))
                            << where << ": its battle place " << marker << " is missing or off the walkable ground";
                    }
                }
            }
        }
    }
    EXPECT_GT(places, 10);
}

// Every lottery of the table that an area with a scene draws is drawn at a place of that scene.
TEST_F(GatheringPlacesTest, EveryAreaWithASceneThatTheGatheringTableNamesShowsItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    int named = 0;
    for (const fs::path& file : development_scenes::DevelopmentSceneFiles()) {
        const std::string scene = development_scenes::SceneNameOf(file);
        ASSERT_TRUE(development_scenes::LoadScene(runtime, file)) << file;
        for (const AreaName area : development_scenes::AreasOfScene(scene)) {
            for (const Tag tag : gatheringTags) {
                if (ItemLotteries(tag, area).empty()) {
                    continue;
                }
                ++named;
                EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag(TagName(tag)).empty())
                    << NameOf(area) << " (scene " << scene << "): the gathering table gives a find at a " << TagName(tag)
                    << " place, and the scene shows none";
            }
        }
    }
    EXPECT_GE(named, 12);
}

// Citizens sent to gather pick the area from the area table's list of that gathering: each area
// listed yields there, and each area where the table yields and citizens may go is listed.
TEST_F(GatheringPlacesTest, CitizensAreSentToGatherExactlyWhereTheTableYields)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    const std::vector<std::pair<Tag, const AreaData::AreaList*>> lists{{Tag::Herb, &AreaData::HerbAreas()},
                                                                        {Tag::Mine, &AreaData::MineAreas()},
                                                                        {Tag::Plant, &AreaData::PlantAreas()},
                                                                        {Tag::RiverCollect, &AreaData::RiverCollectAreas()}};
    for (const auto& [tag, list] : lists) {
        EXPECT_FALSE(list->empty()) << TagName(tag);
        for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
            const auto area = static_cast<AreaName>(item.value);
            if (area == AreaName::unknown) {
                continue;
            }
            const bool listed = AreaData::IsContainsArea(list, area);
            const bool yields = !ItemLotteries(tag, area).empty() && !AreaData::IsCanNotEnterNPCArea(area);
            EXPECT_EQ(listed, yields) << NameOf(area) << ": resources/Text/AreaData_en.txt "
                                      << (listed ? "sends citizens to gather at a " : "sends no citizen to gather at a ")
                                      << TagName(tag) << " place there, where the gathering table gives "
                                      << (yields ? "a find" : "nobody a find");
        }
    }
}

} // namespace
} // namespace kingdom
