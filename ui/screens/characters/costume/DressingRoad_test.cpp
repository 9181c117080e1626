// Scenario: the dressing road: a new guest sees the premium warning at the character menu's costume entry; the gem shop then sells the premium ticket and gold for the first day's gems and the figure shop clothes, glasses and makeup; the bag's costume tab previews the clothes in hand and wears them, and the equipment tab's details take them off again; then the new member dresses, changes the eyebrows for the makeup and sees the worn items on the profile.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::dressing_road_test {
namespace {

constexpr uint32_t FestivalClothes = 6201;
constexpr uint32_t RoundGlasses = 2401;
constexpr uint32_t Makeup = 2501;

TEST(DressingRoadTest, TheWarningComesFirstThenAMemberDressesAndPaysForTheNewFace)
{
    SCOPED_TRACE(testing::SeedAsRoad("dressing.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool warned = false;
    int32_t eyebrow = -1;
    bool previewed = false;
    uint32_t wornFromBag = 0;
    int32_t clothesBack = -1;
    uint32_t handAfterRemove = 1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "dressing.txt", log, [&] {
        HumanData* man = WorldData::PlayerData();
        AbstractRoot* root = AbstractRoot::Find();
        // The bag's costume tab: the clothes in hand load on the bag's model, its use wears them,
        // the equipment details' remove puts them back.
        if (const ItemBagPanel* bag = root && man ? root->FindPanel<ItemBagPanel>() : nullptr) {
            const HumanModelDrawer* model = bag->ModelDrawer();
            previewed = previewed ||
                        (man->HandItem().Id() == FestivalClothes && model && model->IsLoadedModel() && model->Enabled());
            if (wornFromBag == 0 && testing::Logged(log, "Buttons/UseButton: ok")) {
                wornFromBag = man->CurrentCostumeItemId();
            }
            if (clothesBack < 0 && testing::Logged(log, "EquipItemDetailsPanel/RemoveButton: ok")) {
                clothesBack = man->CountItem(FestivalClothes);
                handAfterRemove = man->HandItem().Id();
            }
        }
        if (warned || std::none_of(log.begin(), log.end(), [](const std::string& l) {
                return l.find("wait-panel CostumeChangeWarningPanel: ok") != std::string::npos;
            })) {
            return;
        }
        warned = true;
        EXPECT_FALSE(PremiumData::IsPremium());
        const HumanData* player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        for (uint32_t id : {FestivalClothes, RoundGlasses, Makeup}) {
            EXPECT_EQ(player->CountItem(id), 0) << id << " comes from the shops";
        }
        eyebrow = player->Appearance()->EyeBrow();
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(warned) << "a new guest is warned first";
    EXPECT_TRUE(previewed) << "the clothes in hand showed on the bag's model";
    EXPECT_EQ(wornFromBag, FestivalClothes) << "the hand drawer's use wore the clothes";
    EXPECT_EQ(clothesBack, 1) << "the equipment details' remove put them back in the bag";
    EXPECT_EQ(handAfterRemove, 0u) << "the hand emptied when the worn clothes left the bag";
    EXPECT_TRUE(PremiumData::IsPremium()) << "the premium ticket bought in the gem shop";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentCostumeItemId(), FestivalClothes);
    EXPECT_EQ(player->Accessory()->GetCurrentEquip(AccessoryType::Glass), RoundGlasses);
    EXPECT_EQ(player->CountItem(FestivalClothes), 0);
    EXPECT_EQ(player->CountItem(RoundGlasses), 0);
    EXPECT_EQ(player->CountItem(Makeup), 0) << "the face change was paid";
    EXPECT_EQ(player->Appearance()->EyeBrow(), (eyebrow + 1) % AppearanceData::CountEyeBrow);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::dressing_road_test
