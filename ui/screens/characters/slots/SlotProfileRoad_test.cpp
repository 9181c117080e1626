// Scenario: the slot profile road: a new guest asks a citizen in a talk to live the citizen's life, and the switch keeps the guest in slot 1; the new character buys gold, a personality potion and the premium ticket for the first day's gems and festival clothes for gold; the guest kept in slot 1 gets a new personality for the potion, wears the clothes and takes them off again through the remove row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::slot_profile_road_test {
namespace {

constexpr uint32_t FestivalClothes = 6201;
constexpr uint32_t PersonalityPotion = 2601;

TEST(SlotProfileRoadTest, TheGuestKeptInSlot1ChangesPersonalityAndWearsAndTakesOffClothes)
{
    SCOPED_TRACE(testing::SeedAsRoad("slot-profile.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The guest as the field first shows it, and slot 1's record as soon as the switch stores it.
    uint32_t guestId = 0;
    uint32_t guestProfileId = 0;
    std::optional<std::string> guestName;
    uint32_t partnerId = 0;
    std::shared_ptr<SlotPC> stored;
    std::string personalityBefore;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "slot-profile.txt", log, [&] {
        const AreaRoot* root = AreaRoot::FindAreaRoot();
        const TalkPanel* talk = root ? root->GetTalkPanel() : nullptr;
        const HumanData* player = WorldData::PlayerData();
        if (guestId == 0 && talk && talk->leftMember() && player && player->Profile()) {
            guestId = player->ManId();
            guestProfileId = player->Profile()->ProfileId();
            guestName = player->FullName();
            partnerId = talk->leftMember()->AnimalId();
        }
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        if (!stored && save && !save->IsEmptySlot(1)) {
            stored = save->GetSlotPC(1);
            if (stored) {
                personalityBefore = stored->Personality()->ToString();
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The switch: another citizen is played, and slot 1 keeps the guest.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(guestId, 0u);
    EXPECT_NE(player->ManId(), guestId);
    EXPECT_EQ(player->AnimalId(), partnerId) << "the citizen talked with is played now";
    const std::shared_ptr<HumanData> guest = WorldData::FindHuman(guestId);
    ASSERT_NE(guest, nullptr);
    EXPECT_FALSE(guest->IsPlayer()) << "the guest lives on as a citizen";
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(WorldData::SaveData()->GetSlotPC(1), stored);
    ASSERT_NE(stored->Prof(), nullptr);
    EXPECT_EQ(stored->Prof()->ProfileId(), guestProfileId);
    EXPECT_EQ(stored->FullName(), guestName);

    // The profile: a new personality for the potion, the clothes on and off again.
    EXPECT_NE(stored->Personality()->ToString(), personalityBefore);
    EXPECT_EQ(stored->CostumeItemId(), 0u) << "the remove row's default costume";
    EXPECT_TRUE(PremiumData::IsPremium());
    EXPECT_EQ(player->CountItem(PersonalityPotion), 0) << "the potion paid for the personality";
    EXPECT_EQ(player->CountItem(FestivalClothes), 0) << "worn by the stored character and not given back";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::slot_profile_road_test
