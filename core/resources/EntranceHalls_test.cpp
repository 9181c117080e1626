// Every entrance hall of the development world that has a scene lets the player in and out: its room list names houses with scenes, each a home a household can move into (no upper floor, a price a purse holds), and its way out has a scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/resources/DevelopmentScenes_test.h"
#include "core/util/EnumUtility.h"
#include "field/zones/ZoneDoorPlate.h"
#include "field/zones/ZoneKinds.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/FreshFolder.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;
using development_scenes::NameOf;
using development_scenes::SceneSet;

class EntranceHallsTest : public development_scenes::DevelopmentScenesTest {
protected:
    void SetUp() override
    {
        DevelopmentScenesTest::SetUp();
        // The room list reads the hall it stands in from the stored current area.
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
    }
    void TearDown() override
    {
        WorldData::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        fs::remove_all(folder, ec);
        DevelopmentScenesTest::TearDown();
    }

    // The houses the hall's room list names, as the area controller finds the scene's first RoomList
    // plate as the scene starts; none when the scene does not load or has no such plate (the reason
    // in why).
    std::optional<std::vector<AreaName>> HallHouses(AreaName hall, const fs::path& file, std::string& why)
    {
        WorldData::SaveCurrentAreaName(hall);
        if (!development_scenes::LoadScene(runtime, file)) {
            why = "its scene " + file.string() + " does not load";
            return std::nullopt;
        }
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("RoomList")) {
            if (auto* plate = dynamic_cast<ZoneDoorPlate*>(ZoneKinds::Attach(*object, WorldData::Tag::RoomList))) {
                return plate->TargetHouses().value_or(std::vector<AreaName>{});
            }
        }
        why = "its scene has no RoomList door plate, so no panel opens";
        return std::nullopt;
    }

    // What keeps a player who walks into the hall there, or nothing: the door-plate panel opens for the
    // room list, and nobody walks in a hall, so only a plate with houses whose ways lead to scenes lets
    // him go on (a court's list rows and Close; a single house's dialog or residents, whose close leads
    // out, and the house entered by a move; the household of a hall's one house walks on into it).
    std::optional<std::string> Trap(AreaName hall, const fs::path& file, const SceneSet& scenes)
    {
        std::string why;
        const std::optional<std::vector<AreaName>> houses = HallHouses(hall, file, why);
        if (!houses) {
            return why;
        }
        if (houses->empty()) {
            return "its RoomList names no house (the hall's neighbours that are homes): the plate stays inert";
        }
        for (AreaName house : *houses) {
            if (!scenes.Has(house)) {
                return "its house " + NameOf(house) + ", entered from the hall, has no scene";
            }
        }
        const AreaName out = AreaData::GetEntranceAreaExit(hall);
        if (!scenes.Has(out)) {
            return "the plate's way back leads to " + NameOf(out) + ", which has no scene";
        }
        return std::nullopt;
    }

    // Each entrance hall with a scene, with that scene's file.
    static std::vector<std::pair<AreaName, fs::path>> HallsWithScenes()
    {
        std::vector<std::pair<AreaName, fs::path>> halls;
        for (const fs::path& file : development_scenes::DevelopmentSceneFiles()) {
            const std::string scene = development_scenes::SceneNameOf(file);
            for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
                const auto hall = static_cast<AreaName>(item.value);
                if (AreaData::IsEntranceArea(hall) && AreaData::GetSceneName(hall) == scene) {
                    halls.emplace_back(hall, file);
                }
            }
        }
        return halls;
    }

    const fs::path folder = testing::FreshTempFolder("kingdom-entrance-halls-");
};

TEST_F(EntranceHallsTest, EveryEntranceHallWithAScenePlatesHousesWhoseWaysLeadToScenes)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    const SceneSet scenes;
    const std::vector<std::pair<AreaName, fs::path>> halls = HallsWithScenes();
    for (const auto& [hall, file] : halls) {
        if (const std::optional<std::string> trap = Trap(hall, file, scenes)) {
            ADD_FAILURE() << "the entrance hall " << NameOf(hall) << " keeps the player: " << *trap;
        }
    }
    EXPECT_GE(halls.size(), 3U) << "Suburb 1, Residence 1 and the Inn have scenes";
}

// A house a hall's plate lists is a home a household can move into: never the upper floor of a
// house (reached from its ground floor), and on sale at a price a purse can hold (money stops at
// its limit), or a special house that is not sold (price 0).
TEST_F(EntranceHallsTest, EveryHouseAHallListsIsAHomeAHouseholdCanLiveIn)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    for (const auto& [hall, file] : HallsWithScenes()) {
        std::string why;
        const std::optional<std::vector<AreaName>> houses = HallHouses(hall, file, why);
        ASSERT_TRUE(houses) << NameOf(hall) << ": " << why;
        for (AreaName house : *houses) {
            const std::string where = NameOf(hall) + " lists " + NameOf(house);
            const AreaData::AreaType type = AreaData::GetAreaType(house);
            EXPECT_FALSE(AreaData::IsHome2FArea(house)) << where << ", an upper floor (" << EnumUtility::ToString(type) << ")";
            const int32_t price = AreaData::HomePrice(house, nullptr);
            EXPECT_TRUE(price >= 0 && price <= HumanData::LimitMoney)
                << where << " at " << price << " G, which no purse holds (money stops at " << HumanData::LimitMoney << " G)";
        }
    }
}

} // namespace
} // namespace kingdom
