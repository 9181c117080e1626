// Scenario in the shipped farm scene: a farmer sows, tends and harvests his own plot, and on a bazaar day the shop man puts goods out at the stall and a citizen buys them, paying the shop man.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include <fstream>

#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "economy/ItemLabel.h"
#include "field/actors/HumanFixture_test.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/MasterCrop.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyData.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"

namespace kingdom::human_farm_scene_test {
namespace {

using namespace humantest;
using Motion = AnimalData::WorkingMotions;

constexpr uint32_t VegSeed = 7301; // plants vegetable crop 2
constexpr uint32_t Carrot = 7601;  // the ripe vegetable's harvest, three at a time
constexpr uint32_t Stew = 7401;    // goods for the stall, priced 20
constexpr int32_t BazaarDay = 7;   // a day of the year the bazaar is held

// Parsing with exceptions off turns a missing or broken file into a discarded value, which the
// is_object check in the scene builder then reports as a test failure.
nlohmann::ordered_json FarmScene()
{
    std::ifstream in(devserver::DevBundleSource() / "area_farm1" / "area_farm1.scene.json");
    return nlohmann::ordered_json::parse(in, nullptr, false);
}

// The shipped farm scene (its own controller object left out: the fixture brings one) in the morning.
class FarmScene_ : public HumanTest {
protected:
    // The builder is set in the constructor because GoogleTest runs that before SetUp, so it is in
    // place when the base fixture prepares the scene.
    FarmScene_()
    {
        sceneBuilder = [](engine::Scene&) {
            nlohmann::ordered_json scene = FarmScene();
            // An ASSERT returns from the lambda alone: on failure no scene is built here, and the
            // test goes on until its own checks stop it.
            ASSERT_TRUE(scene.is_object());
            nlohmann::ordered_json objects = nlohmann::ordered_json::array();
            for (const auto& object : scene["objects"]) {
                // Reading the name with a default keeps objects that have none; they count as not
                // being the controller.
                if (object.value("name", "") != "AreaController") {
                    objects.push_back(object);
                }
            }
            engine::SceneLoader::BuildScene({{"objects", objects}}, "farm_scene_test");
        };
    }
    void SetUp() override
    {
        // The base fixture comes first; the item rows, calendar and world data below are laid on
        // top of it.
        HumanTest::SetUp();
        testing::AddBagItemRow(VegSeed, {{"type", "Seed"}, {"effect_value", "2"}});
        testing::AddBagItemRow(Carrot, {{"type", "Food"}});
        testing::AddBagItemRow(Stew, {{"type", "Food"}, {"price", "20"}, {"flags", "0"}});
        // Lottery 40 has one row, three carrots, and the crop uses it for success and failure
        // alike. The harvest is therefore 3 however the crop fares.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemLottery, {{"id", "1"}, {"lottery_id", "40"}, {"wait", "1"},
                                                                      {"item_id", std::to_string(Carrot)}, {"num", "3"}}));
        // The stages form a chain: 1 leads to 2, and so on up to 4 to 5, while stage 5 gets next
        // stage 0 and ends it.
        for (uint32_t stage = 1; stage <= 5; ++stage) {
            Master::AddCropRecord(testing::ReadRow<MasterCrop>(
                {{"crop_id", "2"}, {"stage_id", std::to_string(stage)}, {"name", "Vegetable crop"},
                 {"garden_type", "Vegetable"}, {"next_stage_id", std::to_string(stage < 5 ? stage + 1 : 0)},
                 {"item_lottery_id", "40"}, {"fail_item_lottery_id", "40"}, {"days", "3"}, {"care", "1"},
                 {"fatigue", "1"}, {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
        }
        // Day 12 is an ordinary day, neither the bazaar's day 7 nor the planting day 24; tests
        // that need those set the date themselves.
        Today().Set(GameDate(192, 12, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // The fixture shares the farm records with WorldData, so what a test changes through this
        // pointer is what the game code sees.
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
        WorldData::SetDropData(std::make_shared<DropData>());
        WorldData::AreaJumpPlayer(AreaName::area_farm1);
        WorldData::SaveCurrentAreaName(AreaName::area_farm1);
    }
    // Adds a citizen, places him in the farm area and shows him. The group decides his company, so
    // this makes people who are no farmers too. His data is members.back() until the next call
    // adds another.
    Human* Farmer(const std::string& name, HumanData::Group group, const engine::Vector3& at)
    {
        members.push_back(testing::AddKingdomCitizen(name, 30, Sex::Male));
        // The reference is to the data behind the shared_ptr, so it stays valid when the vector
        // grows.
        HumanData& man = *members.back();
        man.SetCompany(group);
        Dress_(man, Dress);
        AnimalDataTestAccess::SetNowPoint(man, std::make_shared<GamePoint>(AreaName::area_farm1, at, engine::Vector3::Zero()));
        man.SetIsAlreadyPos(true);
        return Show(man);
    }
    // The scene's farm blocks, their plots made zones now that the farm records are known.
    void MakePlots()
    {
        // Removing and attaching are separate loops with a frame between them, so the old zones
        // are gone before new ones are put on the same blocks.
        for (const std::string name : {"Farm_1", "Farm_2"}) {
            engine::GameObject* block = engine::GameObject::Find(name);
            ASSERT_NE(block, nullptr) << name;
            if (Zone* old = block->GetComponent<Zone>()) {
                engine::Destroy(old);
            }
        }
        Frame(Step);
        for (const std::string name : {"Farm_1", "Farm_2"}) {
            // The first loop has already asserted that both blocks exist, which is why Find is
            // dereferenced directly here.
            ASSERT_NE(ZoneKinds::Attach(*engine::GameObject::Find(name), Tag::Farm), nullptr) << name;
        }
    }
    // Finds the soil by the scene's naming: block 1, soil 3 is the child "3" of the object
    // "Farm_1". Null comes back if the block, the soil or its garden zone is absent.
    ZoneGarden* PlotOf(const GardenData& plot)
    {
        engine::GameObject* block = engine::GameObject::Find("Farm_" + std::to_string(plot.BlockNo()));
        engine::GameObject* soil = block ? block->FindChild(std::to_string(plot.SoilNo())) : nullptr;
        return soil ? soil->GetComponent<ZoneGarden>() : nullptr;
    }
    // A missing object and an object without a T both give null, so the tests assert the result
    // before using it.
    template <typename T>
    T* SceneZone(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void SetBazaarDay() { Today().Set(GameDate(192, BazaarDay, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0); }

    std::shared_ptr<FarmData> farms;
    // Holds a share of each citizen made for the test, which keeps the references taken from it
    // usable until the fixture ends.
    std::vector<std::shared_ptr<HumanData>> members;
};

TEST_F(FarmScene_, AFarmerSowsTendsAndHarvestsHisOwnPlot)
{
    Human* hugo = Farmer("Hugo", HumanData::Group::Farmer, {6, 0, 5});
    ASSERT_NE(hugo, nullptr);
    HumanData& man = *members.back();
    // Ownership has to be settled before the search below, which looks for a vegetable block
    // belonging to this man.
    ASSERT_TRUE(farms->HaveOwn(&man, false));
    std::shared_ptr<GardenData> plot;
    for (const auto& farm : farms->AllFarms()) {
        if (farm && farm->Area() == AreaName::area_farm1 && farm->TestOwner(&man, GardenType::Vegetable)) {
            // Takes the first plot of the block. The loop does not stop at a match, so with
            // several fitting blocks the last one counts.
            plot = farm->List(GardenType::Vegetable)->front();
        }
    }
    ASSERT_NE(plot, nullptr) << "his household holds a vegetable block of this farm";
    // Comes after HaveOwn, so the new zones are attached when the plots already have their owner.
    MakePlots();
    ZoneGarden* zone = PlotOf(*plot);
    ASSERT_NE(zone, nullptr) << "the scene has a soil for his plot";
    // The man is put in the zone by hand instead of walking there, which the start and end
    // routines need to find his plot.
    hugo->SetStayZone(zone);

    // Sowing: the seed from his bag, the first care at once.
    man.AddItem(VegSeed, 2);
    ASSERT_TRUE(hugo->IsCanZoneAction(zone));
    ASSERT_TRUE(hugo->ZoneAction(zone));
    EXPECT_EQ(man.CurrentMotion(), Motion::WorkBottom);
    // Ends the motion directly, without playing it to the end; sowing takes effect here, so the
    // checks on the plot come after it.
    man.EndWorkingMotion();
    EXPECT_TRUE(zone->IsCultivationStage());
    // IsCare tells that care is due. Sowing includes the day's first care, hence false now, care
    // point 1, and one of the two seeds left.
    EXPECT_FALSE(zone->IsCare()) << "tended on the day it is sown";
    EXPECT_EQ(man.CountItem(VegSeed), 1);
    EXPECT_EQ(plot->CropId(), 2u);
    EXPECT_EQ(plot->CarePoint(), 1);

    // The next day he tends it again.
    Today().Set(Today().AddDay(1), 0);
    Frame(Step);
    ASSERT_TRUE(zone->IsCare());
    ASSERT_TRUE(hugo->IsCanZoneAction(zone));
    ASSERT_TRUE(hugo->ZoneAction(zone));
    man.EndWorkingMotion();
    // One care on the sowing day and one today make 2.
    EXPECT_EQ(plot->CarePoint(), 2);
    EXPECT_EQ(man.CountItem(VegSeed), 1) << "tending takes no seed";

    // Ripe: he harvests three carrots into his bag and the plot is empty again.
    plot->ForceHarvest();
    Frame(Step);
    ASSERT_TRUE(zone->IsHarvestStage());
    ASSERT_TRUE(hugo->IsCanZoneAction(zone));
    ASSERT_TRUE(hugo->ZoneAction(zone));
    man.EndWorkingMotion();
    // The three come from the single lottery row set up in the fixture.
    EXPECT_EQ(man.CountItem(Carrot), 3);
    EXPECT_TRUE(zone->IsSowingStage());
    // Crop id 0 marks an empty plot, which matches the zone being back at the sowing stage.
    EXPECT_EQ(plot->CropId(), 0u);
}

// On the wheat planting day a farmer takes a wheat seed at the granary; on other days the granary
// takes wheat deliveries, and a man who is no farmer has nothing to do there.
TEST_F(FarmScene_, OnThePlantingDayAFarmerTakesAWheatSeedAtTheGranary)
{
    auto* granary = SceneZone<ZoneGranary>("FarmGranary");
    ASSERT_NE(granary, nullptr) << "the controller made the granary a granary";
    // He is placed at the granary's own position, and SetStayZone below makes it his zone of
    // action.
    Human* hugo = Farmer("Hugo", HumanData::Group::Farmer, granary->GetTransform().Position());
    ASSERT_NE(hugo, nullptr);
    HumanData& man = *members.back();
    ASSERT_EQ(granary->GetActionType(&man), ZoneGranary::ActionType::DeliveryWheat) << "an ordinary day";

    testing::AddBagItemRow(ItemLabel::WheatSeed, {{"type", "Seed"}, {"effect_value", "1"}});
    // Day 24 is the planting day; for the same farmer the granary changes from delivery to handing
    // out seed.
    Today().Set(GameDate(192, 24, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    hugo->SetStayZone(granary);
    ASSERT_EQ(granary->GetActionType(&man), ZoneGranary::ActionType::TakeWheatSeed);
    ASSERT_TRUE(hugo->ZoneAction(granary));
    EXPECT_EQ(man.CurrentMotion(), Motion::WorkMiddle);
    // Calls the end routine straight away. It finds the granary through the zone he stays in, so
    // it would do nothing without the SetStayZone above.
    hugo->EndGranaryAction();
    // One seed in all: the one in his hand is the one counted in the bag, not a second.
    EXPECT_EQ(man.CountItem(ItemLabel::WheatSeed), 1);
    EXPECT_EQ(man.HandItemId(), ItemLabel::WheatSeed) << "he carries it to his field";

    Human* ruth = Farmer("Ruth", HumanData::Group::People, granary->GetTransform().Position());
    ASSERT_NE(ruth, nullptr);
    // The date is still the planting day, so the group is what makes the difference.
    // members.back() is now Ruth.
    EXPECT_EQ(granary->GetActionType(members.back().get()), ZoneGranary::ActionType::None) << "not a farmer";
}

TEST_F(FarmScene_, OnABazaarDayTheShopManPutsGoodsOutAndACitizenBuysThemPayingHim)
{
    auto* stall = SceneZone<ZoneBazaar>("FarmBazaar");
    ASSERT_NE(stall, nullptr) << "the controller made the stand a bazaar stall";
    // Set before the action type is asked, since the stall offers its put and buy actions on a
    // bazaar day.
    SetBazaarDay();
    Human* seller = Farmer("Otto", HumanData::Group::Farmer, stall->GetTransform().Position());
    ASSERT_NE(seller, nullptr);
    HumanData& shopMan = *members.back();
    // The shop man is known to the company by his id. Without this he would be an ordinary farmer
    // and not the one who puts goods out and is paid.
    WorldData::Companys()->Farmers->SetShopManId(ManID(shopMan.ManId()));
    Human* buyer = Farmer("Ruth", HumanData::Group::People, stall->GetTransform().Position());
    ASSERT_NE(buyer, nullptr);
    HumanData& citizen = *members.back();

    // The shop man puts the dish he holds out on the stall.
    HoldItem(shopMan, Stew);
    seller->SetStayZone(stall);
    ASSERT_EQ(stall->GetActionType(&shopMan), ZoneBazaar::ActionType::Put);
    ASSERT_TRUE(seller->ZoneAction(stall));
    EXPECT_EQ(shopMan.CurrentMotion(), Motion::WorkMiddle);
    // The goods change place at the end of the motion: before this call the dish is still his,
    // afterwards it lies on the stall.
    seller->EndSaleBazaarAction();
    ASSERT_TRUE(stall->IsExistInfo()) << "the goods lie on the stall";
    EXPECT_EQ(shopMan.CountItem(Stew), 0);
    // The seller leaves the stall before the buyer steps up.
    seller->RemoveStayZone(stall);

    // The citizen buys them at half again their price; the money goes to the shop man.
    const int32_t price = 30;
    citizen.AddMoney(100);
    // Both purses are read after the money is added and compared by difference, so the sums they
    // began with do not matter.
    const int32_t buyerMoney = citizen.Money();
    const int32_t sellerMoney = shopMan.Money();
    buyer->SetStayZone(stall);
    ASSERT_EQ(stall->GetActionType(&citizen), ZoneBazaar::ActionType::Buy);
    ASSERT_TRUE(buyer->IsCanZoneAction(stall));
    // A citizen who is not the player buys within ZoneAction itself, so no motion has to be ended
    // before the checks.
    ASSERT_TRUE(buyer->ZoneAction(stall));
    EXPECT_EQ(citizen.Money(), buyerMoney - price);
    EXPECT_EQ(shopMan.Money(), sellerMoney + price) << "the shop man is paid";
    EXPECT_EQ(citizen.CountItem(Stew), 1);
    EXPECT_EQ(citizen.HandItemId(), Stew) << "he carries it home";
    EXPECT_FALSE(stall->IsExistInfo()) << "the stall is empty";
}

// The player buying at the stall and the farm table through the purchase panel.
class FarmScenePlayerBuys_ : public FarmScene_ {
protected:
    // Gives the wheat seed a price of 10, from which the farm table test expects 15 on the panel.
    void SetUp() override
    {
        FarmScene_::SetUp();
        testing::AddBagItemRow(ItemLabel::WheatSeed, {{"type", "Seed"}, {"price", "10"}});
    }
    // The player standing at the zone, shown in the farm scene.
    Human* PlayerAt(Zone& zone)
    {
        Dress_(*player, Dress);
        AnimalDataTestAccess::SetNowPoint(
            *player, std::make_shared<GamePoint>(AreaName::area_farm1, zone.GetTransform().Position(), engine::Vector3::Zero()));
        player->SetIsAlreadyPos(true);
        Human* actor = Show(*player);
        if (actor) {
            actor->SetStayZone(&zone);
        }
        return actor;
    }
    // The shop man's goods on the stall on a bazaar day.
    ZoneBazaar* StallWithGoods()
    {
        // Prepares the stall through the data alone: the shop man is never shown, and StoreBazaar
        // stands in for his motion. Null tells the test that the stall is missing or the goods
        // were not accepted.
        auto* stall = SceneZone<ZoneBazaar>("FarmBazaar");
        if (!stall) {
            return nullptr;
        }
        SetBazaarDay();
        members.push_back(testing::AddKingdomCitizen("Otto", 40, Sex::Male));
        HumanData& shopMan = *members.back();
        WorldData::Companys()->Farmers->SetShopManId(ManID(shopMan.ManId()));
        shopMan.AddItem(Stew, 1);
        stall->SetInfo(WorldData::DropData()->StoreBazaar(&shopMan, stall->ItemPoint(), Stew));
        return stall->IsExistInfo() ? stall : nullptr;
    }
    // Null when no purchase panel is open, which the tests also use to see that it has closed.
    static DropItemBuyPanel* BuyPanel() { return AbstractRoot::Find()->FindPanel<DropItemBuyPanel>(); }
    // A finger on the button once the loading overlay of the start-up requests is gone.
    bool Tap(const std::string& path)
    {
        // Tries once per frame for at most 60 frames and stops at the first tap that lands, so a
        // button that stays covered fails the test instead of hanging it.
        for (int i = 0; i < 60; ++i) {
            if (testing::UiHelper::Tap(path)) {
                return true;
            }
            Frame(Step);
        }
        return false;
    }
};

TEST_F(FarmScenePlayerBuys_, ThePlayerBuysTheStallsGoodsThroughThePanel)
{
    ZoneBazaar* stall = StallWithGoods();
    ASSERT_NE(stall, nullptr);
    Human* self = PlayerAt(*stall);
    ASSERT_NE(self, nullptr);
    // Adding the difference brings the player to exactly 100, whatever the fixture gave him.
    player->AddMoney(100 - player->Money());
    HumanData& shopMan = *members.back();
    const int32_t sellerMoney = shopMan.Money();

    ASSERT_EQ(stall->GetActionType(player), ZoneBazaar::ActionType::Buy);
    // For the player the action opens the panel and takes no money; the purchase follows from the
    // button.
    ASSERT_TRUE(self->ZoneAction(stall));
    DropItemBuyPanel* panel = BuyPanel();
    ASSERT_NE(panel, nullptr) << "acting at the stall offers the goods";
    EXPECT_EQ(panel->Price(), 30);
    EXPECT_TRUE(WorldData::IsPauseShop());
    EXPECT_EQ(player->Money(), 100) << "nothing is paid before the button";
    ASSERT_TRUE(Tap("UI Root/DropItemBuyPanel(Clone)/BuyButton"));
    // 100 less the price of 30.
    EXPECT_EQ(player->Money(), 70);
    EXPECT_EQ(shopMan.Money(), sellerMoney + 30) << "the shop man is paid";
    EXPECT_EQ(player->CountItem(Stew), 1);
    EXPECT_EQ(player->HandItemId(), Stew) << "the goods are in hand";
    EXPECT_FALSE(stall->IsExistInfo()) << "the stall is empty";

    // The coin effect closes the panel when it ends, and the world goes on.
    for (int i = 0; i < 300 && BuyPanel(); ++i) {
        Frame(Step);
    }
    EXPECT_EQ(BuyPanel(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseShop());
}

TEST_F(FarmScenePlayerBuys_, ARefusedPurchaseLeavesTheStallAsItWas)
{
    ZoneBazaar* stall = StallWithGoods();
    ASSERT_NE(stall, nullptr);
    // Keeps the very drop that was laid out, so the later comparison shows that the stall holds
    // the same object and not a new one like it.
    const std::shared_ptr<DropData::DropInfo> goods = stall->Info();
    Human* self = PlayerAt(*stall);
    ASSERT_NE(self, nullptr);
    player->AddMoney(100 - player->Money());
    ASSERT_TRUE(self->ZoneAction(stall));
    DropItemBuyPanel* panel = BuyPanel();
    ASSERT_NE(panel, nullptr);
    // With 100 in the purse the button is enabled, so the refusal below comes from the purchase
    // itself.
    ASSERT_TRUE(panel->BuyButton()->IsEnabled());

    // The money is gone by the time the button is pressed: no price is taken.
    player->AddMoney(-player->Money());
    // The click handler is called directly, so the purchase is attempted even though the purse has
    // been emptied since the panel opened.
    panel->BuyButtonClick();
    EXPECT_EQ(stall->Info(), goods) << "the goods stay on the stall";
    EXPECT_EQ(player->CountItem(Stew), 0);
    EXPECT_FALSE(player->HandItem().IsExist());
    EXPECT_EQ(player->Money(), 0);
    // With false the call names the price without taking it: the player has 0 and still gets 30 as
    // the answer.
    EXPECT_EQ(WorldData::DropData()->BuyBazaar(player, stall->ItemPoint(), false), 30) << "still for sale";

    // After a refusal the panel stays open and the shop pause lasts until the player closes it.
    ASSERT_TRUE(Tap("UI Root/DropItemBuyPanel(Clone)/CloseButton"));
    EXPECT_EQ(BuyPanel(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseShop());
}

TEST_F(FarmScenePlayerBuys_, OnThePlantingDayThePlayerBuysTheSeedOnTheFarmTable)
{
    auto* table = SceneZone<ZoneFarmTable>("FarmStall");
    ASSERT_NE(table, nullptr);
    Today().Set(GameDate(192, 24, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // The seed is laid on the table without an owner, so this purchase has no seller whose money
    // could be checked.
    table->SetInfo(WorldData::DropData()->Drop(nullptr, table->ItemPoint(), ItemLabel::WheatSeed, DropData::Kind::Seed));
    ASSERT_TRUE(table->IsExistInfo());
    Human* self = PlayerAt(*table);
    ASSERT_NE(self, nullptr);
    player->AddMoney(50 - player->Money());

    ASSERT_EQ(table->GetActionType(player), ZoneFarmTable::ActionType::BuyWheatSeed);
    // Leads to the buying case of startFarmTableAction, which opens the panel and names
    // finishedFarmTableBuyItem as the step after the button.
    ASSERT_TRUE(self->ZoneAction(table));
    DropItemBuyPanel* panel = BuyPanel();
    ASSERT_NE(panel, nullptr);
    // Half again the seed's price of 10; the player's 50 then drops to 35.
    EXPECT_EQ(panel->Price(), 15);
    ASSERT_TRUE(Tap("UI Root/DropItemBuyPanel(Clone)/BuyButton"));
    EXPECT_EQ(player->Money(), 35);
    EXPECT_EQ(player->HandItemId(), static_cast<uint32_t>(ItemLabel::WheatSeed));
    // finishedFarmTableBuyItem clears the table as part of the purchase, so no frames need to pass
    // for the coin effect first.
    EXPECT_FALSE(table->IsExistInfo());
}

} // namespace
} // namespace kingdom::human_farm_scene_test
