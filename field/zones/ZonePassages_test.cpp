// Tests of exits, stairs, door plates and room lists.
#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"

#include "field/zones/ZoneDoorPlate.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "field/zones/ZoneFixture.h"
#include "world/areas/AreaData.h"

namespace kingdom::zone_passages_test {
namespace {

using Tag = WorldData::Tag;
using enum AreaName;
using People = std::vector<std::shared_ptr<HumanData>>;

// Starts each test from the fixture's world with area data reset, and offers helpers for placing
// zones and housing residents.
class ZonePassages : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        AreaData::Reset();
    }
    template <class Kind>
    Kind* Place(const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        // The text serves as object name, tag and enum name at once, so it must be spelled like
        // the enumerator, as in "Exit3".
        return dynamic_cast<Kind*>(ZoneKinds::Attach(*object, EnumUtility::Parse<Tag>(tag)));
    }
    // A citizen of that age leading a household of his own in the house.
    std::shared_ptr<HumanData> Resident(const std::string& name, uint8_t age, AreaName home)
    {
        auto man = testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
        // No family is given to the new citizen, so the last family in the list is taken to be his
        // own. This has to come straight after adding him, before another family is added.
        EXPECT_TRUE(WorldData::ListFamilys().back()->ChangeHome(home));
        return man;
    }
    // The room list of the castle town's first hall.
    ZoneRoomList* Hall()
    {
        // The current area is saved before the list is placed, since the list takes its homes from
        // the area it is in.
        WorldData::SaveCurrentAreaName(area_castletown_1);
        return Place<ZoneRoomList>("RoomList");
    }
    // Makes a list of one person, which spares the comparisons below the extra parentheses that
    // braces need inside a macro.
    static People Only(const std::shared_ptr<HumanData>& man) { return {man}; }
};

TEST_F(ZonePassages, AnExitPastTheNeighbourListLeadsNowhereAndHasNoLabel)
{
    auto* exit = Place<ZoneExit>("Exit3");
    ASSERT_NE(exit, nullptr);
    // The exit's number picks the neighbour: with two neighbours, Exit1 finds one and Exit3 is
    // past the end.
    EXPECT_EQ(exit->LinkAreaName(), unknown) << "area_port1 has two neighbours";
    EXPECT_EQ(exit->linkAreaNameText(), "");
    EXPECT_EQ(Place<ZoneExit>("Exit1")->linkAreaNameText(), "Castle Street");
}

TEST_F(ZonePassages, AnExitToAHallNamesTheHallFromItsWayOutAndTheWayOutFromInside)
{
    // The saved area and the player's own area are separate, so both are moved to the street.
    WorldData::SaveCurrentAreaName(area_castlestreet);
    player->ChangeCurrentArea(area_castlestreet, false);
    auto* street = Place<ZoneExit>("Exit3");
    ASSERT_EQ(street->LinkAreaName(), area_castletown_1);
    EXPECT_EQ(street->linkAreaNameText(), "Castle Town 1");

    player->ChangeCurrentArea(area_castletown_1_1_1F, false);
    auto* house = Place<ZoneExit>("Exit1");
    // The link is set by hand. The same target, the hall, was called "Castle Town 1" from the
    // street; from inside a home it takes the name of the hall's way out.
    house->SetLinkAreaName(area_castletown_1);
    EXPECT_EQ(house->linkAreaNameText(), "Castle Street") << "from a home of the hall";
}

TEST_F(ZonePassages, AnArenaExitOutsideAPvpHoldingPeriodIsGoneForTheVisit)
{
    auto* toArena = Place<ZoneExit>("Exit1");
    // Set before the first frame, so the exit already leads to the arena when it starts.
    toArena->SetLinkAreaName(area_pvp_arena);
    // The object is kept because the zone component is gone after the frames; toArena must not be
    // used from then on.
    engine::GameObject* object = &toArena->GetGameObject();
    // A second exit that leads elsewhere shows that only the one to the arena is removed.
    auto* toStreet = Place<ZoneExit>("Exit2");
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<ZoneExit>(), nullptr) << "the zone is destroyed";
    EXPECT_TRUE(toStreet->GetGameObject().ActiveSelf());
}

TEST_F(ZonePassages, ARoomListNamesTheHallsHomesAndNothingOutsideAHall)
{
    // Placed before Hall() changes the current area, so this list still belongs to area_port1.
    auto* elsewhere = Place<ZoneRoomList>("RoomList");
    EXPECT_FALSE(elsewhere->TargetHouses().has_value()) << "area_port1 is no hall";
    EXPECT_EQ(elsewhere->GetTargetHouse(0), unknown);
    EXPECT_TRUE(elsewhere->Leaders().empty());
    EXPECT_EQ(elsewhere->GetRandomTargetHouses(), unknown);

    ZoneRoomList* hall = Hall();
    ASSERT_TRUE(hall->TargetHouses().has_value());
    // Five homes in order, so the valid indexes are 0 to 4 and the 5 asked below is the first one
    // past the end.
    EXPECT_EQ(*hall->TargetHouses(), (std::vector<AreaName>{area_castletown_1_1_1F, area_castletown_1_2_1F, area_castletown_1_3_1F,
                                                             area_castletown_1_4_1F, area_castletown_1_5_1F}));
    EXPECT_TRUE(hall->IsContainTargetHouses(area_castletown_1_3_1F));
    EXPECT_FALSE(hall->IsContainTargetHouses(area_castlestreet));
    EXPECT_EQ(hall->GetTargetHouse(5), unknown);
    // The pick is random, so the test can only ask that it is one of the hall's homes.
    EXPECT_TRUE(hall->IsContainTargetHouses(hall->GetRandomTargetHouses()));
}

TEST_F(ZonePassages, OfTwoHouseholdLeadersTheElderLeadsAndComesFirst)
{
    // The younger man is added first, so the expected order can come only from age and not from
    // the order of arrival.
    auto young = Resident("Young", 25, area_castletown_1_2_1F);
    auto old = Resident("Old", 60, area_castletown_1_2_1F);
    auto alone = Resident("Alone", 40, area_castletown_1_4_1F);
    ZoneRoomList* hall = Hall();
    // House indexes start at 0: index 1 is area_castletown_1_2_1F and index 3 is
    // area_castletown_1_4_1F.
    EXPECT_EQ(hall->GetLeader(1), old);
    EXPECT_EQ(hall->GetLeader(3), alone);
    EXPECT_EQ(hall->GetLeader(0), nullptr) << "a free house";
    EXPECT_EQ(hall->GetLeader(-1), nullptr);
    EXPECT_EQ(hall->GetLeader(9), nullptr);
    EXPECT_EQ(hall->GetHouseMember(1), (People{old, young}));
    EXPECT_TRUE(hall->GetHouseMember(7).empty());
}

TEST_F(ZonePassages, AHouseWhoseOnlyResidentDiedTodayStillShowsHim)
{
    auto gone = Resident("Gone", 70, area_castletown_1_5_1F);
    // He dies on today's date, which is what keeps him on show in his house.
    gone->Profile()->Kill(GameDate(Today().Value()));
    WorldData::SaveData()->SetTomorrowDead(ManID(gone->ManId()));
    // The entry is filled with his id and then emptied, so nobody is marked for tomorrow when the
    // list is read.
    WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    ASSERT_FALSE(gone->IsLiving());
    ZoneRoomList* hall = Hall();
    EXPECT_EQ(hall->GetLeader(4), gone);
    EXPECT_EQ(hall->GetHouseMember(4), Only(gone));
}

TEST_F(ZonePassages, ANewbornIsListedFromTheDayAfterHisBirth)
{
    auto mother = Resident("Mother", 30, area_castletown_1_1_1F);
    // The baby joins the mother's family by its id, so she needs no household or home of her own.
    auto baby = testing::AddKingdomCitizen("Baby", 0, ProfileData::SexCode::Female,
                                           mother->Profile()->CurFamilyData()->FamilyId());
    baby->Profile()->BirthDay()->Set(Today().Value(), 0.0f);
    ASSERT_TRUE(baby->IsBirthday());
    ZoneRoomList* hall = Hall();
    EXPECT_EQ(hall->GetHouseMember(0), Only(mother)) << "born today";
    // Sixteen units are one day. Nothing else changes, so the baby appears because her day of
    // birth has passed.
    Today().Set(Today().Value() + 16, 0.0f);
    EXPECT_EQ(hall->GetHouseMember(0), (People{mother, baby}));
}

TEST_F(ZonePassages, APlateWithoutItsExitHasNoHousesAndAStairGivesItsTarget)
{
    // No matching exit is placed, so the plate has nowhere to take its houses from and gives empty
    // results.
    auto* plate = Place<ZoneDoorPlate>("DoorPlate2");
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->TargetHouses().has_value());
    EXPECT_TRUE(plate->GetHouseMember(0).empty());
    auto* stair = Place<ZoneStair>("StairUp");
    ASSERT_NE(stair, nullptr);
    EXPECT_EQ(stair->TargetMarker(), nullptr);
    engine::GameObject* target = engine::GameObject::Create("target", &stair->GetGameObject());
    // The child is added after the first call returned null and is still found, so the stair must
    // look for it on each call and not remember the miss.
    EXPECT_EQ(stair->TargetMarker(), target);
}

} // namespace
} // namespace kingdom::zone_passages_test
