// Scenario: the slot profile road: a new guest buys gold, a personality potion and the premium ticket for the first day's gems and festival clothes for gold; the stored character of slot 1 gets a new personality for the potion, wears the clothes and takes them off again through the remove row.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "people/PersonalityData.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/SaveInfo.h"
#include "world/SlotPC.h"
#include "world/WorldData.h"

namespace kingdom::slot_profile_road_test {
namespace {

constexpr uint32_t FestivalClothes = 6201;
constexpr uint32_t PersonalityPotion = 2601;

TEST(SlotProfileRoadTest, TheStoredCharacterChangesPersonalityAndWearsAndTakesOffClothes)
{
    SCOPED_TRACE(testing::SeedAsRoad("slot-profile.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::shared_ptr<SlotPC> stored;
    std::string personalityBefore;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "slot-profile.txt", log, [&] {
        if (stored || std::none_of(log.begin(), log.end(), [](const std::string& l) {
                return l.find("wait-panel ShopPanel: ok") != std::string::npos;
            })) {
            return;
        }
        // The player's record kept in slot 1, as a change of player character keeps it.
        HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(save, nullptr);
        save->AddSlotPC(1, player->CreateSlotPC());
        stored = save->GetSlotPC(1);
        ASSERT_NE(stored, nullptr);
        personalityBefore = stored->Personality()->ToString();
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(WorldData::SaveData()->GetSlotPC(1), stored);
    EXPECT_NE(stored->Personality()->ToString(), personalityBefore);
    EXPECT_EQ(stored->CostumeItemId(), 0u) << "the remove row's default costume";
    EXPECT_TRUE(PremiumData::IsPremium());
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(PersonalityPotion), 0) << "the potion paid for the personality";
    EXPECT_EQ(player->CountItem(FestivalClothes), 0) << "worn by the stored character and not given back";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::slot_profile_road_test
