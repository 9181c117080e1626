// Tests of a being's home, bed and home test over the shipped area table.
#include "people/AnimalData.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "people/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/AreaData.h"

namespace kingdom {
namespace {

using enum AreaName;

// Tests which areas count as a being's home and which zones its actor reports. The fixture builds
// the world first, then the engine runtime and a ResourceLoad component. Families are added to
// WorldData by each test, and a citizen is tied to one by its family id. TearDown ends the runtime
// before the folder it may write to is deleted.
class HomeTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // The scene objects' engine may write the app's folder: keep it in a folder of the test's own.
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-home-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // only after this call succeeds.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Application::SetPersistentDataPath(dataFolder.string());
        // Started only after the data path is set, so that the engine finds the test's folder from
        // the beginning, and before the first GameObject is created.
        runtime.emplace();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
    }
    void TearDown() override
    {
        AreaData::Reset();
        testing::WorldFixture::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }
    std::filesystem::path dataFolder;
    // An optional lets SetUp and TearDown choose when the engine starts and ends, instead of tying
    // it to the fixture's own lifetime.
    std::optional<engine::Runtime> runtime;
};

TEST_F(HomeTest, TheHouseholdsHomeAndItsUpperFloorCountAsHome)
{
    // The fixture's households live in area_castletown_1_1_1F.
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = AddCitizen("Ash", 7);
    ASSERT_EQ(man->HomeArea(), area_castletown_1_1_1F);
    EXPECT_EQ(man->BedArea(), area_castletown_1_1_2F);
    EXPECT_TRUE(man->TestHome(area_castletown_1_1_1F));
    // Both names share "area_castletown_1_1_" and differ only in the ending 1F or 2F, which is
    // what TestHome compares.
    EXPECT_TRUE(man->TestHome(area_castletown_1_1_2F));
    EXPECT_FALSE(man->TestHome(area_castletown_1_2_2F)) << "another house's upper floor";
    EXPECT_FALSE(man->TestHome(area_port1));
    EXPECT_FALSE(man->TestHome(unknown));

    auto homeless = AddCitizen("Drifter");
    EXPECT_EQ(homeless->HomeArea(), unknown);
    EXPECT_EQ(homeless->BedArea(), unknown);
    // Home and area are equal here, yet the answer is false because TestHome rejects unknown
    // before it compares them.
    EXPECT_FALSE(homeless->TestHome(unknown));
    EXPECT_FALSE(homeless->TestHome(area_castletown_1_1_2F));
}

TEST_F(HomeTest, PianoAndTableZonesAreAskedOfTheActor)
{
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = AddCitizen("Ash", 7);
    MoveTo(*man, area_castletown_1_1_1F);
    EXPECT_FALSE(man->IsPianoZone()) << "no actor";
    EXPECT_FALSE(man->IsTableZone());

    Animal* actor = engine::GameObject::Create("Ash")->AddComponent<Animal>();
    man->SetViewObject(actor);
    const auto zone = [](const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object->AddComponent<Zone>();
    };
    actor->SetStayZone(zone("Piano"));
    // The second zone does not replace the first: the actor stays in both, as the two checks below
    // show.
    actor->SetStayZone(zone("Table"));
    EXPECT_TRUE(man->IsPianoZone());
    EXPECT_TRUE(man->IsTableZone()) << "at home";
    MoveTo(*man, area_port1);
    // The actor is still in the table zone; only the being's area has changed, and the piano
    // answer does not depend on that.
    EXPECT_FALSE(man->IsTableZone()) << "away from home and not in a pub";
    EXPECT_TRUE(man->IsPianoZone());
}

} // namespace
} // namespace kingdom
