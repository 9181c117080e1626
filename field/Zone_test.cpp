// Tests of zones and of the zones an actor stands in.
#include "field/Zone.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"

namespace kingdom {

// Hands a zone the arrival of a furniture model as if its bundle had loaded.
class ZoneTestAccess {
public:
    // Gives the number that SetInfo last counted up to. A test passes it to Furniture to have a
    // model accepted, or keeps an older one to have it refused.
    static uint64_t Placement(const Zone& zone) { return zone.placement; }
    // Wraps the JSON text as an asset and calls furnitureLoaded directly, so no bundle needs to
    // exist. The checks in that method still apply, including the one on the placement number.
    static void Furniture(Zone& zone, const std::string& json, uint64_t placement)
    {
        zone.furnitureLoaded(engine::AssetBundleAsset::Create("model", engine::AssetBundleAsset::Kind::Json,
                                                              std::vector<uint8_t>(json.begin(), json.end())),
                             placement);
    }
};

namespace {

using Tag = WorldData::Tag;

// Needs just an engine runtime and one actor. Zones are put into the actor's list by direct calls,
// without colliders or passing frames.
class ZoneTest : public ::testing::Test {
protected:
    // The error state belongs to EnumUtility and outlives the fixture, so it is reset here to keep
    // an unknown tag in one test from affecting the next.
    void TearDown() override { EnumUtility::ResetErrorForTests(); }
    Zone* MakeZone(const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object->AddComponent<Zone>();
    }
    // Has to stay above actor: members are initialised in order of declaration, and the actor's
    // object is created in the runtime.
    engine::Runtime runtime;
    Animal* actor = engine::GameObject::Create("Actor")->AddComponent<Animal>();
};

TEST_F(ZoneTest, TheTagIsParsedFromTheSceneObjectAndAnUnknownTextIsUntagged)
{
    EXPECT_EQ(MakeZone("Fishing")->Tag(), Tag::Fishing);
    EXPECT_EQ(MakeZone("Entrance3")->Tag(), Tag::Entrance3);
    EXPECT_EQ(MakeZone("NoSuchTag")->Tag(), Tag::Untagged);
}

TEST_F(ZoneTest, StayingZonesAreListedOnceInOrderAndQueriedByTag)
{
    Zone* chair = MakeZone("Chair");
    Zone* firstExit = MakeZone("Exit1");
    Zone* secondChair = MakeZone("Chair");
    actor->SetStayZone(chair);
    actor->SetStayZone(firstExit);
    actor->SetStayZone(chair);
    actor->SetStayZone(nullptr);
    actor->SetStayZone(secondChair);
    // Five calls leave three zones, since the repeated chair and the null add nothing: the list is
    // chair, firstExit, secondChair.
    EXPECT_EQ(actor->GetZoneCount(), 3);
    EXPECT_EQ(actor->GetStayZone(Tag::Chair), chair) << "the first with the tag";
    EXPECT_EQ(actor->GetStayZone(1), firstExit);
    // The valid indices are 0 to 2 here; 3 and -1 lie just outside on either end and give null.
    EXPECT_EQ(actor->GetStayZone(3), nullptr);
    EXPECT_EQ(actor->GetStayZone(-1), nullptr);
    EXPECT_TRUE(actor->IsStayZoneTag(Tag::Exit1));
    EXPECT_FALSE(actor->IsStayZoneTag(Tag::Exit2));
    EXPECT_FALSE(actor->IsStayEntranceZone());

    actor->RemoveStayZone(chair);
    // With the first chair gone, the lookup by tag moves on to the next one. Had the first been
    // listed twice, it could still turn up here.
    EXPECT_EQ(actor->GetStayZone(Tag::Chair), secondChair);
    actor->RemoveStayZone(firstExit);
    actor->RemoveStayZone(secondChair);
    EXPECT_FALSE(actor->IsStayZone());
}

TEST_F(ZoneTest, DestroyedZonesDropOutAndTheUserIsRegistered)
{
    Zone* bed = MakeZone("Bed");
    Zone* door = MakeZone("Entrance2");
    actor->SetStayZone(door);
    EXPECT_TRUE(actor->IsStayEntranceZone());
    // No SetStayZone is called for the bed, so this call alone must also enter it in the actor's
    // list.
    bed->SetStayCharacter(actor);
    EXPECT_TRUE(actor->IsStayZone(bed)) << "a zone's user stands in it";
    EXPECT_EQ(actor->GetStayCharacterZone(Tag::Bed), bed);
    // Standing in a zone and using it are kept apart: the door was entered through SetStayZone but
    // never given a user.
    EXPECT_EQ(actor->GetStayCharacterZone(Tag::Entrance2), nullptr) << "nobody uses the door";

    // The zone goes away without RemoveStayZone, so the actor has to drop the dead entry by
    // itself. The bed, entered second, then moves up to index 0.
    engine::DestroyImmediate(&door->GetGameObject());
    EXPECT_FALSE(actor->IsStayEntranceZone());
    EXPECT_EQ(actor->GetZoneCount(), 1);
    EXPECT_EQ(actor->GetStayZone(0), bed);
}

// A zone kind whose placed things stand at its child "item".
class ItemZone : public Zone {
protected:
    // Supplies the object behind ItemMarker, under which SetInfo and furnitureLoaded have the
    // thing made.
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("item"); }
};

// Adds three items to the master data: 6001 is a plant and 6002 a figure, both with an interior
// row, and 1300 is a food that takes the board path of SetInfo.
class ZoneItems : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        testing::FieldFixture::SetUp();
        Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", "6001"}, {"type", "Interior"}}));
        Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", "6002"}, {"type", "Interior"}}));
        Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", "1300"}, {"type", "Food"}, {"size", "M"}}));
        // The rotate value is not in degrees: with the 1 given here, one step turns the pot by 90,
        // as the first test shows.
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", "6001"}, {"prefab", "pot"}, {"category", "Plant"}, {"rotate", "1"}, {"date", ""}}));
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", "6002"}, {"prefab", "bust"}, {"category", "FigureM"}, {"rotate", "2"}, {"date", ""}}));
    }
    ItemZone* MakeZone(const char* tag, engine::Vector3 position)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        engine::GameObject* item = engine::GameObject::Create("item", object);
        // Raises the item point 1 above the zone, a height that the help marker test counts on.
        item->GetTransform().SetLocalPosition({0, 1, 0});
        return object->AddComponent<ItemZone>();
    }
    // Passes Kind::Interior whatever the id, so it suits 6001 and 6002; the food test builds its
    // own info.
    static std::shared_ptr<DropData::DropInfo> Drop(uint32_t itemId, float angleY)
    {
        return std::make_shared<DropData::DropInfo>(itemId, 0, GamePoint(AreaName::area_port1, {}, {0, angleY, 0}), GameDate(0),
                                                    DropData::Kind::Interior);
    }
    // The y rotation of 10 is there to be noticed: if the model kept it, a stored angle of 30
    // would show as 40.
    static constexpr const char* model = R"({"name": "pot", "rotation": [0, 10, 0]})";
};

TEST_F(ZoneItems, TurningAPlantPotStoresTheAngleModulo360AndTurnsTheModel)
{
    ItemZone* pot = MakeZone("InteriorPlant", {2, 0, 3});
    pot->SetInfo(Drop(6001, 300.0f));
    // A plant on a plant spot already passes ValidRotate, so it is the missing object that makes
    // this false.
    EXPECT_FALSE(pot->ValidRotate() && pot->ItemObject()) << "the model has not arrived";
    ZoneTestAccess::Furniture(*pot, model, ZoneTestAccess::Placement(*pot));
    ASSERT_NE(pot->ItemObject(), nullptr);
    EXPECT_EQ(pot->ItemObject()->GetTransform().Parent(), &pot->ItemMarker()->GetTransform());
    EXPECT_NEAR(pot->Info()->Point()->Angle().y, 300.0f, 1e-4f) << "Rotate(0) on arrival keeps the angle";

    // One step takes 300 to 390, which is stored as 30. The model's base angle is 0, so it shows
    // 30 as well.
    pot->Rotate(1);
    EXPECT_NEAR(pot->Info()->Point()->Angle().y, 30.0f, 1e-4f);
    EXPECT_NEAR(pot->ItemObject()->GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f)
        << "the model comes unturned, then takes the stored angle";
    // From 30 a step back gives -60, and std::fmod leaves that negative instead of wrapping it to
    // 300.
    pot->Rotate(-1);
    EXPECT_NEAR(pot->Info()->Point()->Angle().y, -60.0f, 1e-4f) << "the dividend's sign stays";

    ItemZone* wall = MakeZone("InteriorWall", {});
    // This is the same plant that turned above, so the zone's tag must be what stops it here.
    wall->SetInfo(Drop(6001, 300.0f));
    ZoneTestAccess::Furniture(*wall, model, ZoneTestAccess::Placement(*wall));
    wall->Rotate(1);
    EXPECT_NEAR(wall->Info()->Point()->Angle().y, 300.0f, 1e-4f) << "walls do not turn";
    ItemZone* figure = MakeZone("InteriorPlant", {});
    // The opposite case: the tag allows turning, but 6002 is a figure. No model is handed over,
    // since ValidRotate looks at the tag and the item alone.
    figure->SetInfo(Drop(6002, 0.0f));
    EXPECT_FALSE(figure->ValidRotate()) << "a plant spot turns only plants";
}

TEST_F(ZoneItems, AModelArrivingForAnEarlierPlacementIsIgnored)
{
    ItemZone* spot = MakeZone("InteriorFigureM", {});
    spot->SetInfo(Drop(6001, 0.0f));
    // Read before the second SetInfo counts the number up, so it is out of date by the time the
    // model is handed over.
    const uint64_t first = ZoneTestAccess::Placement(*spot);
    spot->SetInfo(Drop(6002, 0.0f));
    ZoneTestAccess::Furniture(*spot, model, first);
    EXPECT_EQ(spot->ItemObject(), nullptr) << "the first piece's model does not stand in for the second";
    // The refused model must not block the right one: itemObject is still null, so this one,
    // carrying the current number, is built.
    ZoneTestAccess::Furniture(*spot, R"({"name": "bust"})", ZoneTestAccess::Placement(*spot));
    ASSERT_NE(spot->ItemObject(), nullptr);
    EXPECT_EQ(spot->ItemObject()->Name(), "bust(Clone)");

    // A null info has to take the model away too, not just the data.
    spot->SetInfo(nullptr);
    EXPECT_EQ(spot->ItemObject(), nullptr);
    EXPECT_FALSE(spot->IsExistInfo());
}

TEST_F(ZoneItems, OtherThingsStandAsTheirSizedBoardAtTheItemMarker)
{
    ItemZone* table = MakeZone("Table", {});
    table->SetInfo(std::make_shared<DropData::DropInfo>(1300, 0, GamePoint(AreaName::area_port1, {}, {}), GameDate(0),
                                                        DropData::Kind::Food));
    // Checked without a passing frame, because the board is made inside SetInfo and does not wait
    // for a bundle.
    ASSERT_NE(table->ItemObject(), nullptr);
    // The M comes from the size in the row of item 1300.
    EXPECT_EQ(table->ItemObject()->Name(), "ItemM(Clone)");
    EXPECT_EQ(table->ItemObject()->GetTransform().Parent(), &table->ItemMarker()->GetTransform());
    EXPECT_EQ(table->ItemObject()->GetTransform().LocalPosition(), engine::Vector3());
}

TEST_F(ZoneItems, MarkersAndTheHelpMarkerPosition)
{
    ItemZone* shelf = MakeZone("InteriorTabletop", {4, 0, 5});
    engine::GameObject::Create("help", &shelf->GetGameObject())->GetTransform().SetLocalPosition({0, 3, 0});
    // The zone's height of 0 plus the item child's 1 gives 1; the help child at height 3 is passed
    // over for an interior zone.
    EXPECT_EQ(shelf->HelpMarkerPosition(), engine::Vector3(4, 1, 5)) << "an interior zone shows at its item point";
    ASSERT_NE(shelf->ItemPoint(), nullptr);
    EXPECT_EQ(shelf->ItemPoint()->Area(), AreaName::area_port1);

    ItemZone* stall = MakeZone("Shop1", {4, 0, 5});
    engine::GameObject::Create("help", &stall->GetGameObject())->GetTransform().SetLocalPosition({0, 3, 0});
    engine::GameObject* buyer = engine::GameObject::Create("buyer", &stall->GetGameObject());
    // A shop zone uses its help child instead, at 0 plus 3, although it has an item child as well.
    EXPECT_EQ(stall->HelpMarkerPosition(), engine::Vector3(4, 3, 5));
    EXPECT_EQ(stall->BuyerMarker(), buyer);
    EXPECT_EQ(stall->SalerMarker(), &stall->GetGameObject()) << "no saler child: the zone itself";
    engine::GameObject* ally = engine::GameObject::Create("AllyCenter", &stall->GetGameObject());
    EXPECT_EQ(stall->LocationMarker("AllyCenter"), ally);
    // A name without a matching child gives null, whereas SalerMarker falls back to the zone's own
    // object.
    EXPECT_EQ(stall->LocationMarker("EnemyFrontLeft"), nullptr);

    // The twin is a separate object with the same tag and position, so equality does not rest on
    // identity. A shift of 0.001 in z is enough to break it, and the shelf, at the same position,
    // differs by its tag.
    ItemZone* twin = MakeZone("Shop1", {4, 0, 5});
    ItemZone* moved = MakeZone("Shop1", {4, 0, 5.001f});
    EXPECT_TRUE(stall->ZoneEql(twin));
    EXPECT_FALSE(stall->ZoneEql(moved));
    EXPECT_FALSE(stall->ZoneEql(shelf));
    EXPECT_FALSE(stall->ZoneEql(nullptr));
}

} // namespace
} // namespace kingdom
