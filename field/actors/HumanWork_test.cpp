// Tests of the citizen actor at places: which zones it may act at, what acting there starts, the garden plots, the trough and fodder, the stall and the tables.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "behaviour/ActionData.h"
#include "core/resources/SystemTextExt.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "field/AreaController.h"
#include "field/Zone.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneKinds.h"
#include "ui/framework/root/AbstractRoot.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterCrop.h"
#include "master/MasterShop.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/Random.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/WorldFixture.h"
#include "testing/FieldFixture.h"
#include "testing/HumanTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "people/profile/JobPointData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaNameExt.h"
#include "world/GamePoint.h"
#include "ui/screens/life_town/boards/WeddingReservationPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_work_test {
namespace {

using Tag = WorldData::Tag;
using Sex = ProfileData::SexCode;
using Request = AnimalModelTestAccess::Request;
using FileType = AssetBundleManager::FileType;
using Motion = AnimalData::WorkingMotions;

// The ids tie together rows that SetUp and the tests register. A seed's effect_value names its
// crop id, an accessory's names its accessory row and the dish's names its food row. VegSeed is
// registered with effect_value 2, for instance, and AddCrop then supplies crop 2, so a number
// changed on one side has to change on the other.
constexpr uint32_t Dress = 6001;      // costume rows 50 (men), 51 (women)
constexpr uint32_t VegSeed = 7301;    // plants vegetable crop 2
constexpr uint32_t FlowerSeed = 7302; // plants flower crop 3
constexpr uint32_t Hat = 7501;        // a head accessory, accessory row 31
constexpr uint32_t RoundGlasses = 7502;      // glasses, accessory row 32
constexpr uint32_t Carrot = 7601;     // the vegetable crop's harvest, three at a time
constexpr uint32_t Grower = 7602;     // the grow-farm item of vegetables
constexpr uint32_t Stew = 7401;       // a table dish, food row 5
constexpr float Step = 1.0f / 30.0f;

// The only object is a walkable square of 40 by 40 units centred on the origin. Every position
// used by the tests, from (1, 0, 1) where actors are shown to the drop at (9, 0, 5), lies inside
// it.
nlohmann::ordered_json FieldScene()
{
    return nlohmann::ordered_json::parse(R"({"objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSurface", "fields": {
        "areas": [{"name": "Walkable", "index": 0}],
        "polygons": [{"area": 0, "points": [[-20, 0, -20], [20, 0, -20], [20, 0, 20], [-20, 0, 20]]}]}}]}
    ]})");
}

// Builds in memory the character prefab that AnswerAll hands back, so no asset bundle is read. The
// name is filled in after parsing because the literal is fixed, and the finished JSON is dumped to
// bytes since the asset is created from raw data.
std::shared_ptr<engine::Object> Body(const std::string& name)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(R"({
      "components": [{"type": "Animator", "fields": {"layers": [{"name": "Base Layer", "default": "stand", "states": [
        {"name": "stand", "length": 2.0, "loop": true}, {"name": "sit_idle", "length": 2.0, "loop": true}]}]}}],
      "children": [{"name": "body"}, {"name": "R_hand", "children": [{"name": "ItemTarget"}]}, {"name": "L_hand"}]})");
    body["name"] = name;
    const std::string text = body.dump();
    return engine::AssetBundleAsset::Create(name, engine::AssetBundleAsset::Kind::Json,
                                            std::vector<uint8_t>(text.begin(), text.end()));
}

class HumanWorkTest : public testing::FieldFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the scene builder is already in
    // place when FieldFixture::SetUp runs.
    HumanWorkTest()
    {
        sceneBuilder = [](engine::Scene&) { engine::SceneLoader::BuildScene(FieldScene(), "human_work_test"); };
    }
    // The base fixture goes first, since everything below works on the world it prepares. Rows are
    // added only after Master::Initialize, and the controller comes last, ready for Show to add
    // characters to it.
    void SetUp() override
    {
        FieldFixture::SetUp();
        // From here on, model requests collect in the vector and stay unanswered until AnswerAll
        // finishes them. A test therefore decides when an actor's body arrives.
        AnimalModelTestAccess::Capture(requests);
        CostumeData::ResetResource();
        Frame(Step);
        Master::Initialize();
        SystemTextExt::ClearCache();
        Zone::ResetHelpTable();
        testing::AddCostumeItemRow(Dress, 50, 51);
        // The two ids match the men's and women's rows named in the costume item just above, and
        // both use the same model name. Only the target differs.
        for (auto [id, target] : {std::pair{50u, "AdultMale"}, std::pair{51u, "AdultFemale"}}) {
            std::optional<MasterCostume> row = MasterCostume::FromJson({{"id", std::to_string(id)},
                                                                        {"target", target},
                                                                        {"licence", ""},
                                                                        {"flags", "0"},
                                                                        {"texture_name", ""},
                                                                        {"model_name", "body_dress"},
                                                                        {"permission", "1"}});
            ASSERT_TRUE(row);
            Master::AddCostumeRecord(*row);
        }
        testing::AddBagItemRow(ItemLabel::LadaGrass, {{"type", "Food"}});
        // No crop 9 is registered here. The wheat tests look at the seed in the bag or on the
        // table and do not plant it.
        testing::AddBagItemRow(ItemLabel::WheatSeed, {{"type", "Seed"}, {"effect_value", "9"}});
        testing::AddBagItemRow(VegSeed, {{"type", "Seed"}, {"effect_value", "2"}});
        testing::AddBagItemRow(FlowerSeed, {{"type", "Seed"}, {"effect_value", "3"}});
        // Vegetable crop 2 grows through five stages; flower crop 3 is ripe at once.
        for (uint32_t stage = 1; stage <= 5; ++stage) {
            // The last argument links a stage to the next one: 1 leads to 2, 2 to 3, and so on to
            // 5, which gets 0 and ends the chain.
            AddCrop(2, stage, "Vegetable", stage < 5 ? stage + 1 : 0);
        }
        // The flower crop has this one row, stage 6. A sown flower plot therefore lands straight
        // on GardenStage::Withered, which the flower test checks.
        AddCrop(3, 6, "Garden", 0);
        testing::AddBagItemRow(Stew, {{"type", "Food"}, {"effect_value", "5"}});
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Food, {{"food_id", "5"}, {"manpuku", "2"}, {"date", "d"}}));
        // Tests that set no date of their own run on the morning of day 12 of year 192. Several
        // rely on it: it is not the wheat day 24, not the fruit day 21, and the meal at home needs
        // the morning.
        Today().Set(GameDate(192, 12, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // The fixture keeps its own pointer to the farm data it gives to WorldData. OwnPlot can
        // then hand out plots from the same farms that the actor's code looks up.
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
    }
    // The capture is released while the requests vector still exists, because GoogleTest runs
    // TearDown before it destroys the fixture. The base fixture is torn down last, mirroring
    // SetUp, where it came first.
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        CostumeData::ResetResource();
        Master::Initialize();
        Zone::ResetHelpTable();
        FieldFixture::TearDown();
    }
    // Adds one stage of a crop. The rows share everything except crop, stage, kind and next stage,
    // and both lottery ids are 0, so a test that wants a harvested item has to register a row of
    // its own, as HumanHarvestTest does for stage 5.
    static void AddCrop(uint32_t crop, uint32_t stage, const char* kind, uint32_t next)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", std::string(kind) + " crop"},
             {"garden_type", kind}, {"next_stage_id", std::to_string(next)}, {"item_lottery_id", "0"},
             {"fail_item_lottery_id", "0"}, {"days", "3"}, {"care", "1"}, {"fatigue", "1"},
             {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
    }
    void AnswerAll()
    {
        while (!requests.empty()) {
            // The request is moved out and erased before its callback runs. Finishing one may
            // queue another, which could reallocate the vector and leave a reference into it
            // dangling. The loop then also answers whatever was added on the way.
            Request request = std::move(requests.front());
            requests.erase(requests.begin());
            // Only character prefabs get a body. Other file types are finished with null, so they
            // count as answered and do not hold up the queue.
            request.finish(request.type == FileType::CharacterPrefab ? Body(request.name) : nullptr);
        }
    }
    // The company is set only when it is still Unknown, so a group chosen through Citizen, such as
    // Farmer, survives Show. The costume is written straight into the record, without a costume
    // item passing through the bag.
    static void Dress_(HumanData& man)
    {
        if (man.Company() == HumanData::Group::Unknown) {
            man.SetCompany(HumanData::Group::People);
        }
        HumanDataTestAccess::costumeData(man) = std::make_shared<CostumeData>(Dress);
    }
    // The actor of the record in the area, its body answered.
    Human* Show(HumanData& record, AreaName area = AreaName::area_port1)
    {
        // The position has to be on the record before AddCharacter is called, because the actor is
        // created from that record. The point always has the same coordinates, so only the area
        // tells two shown actors apart.
        AnimalDataTestAccess::SetNowPoint(record, std::make_shared<GamePoint>(area, engine::Vector3{1, 0, 1},
                                                                              engine::Vector3::Zero()));
        record.SetIsAlreadyPos(true);
        Dress_(record);
        Human* actor = static_cast<Human*>(controller->AddCharacter(&record));
        // Each round answers the waiting requests and then runs a frame, since initialisation may
        // ask for more files once the first ones are in. The loop stops after five rounds and
        // returns the actor as it is. A null from AddCharacter skips the loop and reaches the
        // caller, which is why the tests assert on the result.
        for (int i = 0; i < 5 && actor && !actor->IsInitialized(); ++i) {
            AnswerAll();
            Frame(Step);
        }
        return actor;
    }
    // Citizens made here are male and belong to the People group unless told otherwise. The
    // fodder, trough and orchard tests pass Farmer, because those places depend on it.
    std::shared_ptr<HumanData> Citizen(const std::string& name, HumanData::Group group = HumanData::Group::People)
    {
        auto man = testing::AddKingdomCitizen(name, 30, Sex::Male);
        man->SetCompany(group);
        return man;
    }
    // A zone of the tag's kind on an object of its own, the actor standing in it.
    static Zone* Place(Tag tag, Animal* stayer = nullptr)
    {
        // The object carries the tag both as its name and as its tag. Standing in a zone is
        // recorded on the actor with SetStayZone. Occupying a bed or seat is a different relation,
        // which tests set on the zone with SetStayCharacter.
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        Zone* zone = ZoneKinds::Attach(*object, tag);
        if (zone && stayer) {
            stayer->SetStayZone(zone);
        }
        return zone;
    }
    // A place whose item point is its child "1".
    static Zone* PlaceWithItemPoint(Tag tag, const engine::Vector3& at, Animal* stayer)
    {
        // The tag must be one that ZoneKinds::Attach knows, as the zone is used below without a
        // null check. The marker is parented without keeping its world position and the parent is
        // moved afterwards, so the item point ends up exactly at the given position.
        Zone* zone = Place(tag, stayer);
        engine::GameObject* marker = engine::GameObject::Create("1");
        marker->SetParent(&zone->GetGameObject(), false);
        zone->GetGameObject().GetTransform().SetPosition(at);
        return zone;
    }
    // The first plot of the type on the farm that the man's household is given; he stands in its area.
    std::shared_ptr<GardenData> OwnPlot(HumanData& man, GardenType type)
    {
        // Gives the household a farm first, then searches all farms for one that he owns for this
        // plot type and whose list is not empty. The man's recorded point moves to that farm's
        // area. The result is null when no farm matches, so callers assert on it before they build
        // a zone.
        farms->HaveOwn(&man, false);
        for (const auto& farm : farms->AllFarms()) {
            if (farm && farm->TestOwner(&man, type)) {
                const FarmData::GardenList* list = farm->List(type);
                if (list && !list->empty()) {
                    AnimalDataTestAccess::SetNowPoint(
                        man, std::make_shared<GamePoint>(farm->Area(), engine::Vector3{1, 0, 1}, engine::Vector3::Zero()));
                    return list->front();
                }
            }
        }
        return nullptr;
    }
    // Plots do not go through Place, because a ZoneGarden has to be initialised with its block
    // number and data. The zone shares the GardenData with the caller, so a change made on the
    // data, such as ForceHarvest, can reach the zone.
    static ZoneGarden* PlotZone(const std::shared_ptr<GardenData>& data, Animal* stayer)
    {
        engine::GameObject* object = engine::GameObject::Create(std::to_string(data->SoilNo()));
        auto* zone = object->AddComponent<ZoneGarden>();
        zone->Initialize(data->BlockNo(), data);
        if (stayer) {
            stayer->SetStayZone(zone);
        }
        return zone;
    }
    // The item goes into the bag first and is then taken in hand. The ASSERT inside this helper
    // leaves only the helper, not the calling test, though GoogleTest still records the failure.
    static void Hold(HumanData& man, uint32_t item, int32_t count = 1)
    {
        man.AddItem(item, count);
        ASSERT_TRUE(man.SetHandItem(item, true));
    }
    static void SetYear(int32_t year) { Today().Set(GameDate(year, 12, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0); }

    std::vector<Request> requests;
    AreaController* controller = nullptr;
    std::shared_ptr<FarmData> farms;
};

// ---- Which zones a citizen may act at, and what acting there starts ----

TEST_F(HumanWorkTest, PlacesWithNothingToStartPassOrFailTheTestButNeverAct)
{
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo);
    ASSERT_NE(citizen, nullptr);
    struct Case {
        Tag tag;
        bool canAct; // IsCanZoneAction for a citizen
    };
    // Two questions are kept apart here. IsCanZoneAction tells whether a citizen may act at the
    // place, while ZoneAction tells whether anything started. Shop7 answers true to the first and
    // false to the second; Piano answers false to both.
    const std::vector<Case> cases = {
        {Tag::Shop7, true},   {Tag::Shop8, true},     {Tag::RoomList, true}, {Tag::Exit1, false},
        {Tag::Entrance1, false}, {Tag::DoorPlate1, false}, {Tag::Piano, false}, {Tag::Gramophone, false},
        {Tag::Board1, true},  {Tag::Tournament1, true},
    };
    for (const Case& c : cases) {
        const std::string what(WorldData::TagToString(c.tag));
        Zone* zone = Place(c.tag, citizen);
        ASSERT_NE(zone, nullptr) << what;
        EXPECT_EQ(citizen->IsCanZoneAction(zone), c.canAct) << what;
        EXPECT_FALSE(citizen->ZoneAction(zone)) << what << ": nothing starts for a citizen";
    }
    // The cast gives the null a type, so the call resolves to the version that takes a zone. A
    // missing zone counts as a refusal.
    EXPECT_FALSE(citizen->IsCanZoneAction(static_cast<Zone*>(nullptr)));
}

TEST_F(HumanWorkTest, ThePlayerAloneMayUseThePianoAndTheShopsSevenAndEightStartNothing)
{
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    Zone* shop7 = Place(Tag::Shop7, self);
    EXPECT_TRUE(self->IsCanZoneAction(shop7));
    // ZoneAction returns false here and still sets CurrentActionZone. A false result therefore
    // does not mean that the actor's state was left untouched.
    EXPECT_FALSE(self->ZoneAction(shop7));
    EXPECT_EQ(self->CurrentActionZone(), shop7) << "the dispatch remembers the zone";

    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo);
    ASSERT_NE(citizen, nullptr);
    Zone* piano = Place(Tag::Piano);
    // The citizen sits and is registered at the piano before the question is asked. The refusal
    // can then not be put down to him standing or to an empty seat.
    hugo->SetIdle(AnimalData::IdleCode::Sitting);
    piano->SetStayCharacter(citizen);
    EXPECT_FALSE(citizen->IsCanZoneAction(piano)) << "even seated at it";
    EXPECT_FALSE(citizen->ZoneAction(piano));
}

TEST_F(HumanWorkTest, TheKnightsTournamentAndTheLeagueRefuseInADragonCupYear)
{
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    Zone* tournament1 = Place(Tag::Tournament1, self);
    Zone* tournament2 = Place(Tag::Tournament2, self);
    Zone* league = Place(Tag::League, self);
    struct Case {
        int32_t year;
        bool contests;
    };
    // Years 193 and 197 lie four apart and both refuse, while 192 and 194, the neighbours of 193,
    // allow. Each year is asked twice: once through IsCanZoneAction and once by calling the start
    // methods directly, so both paths have to agree on the year.
    for (const Case& c : {Case{192, true}, Case{193, false}, Case{197, false}, Case{194, true}}) {
        SetYear(c.year);
        EXPECT_EQ(self->IsCanZoneAction(tournament2), c.contests) << c.year;
        EXPECT_EQ(self->IsCanZoneAction(league), c.contests) << c.year;
        EXPECT_TRUE(self->IsCanZoneAction(tournament1)) << c.year << ": the dragon cup desk instead";
        EXPECT_EQ(self->startTournament2Action(), c.contests) << c.year << ": the choose tournament's bracket";
        EXPECT_EQ(self->startLeagueAction(), c.contests) << c.year << ": the league board";
        // In the allowed years the start calls open panels. Closing them at the end of each round
        // lets the next year begin without the panels of the one before.
        for (AbstractPanel* panel : AbstractRoot::Find()->FindPanels<AbstractPanel>()) {
            panel->Close();
        }
    }
}

TEST_F(HumanWorkTest, ATakenBedRefusesAndAnothersChairOffersNothing)
{
    auto hugo = Citizen("Hugo");
    auto ida = Citizen("Ida");
    Human* first = Show(*hugo);
    Human* second = Show(*ida);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Zone* bed = Place(Tag::Bed);
    // The free bed is checked first, so the refusals below can only come from the other citizen
    // who is then set in it. Both the bed's own test and the general IsCanZoneAction have to
    // refuse.
    EXPECT_TRUE(second->isCanBedAction(bed));
    bed->SetStayCharacter(first);
    EXPECT_FALSE(second->isCanBedAction(bed));
    EXPECT_FALSE(second->IsCanZoneAction(bed));

    Zone* chair = Place(Tag::Chair);
    // The first citizen has to be sitting as well as registered at the chair. That makes it a seat
    // in use, and the second citizen is then refused.
    hugo->SetIdle(AnimalData::IdleCode::Sitting);
    chair->SetStayCharacter(first);
    EXPECT_FALSE(second->IsCanZoneAction(chair)) << "a citizen standing by another's seat";
}

TEST_F(HumanWorkTest, FodderNeedsAFarmerWithoutLadaGrassAndFewerThanEightFeedsInTheArea)
{
    auto farmer = Citizen("Farmer", HumanData::Group::Farmer);
    Human* actor = Show(*farmer);
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(farmer->IsFarmerCostume());
    Zone* fodder = Place(Tag::Fodder, actor);
    EXPECT_TRUE(actor->IsCanZoneAction(fodder));

    farmer->AddItem(ItemLabel::LadaGrass, 1);
    EXPECT_FALSE(actor->IsCanZoneAction(fodder)) << "already holds grass";
    // Taking the grass away again restores the allowed state, so the next refusal comes from the
    // feeds lying in the area and not from his bag.
    farmer->AddItem(ItemLabel::LadaGrass, -1);

    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    ASSERT_NE(drops, nullptr);
    // The feeds lie at x = 0 to 6 in area_port1, the area the farmer was shown in. With seven the
    // place still accepts him, and the eighth, at x = 9, tips it over, which fixes the limit from
    // both sides.
    for (int i = 0; i < 7; ++i) {
        GamePoint at(AreaName::area_port1, {static_cast<float>(i), 0, 5}, engine::Vector3::Zero());
        ASSERT_NE(drops->Drop(nullptr, &at, ItemLabel::LadaGrass, DropData::Kind::Feed), nullptr);
    }
    EXPECT_TRUE(actor->IsCanZoneAction(fodder)) << "seven feeds";
    GamePoint eighth(AreaName::area_port1, {9, 0, 5}, engine::Vector3::Zero());
    ASSERT_NE(drops->Drop(nullptr, &eighth, ItemLabel::LadaGrass, DropData::Kind::Feed), nullptr);
    EXPECT_FALSE(actor->IsCanZoneAction(fodder)) << "eight feeds";
    // The start method is called directly as well, which shows that it refuses by itself and does
    // not lean on the caller having asked IsCanZoneAction.
    EXPECT_FALSE(actor->startFodderAction(fodder));

    auto townsman = Citizen("Townsman");
    Human* other = Show(*townsman);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isCanFodderAction()) << "not a farmer";
}

TEST_F(HumanWorkTest, BoardsOpenForThePlayerOnly)
{
    Human* self = Show(*player);
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo);
    ASSERT_NE(self, nullptr);
    ASSERT_NE(citizen, nullptr);
    // startBoardAction works from the tag alone, so no zone has to be placed. For a given tag, the
    // result depends on who asks.
    for (Tag tag : {Tag::Board1, Tag::Board4, Tag::Board7}) {
        EXPECT_TRUE(self->startBoardAction(tag)) << WorldData::TagToString(tag);
        EXPECT_FALSE(citizen->startBoardAction(tag)) << WorldData::TagToString(tag);
    }
    EXPECT_FALSE(self->startBoardAction(Tag::Shop1)) << "not a board";
}

// At the Engage place the player is shown the wedding calendar; a citizen acting there opens nothing.
TEST_F(HumanWorkTest, TheEngagePlaceShowsThePlayerTheWeddingCalendar)
{
    Human* self = Show(*player);
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo);
    ASSERT_NE(self, nullptr);
    ASSERT_NE(citizen, nullptr);
    Zone* citizensDesk = Place(Tag::Engage, citizen);
    ASSERT_NE(citizensDesk, nullptr);
    // The citizen goes first, while no calendar is open. The null check that follows would prove
    // nothing once the player had opened the panel.
    EXPECT_FALSE(citizen->ZoneAction(citizensDesk));
    EXPECT_EQ(AbstractRoot::Find()->FindPanel<WeddingReservationPanel>(), nullptr);
    Zone* desk = Place(Tag::Engage, self);
    ASSERT_TRUE(self->IsCanZoneAction(desk));
    EXPECT_TRUE(self->ZoneAction(desk));
    WeddingReservationPanel* calendar = AbstractRoot::Find()->FindPanel<WeddingReservationPanel>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_GT(calendar->CellCount(), 0) << "at least the next free wedding day";
    // While the calendar is open the world is in the Etc pause mode, so whatever closes this panel
    // also matters to the running of the game.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

// A citizen who buys an accessory at a shop puts it on one time in four, never over one of the
// same slot, and glasses only when diligent and passive.
TEST_F(HumanWorkTest, ACitizensShopVisitPutsOnTheBoughtAccessoryOnADrawThatFourDivides)
{
    testing::AddAccessoryRow(31, "Head");
    testing::AddAccessoryRow(32, "Glass");
    testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"effect_value", "31"}});
    testing::AddBagItemRow(RoundGlasses, {{"type", "Accessory"}, {"effect_value", "32"}});
    // Puts one article on sale for 1 gold. The shop number has to match the tag visited: 3 for
    // Tag::Shop3 and 4 for Tag::Shop4.
    const auto sell = [](uint32_t id, uint32_t shop, uint32_t item) {
        Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", std::to_string(id)}, {"shop_no", std::to_string(shop)},
                                                            {"article_type", "Item"}, {"article_id", std::to_string(item)},
                                                            {"num", "1"}, {"price", "1"}, {"currency", "Gold"}}));
    };
    sell(9001, 3, Hat);
    sell(9002, 4, RoundGlasses);
    struct Visit {
        Tag shop;
        AccessoryType slot;
        int wearing = 0; // visits that ended with the accessory on
    };
    std::vector<Visit> visits = {{Tag::Shop3, AccessoryType::Head}, {Tag::Shop4, AccessoryType::Glass}};
    constexpr int Seeds = 24;
    for (Visit& v : visits) {
        // Each seed gets a new citizen with a name of his own, so no one arrives already wearing
        // an accessory from an earlier visit. With 24 seeds and a chance of one in four, about 6
        // hats would be expected.
        for (int seed = 1; seed <= Seeds; ++seed) {
            auto man = Citizen("Buyer" + std::to_string(seed) + WorldData::TagToString(v.shop));
            man->AddMoney(100);
            Human* actor = Show(*man);
            ASSERT_NE(actor, nullptr);
            Zone* shop = Place(v.shop, actor);
            // The generator is seeded after the actor and the shop exist. Random draws made while
            // they are created can then not shift the one that decides whether the accessory is
            // put on.
            engine::Random::InitState(seed);
            ASSERT_TRUE(actor->ZoneAction(shop)) << seed;
            ASSERT_EQ(man->Money(), 99) << seed << ": bought";
            const std::shared_ptr<AccessoryData> worn = man->Accessory();
            const bool mayWearGlasses = man->IsDiligence() && man->IsPassive();
            // Glasses on a citizen who is both diligent and passive are allowed, so they are left
            // out of the count. For the glasses shop, the counter therefore holds only cases that
            // break the rule, and it has to stay at 0. For hats, every one that is worn counts.
            if (worn && worn->GetCurrentEquip(v.slot) != 0 && (v.slot != AccessoryType::Glass || !mayWearGlasses)) {
                ++v.wearing;
            }
        }
    }
    // The bounds only ask for between 1 and 23 hats out of 24 visits. The check does not depend on
    // the exact number these seeds produce.
    EXPECT_GT(visits[0].wearing, 0) << "some hats are put on";
    EXPECT_LT(visits[0].wearing, Seeds) << "not every one";
    EXPECT_EQ(visits[1].wearing, 0) << "glasses stay in the bag of a citizen who is not diligent and passive";
}

// The caravan desk serves the player with the caravan counter; a citizen there only shops, and one
// without a fighter's job buys from the desk's wares like at any shop.
TEST_F(HumanWorkTest, ACitizenAtTheCaravanDeskBuysFromItsWares)
{
    testing::AddAccessoryRow(31, "Head");
    testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"effect_value", "31"}});
    // Shop number 6 belongs to Tag::Shop6, the desk visited below. At a price of 3, the 10 gold he
    // carries must drop to 7 after one purchase.
    Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "9601"}, {"shop_no", "6"}, {"article_type", "Item"},
                                                        {"article_id", std::to_string(Hat)}, {"num", "1"}, {"price", "3"},
                                                        {"currency", "Gold"}}));
    auto man = Citizen("Walt");
    man->AddMoney(10);
    Human* actor = Show(*man);
    ASSERT_NE(actor, nullptr);
    Zone* desk = Place(Tag::Shop6, actor);
    ASSERT_TRUE(actor->IsCanZoneAction(desk));
    engine::Random::InitState(1);
    EXPECT_TRUE(actor->ZoneAction(desk));
    EXPECT_EQ(man->Money(), 7) << "the hat was bought";
    // The bought hat may be put on at once, which takes it out of the bag, so either place is
    // accepted as proof of the purchase.
    EXPECT_TRUE(man->CountItem(Hat) == 1 || (man->Accessory() && man->Accessory()->GetCurrentEquip(AccessoryType::Head) != 0))
        << "in the bag or worn";
}

// ---- Garden plots ----

class HumanGardenTest : public HumanWorkTest {
protected:
    // The world is moved to the farm before the player's actor is shown, so the actor, the player
    // and the saved current area all agree on area_farm1. The base SetUp has to come first because
    // Show needs the controller.
    void SetUp() override
    {
        HumanWorkTest::SetUp();
        WorldData::AreaJumpPlayer(AreaName::area_farm1);
        WorldData::SaveCurrentAreaName(AreaName::area_farm1);
        self = Show(*player, AreaName::area_farm1);
        ASSERT_NE(self, nullptr);
    }
    Human* self = nullptr;
};

TEST_F(HumanGardenTest, AFreshlySownVegetablePlotHasHadItsFirstCare)
{
    std::shared_ptr<GardenData> plot = OwnPlot(*player, GardenType::Vegetable);
    ASSERT_NE(plot, nullptr);
    ZoneGarden* zone = PlotZone(plot, self);
    // Two seeds are held so that the use of exactly one can be seen: 2 before sowing, 1 after it.
    Hold(*player, VegSeed, 2);
    ASSERT_TRUE(self->IsCanZoneAction(zone));
    ASSERT_TRUE(self->ZoneAction(zone));
    EXPECT_EQ(player->CurrentMotion(), Motion::WorkBottom);
    // ZoneAction only starts the motion, and the planting happens here at its end. The test calls
    // the end method itself and does not play the animation through.
    ASSERT_TRUE(self->EndVegetableAction());
    EXPECT_TRUE(zone->IsCultivationStage());
    EXPECT_FALSE(zone->IsCare()) << "tended at once";
    EXPECT_EQ(player->CountItem(VegSeed), 1);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::FirstSow));

    // Tended today: acting again only shows the care notice.
    EXPECT_FALSE(self->ZoneAction(zone));
}

TEST_F(HumanGardenTest, AnothersPlotEndsFalseAndACitizenWithoutSeedPlantsNothing)
{
    std::shared_ptr<GardenData> plot = OwnPlot(*player, GardenType::Vegetable);
    ASSERT_NE(plot, nullptr);
    ZoneGarden* zone = PlotZone(plot, nullptr);
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo, AreaName::area_farm1);
    ASSERT_NE(citizen, nullptr);
    citizen->SetStayZone(zone);
    Hold(*hugo, VegSeed);
    EXPECT_FALSE(citizen->IsCanZoneAction(zone)) << "not his plot";
    // IsCanZoneAction has just refused the plot, so the test prepares the zone by hand and starts
    // the action directly. That reaches the ownership check in EndVegetableAction, which has to
    // stop the planting even after the motion has begun.
    HumanTestAccess::PrepareZoneAction(*citizen, zone);
    ASSERT_TRUE(citizen->startGardenAction(zone, false));
    EXPECT_FALSE(citizen->EndVegetableAction()) << "another's plot";
    EXPECT_TRUE(zone->IsSowingStage());

    // His own plot, no seed to be had: the motion plays and nothing is planted.
    std::shared_ptr<GardenData> his = OwnPlot(*hugo, GardenType::Vegetable);
    ASSERT_NE(his, nullptr);
    ZoneGarden* own = PlotZone(his, citizen);
    // Takes away the seed he was given for the first half of the test. Otherwise he could plant it
    // on his own plot, and the case without seed would not arise.
    hugo->AddItem(VegSeed, -1);
    ASSERT_TRUE(citizen->ZoneAction(own));
    EXPECT_EQ(hugo->CurrentMotion(), Motion::WorkBottom);
    EXPECT_FALSE(citizen->EndVegetableAction());
    EXPECT_TRUE(own->IsSowingStage());
}

TEST_F(HumanGardenTest, ACitizenAtAWheatPlotGetsWheatSeedOnDayTwentyFour)
{
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo, AreaName::area_farm1);
    ASSERT_NE(citizen, nullptr);
    std::shared_ptr<GardenData> his = OwnPlot(*hugo, GardenType::Wheat);
    ASSERT_NE(his, nullptr);
    ZoneGarden* zone = PlotZone(his, citizen);
    struct Case {
        int32_t day;
        int32_t wheatSeeds;
    };
    for (const Case& c : {Case{23, 0}, Case{24, 1}}) {
        Today().Set(GameDate(192, c.day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // Each round has to begin with no seed of any kind, in the bag or in hand. A leftover
        // would spoil the count or spare him the need for a new seed. Adding the negative of the
        // current count brings it to exactly 0.
        for (uint32_t seed : {ItemLabel::WheatSeed, VegSeed, FlowerSeed}) {
            hugo->AddItem(seed, -hugo->CountItem(seed));
        }
        hugo->RemoveHandItem(true);
        // The action starts on both days. Only the seed count tells them apart: 0 on day 23 and 1
        // on day 24.
        EXPECT_TRUE(citizen->startGardenAction(zone, false)) << c.day;
        EXPECT_EQ(hugo->CountItem(ItemLabel::WheatSeed), c.wheatSeeds) << c.day;
    }
}

class HumanHarvestTest : public HumanGardenTest {
protected:
    void SetUp() override
    {
        HumanGardenTest::SetUp();
        testing::AddBagItemRow(Carrot, {{"type", "Food"}});
        testing::AddBagItemRow(Grower, {{"type", "GrowFarm"}, {"effect_value", "2"}});
        // Lottery 40 yields three carrots. The ripe stage below names it for both the good and the
        // failed harvest, which is where the count of 3 in the tests comes from.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemLottery, {{"id", "1"}, {"lottery_id", "40"}, {"wait", "1"},
                                                                      {"item_id", std::to_string(Carrot)}, {"num", "3"}}));
        // The ripe vegetable stage gives the lottery whatever the care.
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", "2"}, {"stage_id", "5"}, {"name", "Vegetable crop"}, {"garden_type", "Vegetable"},
             {"next_stage_id", "0"}, {"item_lottery_id", "40"}, {"fail_item_lottery_id", "40"}, {"days", "3"},
             {"care", "1"}, {"fatigue", "1"}, {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
        plot = OwnPlot(*player, GardenType::Vegetable);
        ASSERT_NE(plot, nullptr);
        zone = PlotZone(plot, self);
        Hold(*player, VegSeed);
        // The tests of this fixture start with a growing plot and the one seed already spent.
        // Sowing alone leaves the day's care still to be done, unlike EndVegetableAction, so a
        // test can go on to call Cultivation.
        ASSERT_TRUE(self->Sowing(zone));
    }
    // The player may have no job point record yet, which counts as 0, so a difference between two
    // readings still works.
    int32_t JobPoints() const { return player->JobPoint() ? player->JobPoint()->Local() : 0; }
    // The labels of the open alert's shown buttons.
    static std::vector<std::string> AlertButtons()
    {
        // Labels come back in slot order, and the tests compare that order too. With no alert open
        // the list is empty, and slots that are hidden or have no label are skipped.
        std::vector<std::string> labels;
        AlertPanel* alert = testing::UiHelper::TopAlert();
        for (int i = 0; alert && i < AlertPanel::buttonMax; ++i) {
            engine::GameObject* slot = alert->ButtonSlot(i);
            auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
            if (slot && slot->ActiveInHierarchy() && label) {
                labels.push_back(label->PlainText());
            }
        }
        return labels;
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    std::shared_ptr<GardenData> plot;
    ZoneGarden* zone = nullptr;
};

TEST_F(HumanHarvestTest, TheGrowFarmItemRipensTheCropAndCountsTheJobPointsTwice)
{
    // Without the item the call ends in Error and the crop keeps growing, so a failed attempt
    // costs nothing.
    EXPECT_EQ(self->UseGrowFarmItem(zone, false).first, Human::HarvestResult::Error) << "none in the bag";
    EXPECT_TRUE(zone->IsCultivationStage());
    player->AddItem(Grower, 2);
    const int32_t before = JobPoints();
    const auto [result, item] = self->UseGrowFarmItem(zone, false);
    ASSERT_EQ(result, Human::HarvestResult::Get);
    EXPECT_EQ(item.Id(), Carrot);
    EXPECT_EQ(player->CountItem(Carrot), 3);
    EXPECT_EQ(player->CountItem(Grower), 1);
    // The gain is measured as a difference because sowing in SetUp may already have earned points.
    // One harvest by item has to add twice the normal vegetable value.
    EXPECT_EQ(JobPoints() - before, 2 * JobPointData::Value(JobPointData::Type::Vegetable));
    EXPECT_TRUE(zone->IsSowingStage()) << "the plot is empty again";
}

TEST_F(HumanHarvestTest, AFullBagHarvestFromTheGardenListLiesAtThePlayersFeet)
{
    plot->ForceHarvest();
    // ForceHarvest changes the plot's data. A frame has to pass before the zone's stage is read,
    // so that the zone can follow.
    Frame(Step);
    ASSERT_EQ(zone->CurrentStage(), GardenStage::Harvest);
    EXPECT_TRUE(self->CanBeHarvested(zone));
    // The lottery gives 3 carrots, and 998 + 3 = 1001 is more than the bag takes. CanBeHarvested
    // turns false although the crop itself is as ripe as before.
    player->AddItem(Carrot, 998);
    EXPECT_FALSE(self->CanBeHarvested(zone)) << "three more carrots do not fit";
    // Harvest goes ahead even though CanBeHarvested has just said no. The whole crop is dropped,
    // with no part of it filling up the bag, and the plot is emptied all the same.
    const auto [result, item] = self->Harvest(zone, false);
    ASSERT_EQ(result, Human::HarvestResult::Drop);
    EXPECT_EQ(item.Id(), Carrot);
    EXPECT_EQ(player->CountItem(Carrot), 998) << "not stored";
    const DropData::DropList lying = WorldData::DropData()->ListNormal(AreaName::area_farm1);
    EXPECT_TRUE(std::any_of(lying.begin(), lying.end(), [](const auto& d) { return d && d->ItemId() == Carrot; }))
        << "the crop lies on the ground";
    EXPECT_TRUE(zone->IsSowingStage());
}

TEST_F(HumanHarvestTest, TheCareNoticeOffersTheHeldGrowFarmItemsOrARedShopButton)
{
    ASSERT_TRUE(self->Cultivation(zone));
    ASSERT_FALSE(self->ZoneAction(zone)) << "tended today";
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), Text(SystemText::GardenCareOver));
    EXPECT_EQ(AlertButtons(), (std::vector<std::string>{Text(SystemText::Close), Text(SystemText::Shop)}));
    // The first notice is closed and a frame is run before the next one opens, so that TopAlert
    // finds the new alert and not the old one.
    alert->Close();
    Frame(Step);

    player->AddItem(Grower, 2);
    // The same notice is reached in two ways. ZoneAction on a tended plot shows the GardenCareOver
    // title, while passing true here shows GardenCareSuccess. The second button depends on the
    // bag: Shop without a Grower, Use with one, and then the message also gives the number held,
    // here 2.
    self->showCareAlert(zone, true);
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), Text(SystemText::GardenCareSuccess));
    EXPECT_EQ(AlertButtons(), (std::vector<std::string>{Text(SystemText::Close), Text(SystemText::Use)}));
    EXPECT_NE(alert->MessageText().find('2'), std::string::npos) << alert->MessageText();
}

// The garden list sows and tends a flower plot directly, as the end of the plot action does.
TEST_F(HumanGardenTest, AFlowerPlotIsRipeAtSowingCountsItsAchievementThenAndPassesTheHarvestTest)
{
    // The plot's data is made directly and not through OwnPlot, so no household owns it. Sowing,
    // Cultivation and CanBeHarvested work on the zone they are given and still accept it.
    auto plot = std::make_shared<GardenData>(1, 1, GardenType::Garden);
    ZoneGarden* zone = PlotZone(plot, self);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    const int32_t before = achievement->CurrentCount(AchievementData::Condition::Garden);
    EXPECT_FALSE(self->Sowing(zone)) << "nothing in hand";
    Hold(*player, FlowerSeed);
    ASSERT_TRUE(self->Sowing(zone));
    EXPECT_EQ(zone->CurrentStage(), GardenStage::Withered);
    EXPECT_FALSE(self->Cultivation(zone)) << "a ripe plot takes no care";
    // The count rises by one at sowing, without waiting for a harvest, because this crop has no
    // growing stages to pass through. It is compared with the value from before, so the starting
    // count does not matter.
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::Garden), before + 1);
    EXPECT_EQ(player->CountItem(FlowerSeed), 0);
    EXPECT_TRUE(self->CanBeHarvested(zone)) << "stage 6 needs no room in the bag";
    EXPECT_FALSE(self->CanBeHarvested(nullptr));
    EXPECT_FALSE(self->Sowing(zone)) << "sown already";
}

TEST_F(HumanGardenTest, FarmAchievementsFollowTheCropType)
{
    struct Case {
        GardenType type;
        bool result;
    };
    for (const Case& c : {Case{GardenType::Vegetable, true}, Case{GardenType::HouseWheat, true},
                          Case{GardenType::Garden, false}, Case{GardenType::TropicalBee, false},
                          Case{GardenType::AtriumFlower2, false}, Case{GardenType::None, false}}) {
        // HouseWheat returns true although Vegetable has already completed FirstHarvest in the
        // round before. The result therefore says that the crop type counts as farming, not that
        // the achievement was newly won.
        EXPECT_EQ(self->farmAchievementPC(c.type, AchievementData::Kind::FirstHarvest), c.result)
            << static_cast<int>(c.type);
    }
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstHarvest));
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo, AreaName::area_farm1);
    ASSERT_NE(citizen, nullptr);
    // FirstSow is used here because nothing in this test has completed it. The check below can
    // then show that the citizen's call left it open.
    EXPECT_FALSE(citizen->farmAchievementPC(GardenType::Vegetable, AchievementData::Kind::FirstSow)) << "player only";
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstSow));
}

// ---- The trough ----

TEST_F(HumanWorkTest, ATroughWithFeedRefusesAndAnEmptyOneTakesTheGrass)
{
    auto farmer = Citizen("Farmer", HumanData::Group::Farmer);
    Human* actor = Show(*farmer);
    ASSERT_NE(actor, nullptr);
    Zone* trough = Place(Tag::Feed, actor);
    ASSERT_NE(dynamic_cast<ZoneFeed*>(trough), nullptr);
    farmer->AddItem(ItemLabel::LadaGrass, 1);
    ASSERT_TRUE(actor->ZoneAction(trough));
    EXPECT_EQ(farmer->HandItemId(), ItemLabel::LadaGrass) << "a citizen takes its grass in hand";
    EXPECT_EQ(farmer->CurrentMotion(), Motion::PutItem);
    // The grass leaves the bag and becomes the trough's feed only at the end of the action. Until
    // then he merely holds it.
    actor->EndFeedAction();
    ASSERT_TRUE(trough->IsExistInfo());
    EXPECT_EQ(trough->Info()->DropKind(), DropData::Kind::Feed);
    EXPECT_EQ(farmer->CountItem(ItemLabel::LadaGrass), 0);

    // He is given grass again so that the refusal comes from the feed in the trough and not from
    // an empty bag.
    farmer->AddItem(ItemLabel::LadaGrass, 1);
    EXPECT_FALSE(actor->startFeedAction(trough)) << "feed already lies there";
}

// ---- The orchard ----

TEST_F(HumanWorkTest, ThePlayerPicksFruitOnlyHoldingABasketAndACitizenGoesOnToTheAppleStore)
{
    testing::AddBagItemRow(ItemLabel::EmptyBasket, {{"type", "Basket"}});
    testing::AddBagItemRow(ItemLabel::AppleBasket, {{"type", "Basket"}});
    Today().Set(GameDate(192, 21, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    Zone* tree = Place(Tag::Fruit, self);
    player->AddItem(ItemLabel::EmptyBasket, 1);
    // The basket is in the bag but a dish is in his hand, which is not enough for the player. Only
    // after the basket itself is taken in hand does the picking motion start.
    Hold(*player, Stew);
    EXPECT_FALSE(self->startFruitAction(tree)) << "a dish in hand: the basket list instead";
    EXPECT_NE(player->CurrentMotion(), Motion::WorkMiddle);
    ASSERT_TRUE(player->SetHandItem(ItemLabel::EmptyBasket, true));
    EXPECT_TRUE(self->startFruitAction(tree));
    EXPECT_EQ(player->CurrentMotion(), Motion::WorkMiddle);
    EXPECT_EQ(player->ViewAction(), ActionData::ActionCode::Fruit);

    auto farmer = Citizen("Farmer", HumanData::Group::Farmer);
    Human* actor = Show(*farmer);
    ASSERT_NE(actor, nullptr);
    Zone* other = Place(Tag::Fruit, actor);
    EXPECT_FALSE(actor->IsCanZoneAction(other)) << "no basket";
    farmer->AddItem(ItemLabel::EmptyBasket, 1);
    ASSERT_TRUE(actor->ZoneAction(other)) << "a citizen needs no basket in hand";
    // The end of the action swaps the empty basket for an apple basket and sets the citizen's next
    // action to StockApple, which sends him on to the store.
    actor->EndFruitAction();
    EXPECT_EQ(farmer->CountItem(ItemLabel::AppleBasket), 1);
    EXPECT_EQ(farmer->ViewAction(), ActionData::ActionCode::StockApple);

    Today().Set(GameDate(192, 22, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    // The earlier basket was turned into an apple basket, so he needs another one. With the hour
    // unchanged as well, only the step from day 21 to day 22 can explain the refusal.
    farmer->AddItem(ItemLabel::EmptyBasket, 1);
    EXPECT_FALSE(actor->IsCanZoneAction(other)) << "only on the fruit day";
}

// ---- Stall, farm table and dining table ----

TEST_F(HumanWorkTest, ARefusedPurchaseLeavesTheStallAndTheFarmTableAsTheyWere)
{
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    const int32_t money = player->Money();
    struct Case {
        Tag tag;
        DropData::Kind kind;
        uint32_t item;
    };
    // Neither a bazaar day nor the wheat-planting day: no price is taken.
    for (const Case& c : {Case{Tag::Bazaar, DropData::Kind::Bazaar, Stew},
                          Case{Tag::FarmTable, DropData::Kind::Seed, ItemLabel::WheatSeed}}) {
        const std::string what(WorldData::TagToString(c.tag));
        Zone* zone = PlaceWithItemPoint(c.tag, {3, 0, 3}, self);
        // The drop is shown by the zone but is not entered in the world's drop records. Keeping
        // the pointer lets the check below confirm that this very object still lies there, and not
        // an equal one.
        auto drop = std::make_shared<DropData::DropInfo>(c.item, 0, *zone->ItemPoint(), Today(), c.kind);
        zone->SetInfo(drop);
        // The finishing methods normally run after a purchase dialogue, with the action zone
        // already set. As the test calls them directly, that state has to be prepared first.
        HumanTestAccess::PrepareZoneAction(*self, zone);
        // The panel count is taken just before the call, so a coin effect opened by a purchase
        // that went through would show up as one panel too many.
        const size_t panels = AbstractRoot::Find()->PanelCount();
        if (c.tag == Tag::Bazaar) {
            self->finishedBazaarBuyItem(nullptr);
        } else {
            self->finishedFarmTableBuyItem(nullptr);
        }
        EXPECT_EQ(zone->Info(), drop) << what << ": the drop stays";
        EXPECT_FALSE(player->HandItem().IsExist()) << what;
        EXPECT_EQ(player->CountItem(c.item), 0) << what;
        EXPECT_EQ(player->Money(), money) << what;
        EXPECT_EQ(AbstractRoot::Find()->PanelCount(), panels) << what << ": no coin effect";
        // The actor leaves this zone before the next case, so that he does not stand at the stall
        // and the farm table at the same time.
        self->RemoveStayZone(zone);
    }
}

TEST_F(HumanWorkTest, ACitizensFailedSeedPurchaseLeavesTheSeedOnTheFarmTable)
{
    Today().Set(GameDate(192, 24, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo);
    ASSERT_NE(citizen, nullptr);
    Zone* table = PlaceWithItemPoint(Tag::FarmTable, {3, 0, 3}, citizen);
    // The zone shows a seed that the drop records do not hold: no price can be taken.
    auto drop = std::make_shared<DropData::DropInfo>(ItemLabel::WheatSeed, 0, *table->ItemPoint(), Today(),
                                                     DropData::Kind::Seed);
    table->SetInfo(drop);
    // Confirms that on day 24 the table really offers him the seed for sale. Without this check,
    // the unchanged count below could simply mean that no purchase was tried.
    ASSERT_EQ(dynamic_cast<ZoneFarmTable*>(table)->GetActionType(hugo.get()), ZoneFarmTable::ActionType::BuyWheatSeed);
    // The action returns true although nothing is bought. The result tells that it started, so the
    // purchase has to be judged by the seed count and the drop.
    EXPECT_TRUE(citizen->startFarmTableAction(table));
    EXPECT_EQ(table->Info(), drop);
    EXPECT_EQ(hugo->CountItem(ItemLabel::WheatSeed), 0);
}

TEST_F(HumanWorkTest, ASeatedCitizenPutsFoodOnATableAndEatsItAtOnce)
{
    WorldData::SaveCurrentAreaName(AreaName::area_tavern1);
    Today().Set(GameDate(192, 12, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    auto hugo = Citizen("Hugo");
    Human* citizen = Show(*hugo, AreaName::area_tavern1);
    ASSERT_NE(citizen, nullptr);
    Zone* table = PlaceWithItemPoint(Tag::Table, {2, 0, 2}, citizen);
    hugo->SetIdle(AnimalData::IdleCode::Sitting);
    Hold(*hugo, Stew);
    ASSERT_TRUE(citizen->IsCanZoneAction(table));
    // For a citizen one ZoneAction does two steps: it lays the dish on the table and starts the
    // eating motion. The dish stays there as the table's info until EndTableAction clears it.
    ASSERT_TRUE(citizen->ZoneAction(table));
    ASSERT_TRUE(table->IsExistInfo()) << "the dish lies on the table";
    EXPECT_EQ(table->Info()->DropKind(), DropData::Kind::Food);
    EXPECT_FALSE(hugo->HandItem().IsExist());
    EXPECT_EQ(hugo->CurrentMotion(), Motion::SitDownEat) << "and he eats it in the same action";
    citizen->EndTableAction();
    EXPECT_FALSE(table->IsExistInfo()) << "eaten";

    // Without a dish in hand he takes one from his bag; with none at all nothing starts.
    hugo->AddItem(Stew, 1);
    // The call returns false and yet leaves a dish on the table. A caller must not take false to
    // mean that nothing changed. After EndTableAction the bag is empty too, and the next call
    // neither starts anything nor lays a dish.
    EXPECT_FALSE(citizen->startTableAction(table)) << "the first pass only picks the dish";
    EXPECT_TRUE(table->IsExistInfo());
    citizen->EndTableAction();
    EXPECT_FALSE(citizen->startTableAction(table));
    EXPECT_FALSE(table->IsExistInfo());
}

// At home in the Morning the household's first meal is held back for the dinner event; once the
// home has eaten today, the player eats at the table as anywhere.
TEST_F(HumanWorkTest, ThePlayersFirstMorningMealAtHomeIsTakenUpAndLaterMealsAreEaten)
{
    ASSERT_NE(player->Familys(), nullptr);
    // The home has to be settled before the actor is shown, since the saved area and the actor's
    // position are both taken from HomeArea. IsArrivedHome depends on the player being there.
    player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F);
    const AreaName home = player->HomeArea();
    ASSERT_TRUE(AreaNameExt::IsEnable(home));
    WorldData::SaveCurrentAreaName(home);
    Human* self = Show(*player, home);
    ASSERT_NE(self, nullptr);
    ASSERT_TRUE(player->IsArrivedHome());
    Zone* table = PlaceWithItemPoint(Tag::Table, {2, 0, 2}, self);
    player->SetIdle(AnimalData::IdleCode::Sitting);
    // The player's four actions at this table alternate. The first puts a dish down, the second
    // takes it up for the event, the third puts it down again and the fourth starts the meal.
    Hold(*player, Stew, 2);
    ASSERT_TRUE(self->ZoneAction(table));
    ASSERT_TRUE(table->IsExistInfo());
    EXPECT_NE(player->CurrentMotion(), Motion::SitDownEat) << "the player must act again to eat";

    ASSERT_TRUE(self->ZoneAction(table));
    EXPECT_FALSE(table->IsExistInfo()) << "the dish is taken up for the dinner event";
    EXPECT_EQ(player->HandItemId(), Stew);
    EXPECT_NE(player->CurrentMotion(), Motion::SitDownEat);

    // Records that the home has eaten today. It is the only thing changed between the second and
    // the fourth action, so it alone accounts for the dish being eaten this time and not taken up.
    WorldData::SaveData()->AddEndEatEvent(player);
    ASSERT_TRUE(self->ZoneAction(table)) << "puts the dish down again";
    ASSERT_TRUE(self->ZoneAction(table));
    EXPECT_EQ(player->CurrentMotion(), Motion::SitDownEat) << "the home has eaten today";
    EXPECT_TRUE(table->IsExistInfo());
}

} // namespace
} // namespace kingdom::human_work_test
