// Tests of a citizen's dealings at the bazaar: what it can afford and which article it buys.
#include "people/citizen/HumanData.h"

#include <map>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "core/storage/SaveManager.h"
#include "economy/DropData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_trade_test {
namespace {

using Code = ActionData::ActionCode;
using PF = PersonalityData::personalFlags;

// Runs the bazaar buying rule many times against a small stocked bazaar and counts which purchases
// it starts. The fixture makes an empty kingdom on a bazaar day with a shop man; each test then
// lays out articles, sets a buyer's mood, hunger and money, and counts. As the rule draws at
// random, positive results are checked against loose lower bounds and refusals against exactly
// zero.
constexpr uint32_t Plain = 5101;
constexpr uint32_t Dish = 5104;

class BazaarBuyTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20240793);
        WorldData::InitializeDrops();
        // Both rows have a base price of 100, and both must exist before the shop man can be given
        // the items.
        testing::AddBagItemRow(Plain, {{"price", "100"}});
        testing::AddBagItemRow(Dish, {{"price", "100"}, {"type", "Food"}, {"flags", "256"}});
        // Day 7 is a bazaar day, and without one the rule refuses before it looks at anything
        // else.
        WorldData::SaveData()->Today()->Set(GameDate(3, 7, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
        seller = Citizen("Sam");
        // The rule also refuses when there is no shop man, so the seller is created first and then
        // appointed.
        WorldData::Companys()->Farmers->SetShopManId(ManID(seller->ManId()));
    }

    std::shared_ptr<HumanData> Citizen(const std::string& name)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male);
        // Seller, buyers and stands all share this area.
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_fountainpark));
        return man;
    }
    // The shop man lays the articles out, each on a stand of its own.
    void Stock(std::initializer_list<uint32_t> ids)
    {
        float x = 1.0f;
        for (uint32_t id : ids) {
            // The item goes into the seller's bag first, since StoreBazaar lays it out in his
            // name.
            seller->AddItem(id, 1);
            const GamePoint stand(AreaName::area_fountainpark, {x, 0.0f, 0.0f}, {});
            // A failed ASSERT leaves only this helper and the calling test runs on, so look for
            // its message first when counts are wrong.
            ASSERT_TRUE(WorldData::DropData()->StoreBazaar(seller.get(), &stand, id));
            // Puts the stands at 1, 4, 7 and so on, so that no two share a spot.
            x += 3.0f;
        }
    }
    // How often each code started in a number of tries.
    std::map<Code, int32_t> Tries(HumanData& man, int32_t n)
    {
        std::map<Code, int32_t> seen;
        for (int32_t i = 0; i < n; ++i) {
            // Clears the action of the try before, so that the code counted below was started by
            // this one. Tries that return false are not counted, and an empty map therefore means
            // that nothing was ever started.
            man.ResetAction();
            if (HumanDataTestAccess::thinkBuyBazaar(man)) {
                ++seen[man.GetActionData()->Action()];
            }
        }
        return seen;
    }

    std::shared_ptr<HumanData> seller;
};

TEST_F(BazaarBuyTest, NothingIsBoughtWhenAllArticlesTogetherCostMoreThanTheMoney)
{
    Stock({Plain, Plain, Plain, Plain}); // 4 x 150
    auto buyer = Citizen("Bob");
    // A positive buyer has the highest chance, 50 in 100, and the rule that compares a passive
    // buyer's money with the seller's does not apply.
    HumanDataTestAccess::Mood(*buyer, 3, 1, 1, {PF::Positive});
    buyer->SetHungry(10);
    buyer->SetMoney(500);
    EXPECT_TRUE(Tries(*buyer, 100).empty());
    // Exactly the total of 600 is enough, because the rule refuses only when the sum is greater
    // than the money.
    buyer->SetMoney(600);
    const auto seen = Tries(*buyer, 100);
    // About 50 of 100 tries should buy, with a spread of 5, so 25 is far below what chance would
    // give. The map is const, which rules out the [] operator.
    EXPECT_GT(seen.count(Code::BuyItemBazaar) ? seen.at(Code::BuyItemBazaar) : 0, 25) << "about one in two";
}

TEST_F(BazaarBuyTest, ADiligentFedCitizenPassesOverFoodAndAHungryOneTakesIt)
{
    // The dish lies first, so the loop meets food before the plain article and has to pass over it
    // to buy the other.
    Stock({Dish, Plain});
    auto buyer = Citizen("Bob");
    HumanDataTestAccess::Mood(*buyer, 3, 3, 1, {PF::Positive, PF::Diligence});
    // Far more than both articles cost, so money plays no part in this test.
    buyer->SetMoney(5000);
    buyer->SetHungry(10);
    auto seen = Tries(*buyer, 60);
    EXPECT_EQ(seen.count(Code::BuyFoodBazaar), 0u);
    EXPECT_GT(seen[Code::BuyItemBazaar], 10);
    // Now hungry: the diligent buyer takes food after all, and the rule no longer starts on other
    // goods.
    buyer->SetHungry(0);
    seen = Tries(*buyer, 60);
    EXPECT_EQ(seen.count(Code::BuyItemBazaar), 0u);
    EXPECT_GT(seen[Code::BuyFoodBazaar], 10);
    // The shop man never buys from himself, and no bazaar on a working day.
    EXPECT_TRUE(Tries(*seller, 30).empty());
    // The buyer is still hungry and rich, so only the changed day can explain that nothing is
    // bought.
    WorldData::SaveData()->Today()->Set(GameDate(3, 5, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    EXPECT_TRUE(Tries(*buyer, 30).empty());
}

} // namespace
} // namespace kingdom::human_data_trade_test
