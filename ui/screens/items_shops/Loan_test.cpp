// Tests of lending: who can borrow, which worn items count as lent and collectable, taking them back one by one and all at once.
#include "ui/screens/items_shops/Loan.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::loan_test {
namespace {

// Checks the lending rules in a small kingdom with two costumes and two accessories made for the
// purpose. SetUp builds the world first and then the item rows, and Lend dresses a citizen from
// the player's bag and sets the marks. The tests then collect through the different overloads and
// compare the bag counts, the marks and what is still worn. Since a lent item leaves the bag, a
// count of 1 afterwards shows that it came back.
constexpr uint32_t Gown = 7801;
constexpr uint32_t Uniform = 7802;  // a knight's licence costume
constexpr uint32_t Glasses = 7803;
constexpr uint32_t Hat = 7804;
// These are accessory rows, not bag items: the glasses item 7803 points to row 7901 through its
// effect_value, and the hat 7804 to row 7902.
constexpr uint32_t GlassesRow = 7901;
constexpr uint32_t HatRow = 7902;

class LoanTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18108);
        // The master data is set up before the rows below are added to it, and TearDown repeats
        // this pair of calls once the test is over.
        Master::Initialize();
        CostumeData::ResetResource();
        // The last two numbers are the costume rows added next, 60 for a man and 61 for a woman;
        // the uniform names row 62 for both.
        testing::AddCostumeItemRow(Gown, 60, 61);
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddCostumeItemRow(Uniform, 62, 62);
        testing::AddCostumeRow(62, "AdultMale", "Knight", 30);
        testing::AddAccessoryRow(GlassesRow, "Glass");
        testing::AddAccessoryRow(HatRow, "Head");
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"name", "Glasses"}, {"effect_value", std::to_string(GlassesRow)}});
        testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"name", "Hat"}, {"effect_value", std::to_string(HatRow)}});
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // player without a null check.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        Master::Initialize();
        CostumeData::ResetResource();
        UiFixture::TearDown();
    }
    // The player dresses the citizen from the bag, which marks the place as lent.
    void Lend(HumanData& man, uint32_t costume, std::initializer_list<std::pair<AccessoryType, uint32_t>> accessories)
    {
        // A costume id of 0 means that only accessories are lent.
        if (costume != 0) {
            // The item has to be in the bag first, because the citizen is dressed with the player
            // as the giver.
            player->AddItem(costume, 1);
            // A failed assertion here leaves only this helper; the calling test goes on.
            ASSERT_TRUE(man.SetCostume(player, costume));
            man.SetIsGaveCostume(true);
        }
        for (const auto& [type, item] : accessories) {
            player->AddItem(item, 1);
            ASSERT_TRUE(man.SetAccessory(player, type, item, false));
            // Every type but Glass gets the head mark, so callers may pass only Glass and Head.
            if (type == AccessoryType::Glass) {
                man.SetIsGaveGlass(true);
            } else {
                man.SetIsGaveHead(true);
            }
        }
    }
    // Keeps the order of the items, so comparing the ids also checks the place order.
    static std::vector<uint32_t> Ids(const std::vector<ItemData>& items)
    {
        std::vector<uint32_t> ids;
        for (const ItemData& item : items) {
            ids.push_back(item.Id());
        }
        return ids;
    }

    HumanData* player = nullptr;
};

TEST_F(LoanTest, OnlyCitizensOtherThanThePlayerAndImusCanBorrow)
{
    auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    // The Imu and the Mofu are not registered, which is enough here because CheckTarget looks only
    // at the character it is given.
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    auto mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    EXPECT_FALSE(Loan::CheckTarget(nullptr));
    EXPECT_FALSE(Loan::CheckTarget(player));
    EXPECT_TRUE(Loan::CheckTarget(man.get()));
    EXPECT_TRUE(Loan::CheckTarget(imu.get()));
    EXPECT_FALSE(Loan::CheckTarget(mofu.get()));
    player->AddItem(Glasses, 1);
    // The player really wears glasses at this point, so the empty list below comes from who the
    // wearer is and not from a bare place.
    ASSERT_TRUE(player->SetAccessory(AccessoryType::Glass, Glasses, false));
    EXPECT_TRUE(Loan::GetItemList(player).empty()) << "the player's own glasses are never listed";
}

TEST_F(LoanTest, WhatIsCollectableFollowsTheMarksTheLicenceAndWhatIsWorn)
{
    struct Case {
        const char* what;
        uint32_t costume;
        std::vector<std::pair<AccessoryType, uint32_t>> accessories;
        bool markGlassesOnly;  // the glasses mark set by hand on an empty place
        // The ids expected in place order; whether this is empty also decides the expected result
        // of collecting.
        std::vector<uint32_t> collectable;
    };
    const std::vector<Case> cases = {
        {"a lent gown and lent glasses, in place order", Gown, {{AccessoryType::Glass, Glasses}}, false, {Gown, Glasses}},
        {"a lent hat comes after the glasses", 0, {{AccessoryType::Head, Hat}, {AccessoryType::Glass, Glasses}}, false, {Glasses, Hat}},
        {"a lent uniform under its licence stays; the hat does not", Uniform, {{AccessoryType::Head, Hat}}, false, {Hat}},
        {"a glasses mark without glasses", 0, {}, true, {}},
    };
    // Each case gets a new citizen, while the player and the bag are shared by all of them.
    for (const Case& c : cases) {
        auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        if (c.markGlassesOnly) {
            man->SetIsGaveGlass(true);
        } else {
            std::initializer_list<std::pair<AccessoryType, uint32_t>> none{};
            Lend(*man, c.costume, none);
            // The accessories are lent one by one in the order of the case. The second case lends
            // the hat before the glasses and still expects the glasses first, which shows that the
            // list follows the places and not the order of lending.
            for (const auto& [type, item] : c.accessories) {
                Lend(*man, 0, {{type, item}});
            }
        }
        EXPECT_EQ(Ids(Loan::GetItemList(man.get())), c.collectable) << c.what;
        // With nothing collectable the call returns false, as the case with the bare glasses mark
        // expects.
        EXPECT_EQ(Loan::ToCollectFromNPC(man.get(), nullptr), !c.collectable.empty()) << c.what;
        // This holds for the uniform case too: the uniform is still worn, but its licence keeps it
        // off the list.
        EXPECT_TRUE(Loan::GetItemList(man.get()).empty()) << c.what;
        for (uint32_t item : c.collectable) {
            EXPECT_EQ(player->CountItem(item), 1) << c.what << ": " << item << " is back in the bag";
            // Emptied again for the next case: the glasses appear in the first two cases, and the
            // second would otherwise count 2.
            player->AddItem(item, -1);
        }
    }
}

TEST_F(LoanTest, AnImusWholeOutfitIsCollectableWithoutAnyMark)
{
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    // GetLoanAll() walks the registers, so the Imu must be registered to be found there.
    WorldData::AddAnimal(imu);
    player->AddItem(Glasses, 1);
    // No mark is set by hand after this, unlike in Lend.
    ASSERT_TRUE(imu->SetAccessory(player, AccessoryType::Glass, Glasses, false));
    EXPECT_EQ(Ids(Loan::GetItemList(imu.get())), std::vector<uint32_t>{Glasses});
    const std::vector<Loan> all = Loan::GetLoanAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Owner, imu.get());
    EXPECT_EQ(all[0].Item.Id(), Glasses);
    EXPECT_TRUE(Loan::ToCollectFromNPC(imu.get(), all[0].Item, true));
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_EQ(imu->GetCurrentAccessory(AccessoryType::Glass), 0u);
}

TEST_F(LoanTest, TakingEverythingBackPassesOverAClientWithNothingCollectable)
{
    auto empty = testing::AddKingdomCitizen("Ida", 30, ProfileData::SexCode::Female);
    // A mark on an empty place makes Ida a client with nothing to return, and she is registered
    // before Otto so that the walk meets her first.
    empty->SetIsGaveGlass(true);
    auto dressed = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    Lend(*dressed, Gown, {{AccessoryType::Head, Hat}});
    const std::vector<AnimalData*> clients = Loan::GetClientList();
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0], empty.get()) << "register order";

    // Null stands for all clients: Ida is skipped and Otto hands back both the gown and the hat.
    EXPECT_TRUE(Loan::ToCollectFromNPC(nullptr));
    EXPECT_EQ(player->CountItem(Gown), 1);
    EXPECT_EQ(player->CountItem(Hat), 1);
    EXPECT_EQ(dressed->CurrentCostumeItemId(), 0u);
    EXPECT_FALSE(dressed->IsGaveCostume());
    EXPECT_FALSE(dressed->IsGaveHead());
    // No loan remains, because an entry needs a worn item and not just a mark.
    EXPECT_TRUE(Loan::GetLoanAll().empty());

    const std::vector<AnimalData*> none;
    // An empty list is not the same as null: it names nobody, so nothing is collected and the
    // result is false.
    EXPECT_FALSE(Loan::ToCollectFromNPC(&none)) << "an empty list";
}

// A knight whose lent costume waits under his uniform's licence comes first in the register: the
// citizen after him still returns the glasses.
TEST_F(LoanTest, AKnightWithOnlyALicenceCostumeDoesNotStopTheWalk)
{
    auto knight = testing::AddKingdomCitizen("Kurt", 30, ProfileData::SexCode::Male);
    // The mark makes the knight a client, while the licence keeps the uniform out of his item
    // list.
    Lend(*knight, Uniform, {});
    auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    Lend(*man, 0, {{AccessoryType::Glass, Glasses}});
    const std::vector<AnimalData*> clients = Loan::GetClientList();
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0], knight.get());
    EXPECT_TRUE(Loan::GetItemList(knight.get()).empty()) << "the uniform is held by its licence";
    EXPECT_FALSE(Loan::ToCollectFromNPC(knight.get(), nullptr)) << "alone, nothing comes back from him";

    // True although the knight alone gave false just above: the walk sees his empty item list and
    // skips him before trying to collect.
    EXPECT_TRUE(Loan::ToCollectFromNPC(nullptr));
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_FALSE(man->IsGaveGlass());
    EXPECT_EQ(knight->CurrentCostumeItemId(), Uniform) << "the knight keeps his uniform";
    EXPECT_TRUE(knight->IsGaveCostume());
    // The uniform left the bag when it was lent, so 0 confirms that it was not handed back.
    EXPECT_EQ(player->CountItem(Uniform), 0);
}

} // namespace
} // namespace kingdom::loan_test
