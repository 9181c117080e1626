// Tests of the costume change rules: the list offered to the player, a citizen and an imu, the model shown without a costume, and the item moves of dressing.
#include "ui/screens/characters/CostumeChangePanel.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/AccessoryData.h"
#include "people/CostumeData.h"
#include "people/HumanData.h"
#include "people/ImuData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::costume_change_panel_test {
namespace {

using Page = HairAndFaceChange::ChangePanelType;

// Checks the list, the shown model and the item moves of CostumeChangePanel in a small kingdom
// whose item rows are built here, so that each item passes or fails a particular wearing rule.
// SetUp puts two of each item in the player's bag, which makes the counts plain arithmetic: 2
// before dressing, 1 while one is worn, 2 again when it comes back. The ids rise in the order
// declared, so expected lists can be written in that order and still match the sorted result. The
// last test drives ItemListPanel::AddItemList alone, without the fixture.
constexpr uint32_t Coat = 6101;     // an ordinary costume (rows 60 / 61)
constexpr uint32_t Cape = 6102;     // another (rows 62 / 63)
constexpr uint32_t Licence = 6103;  // a licence costume (row 64)
constexpr uint32_t ImuCoat = 6104;  // an imu costume (row 65)
constexpr uint32_t Glasses = 6201;  // glasses any wearer may have
constexpr uint32_t ImuHat = 6202;   // a head item flagged for imus only
constexpr uint32_t CrownHat = 6203; // a charged head item
constexpr uint32_t Belt = 6204;     // a hip item
constexpr uint32_t Apple = 6301;    // no costume at all

// Drops the counts but keeps order and repeats, so comparing the result also catches a wrong sort
// or a split stack.
std::vector<uint32_t> Ids(const std::vector<ItemData>& list)
{
    std::vector<uint32_t> ids;
    for (const ItemData& item : list) {
        ids.push_back(item.id);
    }
    return ids;
}

class CostumeChangeRulesTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15140);
        Master::Initialize();
        CostumeData::ResetResource();
        // People's costumes carry the adult wearer flag, so an imu may not wear them.
        const auto people = [](uint32_t id, uint32_t male, uint32_t female) {
            // The two effect values name the costume rows for a man and a woman: Coat leads to row
            // 60 for him and 61 for her.
            testing::AddBagItemRow(id, {{"type", "Costume"}, {"effect_value", std::to_string(male)},
                                        {"effect_value2", std::to_string(female)}, {"flags", "256"}});
        };
        people(Coat, 60, 61);
        people(Cape, 62, 63);
        people(Licence, 64, 64);
        testing::AddCostumeItemRow(ImuCoat, 65, 65);
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddCostumeRow(62, "AdultMale");
        testing::AddCostumeRow(63, "AdultFemale");
        testing::AddCostumeRow(64, "AdultMale", "Knight", 32);
        testing::AddCostumeRow(65, "Imu");
        testing::AddAccessoryRow(21, "Glass");
        testing::AddAccessoryRow(22, "Head");
        testing::AddAccessoryRow(23, "Hip");
        // The slot comes from the accessory row, the limits from the item row: ImuHat and CrownHat
        // share row 22 and differ only in flags and category.
        const auto accessory = [](uint32_t id, uint32_t row, int32_t flags, const char* category) {
            testing::AddBagItemRow(id, {{"type", "Accessory"}, {"effect_value", std::to_string(row)},
                                        {"flags", std::to_string(flags)}, {"category", category}});
        };
        accessory(Glasses, 21, 0, "None");
        accessory(ImuHat, 22, 8192, "None");
        accessory(CrownHat, 22, 0, "Charges");
        accessory(Belt, 23, 0, "None");
        testing::AddBagItemRow(Apple, {{"type", "Food"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Male, so the costume rows looked up for him are 60, 62 and 64.
        citizen = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get(), AreaName::area_orchard);
        // Two of each, so that one can be worn while the bag still holds a stack for it to join.
        for (uint32_t id : {Coat, Cape, Licence, ImuCoat, Glasses, ImuHat, CrownHat, Belt, Apple}) {
            player->AddItem(id, 2);
        }
    }
    void TearDown() override
    {
        // Run again after the test because SetUp added rows to the master data, which is not owned
        // by the fixture.
        Master::Initialize();
        UiFixture::TearDown();
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
    std::shared_ptr<ImuData> imu;
};

// Apple is in no list: the bag filter drops it as neither costume nor accessory before IsCanEquip
// is asked.
TEST_F(CostumeChangeRulesTest, TheListOffersWhatEachWearerMayWear)
{
    struct Case {
        const char* who;
        const AnimalData* target;
        std::vector<uint32_t> ids;
    };
    const std::vector<Case> cases = {
        {"player", player, {Coat, Cape, Licence, Glasses, CrownHat, Belt}},
        {"citizen: no licence costume", citizen.get(), {Coat, Cape, Glasses, Belt}},
        {"imu: its costume, no hip, no charged head", imu.get(), {ImuCoat, Glasses, ImuHat}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(CostumeChangePanel::makeCostumeList(c.target)), c.ids) << c.who;
    }
    EXPECT_TRUE(CostumeChangePanel::makeCostumeList(nullptr).empty());
}

// Lending takes the bag from 2 coats to 1, and the list adds the worn one back for a count of 2.
TEST_F(CostumeChangeRulesTest, ACostumeLentToACitizenJoinsThePlayersStack)
{
    ASSERT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Coat));
    ASSERT_EQ(player->CountItem(Coat), 1);
    const std::vector<ItemData> list = CostumeChangePanel::makeCostumeList(citizen.get());
    const auto coat = std::find_if(list.begin(), list.end(), [](const ItemData& i) { return i.id == Coat; });
    ASSERT_NE(coat, list.end());
    EXPECT_EQ(coat->count, 2) << "the bag's one and the worn one";
    // The worn coat must raise the stack's count, not appear as a second entry.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const ItemData& i) { return i.id == Coat; }), 1);

    // Without the gift mark the same worn coat counts as the citizen's own, so only the bag's one
    // is left in the list.
    citizen->SetIsGaveCostume(false);
    const std::vector<ItemData> own = CostumeChangePanel::makeCostumeList(citizen.get());
    const auto mine = std::find_if(own.begin(), own.end(), [](const ItemData& i) { return i.id == Coat; });
    ASSERT_NE(mine, own.end());
    EXPECT_EQ(mine->count, 1) << "a costume that is not the player's is not offered";
}

TEST_F(CostumeChangeRulesTest, NoCostumeShowsTheDefaultModel)
{
    EXPECT_EQ(CostumeChangePanel::getCostumeId(player, 0, Page::Costume), player->DefaultCostumeId());
    // The result is a costume row, not an item id: item 6104 leads to row 65.
    EXPECT_EQ(CostumeChangePanel::getCostumeId(imu.get(), ImuCoat, Page::Costume), 65u);
    EXPECT_EQ(CostumeChangePanel::getCostumeId(nullptr, Coat, Page::Costume), 0u);
}

TEST_F(CostumeChangeRulesTest, DressingMovesTheItemsBetweenTheBagAndTheWearer)
{
    // The player's own costume: the old one back, the new one taken.
    ASSERT_TRUE(CostumeChangePanel::setCostume(player, Coat));
    // Coat goes from 1 back to 2 and Cape from 2 to 1, as one call does both moves.
    ASSERT_TRUE(CostumeChangePanel::setCostume(player, Cape));
    EXPECT_EQ(player->CurrentCostumeItemId(), Cape);
    EXPECT_EQ(player->CountItem(Coat), 2);
    EXPECT_EQ(player->CountItem(Cape), 1);

    // Given to a citizen: the player pays, the citizen is marked, the earlier gift comes back.
    ASSERT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Coat));
    EXPECT_EQ(player->CountItem(Coat), 1);
    EXPECT_TRUE(citizen->IsGaveCostume());
    // Cape drops from 1 to 0 because the player wears one and the citizen now has the other.
    EXPECT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Cape));
    EXPECT_EQ(player->CountItem(Coat), 2) << "the lent coat is back";
    EXPECT_EQ(player->CountItem(Cape), 0);

    // An imu's accessory put on and taken off.
    ASSERT_TRUE(CostumeChangePanel::setAccessory(imu.get(), AccessoryType::Head, ImuHat));
    EXPECT_EQ(player->CountItem(ImuHat), 1);
    // Id 0 empties the slot, and the hat returns to the bag: 1 becomes 2.
    ASSERT_TRUE(CostumeChangePanel::setAccessory(imu.get(), AccessoryType::Head, 0));
    EXPECT_EQ(imu->Accessory()->GetCurrentEquip(AccessoryType::Head), 0u);
    EXPECT_EQ(player->CountItem(ImuHat), 2);
}

TEST_F(CostumeChangeRulesTest, ARefusedDressingChangesNothing)
{
    struct Case {
        const char* what;
        AnimalData* target;
        uint32_t id;
        bool accessory;
    };
    // The setters do not call IsCanEquip, so these cases show that dressing itself refuses. Id 0
    // for the player is refused because he wears no costume, so nothing would change.
    const std::vector<Case> cases = {
        {"a citizen's costume on an imu", imu.get(), Coat, false},
        {"a charged head item on an imu", imu.get(), CrownHat, true},
        {"the costume already worn", player, 0, false},
        {"food as costume", citizen.get(), Apple, false},
    };
    for (const Case& c : cases) {
        const int32_t before = player->CountItem(c.id);
        // Read before the attempt, so that the costume can be compared afterwards even if the
        // wearer had one on already.
        const uint32_t worn = c.target->CurrentCostumeItemId();
        const bool done = c.accessory ? CostumeChangePanel::setAccessory(c.target, AccessoryType::Head, c.id)
                                      : CostumeChangePanel::setCostume(c.target, c.id);
        EXPECT_FALSE(done) << c.what;
        EXPECT_EQ(player->CountItem(c.id), before) << c.what;
        EXPECT_EQ(c.target->CurrentCostumeItemId(), worn) << c.what;
        // A being may have no accessory data; that counts as an empty head slot, which is what
        // each case expects.
        const std::shared_ptr<AccessoryData> parts = c.target->Accessory();
        EXPECT_EQ(parts ? parts->GetCurrentEquip(AccessoryType::Head) : 0u, 0u) << c.what;
    }
    // The food case targets the citizen, so a mark set before the move was known to succeed would
    // show here.
    EXPECT_FALSE(citizen->IsGaveCostume());
}

TEST(ItemListPanelAddItemList, JoinsRemovesAndAppends)
{
    Master::Initialize();
    testing::AddBagItemRow(Apple, {{"type", "Food"}});
    testing::AddBagItemRow(Coat, {{"type", "Costume"}});
    // Two Apple stacks on purpose: adding 1 gives 2 + 1 = 3 from the first, and the stack of 5 is
    // dropped, not summed. The joined stack ends up behind Coat.
    std::vector<ItemData> list{ItemData(Apple, 2), ItemData(Coat, 1), ItemData(Apple, 5)};
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Apple, 1), 3) << "the first stack plus one, the other dropped";
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Coat, Apple}));
    // A stack that reaches 0 leaves the list instead of staying as an empty entry.
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, -1), 0);
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Apple}));
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, 1), 1);
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Apple, Coat}));
    // Taking 3 from a stack of 1 returns 0, not -2.
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, -3), 0);
    EXPECT_EQ(ItemListPanel::AddItemList(nullptr, Coat, 1), 0);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::costume_change_panel_test
