// Scenario: the wedding road: a new guest takes on the life of an engaged bride on her wedding day; at the altar the wedding asks for the couple's home, offering the groom's and her own, then for the family name, and the married couple lives in the chosen house carrying the groom's name, the guest kept in the first character slot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"
#include "world/areas/AreaName.h"
#include "world/calendar/WeddingData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::wedding_road_test {
namespace {

// What the wedding's choices showed and what the couple was before it.
struct Wedding {
    uint32_t bride = 0;
    uint32_t groom = 0;
    std::string groomsName;
    AreaName bridesHome = AreaName::unknown;
    AreaName groomsHome = AreaName::unknown;
    std::vector<AreaName> homes;
    bool nameAsked = false;
};

TEST(WeddingRoadTest, TheBrideChoosesHerHouseAndTheGroomsNameAndTheCoupleLivesThere)
{
    SCOPED_TRACE(testing::SeedAsRoad("wedding.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::string guest;
    Wedding wedding;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "wedding.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (guest.empty() && player && player->IsTraveler()) {
            guest = player->FullName().value_or("");
        }
        AbstractRoot* root = AbstractRoot::Find();
        if (const HouseSelectListPanel* choice = root ? root->FindPanel<HouseSelectListPanel>() : nullptr;
            choice && wedding.homes.empty()) {
            const std::shared_ptr<WeddingData::Info> today =
                WorldData::WeddingSchedules() ? WorldData::WeddingSchedules()->Today() : nullptr;
            if (today && today->Male() && today->Female()) {
                wedding.bride = today->Female()->ManId();
                wedding.groom = today->Male()->ManId();
                wedding.groomsName = today->Male()->FamilyName();
                wedding.bridesHome = today->Female()->HomeArea();
                wedding.groomsHome = today->Male()->HomeArea();
            }
            for (int i = 0; const HouseSelectListCell* cell = choice->Cell(i); ++i) {
                wedding.homes.push_back(cell->House());
            }
        }
        if (root && root->FindPanel<MarriageFamilyNameSelectPanel>()) {
            wedding.nameAsked = true;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(wedding.bride, 0u) << "the house choice opened on the wedding day";
    EXPECT_EQ(wedding.homes, (std::vector<AreaName>{wedding.groomsHome, wedding.bridesHome}));
    EXPECT_EQ(wedding.bridesHome, AreaName::area_suburb1_4);
    EXPECT_TRUE(wedding.nameAsked);

    // The player is the bride, now married to the groom in her house, both carrying his name.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ManId(), wedding.bride);
    const std::shared_ptr<HumanData> husband = player->GetHusband();
    ASSERT_NE(husband, nullptr) << "married";
    EXPECT_EQ(husband->ManId(), wedding.groom);
    EXPECT_EQ(player->FamilyName(), wedding.groomsName);
    EXPECT_EQ(husband->FamilyName(), wedding.groomsName);
    EXPECT_EQ(player->HomeArea(), AreaName::area_suburb1_4);
    EXPECT_EQ(husband->HomeArea(), AreaName::area_suburb1_4);

    // The guest whose life the player left is kept in the first slot.
    const std::shared_ptr<SlotPC> kept = WorldData::SaveData()->GetSlotPC(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(guest.empty());
    EXPECT_EQ(kept->FullName().value_or(""), guest);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::wedding_road_test
