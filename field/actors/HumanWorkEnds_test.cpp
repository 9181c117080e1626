// Tests of the citizen's work at places: the end routine chosen by the saved action code, the item get, putting down and picking up, seats, beds and prayer, and the beast and dragon actors.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/util/StringExt.h"
#include "field/actors/Beast.h"
#include "field/actors/Dragon.h"
#include "field/actors/HumanFixture_test.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneInterior.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/MasterInterior.h"
#include "people/kinds/BeastData.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"

namespace kingdom::human_work_ends_test {
namespace {

using namespace humantest;
using Code = ActionData::ActionCode;
using Motion = AnimalData::WorkingMotions;

// SetUp adds a bag row for this item before any test hands it out, and the putting-down test uses
// it as the item that must stay with its holder.
constexpr uint32_t LadaGrass = Human::ladaGrassItemId;

// The player is the citizen under test and stands at {0, 0, -5}; zones meant to surround him are
// placed at that same point. The zone a citizen stays in is handed over with SetStayZone, so a
// test decides it directly instead of walking him in.
class HumanWorkEndTest : public HumanTest {
protected:
    // The base fixture runs first because it supplies the player. He is placed and dressed before
    // Show makes his actor, and frames must pass before the actor reports itself initialized. A
    // failed ASSERT here leaves only this function, so a derived SetUp has to check for the
    // failure itself.
    void SetUp() override
    {
        HumanTest::SetUp();
        GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
        testing::AddBagItemRow(LadaGrass, {{"type", "Materials"}});
        PlaceAt(*player, {0, 0, -5});
        Dress_(*player, Dress);
        self = Show(*player);
        ASSERT_NE(self, nullptr);
        Seconds(0.2f);
        ASSERT_TRUE(self->IsInitialized());
    }
    void TearDown() override
    {
        // Skipping is a static flag of WorldData that the sleeping test switches on. Without the
        // reset it would still be set when the next test in the process starts.
        WorldData::SetIsSkipping(false);
        HumanTest::TearDown();
    }
    // A zone of the tag at the point, with its numbered markers where asked.
    static Zone* Place(Tag tag, const engine::Vector3& at, std::initializer_list<const char*> markers = {})
    {
        // The tag's text serves as both object name and tag. The markers are made as children
        // before Attach, so they already exist when the zone component is added. The result is the
        // base Zone; tests that need a chair, bed or wall cast it and check the cast.
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        object->GetTransform().SetPosition(at);
        for (const char* name : markers) {
            engine::GameObject* marker = engine::GameObject::Create(name, object);
            // This is a world position although the marker has a parent: a chair at {0, 0, -3}
            // gets its marker at {1, 0, -3}. Every marker takes the same offset, so "1" and "2"
            // coincide and a position check cannot tell which of them was used.
            marker->GetTransform().SetPosition(at + engine::Vector3(1, 0, 0));
            marker->GetTransform().SetEulerAngles({0, 90, 0});
        }
        return ZoneKinds::Attach(*object, tag);
    }
    Human* ShowCitizen(const std::string& name, uint8_t age, const engine::Vector3& at)
    {
        // The record is stored before its actor is made, so the list keeps it alive for the whole
        // test. Callers reach the record of the citizen shown last through citizens.back().
        citizens.push_back(Citizen(name, age, Sex::Male, at));
        Human* actor = Show(*citizens.back());
        Seconds(0.2f);
        return actor;
    }

    // A plain pointer that does not own the actor; it is null until SetUp has shown the player.
    Human* self = nullptr;
    std::vector<std::shared_ptr<HumanData>> citizens;
};

// ---- The end table ----

// Each saved code ends in its own routine with the parameter the motion was given; a code
// without a routine ends with nothing more.
TEST_F(HumanWorkEndTest, AWorkingMotionEndsInTheRoutineOfItsSavedCodeWithItsParameter)
{
    player->AddItem(Apple, 3);
    // The parameter and the check are functions so that they run inside the loop and not when the
    // table is built. The check receives the sound mark taken just before the motion ends.
    struct Case {
        const char* what;
        Motion motion;
        Code code;
        std::function<std::any()> param;
        std::function<void(size_t)> check;
    };
    // Captured by reference: the drop case creates the object when its parameter is asked for, and
    // its check reads the same variable afterwards. It therefore has to be declared before the
    // table.
    engine::GameObject* dropObject = nullptr;
    // The type stored in each std::any is part of the contract with the end routine: an ItemData
    // for the kitchen, a GameObject pointer for the drop, a pair of ItemData and bool for the
    // milk. A parameter of a different type counts as none, as the end of this test shows.
    const Case cases[] = {
        {"a made item goes to the hand", Motion::WorkMiddle, Code::Kitchen, [] { return std::any(ItemData(Apple, 1)); },
         [&](size_t) { EXPECT_EQ(player->HandItem().Id(), Apple); }},
        {"a picked-up drop's object goes", Motion::PickupItem, Code::PickupItem,
         [&] {
             dropObject = engine::GameObject::Create("drop");
             return std::any(dropObject);
         },
         [&](size_t mark) {
             EXPECT_TRUE(dropObject->IsDestroyRequested());
             EXPECT_TRUE(PlayedSince(mark, "se_pickdung"));
         }},
        {"the milk goes to the hand and is shown", Motion::WorkBottom, Code::Milking,
         [] { return std::any(std::pair<ItemData, bool>(ItemData(Apple, 1), false)); },
         [&](size_t) {
             EXPECT_EQ(player->HandItem().Id(), Apple);
             EXPECT_EQ(player->CurrentMotion(), Motion::NormalItemGet) << "the get motion follows";
         }},
        {"a bath washes the smell off", Motion::WorkBottom, Code::Bathing, [] { return std::any(); },
         [&](size_t) {
             EXPECT_EQ(player->MySmell(), HumanData::Smell::None);
             EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Goshi), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hand and smell are reset for each case so that no check passes on leftovers. Without
        // this, the apple from the kitchen case would already satisfy the milking check.
        player->RemoveHandItem(true);
        HumanDataTestAccess::mySmell(*player) = static_cast<uint8_t>(HumanData::Smell::Bad);
        player->SetWorkingMotion(c.motion, c.param(), c.code);
        ASSERT_EQ(player->CurrentMotion(), c.motion);
        // Marked after the motion has begun, so a sound played by its start cannot pass for one
        // played by its end.
        const size_t mark = Sounds();
        player->EndWorkingMotion();
        c.check(mark);
        // An end routine may start a motion of its own, as milking does with NormalItemGet. The
        // second call closes that one, so that it does not run on into the next case.
        player->EndWorkingMotion();
    }

    // A code without a routine: the parameter is not used.
    player->RemoveHandItem(true);
    std::any apple = ItemData(Apple, 1);
    // The result tells whether the code has an end routine, not whether the parameter was of use:
    // Talk gives false with a good apple, while Kitchen gives true even with the number 7 below.
    EXPECT_FALSE(self->EndWorkingMotion(Code::Talk, apple));
    EXPECT_TRUE(self->EndWorkingMotion(Code::Kitchen, apple));
    EXPECT_EQ(player->HandItem().Id(), Apple);
    std::any wrongKind = 7;
    player->RemoveHandItem(true);
    EXPECT_TRUE(self->EndWorkingMotion(Code::Kitchen, wrongKind)) << "a parameter of another kind reads as none";
    EXPECT_FALSE(player->HandItem().IsExist());
}

// A citizen that ends its seated meal goes home; one that only sat down stays.
TEST_F(HumanWorkEndTest, ANonPlayersSeatedMealEndsWithTheWayHome)
{
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    ASSERT_NE(ash, nullptr);
    HumanData* man = citizens.back().get();
    // If he already stood in his home area, the target checked at the end would prove nothing
    // about a walk home.
    ASSERT_NE(man->HomeArea(), man->NowArea());
    man->SetWorkingMotion(Motion::SitDownEat, {}, Code::EatLunch);
    man->EndWorkingMotion();
    ASSERT_NE(man->GetActionData(), nullptr);
    // Ending the meal leaves him with an action that is still open and whose stored target is his
    // home area, so the walk has been ordered but not completed.
    EXPECT_FALSE(man->GetActionData()->IsFinished());
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), man->HomeArea());
}

// ---- Gathering ----

// Each gather spot plays its motion and sound; an adult miner takes the pickaxe, a child mines
// with bare hands and the picking sound.
TEST_F(HumanWorkEndTest, EachGatherSpotPlaysItsMotionAndSoundAndOnlyAdultsTakeThePickaxe)
{
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    // The child is added by hand because both citizens can share the single wait below. From here
    // on citizens.back() is the child, which the IsAdult check relies on.
    citizens.push_back(Citizen("Kid", 4, Sex::Male, {6, 0, -3}));
    Human* kid = Show(*citizens.back());
    Seconds(0.2f);
    ASSERT_NE(ash, nullptr);
    ASSERT_NE(kid, nullptr);
    ASSERT_FALSE(citizens.back()->IsAdult());
    struct Case {
        Tag tag;
        Human* who;
        Motion motion;
        const char* sound;
        bool pickaxe;
    };
    // The two Mine rows differ only in who works: the motion is the same, but the adult has
    // se_mine and a pickaxe, the child se_pick and no tool.
    for (const Case& c : {Case{Tag::Herb, ash, Motion::WorkBottom, "se_pick", false},
                          Case{Tag::StarFlower, ash, Motion::WorkBottom, "se_pick", false},
                          Case{Tag::Mine, ash, Motion::Mining, "se_mine", true},
                          Case{Tag::Plant, ash, Motion::WorkBottom, "se_pick", false},
                          Case{Tag::RiverCollect, ash, Motion::WorkBottom, "se_wash", false},
                          Case{Tag::Mine, kid, Motion::Mining, "se_pick", false}}) {
        SCOPED_TRACE(std::string(WorldData::TagToString(c.tag)) + (c.who == kid ? " (child)" : ""));
        // Requests still open from the previous case are answered first, so the weapon names read
        // below belong to this gather. Otherwise the adult miner's pickaxe could still be listed
        // when the Plant row expects none.
        AnswerAll();
        Zone* zone = Place(c.tag, c.who->GetTransform().Position());
        const size_t mark = Sounds();
        ASSERT_TRUE(c.who->startGather(zone));
        EXPECT_EQ(c.who->Data()->CurrentMotion(), c.motion);
        EXPECT_TRUE(PlayedSince(mark, c.sound));
        const std::vector<std::string> weapons = RequestNames(FileType::WeaponPrefab);
        // Looking at the requested prefab names is enough to see which tool was chosen; the test
        // does not wait for a model to appear in the hand.
        EXPECT_EQ(std::find(weapons.begin(), weapons.end(), "pickaxe") != weapons.end(), c.pickaxe);
        c.who->Data()->EndWorkingMotion();
    }
    EXPECT_FALSE(ash->startGather(Place(Tag::Chair, {3, 0, -3}))) << "not a gather spot";
    EXPECT_FALSE(ash->startGather(nullptr));
}

// ---- Animal care ----

// A held baby rides in the hugging citizen's hand, cannot be taken by another, and is put back at
// its own point afterwards.
TEST_F(HumanWorkEndTest, AHuggedBabyIsHeldByOneCitizenAndPutBackAtItsPoint)
{
    citizens.push_back(Citizen("Tiny", 0, Sex::Female, {1, 0, -4}));
    Human* little = Show(*citizens.back());
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    Seconds(0.2f);
    ASSERT_NE(little, nullptr);
    ASSERT_NE(ash, nullptr);
    // Without a hand target the parent comparison below could hold with null on both sides, so its
    // existence is checked first.
    ASSERT_NE(ItemTargetOf(*self), nullptr);
    ASSERT_TRUE(self->IsCanHugBabyAction(little));
    self->StartHugBabyAction(little);
    EXPECT_EQ(player->CurrentMotion(), Motion::HugBaby);
    EXPECT_TRUE(little->AnimatorGetBool(Human::keyHugBabyFlag));
    EXPECT_EQ(little->GetGameObject().Parent(), ItemTargetOf(*self));
    EXPECT_FALSE(ash->IsCanHugBabyAction(little)) << "already held";

    // The baby is moved far from its point while still held. Finding it back at the point
    // afterwards then shows that the end of the hug put it there, and not that it had never left.
    little->GetTransform().SetPosition({9, 0, 9});
    player->EndWorkingMotion();
    EXPECT_FALSE(little->AnimatorGetBool(Human::keyHugBabyFlag));
    EXPECT_NE(little->GetGameObject().Parent(), ItemTargetOf(*self));
    // Tiny was pushed before Ash, so the first record in the list is the baby's.
    const std::shared_ptr<GamePoint> point = citizens.front()->NowPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(engine::Vector3::Distance(little->GetTransform().Position(), point->Point()), 0.0f, 1e-4f)
        << point->Point().x << " " << point->Point().z << " " << little->GetTransform().Position().x;
    EXPECT_TRUE(ash->IsCanHugBabyAction(little));
}

// ---- The item get ----

TEST_F(HumanWorkEndTest, AGotItemIsHeldAndShownUnlessTheBagIsFull)
{
    player->AddItem(Apple, 1);
    self->StartItemGetAction2(ItemData(Apple, 1), false, true);
    EXPECT_EQ(player->HandItem().Id(), Apple);
    EXPECT_EQ(player->CurrentMotion(), Motion::NormalItemGet);
    player->EndWorkingMotion();

    // Already dropped for the bag limit: only the stand pose, nothing in hand.
    player->RemoveHandItem(true);
    // The second argument is the flag for an item already dropped. With it set, the call neither
    // fills the hand nor leaves a get motion running.
    self->StartItemGetAction2(ItemData(Pumpkin, 1), true, true);
    EXPECT_FALSE(player->HandItem().IsExist());
    EXPECT_EQ(player->CurrentMotion(), Motion::None);

    // A full stack: one is dropped at the citizen's feet.
    player->AddItem(Pumpkin, HumanData::LimitStackItem);
    // The list may already contain drops, so the test compares the size before and after and does
    // not expect a fixed number.
    const size_t before = WorldData::DropData()->ListNormal(AreaName::area_port1).size();
    // Unlike the calls above, this one is not told about the limit and finds it out itself: with
    // LimitStackItem pumpkins in the bag one more does not fit, so exactly one new drop appears in
    // the area.
    self->StartItemGetAction(ItemData(Pumpkin, 1), true, std::nullopt);
    EXPECT_EQ(WorldData::DropData()->ListNormal(AreaName::area_port1).size(), before + 1);
    EXPECT_FALSE(player->HandItem().IsExist());
    EXPECT_EQ(player->CurrentMotion(), Motion::None);
}

// ---- Putting down and picking up ----

TEST_F(HumanWorkEndTest, PuttingDownIsRefusedForLadaGrassAndInsideForbiddenZones)
{
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    ASSERT_NE(ash, nullptr);
    HumanData* man = citizens.back().get();
    // Both carry both items, so a refusal below comes from the zone or the kind of item and not
    // from an empty bag.
    for (HumanData* who : {player, man}) {
        who->AddItem(Apple, 2);
        who->AddItem(LadaGrass, 1);
    }
    Zone* drop = Place(Tag::DropItem, {0, 0, -5});
    Zone* chair = Place(Tag::Chair, {3, 0, -3});
    struct Case {
        const char* what;
        Human* actor;
        HumanData* record;
        uint32_t held;
        Zone* standIn;
        bool can;
    };
    // The same chair gives opposite answers: the player may put an item down in it, a citizen may
    // not. For the player it is the drop zone that forbids it.
    for (const Case& c : {Case{"the player outside zones", self, player, Apple, nullptr, true},
                          Case{"the player in a drop zone", self, player, Apple, drop, false},
                          Case{"the player in another zone", self, player, Apple, chair, true},
                          Case{"a citizen outside zones", ash, man, Apple, nullptr, true},
                          Case{"a citizen in any zone", ash, man, Apple, chair, false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.record->SetHandItem(c.held, true));
        if (c.standIn) {
            c.actor->SetStayZone(c.standIn);
        }
        EXPECT_EQ(c.actor->IsCanPutItemAction(), c.can);
        if (c.standIn) {
            // The zone is left again after each case; otherwise the player would still stand in
            // the drop zone when the chair case expects him to be allowed.
            c.actor->RemoveStayZone(c.standIn);
        }
    }
    // No zone is set any more at this point, so the refusal can only be due to the item itself.
    ASSERT_TRUE(player->SetHandItem(LadaGrass, true));
    EXPECT_FALSE(self->StartPutItemAction()) << "lada grass never goes down";
    EXPECT_TRUE(player->IsHaveItem(LadaGrass));
}

// Putting down works in two steps. The start already takes the apple from the bag (2 becomes 1)
// and records the drop; the end of the motion plays the sound, after which a zone object showing
// the drop can be found.
TEST_F(HumanWorkEndTest, APutDownItemLeavesTheBagAndLiesShownWhereTheCitizenStood)
{
    player->AddItem(Apple, 2);
    ASSERT_TRUE(player->SetHandItem(Apple, true));
    const size_t before = WorldData::DropData()->ListNormal(AreaName::area_port1).size();
    ASSERT_TRUE(self->StartPutItemAction());
    EXPECT_EQ(player->FindBagItem(Apple).Count(), 1);
    EXPECT_EQ(player->CurrentMotion(), Motion::PutItem);
    ASSERT_EQ(WorldData::DropData()->ListNormal(AreaName::area_port1).size(), before + 1);
    const std::shared_ptr<DropData::DropInfo> drop = WorldData::DropData()->ListNormal(AreaName::area_port1).back();
    const size_t mark = Sounds();
    player->EndWorkingMotion();
    EXPECT_TRUE(PlayedSince(mark, "se_put"));
    ZoneDropItem* shown = engine::GameObject::FindObjectOfType<ZoneDropItem>();
    ASSERT_NE(shown, nullptr) << "the controller shows the drop";
    // The addresses are compared: the shown zone has to refer to the very point of the recorded
    // drop, not to another point with equal coordinates.
    EXPECT_EQ(shown->Point(), drop->Point().get());
}

// The feed half expects a refusal that leaves the zone object in place. The normal half puts one
// of two apples down and picks it up: the bag is back at 2 as soon as the action starts, while the
// object on the ground goes only when the motion ends.
TEST_F(HumanWorkEndTest, AFeedDropIsNeverPickedUpAndANormalOneGoesToTheHand)
{
    const GamePoint at(AreaName::area_port1, {5, 0, -5}, {});
    auto feed = WorldData::DropData()->Drop(nullptr, &at, Apple, DropData::Kind::Feed);
    ASSERT_NE(feed, nullptr);
    ZoneDropItem* feedZone = ZoneDropItem::Create(feed);
    ASSERT_NE(feedZone, nullptr);
    EXPECT_FALSE(self->startDropItemAction(feedZone));
    EXPECT_FALSE(feedZone->IsDestroyRequested());

    player->AddItem(Apple, 2);
    ASSERT_TRUE(player->SetHandItem(Apple, true));
    ASSERT_TRUE(self->StartPutItemAction());
    player->EndWorkingMotion();
    const std::shared_ptr<DropData::DropInfo> drop = WorldData::DropData()->ListNormal(AreaName::area_port1).back();
    ZoneDropItem* zone = ZoneDropItem::Create(drop);
    ASSERT_NE(zone, nullptr);
    engine::GameObject* object = &zone->GetGameObject();
    // The second apple could still be in his hand after putting the first one down. Emptying the
    // hand makes sure that the apple seen there later comes from the pickup.
    player->RemoveHandItem(true);
    ASSERT_TRUE(self->startDropItemAction(zone));
    EXPECT_EQ(player->FindBagItem(Apple).Count(), 2);
    EXPECT_EQ(player->HandItem().Id(), Apple);
    EXPECT_EQ(player->CurrentMotion(), Motion::PickupItem);
    player->EndWorkingMotion();
    EXPECT_TRUE(object->IsDestroyRequested());
}

// ---- Furniture ----

class HumanFurnitureTest : public HumanWorkEndTest {
protected:
    static constexpr uint32_t Picture = 6101, Bust = 6102;
    void SetUp() override
    {
        HumanWorkEndTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Going on from there
        // could use a null self when the stay zone is set below.
        if (HasFatalFailure()) {
            return;
        }
        // A piece needs two records joined by the item id: the bag row makes it an item, the
        // interior record gives its category. Wall fits the spot made below, FigureM does not, and
        // that difference drives the choice test.
        testing::AddBagItemRow(Picture, {{"type", "Interior"}, {"name", "Picture"}});
        testing::AddBagItemRow(Bust, {{"type", "Interior"}, {"name", "Bust"}});
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Picture)}, {"prefab", "picture"}, {"category", "Wall"}, {"date", ""}}));
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Bust)}, {"prefab", "bust"}, {"category", "FigureM"}, {"date", ""}}));
        wall = dynamic_cast<ZoneInterior*>(Place(Tag::InteriorWall, {0, 0, -5}, {"1"}));
        ASSERT_NE(wall, nullptr);
        // The end of a furniture motion is given no zone and works on the spot the citizen stays
        // in, so without this line no piece would ever be hung.
        self->SetStayZone(wall);
    }
    // The player's home is the area he stands in.
    void AtHome()
    {
        // His home is changed to the area he is already in, which makes him count as arrived
        // without any walking. Tests that need him away from home leave this call out.
        ASSERT_TRUE(player->Familys()->ChangeHome(player->NowArea()));
        ASSERT_TRUE(player->IsArrivedHome());
    }
    std::shared_ptr<DropData::DropInfo> PieceOnWall() const
    {
        // This asks the drop data and not the wall, so a test can compare the saved piece with
        // what the wall itself shows.
        return WorldData::DropData()->Find(wall->ItemPoint(), DropData::Kind::Interior);
    }

    ZoneInterior* wall = nullptr;
};

// At home the held picture goes onto the empty wall and comes back into the hand, each with its sound.
TEST_F(HumanFurnitureTest, AHeldPieceGoesOntoAnEmptySpotAndComesBackIntoTheHand)
{
    AtHome();
    player->AddItem(Picture, 1);
    ASSERT_TRUE(player->SetHandItem(Picture, true));
    ASSERT_TRUE(self->IsCanZoneAction(wall));
    size_t mark = Sounds();
    // The start only plays the sound and begins the motion; the piece changes place when the
    // motion ends, which is why the wall is examined after EndWorkingMotion.
    ASSERT_TRUE(self->ZoneAction(wall));
    EXPECT_TRUE(PlayedSince(mark, "se_put"));
    EXPECT_EQ(player->CurrentMotion(), Motion::WorkMiddle);
    ASSERT_NE(player->GetActionData(), nullptr);
    EXPECT_EQ(player->GetActionData()->Action(), Code::Interior);
    player->EndWorkingMotion();
    const std::shared_ptr<DropData::DropInfo> piece = PieceOnWall();
    ASSERT_NE(piece, nullptr) << "the picture hangs at the spot's marker";
    EXPECT_EQ(piece->ItemId(), Picture);
    // Place turns the marker by 90 degrees, yet the angle stored with the piece is expected to be
    // zero.
    EXPECT_EQ(piece->Point()->Angle(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(wall->Info(), piece) << "the spot shows it";
    EXPECT_FALSE(player->IsHaveItem(Picture));
    EXPECT_FALSE(player->HandItem().IsExist());

    mark = Sounds();
    // The same call now does the reverse because the spot is filled: it takes the piece down, and
    // at the end of the motion the record is gone while bag and hand have the picture again.
    ASSERT_TRUE(self->ZoneAction(wall));
    EXPECT_TRUE(PlayedSince(mark, "se_pick"));
    player->EndWorkingMotion();
    EXPECT_EQ(PieceOnWall(), nullptr);
    EXPECT_FALSE(wall->IsExistInfo());
    EXPECT_EQ(player->FindBagItem(Picture).Count(), 1);
    EXPECT_EQ(player->HandItem().Id(), Picture);
}

// An empty hand (or a piece of another kind) at an empty spot leaves the choice to the player; the
// chosen piece goes into the hand and onto the spot.
TEST_F(HumanFurnitureTest, APieceThatDoesNotFitIsChosenFirstAndTheChoiceIsPlaced)
{
    AtHome();
    player->AddItem(Picture, 1);
    player->AddItem(Bust, 1);
    ASSERT_TRUE(player->SetHandItem(Bust, true));
    ASSERT_TRUE(self->ZoneAction(wall)) << "the choice list counts as started";
    EXPECT_EQ(player->CurrentMotion(), Motion::None);
    EXPECT_EQ(PieceOnWall(), nullptr);
    const auto fits = Human::InteriorFilter(wall);
    EXPECT_TRUE(fits(ItemData(Picture, 1)));
    EXPECT_FALSE(fits(ItemData(Bust, 1)));

    // The handler is called directly, in place of a tap in the choice list. It swaps the bust in
    // the hand for the picture and starts the placing motion, whose end hangs it.
    self->interiorItemSelected(ItemData(Picture, 1));
    EXPECT_EQ(player->HandItem().Id(), Picture);
    EXPECT_EQ(player->CurrentMotion(), Motion::WorkMiddle);
    player->EndWorkingMotion();
    ASSERT_NE(PieceOnWall(), nullptr);
    EXPECT_EQ(PieceOnWall()->ItemId(), Picture);
}

// Away from home only a filled spot is offered, and only to the player; a piece the bag has no room
// for stays where it hangs with the bag-full alert.
TEST_F(HumanFurnitureTest, AwayFromHomeOnlyThePlayerTakesAPieceDownAndOnlyWithRoomInTheBag)
{
    ASSERT_FALSE(player->IsArrivedHome());
    player->AddItem(Picture, 1);
    // He holds a piece that fits the spot, so being away from home is the one reason left for the
    // refusals below.
    ASSERT_TRUE(player->SetHandItem(Picture, true));
    EXPECT_FALSE(self->IsCanZoneAction(wall)) << "an empty spot away from home";
    EXPECT_FALSE(self->startInteriorAction(wall));

    const GamePoint* at = wall->ItemPoint();
    ASSERT_NE(at, nullptr);
    const std::shared_ptr<DropData::DropInfo> hanging =
        WorldData::DropData()->Drop(nullptr, at, Picture, DropData::Kind::Interior);
    ASSERT_NE(hanging, nullptr);
    // The record was added straight to the drop data, so the wall is told about it by hand; after
    // that it counts as filled.
    wall->SetInfo(hanging);
    EXPECT_TRUE(self->IsCanZoneAction(wall)) << "the player may take a piece down anywhere";
    Human* ash = ShowCitizen("Ash", 30, {0, 0, -5});
    ASSERT_NE(ash, nullptr);
    // Ash is given the same filled spot in which the player was just allowed to act, so the
    // refusal rests on who he is.
    ash->SetStayZone(wall);
    EXPECT_FALSE(ash->IsCanZoneAction(wall));
    EXPECT_FALSE(ash->startInteriorAction(wall)) << "a citizen never handles furniture";

    // One picture is already in the bag, and adding a full stack reaches the limit. The next line
    // confirms that not even one more fits before the refusal is tested.
    player->AddItem(Picture, HumanData::LimitStackItem);
    ASSERT_TRUE(player->IsLimitStackItem(Picture, 1));
    const size_t mark = Sounds();
    EXPECT_TRUE(self->ZoneAction(wall)) << "the refusal is told, so the action counts as taken";
    EXPECT_TRUE(PlayedSince(mark, "se_ok"));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(SystemTextExt::GetText(SystemText::ItemLimitHave).value_or("?"), {"Picture"}));
    EXPECT_EQ(player->CurrentMotion(), Motion::None);
    EXPECT_EQ(PieceOnWall(), hanging) << "the piece still hangs";
}

// The end of a furniture motion without a furniture spot changes nothing.
TEST_F(HumanFurnitureTest, TheEndOutsideAnySpotChangesNothing)
{
    AtHome();
    player->AddItem(Picture, 1);
    ASSERT_TRUE(player->SetHandItem(Picture, true));
    // He is at home with a fitting piece in his hand, so the spot is all that is lacking when the
    // end routine runs.
    self->RemoveStayZone(wall);
    self->EndInteriorAction();
    EXPECT_EQ(PieceOnWall(), nullptr);
    EXPECT_EQ(player->HandItem().Id(), Picture);
}

// ---- Seats, beds and prayer ----

TEST_F(HumanWorkEndTest, OnlyThePlayerTakesAPianoSeatAndPlaysTheHeldScoreOrTheFirstPiece)
{
    // The piano table is static data and is set before anyone sits down, because the performance
    // begins as soon as the sitting motion ends.
    auto table = std::make_shared<ZoneBgmTable::Table>();
    table->PianoDatas = {{"se_cancel"}, {"se_ok"}};
    ZoneBgmTable::SetTable(table);
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    ASSERT_NE(ash, nullptr);
    // A piano is attached as a ZoneChair, the same type standFromZone casts to when a citizen
    // leaves a chair or a piano.
    auto* piano = dynamic_cast<ZoneChair*>(Place(Tag::Piano, {3, 0, -3}));
    ASSERT_NE(piano, nullptr);
    ash->SetStayZone(piano);
    EXPECT_FALSE(ash->runChairAction(piano));
    EXPECT_FALSE(piano->IsStayCharacter());
    ash->RemoveStayZone(piano);

    self->SetStayZone(piano);
    HoldItem(*player, Score);
    ASSERT_TRUE(self->runChairAction(piano));
    EXPECT_EQ(piano->StayCharacter(), self);
    EXPECT_EQ(player->CurrentMotion(), Motion::SitDown);
    EXPECT_TRUE(player->IsSitting());
    player->EndWorkingMotion();
    EXPECT_TRUE(player->IsPlayPiano()) << "the end of sitting down starts the performance";
}

// The seat is taken by setting its stay character directly, so Ash does not need to sit. Once it
// is free, the player moves from {0, 0, -5} to the marker at {1, 0, -3}; the 0.9 seconds give that
// move time to finish before the position is compared.
TEST_F(HumanWorkEndTest, ATakenSeatIsRefusedAndAFreeOneMovesTheCitizenOntoItsMarker)
{
    auto* chair = dynamic_cast<ZoneChair*>(Place(Tag::Chair, {0, 0, -3}, {"1", "2"}));
    ASSERT_NE(chair, nullptr);
    Human* ash = ShowCitizen("Ash", 30, {3, 0, -3});
    chair->SetStayCharacter(ash);
    EXPECT_FALSE(self->runChairAction(chair));
    chair->SetStayCharacter(nullptr);
    ASSERT_TRUE(self->startChairAction(chair));
    EXPECT_EQ(chair->StayCharacter(), self);
    Seconds(0.9f);
    EXPECT_NEAR(engine::Vector3::Distance(self->GetTransform().Position(), {1, 0, -3}), 0.0f, 1e-3f);
}

// The same bed is used twice, by day and by night, so the time of day is what decides whether the
// question appears. The second start of the daytime half is refused because he is lying in the bed
// himself.
TEST_F(HumanWorkEndTest, SleepingAsksToSkipOnlyAtNightAndYesSkips)
{
    auto* bed = dynamic_cast<ZoneBed*>(Place(Tag::Bed, {0, 0, -5}, {"1", "2"}));
    ASSERT_NE(bed, nullptr);
    ASSERT_FALSE(Today().IsNight());
    ASSERT_TRUE(self->startBedAction(bed));
    EXPECT_FALSE(self->startBedAction(bed)) << "somebody lies in it";
    player->EndWorkingMotion();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "a daytime sleep asks nothing";

    // The expression comes to 92205; the test depends only on that moment being night, which the
    // next line confirms.
    Today().Set(((192 * 30 + 2) * 4 + 3) * 4 + 1, 0.0f); // night
    ASSERT_TRUE(Today().IsNight());
    // The bed is emptied by hand, since an occupied bed would refuse the second sleep just as it
    // did above.
    bed->SetStayCharacter(nullptr);
    ASSERT_TRUE(self->startBedAction(bed));
    player->EndWorkingMotion();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::BedSkipConfirm).value_or("?"));
    const size_t mark = Sounds();
    bool tapped = false;
    // The button may not accept a tap in the first frames, so the test tries once per frame, for
    // at most 60 frames, and stops at the first tap that works.
    for (int i = 0; i < 60 && !tapped; ++i) {
        Frame(Step);
        tapped = testing::UiHelper::TapAlertButton(SystemText::Yes);
    }
    ASSERT_TRUE(tapped) << "the alert offers No and Yes";
    Frame(Step);
    EXPECT_TRUE(WorldData::IsSkipping());
    EXPECT_TRUE(PlayedSince(mark, "se_timeskip"));
}

// The unhappy pass starts at the lowest value and must gain exactly prayingHappiness; the content
// pass starts at 0 and must not change. The value is read back after being set, so the sum starts
// from what was really stored.
TEST_F(HumanWorkEndTest, PrayingCheersUpOnlyTheUnhappy)
{
    Zone* place = Place(Tag::Praying, {0, 0, -3}, {"1"});
    for (bool unhappy : {true, false}) {
        SCOPED_TRACE(unhappy ? "unhappy" : "content");
        player->SetHappy(unhappy ? -AnimalData::MaxHappyValue : 0);
        ASSERT_EQ(player->IsUnHappy(), unhappy);
        const int32_t before = player->Happy();
        ASSERT_TRUE(self->StartPraying(place));
        EXPECT_EQ(player->CurrentMotion(), Motion::Praying);
        player->EndWorkingMotion();
        EXPECT_EQ(player->Happy(), unhappy ? before + Human::prayingHappiness : before);
    }
    // A second praying place without a marker is refused, although the player has just prayed at
    // one that has it.
    EXPECT_FALSE(self->StartPraying(Place(Tag::Praying, {0, 0, -3}))) << "no marker, no prayer";
}

// ---- Beasts and dragons ----

TEST_F(HumanWorkEndTest, BeastsAndDragonsAreMadeFromTheirBaseTemplatesOrNotAtAll)
{
    EXPECT_EQ(Beast::Create(nullptr, {}, nullptr), nullptr);
    EXPECT_EQ(Dragon::Create(nullptr, {}, nullptr), nullptr);
    auto beast = AnimalData::Create<BeastData>(WorldData::SaveData()->Today().get(), AreaName::area_port1);
    // The record is registered with the world before its actor is made, and the test's own shared
    // pointer keeps it alive for the comparison below.
    WorldData::AddAnimal(beast);
    Beast* actor = Beast::Create(beast.get(), {1, 0, 1}, nullptr);
    ASSERT_NE(actor, nullptr) << "the shipped SacredBeast template";
    EXPECT_EQ(actor->BeastData(), beast.get());
    EXPECT_EQ(actor->GetTransform().Position(), (engine::Vector3{1, 0, 1}));
}

} // namespace
} // namespace kingdom::human_work_ends_test
