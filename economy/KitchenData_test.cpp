// Tests of cooking and crafting: the rank table inside and outside the kitchen, the material tests, making a product and what a non-player citizen chooses.
#include "economy/KitchenData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItemFusion.h"
#include "master/MasterItemLottery.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::kitchen_data_test {
namespace {

// Checks the kitchen rules by building small recipe tables and calling the KitchenData functions
// on made-up citizens. The fixture lays down item rows and a new achievement record; each test
// then adds recipes with AddFusion, fetches them with Recipe and runs them for a player or another
// citizen. Recipe ids start again at 1 in the tests that use them, so these rely on a recipe table
// without rows from an earlier test. Results are read back from the bag, the achievement counters
// and the returned recipes.
constexpr uint32_t Flour = 5401;
constexpr uint32_t Egg = 5402;
constexpr uint32_t Bread = 5403;
constexpr uint32_t Cloth = 5404;
constexpr uint32_t Rag = 5405;
constexpr uint32_t Secret = 5406;
constexpr uint32_t Unlisted = 5407; // no item row: no bag takes it

// Numbers are turned into text because the row reader takes name and value pairs, as a master
// table would supply them. Leaving out the materials writes id 0 and count 0, which makes a recipe
// that needs nothing.
void AddFusion(uint32_t id, uint32_t product, const char* place, const char* rank, uint32_t mat1 = 0, int32_t num1 = 0,
               uint32_t mat2 = 0, int32_t num2 = 0)
{
    Master::AddItemFusionRecord(testing::ReadRow<MasterItemFusion>({{"id", std::to_string(id)},
                                                                     {"finished_item_id", std::to_string(product)},
                                                                     {"material_item_id_1", std::to_string(mat1)},
                                                                     {"material_num_1", std::to_string(num1)},
                                                                     {"material_item_id_2", std::to_string(mat2)},
                                                                     {"material_num_2", std::to_string(num2)},
                                                                     {"place", place},
                                                                     {"rank", rank}}));
}

class KitchenTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // A new record for each test lets the counter checks expect exact totals, such as 2 after
        // weaving two pieces.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        for (uint32_t id : {Flour, Egg, Bread, Cloth, Rag}) {
            testing::AddBagItemRow(id, {{"price", "1"}});
        }
        // Secret stands apart from the loop because its flags set it off from the plain materials:
        // MaterialTests expects a recipe needing it to be withheld from a non-player.
        testing::AddBagItemRow(Secret, {{"price", "1"}, {"flags", "16384"}});
        // The perfume products are given as plain ids because PerfumeCounts depends on these very
        // numbers; without a row the bag would refuse them.
        testing::AddBagItemRow(1080, {{"price", "1"}});
        testing::AddBagItemRow(1090, {{"price", "1"}});
    }

    // Returns a borrowed pointer, valid as long as the master table keeps the row. An unknown id
    // records a failure but does not stop the test, so the caller goes on with null.
    static const MasterItemFusion* Recipe(uint32_t id)
    {
        for (const auto& f : Master::ItemFusion()) {
            if (f->Id() == id) {
                return f.get();
            }
        }
        ADD_FAILURE() << "recipe " << id;
        return nullptr;
    }

    static std::shared_ptr<HumanData> Adult(const std::string& name)
    {
        return testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male);
    }

    // Registering the id is what makes this citizen the player; anyone made with Adult alone is
    // tested under the non-player rules.
    std::shared_ptr<HumanData> Player()
    {
        auto pc = Adult("Pia");
        HumanData::SetPlayerId(pc->ManId());
        return pc;
    }
};

// Outside the kitchen rank A is open to non-adults (group 0) but not to an unranked adult (group 4),
// rank D to both; Adult and Child by age; in the kitchen only at home, whatever the rank.
TEST_F(KitchenTest, TheRankTable)
{
    auto adult = Adult("Ann");
    auto child = AddCitizen("Kit", 0, 30 * 5);
    // The expected columns below mean something only if the two citizens really fall on either
    // side of adulthood, so the test stops here otherwise.
    ASSERT_TRUE(adult->IsAdult());
    ASSERT_FALSE(child->IsAdult());
    // One rank with the answer expected for the adult and for the child.
    struct Case {
        FusionRank rank;
        bool adult;
        bool child;
    };
    const Case cases[] = {{FusionRank::None, true, true},  {FusionRank::A, false, true}, {FusionRank::C, false, true},
                          {FusionRank::D, true, true},     {FusionRank::Adult, true, false},
                          {FusionRank::Child, false, true}};
    // The loom is used because the kitchen's home rule would hide the effect of the rank. The
    // rank's number is printed since all cases share the same two checks.
    for (const Case& c : cases) {
        EXPECT_EQ(KitchenData::CheckRank(adult.get(), c.rank, FusionPlace::Loom), c.adult) << static_cast<int>(c.rank);
        EXPECT_EQ(KitchenData::CheckRank(child.get(), c.rank, FusionPlace::Loom), c.child) << static_cast<int>(c.rank);
    }
    std::shared_ptr<FamilyData> house = FamilyData::Create(0, "Homes", AreaName::area_castletown_1_1_1F);
    ASSERT_TRUE(house);
    WorldData::ListFamilys().push_back(house);
    // The cook is tied to the house by its family id, and the assertion below confirms that this
    // gives a home area before the home rule is tried.
    auto cook = testing::AddKingdomCitizen("Cook", 20, ProfileData::SexCode::Male, house->FamilyId());
    ASSERT_EQ(cook->HomeArea(), AreaName::area_castletown_1_1_1F);
    // The pair shows that place outweighs rank in both directions: None, open to all at the loom,
    // is refused away from home, while A, closed to an adult at the loom, is allowed at home.
    MoveTo(*cook, AreaName::area_fountainpark);
    EXPECT_FALSE(KitchenData::CheckRank(cook.get(), FusionRank::None, FusionPlace::Kitchen)) << "away from home";
    MoveTo(*cook, AreaName::area_castletown_1_1_1F);
    EXPECT_TRUE(KitchenData::CheckRank(cook.get(), FusionRank::A, FusionPlace::Kitchen)) << "at home";
}

// The player needs the materials; without a first material nothing at all; a citizen out of view
// makes anything his rank allows, and none of the event recipes is offered to him.
TEST_F(KitchenTest, MaterialTests)
{
    AddFusion(1, Bread, "Loom", "None", Flour, 2, Egg, 1);
    AddFusion(2, Cloth, "Loom", "None");
    AddFusion(3, Rag, "Loom", "None", Secret, 1);
    auto pc = Player();
    const auto recipe = [](uint32_t id) { return Recipe(id); };
    EXPECT_FALSE(KitchenData::TestCookingMaterial(pc.get(), recipe(1), 1));
    pc->AddItem(Flour, 2);
    EXPECT_FALSE(KitchenData::TestCookingMaterial(pc.get(), recipe(1), 1)) << "the egg is missing";
    pc->AddItem(Egg, 1);
    EXPECT_TRUE(KitchenData::TestCookingMaterial(pc.get(), recipe(1), 1));
    // Two batches need 4 flour and 2 eggs, but the bag holds 2 and 1.
    EXPECT_FALSE(KitchenData::TestCookingMaterial(pc.get(), recipe(1), 2));
    // Recipe 2 has material id 0, so even five batches pass without anything being counted.
    EXPECT_TRUE(KitchenData::TestCookingMaterial(pc.get(), recipe(2), 5));

    auto npc = Adult("Ann");
    // Ann's bag was given nothing, and the same recipe fails the material test on the next line,
    // so TestCooking must decide for her without that test.
    EXPECT_TRUE(KitchenData::TestCooking(npc.get(), recipe(3), 1)) << "out of view";
    EXPECT_FALSE(KitchenData::TestCookingMaterial(npc.get(), recipe(3), 1)) << "an event material";
    const KitchenData::FusionList open = KitchenData::ListOK(FusionPlace::Loom, npc.get());
    // Recipe 1 is listed although Ann has no flour; recipe 3 is dropped for its material.
    // Asserting the size first keeps the indexing below within the list.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->Id(), 1u);
    EXPECT_EQ(open[1]->Id(), 2u);
}

// Making takes the materials and gives the product; a player whose bag cannot take it keeps all.
TEST_F(KitchenTest, MakingAndAFullBag)
{
    AddFusion(1, Bread, "Loom", "None", Flour, 2, Egg, 1);
    auto pc = Player();
    // Exactly enough for two batches, 2 x 2 flour and 2 x 1 egg, so anything left over or missing
    // afterwards shows a wrong multiplication.
    pc->AddItem(Flour, 4);
    pc->AddItem(Egg, 2);
    const MasterItemFusion* bread = Recipe(1);
    ASSERT_TRUE(KitchenData::Cooking(pc.get(), bread, 2));
    EXPECT_EQ(pc->FindBagItem(Bread).Count(), 2);
    EXPECT_FALSE(pc->IsHaveItem(Flour));
    EXPECT_FALSE(pc->IsHaveItem(Egg));
    // The counter rises by the number made, not by one for each call.
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Weave), 2);
    EXPECT_TRUE(WorldData::Achievement()->IsCooked(Bread));

    AddFusion(2, Unlisted, "Loom", "None", Flour, 2, Egg, 1);
    // The first making used up everything, so the bag is filled again for one batch. After the
    // refusal the same 2 flour and 1 egg must still be there.
    pc->AddItem(Flour, 2);
    pc->AddItem(Egg, 1);
    EXPECT_FALSE(KitchenData::executeCooking(pc.get(), Recipe(2), 1)) << "the bag cannot take the product";
    EXPECT_EQ(pc->FindBagItem(Flour).Count(), 2);
    EXPECT_EQ(pc->FindBagItem(Egg).Count(), 1);
}

// Perfume 1080 made three times counts 3 towards the achievement; perfume 1090 counts nothing.
TEST_F(KitchenTest, PerfumeCounts)
{
    AddFusion(1, 1080, "Perfume", "None");
    AddFusion(2, 1090, "Perfume", "None");
    auto pc = Player();
    ASSERT_TRUE(KitchenData::Cooking(pc.get(), Recipe(1), 3));
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Perfume), 3);
    // The counter stays at 3, yet the two products must still reach the bag: only the counting
    // differs between the perfumes.
    ASSERT_TRUE(KitchenData::Cooking(pc.get(), Recipe(2), 2));
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Perfume), 3);
    EXPECT_EQ(pc->FindBagItem(1090).Count(), 2);
}

// At the craft bench a non-player citizen prefers non-food products, and lottery rows of products
// no open recipe makes never win.
TEST_F(KitchenTest, NonPlayerChoices)
{
    testing::AddBagItemRow(5410, {{"price", "1"}, {"type", "Food"}});
    AddFusion(1, 5410, "Craft", "None");
    AddFusion(2, Cloth, "Craft", "None");
    // Both rows belong to the craft bench's lottery, 822. The first favours the food product with
    // 100 against 1, and the second names Rag, which has no recipe here. Cloth has no row at all,
    // so it can be picked only if neither row wins.
    Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
        {{"id", "1"}, {"lottery_id", "822"}, {"wait", "100"}, {"item_id", "5410"}, {"num", "1"}}));
    Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
        {{"id", "2"}, {"lottery_id", "822"}, {"wait", "1"}, {"item_id", std::to_string(Rag)}, {"num", "1"}}));
    auto npc = Adult("Ann");
    // The choice may be random, so one pass proves little: an even pick between the two recipes
    // would give Cloth 20 times running about once in a million.
    for (int i = 0; i < 20; ++i) {
        auto pick = KitchenData::PickupRandomOne(npc.get(), FusionPlace::Craft);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->FinishedItemId(), Cloth);
    }
    // No cheese recipe was added, so there is nothing to pick and the result is null.
    EXPECT_FALSE(KitchenData::PickupRandomOne(npc.get(), FusionPlace::Cheese));
    EXPECT_TRUE(npc->StartMakeCraft());
}

} // namespace
} // namespace kingdom::kitchen_data_test
