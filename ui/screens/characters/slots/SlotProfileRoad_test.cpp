// Scenario: the slot profile road: a new guest asks a citizen in a talk to live the citizen's life, and the switch keeps the guest in slot 1; the new character buys gold, a personality potion and the premium ticket for the first day's gems and festival clothes for gold; the guest kept in slot 1 gets a new personality for the potion, wears the clothes and takes them off again through the remove row; in the event dungeon its profile's slot weapon list gives it the twin blades in place of its default sword, and it sets off with them for 10 skips.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "battle/PartyManager.h"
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
constexpr uint32_t ShortSword = 101; // a slot character's default weapon
constexpr uint32_t TwinBlades = 102; // a welcome gift

TEST(SlotProfileRoadTest, TheGuestKeptInSlot1ChangesPersonalityAndClothesAndSetsOffWithTheBladesChosenInItsWeaponList)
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
    // The citizen that wears slot 1 in the event party and its weapon, as its profile opens and as
    // the slot weapon list closes; the player's weapon then; the skips left before the start.
    uint32_t slotWeaponAtProfile = 0;
    uint32_t slotWeaponChosen = 0;
    uint32_t playerWeaponChosen = 0;
    int32_t skipsBeforeStart = -1;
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
        const std::shared_ptr<HumanData> wearer = save ? save->GetSlotWrapHuman(1) : nullptr;
        if (slotWeaponAtProfile == 0 && wearer && testing::Logged(log, "wait-panel CharacterSlotProfilePanel: ok") &&
            testing::Logged(log, "wait-panel LimitedEventDungeonPartyPanel 30: ok")) {
            slotWeaponAtProfile = wearer->WeaponId();
        }
        if (slotWeaponChosen == 0 && wearer && player && testing::Logged(log, "wait-gone CharacterSlotWeaponChangeListPanel: ok")) {
            slotWeaponChosen = wearer->WeaponId();
            playerWeaponChosen = player->WeaponId();
        }
        if (skipsBeforeStart < 0 && testing::Logged(log, "wait-panel DungeonPartyConfirmPanel: ok")) {
            skipsBeforeStart = WorldData::GetLeftSkipCount();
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

    // The slot weapon list: the citizen wearing slot 1 carries the chosen blades, the player keeps
    // its own weapon, and the start remembers the blades lent to slot 1 and takes 10 skips.
    EXPECT_EQ(slotWeaponAtProfile, ShortSword) << "the slot character's default weapon";
    EXPECT_EQ(slotWeaponChosen, TwinBlades) << "the weapon chosen in the slot weapon list";
    EXPECT_NE(playerWeaponChosen, TwinBlades) << "the player's own weapon is not the one lent";
    EXPECT_EQ(SaveInfo::LoadRentalWeaponId(1), TwinBlades) << "the start remembers the weapon lent to slot 1";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), skipsBeforeStart - 10) << "a slot character costs 10 skips";
    const std::shared_ptr<PartyManager::PartyData> party =
        WorldData::DungeonPartys() ? WorldData::DungeonPartys()->Find(player->ManId()) : nullptr;
    ASSERT_NE(party, nullptr) << "the event party set off";
    const std::shared_ptr<HumanData> wearer = WorldData::SaveData()->GetSlotWrapHuman(1);
    ASSERT_NE(wearer, nullptr);
    EXPECT_TRUE(party->TestMember(wearer->ManId())) << "the stored guest is in the party";
    EXPECT_EQ(wearer->WeaponId(), TwinBlades);
}

} // namespace
} // namespace kingdom::slot_profile_road_test
