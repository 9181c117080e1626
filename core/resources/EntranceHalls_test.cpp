// Every entrance hall of the development world that has a scene lets the player in and out: its room list names a housing complex of houses with scenes, and its way out has a scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resources/DevelopmentScenes_test.h"
#include "core/util/EnumUtility.h"
#include "field/zones/ZoneDoorPlate.h"
#include "field/zones/ZoneKinds.h"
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

    // What keeps a player who walks into the hall there, or nothing: the area controller opens the
    // door-plate panel for the scene's first RoomList plate as the scene starts, and nobody walks in a
    // hall, so only a house list (more than one house) whose rows and Close lead to scenes lets him go on.
    std::optional<std::string> Trap(AreaName hall, const fs::path& file, const SceneSet& scenes)
    {
        WorldData::SaveCurrentAreaName(hall);
        if (!development_scenes::LoadScene(runtime, file)) {
            return "its scene " + file.string() + " does not load";
        }
        ZoneDoorPlate* plate = nullptr;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("RoomList")) {
            if ((plate = dynamic_cast<ZoneDoorPlate*>(ZoneKinds::Attach(*object, WorldData::Tag::RoomList))) != nullptr) {
                break;
            }
        }
        if (!plate) {
            return "its scene has no RoomList door plate, so no panel opens";
        }
        const auto& houses = plate->TargetHouses();
        const size_t count = houses ? houses->size() : 0;
        if (count < 2) {
            return "its RoomList names " + std::to_string(count) +
                   " house(s) (the hall's neighbours that are homes): no house list, whose Close leads out, opens";
        }
        for (AreaName house : *houses) {
            if (!scenes.Has(house)) {
                return "its house " + NameOf(house) + ", entered from the list, has no scene";
            }
        }
        const AreaName out = AreaData::GetEntranceAreaExit(hall);
        if (!scenes.Has(out)) {
            return "the list's Close leads to " + NameOf(out) + ", which has no scene";
        }
        return std::nullopt;
    }

    const fs::path folder = testing::FreshTempFolder("kingdom-entrance-halls-");
};

TEST_F(EntranceHallsTest, EveryEntranceHallWithAScenePlatesAHousingComplexWhoseWaysLeadToScenes)
{
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    const SceneSet scenes;
    int halls = 0;
    for (const fs::path& file : development_scenes::DevelopmentSceneFiles()) {
        const std::string scene = development_scenes::SceneNameOf(file);
        for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
            const auto hall = static_cast<AreaName>(item.value);
            if (!AreaData::IsEntranceArea(hall) || AreaData::GetSceneName(hall) != scene) {
                continue;
            }
            ++halls;
            if (const std::optional<std::string> trap = Trap(hall, file, scenes)) {
                FAIL() << "the entrance hall " << NameOf(hall) << " keeps the player: " << *trap;
            }
        }
    }
    EXPECT_GE(halls, 3) << "Suburb 1, Residence 1 and the Inn have scenes";
}

} // namespace
} // namespace kingdom
