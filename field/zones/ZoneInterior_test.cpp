// Tests of the furniture spots (actions, texts, the move from an old layout, the controller's list) and of the incubator's slot effects.
#include "field/zones/ZoneInterior.h"

#include <gtest/gtest.h>

#include "economy/IncubatorData.h"
#include "field/AreaController.h"
#include "field/zones/ZoneFixture.h"
#include "field/zones/ZoneKinds.h"
#include "master/MasterCrop.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/ParticleSystem.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::zone_interior_test {
namespace {

using Tag = WorldData::Tag;
using A = ZoneInterior::ActionType;
// The Picture hangs on a wall, the Bust stands as a FigureM and the Chair is an item of another
// type, so each check of CheckInteriorItemType has an item that fails or passes it.
constexpr uint32_t Picture = 6101, Bust = 6102, Chair = 6103;

// Sets up three items, a home for the player and one ordinary citizen. The spots are made by each
// test, since their tags, positions and old markers differ.
class ZoneInteriors : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        Frame(0.01f); // the game-system object starts, resetting the master tables, before rows are added
        testing::AddBagItemRow(Picture, {{"type", "Interior"}, {"name", "Picture"}});
        testing::AddBagItemRow(Bust, {{"type", "Interior"}, {"name", "Bust"}});
        // Typed as Materials and given no interior row, so it is turned away by its item type.
        testing::AddBagItemRow(Chair, {{"type", "Materials"}, {"name", "Chair"}});
        // The category in this row, not the item's name or type, decides which spot takes the
        // piece.
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Picture)}, {"prefab", "picture"}, {"category", "Wall"}, {"date", ""}}));
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Bust)}, {"prefab", "bust"}, {"category", "FigureM"}, {"date", ""}}));
        // A new, empty store, so the only pieces are those a test drops itself.
        WorldData::SetDropData(std::make_shared<DropData>());
        // The home must differ from the area the player starts in; the first test asserts that he
        // is not at home before it relies on this.
        player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F);
        man = testing::AddKingdomCitizen("Ash", 30, ProfileData::SexCode::Male).get();
    }
    // A spot at x with its marker "1" and, when asked, an old marker "0" one unit to the side.
    ZoneInterior* Spot(Tag tag, float x, bool oldMarker = false)
    {
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        // The marker positions are local and add to this one: a spot at x = 4 has "1" at (4, 1, 0)
        // and "0" at (5, 1, 0).
        object->GetTransform().SetPosition({x, 0, 0});
        engine::GameObject::Create("1", object)->GetTransform().SetLocalPosition({0, 1, 0});
        if (oldMarker) {
            engine::GameObject::Create("0", object)->GetTransform().SetLocalPosition({1, 1, 0});
        }
        // The zone class is chosen from the tag; the cast gives null if that is not a
        // ZoneInterior.
        return dynamic_cast<ZoneInterior*>(ZoneKinds::Attach(*object, tag));
    }
    // The point is the same for every piece and need not match the spot it is put into:
    // GetActionType asks only whether the item exists.
    static std::shared_ptr<DropData::DropInfo> Piece(uint32_t item)
    {
        return std::make_shared<DropData::DropInfo>(item, 0, GamePoint(AreaName::area_port1, {}, {}), GameDate(0),
                                                    DropData::Kind::Interior);
    }
    // Changes the player's own position only. The world's current area is a separate value that
    // GetActionType also reads, so a test that needs it must save it as well.
    void MovePlayerTo(AreaName area)
    {
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(area, engine::Vector3{}, engine::Vector3{}));
    }
    HumanData* man = nullptr;
};

// Runs a table of who, filled or empty, and where through GetActionType, then checks the texts
// that belong to the results.
TEST_F(ZoneInteriors, OnlyThePlayerActsAndStoresOnlyAtHomeOrInTheReferenceArea)
{
    ZoneInterior* wall = Spot(Tag::InteriorWall, 0);
    ASSERT_NE(wall, nullptr);
    ASSERT_FALSE(player->IsArrivedHome()) << "the player stands outside his home";
    const AreaName home = player->HomeArea();
    // With an unknown home the rows below that store at home would prove nothing.
    ASSERT_NE(home, AreaName::unknown);
    struct Case {
        bool isPlayer, filled;
        AreaName area;
        A expected;
    };
    // The citizen gets None both at a filled spot and at an empty one at home, where the player
    // gets Pickup and Store. The row for an empty spot in area_port1 also relies on premium being
    // off, since premium would allow storing there.
    const Case cases[] = {
        {false, true, AreaName::area_port1, A::None},   {false, false, home, A::None},
        {true, true, AreaName::area_port1, A::Pickup},  {true, false, AreaName::area_port1, A::None},
        {true, false, home, A::Store},                  {true, true, home, A::Pickup},
        {true, false, AreaName::area_reference2, A::Store},
    };
    // Each row sets position, current area and content again, so no row depends on the one before.
    for (const Case& c : cases) {
        MovePlayerTo(c.area);
        WorldData::SaveCurrentAreaName(c.area);
        // A null piece empties the spot left filled by an earlier row.
        wall->SetInfo(c.filled ? Piece(Picture) : nullptr);
        EXPECT_EQ(wall->GetActionType(c.isPlayer ? player : man), c.expected)
            << "player " << c.isPlayer << " filled " << c.filled << " area " << EnumUtility::GetName(c.area);
    }
    // The last row left the current area at area_reference2, which allows storing by itself; being
    // at home is a second ground for the Store text.
    MovePlayerTo(home);
    wall->SetInfo(nullptr);
    EXPECT_EQ(wall->GetActionName(player), "Hang on Wall");
    wall->SetInfo(Piece(Picture));
    EXPECT_EQ(wall->GetActionName(player), "Take Down");
    // A second tag shows that the text follows the spot: the same Pickup action reads differently
    // here than at the wall.
    ZoneInterior* figure = Spot(Tag::InteriorFigureM, 2);
    figure->SetInfo(Piece(Bust));
    EXPECT_EQ(figure->GetActionName(player), "Take Figure");
}

// Covers the item's fit first without any citizen, then the same fit through the item in a hand.
TEST_F(ZoneInteriors, FurnitureFitsOnlyASpotOfItsCategoryAndOnlyThePlayersHandCounts)
{
    ZoneInterior* wall = Spot(Tag::InteriorWall, 0);
    ZoneInterior* figure = Spot(Tag::InteriorFigureM, 2);
    EXPECT_EQ(wall->getCategory(), MasterInterior::Category::Wall);
    EXPECT_TRUE(wall->CheckInteriorItemType(ItemData(Picture, 1)));
    // The Bust passes the furniture test and has a row; only the category FigureM against Wall
    // refuses it.
    EXPECT_FALSE(wall->CheckInteriorItemType(ItemData(Bust, 1))) << "another category";
    EXPECT_FALSE(wall->CheckInteriorItemType(ItemData(Chair, 1))) << "no furniture";
    EXPECT_TRUE(figure->CheckInteriorItemType(ItemData(Bust, 1)));
    // A spot whose tag names no category takes nothing.
    engine::GameObject* bed = engine::GameObject::Create("Bed");
    // This tag has no case in spotOf, so it reaches the default row.
    bed->SetTag("Bed");
    // Added directly, because attaching by tag would not pick ZoneInterior for a bed.
    auto* odd = bed->AddComponent<ZoneInterior>();
    EXPECT_EQ(odd->getCategory(), MasterInterior::Category::None);
    EXPECT_FALSE(odd->CheckInteriorItemType(ItemData(Picture, 1)));
    // At home an ordinary empty spot would offer Store, so the None below comes from the missing
    // category and not from the place.
    MovePlayerTo(player->HomeArea());
    EXPECT_EQ(odd->GetActionType(player), A::None) << "an empty spot without a category";

    player->AddItem(Picture, 1);
    ASSERT_TRUE(player->SetHandItem(Picture, false));
    EXPECT_TRUE(wall->IsMatchHandInterior(player));
    EXPECT_FALSE(figure->IsMatchHandInterior(player));
    // The citizen is given the very item that matched for the player; IsMatchHandInterior turns
    // him away before it looks at his hand.
    man->AddItem(Picture, 1);
    man->SetHandItem(Picture, false);
    EXPECT_FALSE(wall->IsMatchHandInterior(man)) << "not the player";
}

TEST_F(ZoneInteriors, APieceAtTheOldMarkerStandsAtTheNewOneAfterTheFirstVisit)
{
    // The spot's old marker "0" is at (1, 1, 0) and the marker "1" at (0, 1, 0) of the spot at x = 4.
    const GamePoint old(AreaName::area_port1, {5, 1, 0}, {});
    // Dropped before the spot exists, because initialize looks at the old marker once and would
    // miss a later drop.
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &old, Picture, DropData::Kind::Interior), nullptr);
    ZoneInterior* wall = Spot(Tag::InteriorWall, 4, true);
    // The control: its old marker is at (9, 1, 0), where nothing was dropped, so it must not pick
    // up the neighbour's piece.
    ZoneInterior* empty = Spot(Tag::InteriorWall, 8, true);
    // The zones are initialized in this frame, and the move happens there.
    Frame(0.1f);
    ASSERT_TRUE(wall->IsExistInfo());
    EXPECT_EQ(wall->Info()->ItemId(), Picture);
    // Compares the drop's own point, which shows that the stored piece was moved and not merely
    // displayed at the new marker.
    EXPECT_TRUE(wall->Info()->Point()->SamePoint(wall->ItemPoint()));
    const GamePoint now(AreaName::area_port1, {4, 1, 0}, {});
    EXPECT_NE(WorldData::DropData()->Find(&now, DropData::Kind::Interior), nullptr) << "the drop moved";
    // Together with the check above this rules out a copy: the piece is found at one point only.
    EXPECT_EQ(WorldData::DropData()->Find(&old, DropData::Kind::Interior), nullptr);
    EXPECT_FALSE(empty->IsExistInfo()) << "nothing at its old marker";
}

// Makes two furniture spots and one object that is none, and expects the controller to list just
// the two.
TEST_F(ZoneInteriors, TheControllerListsTheFurnitureZonesOfTheScene)
{
    engine::GameObject::Create("field")->SetTag("Field");
    ZoneInterior* wall = Spot(Tag::InteriorWall, 0);
    ZoneInterior* figure = Spot(Tag::InteriorFigureM, 2);
    engine::GameObject::Create("Bed")->SetTag("Bed");
    auto* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    const std::vector<ZoneInterior*>& list = controller->GetZoneInteriorNowArea();
    // An assertion, not an expectation, since the lines below index the list; a count of 3 would
    // mean the bed was taken in.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], wall) << "by tag order: the wall before the figure";
    EXPECT_EQ(list[1], figure);
}

// ---- The incubator ----

constexpr uint32_t SlowSeed = 5401, QuickSeed = 5402, Crop = 79;

// Prepares two seeds of the same crop that differ only in effect_value2, and new incubator data.
// The zone itself is built by Make, so the name test can do without it.
class Incubator : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        Frame(0.01f); // the game-system object starts, resetting the master tables, before rows are added
        // With 10 the seed is still in use in the frame after planting and finished after the
        // clock step of the last test; the 0 of the quick seed makes it finished at once.
        testing::AddBagItemRow(SlowSeed, {{"type", "Seed"}, {"effect_value", std::to_string(Crop)}, {"effect_value2", "10"}});
        testing::AddBagItemRow(QuickSeed, {{"type", "Seed"}, {"effect_value", std::to_string(Crop)}, {"effect_value2", "0"}});
        // Both seeds name this crop in effect_value, so its record has to exist before anything is
        // planted.
        Master::AddCropRecord(testing::ReadRow<MasterCrop>({{"crop_id", std::to_string(Crop)}, {"stage_id", "5"},
                                                            {"name", "crop"}, {"garden_type", "Vegetable"},
                                                            {"next_stage_id", "0"}, {"item_lottery_id", "0"},
                                                            {"fail_item_lottery_id", "0"}, {"days", "1"},
                                                            {"care", "0"}, {"fatigue", "0"}, {"model_name", "ripe"},
                                                            {"date", ""}}));
        WorldData::SetIncubatorDatas(std::make_shared<IncubatorData>());
    }
    void TearDown() override
    {
        // The clock is static and a test may have fixed it; without this the fixed time would
        // carry over into later tests.
        engine::DeviceClock::UseSystem();
        ZoneFixture::TearDown();
    }
    engine::GameObject* Effect(engine::GameObject* parent, const std::string& name)
    {
        engine::GameObject* child = engine::GameObject::Create(name, parent);
        // The particle system sits one level below the named child, so it is found only by a
        // search through the children, and the test reads the name from the effect's parent.
        engine::GameObject::Create("particles", child)->AddComponent<engine::ParticleSystem>();
        return child;
    }
    ZoneIncubator* Make()
    {
        engine::GameObject* object = engine::GameObject::Create("Incubator");
        object->SetTag("Incubator");
        // Slots 1 and 4 get both effects and slot 2 only its finished one, while slot 3 gets none.
        // Number 5 lies beyond the four slots, and the name with the leading x must not be filed
        // at all.
        for (const char* name : {"Incubator_start1", "Incubator_finish1", "Incubator_start4", "Incubator_finish4",
                                 "Incubator_start5", "xIncubator_start1", "Incubator_finish2"}) {
            Effect(object, name);
        }
        return dynamic_cast<ZoneIncubator*>(ZoneKinds::Attach(*object, Tag::Incubator));
    }
};

// Checks the name parsing alone; the objects need no parent, zone or particles, because
// getEffectNumber reads nothing but the name.
TEST_F(Incubator, ChildNamesGiveTheirSlots)
{
    struct Case {
        const char* name;
        std::string_view key;
        int32_t slot;
    };
    // Number 5 still gives 4 here, as the limit is applied only in setEffectTrans. The name with
    // the leading x contains the key, but skipping the key's 15 characters from the start leaves
    // "t1", which is no number.
    const Case cases[] = {
        {"Incubator_start1", ZoneIncubator::inUseEffectKey, 0},
        {"Incubator_finish4", ZoneIncubator::finishedEffectKey, 3},
        {"Incubator_start5", ZoneIncubator::inUseEffectKey, 4},
        {"xIncubator_start1", ZoneIncubator::inUseEffectKey, -1},
        {"Incubator_start", ZoneIncubator::inUseEffectKey, -1},
        {"Incubator_startA", ZoneIncubator::inUseEffectKey, -1},
        {"Incubator_finish1", ZoneIncubator::inUseEffectKey, -1},
    };
    for (const Case& c : cases) {
        engine::GameObject* child = engine::GameObject::Create(c.name);
        EXPECT_EQ(ZoneIncubator::getEffectNumber(*child, c.key), c.slot) << c.name;
    }
}

// Follows two slots from empty through planting to finished, with changes made only to the
// incubator data and the clock; the zone has to notice them in its own Update.
TEST_F(Incubator, EachCompleteSlotFollowsItsIncubatorAndStrayChildrenAreIgnored)
{
    // From here time moves only by Advance, so the slow seed cannot finish because the test itself
    // runs slowly.
    engine::DeviceClock::SetFixed(638000000000000000LL);
    ZoneIncubator* zone = Make();
    ASSERT_NE(zone, nullptr);
    Frame(0.1f);
    // A reference to the zone's own list, so the checks after later frames see the current entries
    // without asking again.
    const auto& slots = zone->Effects();
    // The count comes from the incubator data, not from the seven children.
    ASSERT_EQ(slots.size(), 4u);
    ASSERT_TRUE(slots[0] && slots[0]->Status());
    ASSERT_TRUE(slots[3] && slots[3]->Status());
    EXPECT_EQ(slots[0]->InUseEffect()->GetGameObject().Parent()->Name(), "Incubator_start1");
    EXPECT_EQ(slots[3]->FinishedEffect()->GetGameObject().Parent()->Name(), "Incubator_finish4");
    // The assertion on the entry comes first because the next line reads through it.
    ASSERT_TRUE(slots[1]) << "slot 2 has its finished effect";
    EXPECT_EQ(slots[1]->Status(), nullptr) << "without its running effect it gets no status";
    EXPECT_EQ(slots[2], nullptr);
    // The complete slots have a status by now, and an empty incubator stops both effects.
    for (int i : {0, 3}) {
        EXPECT_FALSE(slots[i]->InUseEffect()->IsPlaying()) << "empty slot " << i;
        EXPECT_FALSE(slots[i]->FinishedEffect()->IsPlaying()) << "empty slot " << i;
    }

    // What planting depends on is asserted separately, so a missing row shows up as itself and not
    // as a failed Plant.
    ASSERT_FALSE(Master::GetCropRecords(Crop).empty());
    ASSERT_NE(Master::GetItemRecord(SlowSeed), nullptr);
    ASSERT_TRUE(WorldData::IncubatorDatas()->IsEmpty(0));
    ASSERT_TRUE(WorldData::IncubatorDatas()->Plant(0, SlowSeed));
    // Index 3 is the slot whose children are named with 4.
    ASSERT_TRUE(WorldData::IncubatorDatas()->Plant(3, QuickSeed));
    Frame(0.1f);
    EXPECT_EQ(slots[0]->Status()->Value(), ZoneIncubator::IncubatorStatus::InUse);
    EXPECT_TRUE(slots[0]->InUseEffect()->IsPlaying());
    EXPECT_FALSE(slots[0]->FinishedEffect()->IsPlaying());
    EXPECT_EQ(slots[3]->Status()->Value(), ZoneIncubator::IncubatorStatus::Finished);
    EXPECT_FALSE(slots[3]->InUseEffect()->IsPlaying());
    EXPECT_TRUE(slots[3]->FinishedEffect()->IsPlaying());

    // Eleven minutes at ten million ticks a second, just past the 10 of the slow seed.
    engine::DeviceClock::Advance(11LL * 60 * 10000000);
    Frame(0.1f);
    // Only slot 0 is checked again: it is the one that had to change, and its running effect must
    // stop as the finished one starts.
    EXPECT_EQ(slots[0]->Status()->Value(), ZoneIncubator::IncubatorStatus::Finished);
    EXPECT_TRUE(slots[0]->FinishedEffect()->IsPlaying());
    EXPECT_FALSE(slots[0]->InUseEffect()->IsPlaying());
}

} // namespace
} // namespace kingdom::zone_interior_test
