// Tests of the player's charged items against the development server: they live in the user item store, are written back (but for gifts and the medal's gains), report their use and join the bag list.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_charges_test {
namespace {

constexpr uint32_t Plain = 10;
constexpr uint32_t Gem = 3000; // a charged dictionary item
constexpr uint32_t Medal = UserItem::Medal;

class HumanDataChargesTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        AddItemRow(Plain, {{"attribute", "Bag"}});
        AddItemRow(Gem, {{"category", "Charges"}, {"dict_type", "Relic"}, {"attribute", "Bag"}});
        AddItemRow(Medal, {{"category", "Charges"}, {"attribute", "Bag"}});
        testing::MakeSmallKingdom(20240619);
        player = WorldData::PlayerData();
        ASSERT_TRUE(player);
    }

    size_t ItemWrites()
    {
        EXPECT_TRUE(Idle());
        return Calls("write.php", "user_item").size();
    }
    std::vector<engine::JsonValue> UseEvents()
    {
        return fixture.Server().WithState([](devserver::DevServerState& state) {
            std::vector<engine::JsonValue> uses;
            for (const engine::JsonValue& event : state.usageEvents) {
                if (event.value("action", std::string()) == "Use") {
                    uses.push_back(event);
                }
            }
            return uses;
        });
    }
    const UserItem* Row(uint32_t id)
    {
        for (const auto& row : *User::Item()) {
            if (row->ItemId() == id) {
                return row.get();
            }
        }
        return nullptr;
    }

    HumanData* player = nullptr;
};

TEST_F(HumanDataChargesTest, ChargedItemsLiveInTheUserItemStore)
{
    // A new charged item: a row, one write, a picture-book entry.
    EXPECT_EQ(player->AddItem(Gem, 3), 3);
    ASSERT_TRUE(Row(Gem));
    EXPECT_EQ(Row(Gem)->Count(), 3);
    EXPECT_EQ(ItemWrites(), 1u);
    ASSERT_TRUE(User::DictItem());
    EXPECT_EQ(User::DictItem()->front()->ItemId(), Gem);
    EXPECT_EQ(Calls("write.php", "user_dict").size(), 1u);
    EXPECT_FALSE(player->bagItemList().empty());

    // Taking more than is held: 0, the row stays, the slot holding it empties, one use event.
    player->setEquipItem(HumanData::EquipItemTypeMoveSpeed, Gem);
    ASSERT_EQ(player->getEquipItem(HumanData::EquipItemTypeMoveSpeed), Gem);
    EXPECT_EQ(player->AddItem(Gem, -5), 0);
    EXPECT_EQ(Row(Gem)->Count(), 0);
    EXPECT_EQ(player->getEquipItem(HumanData::EquipItemTypeMoveSpeed), 0u);
    EXPECT_EQ(ItemWrites(), 2u);
    const auto uses = UseEvents();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["opt01"], "Item");
    EXPECT_EQ(uses[0]["opt02"], std::to_string(Gem));
    EXPECT_EQ(uses[0]["opt03"], "0");

    // A gift and the medal's gain are not written; the medal's loss is.
    EXPECT_EQ(player->AddItem(Gem, 2, false, true), 2);
    EXPECT_EQ(player->AddItem(Medal, 4), 4);
    EXPECT_EQ(ItemWrites(), 2u);
    EXPECT_EQ(player->AddItem(Medal, -1), 3);
    EXPECT_EQ(ItemWrites(), 3u);

    // The bag list shows the bag's entries, then the store's rows held.
    EXPECT_EQ(player->AddItem(Plain, 1), 1);
    std::vector<uint32_t> ids;
    for (const ItemData& stack : player->bagItemList()) {
        ids.push_back(stack.id);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{Plain, Gem, Medal}));
    EXPECT_EQ(player->BagItemsCount(), 3);

    // Nobody else holds charged items.
    auto other = testing::AddKingdomCitizen("Bea", 20, ProfileData::SexCode::Female);
    EXPECT_EQ(other->AddItem(Gem, 1), 0);
}

TEST_F(HumanDataChargesTest, ThePictureBookIsRepairedInOneWrite)
{
    AddItemRow(Plain + 1, {{"attribute", "Bag"}, {"dict_type", "Fish"}});
    AddItemRow(Plain + 2, {{"attribute", "Bag"}, {"dict_type", "Plant"}});
    EXPECT_EQ(player->AddItem(Plain + 1, 1), 1);
    EXPECT_EQ(player->AddItem(Plain + 2, 1), 1);
    ASSERT_TRUE(Idle());
    player->RecoverDictionary();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("write.php", "user_dict").size(), 2u) << "each gain wrote its own entry: nothing to repair";

    User::SetDictItem(std::make_shared<std::vector<std::shared_ptr<UserDict>>>());
    player->RecoverDictionary();
    ASSERT_TRUE(Idle());
    const auto writes = Calls("write.php", "user_dict");
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_TRUE(writes[2].params.contains("1"));
    EXPECT_TRUE(writes[2].params.contains("2"));
    EXPECT_EQ(User::DictItem()->size(), 2u);
    player->RecoverDictionary();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("write.php", "user_dict").size(), 3u) << "nothing missing";
}

} // namespace
} // namespace kingdom::human_data_charges_test
