// Tests of where a being is placed when its area's scene is built: its kept spot, beds and their markers, the entrance it followed the player through, and the origin.
#include "people/being/AnimalData.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "field/Animal.h"
#include "field/AreaController.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneEntrance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/AnimalTestAccess.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_placement_test {
namespace {

using enum AreaName;
using Vec = engine::Vector3;

// An area controller that gathers the tagged objects the test made.
class PlacingController : public AreaController {
public:
    void Gather() { initFieldObjects(); }
};

// A world with an engine runtime and Ann, aged 20, standing in area_port1 with an initialized
// actor attached. Each test creates its tagged objects first, then calls Gather(), then asks
// InitializeCurrentPoint for the spot.
class PlacementTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        runtime.emplace();
        man = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Female);
        MoveTo(*man, area_port1);
        Animal* actor = engine::GameObject::Create("Ann")->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, true);
        man->SetViewObject(actor);
    }
    void TearDown() override
    {
        runtime.reset();
        WorldFixture::TearDown();
    }
    // The tag doubles as the object's name. The scale of 2 on each axis matters to the tests'
    // limits on offsets: an object at (10, 0, 5) reaches 1 to either side of its centre.
    static engine::GameObject* Tagged(const std::string& tag, const Vec& at, const Vec& angles = {})
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetEulerAngles(angles);
        object->GetTransform().SetLocalScale(Vec(2, 2, 2));
        return object;
    }
    // The marker becomes a child named "1" of the zone. Its position is set after the parenting,
    // so the numbers given here are those the test expects back, unaffected by the zone's own
    // offset and scale.
    static engine::GameObject* Marker(engine::GameObject& zone, const Vec& at, const Vec& angles)
    {
        engine::GameObject* marker = engine::GameObject::Create("1");
        marker->SetParent(&zone);
        marker->GetTransform().SetPosition(at);
        marker->GetTransform().SetEulerAngles(angles);
        return marker;
    }
    void Gather()
    {
        auto* controller = engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<PlacingController>();
        controller->Gather();
    }
    // Compares within 0.001, since the values pass through float transforms. Angles are compared
    // as plain vectors, so 0 and 360 degrees would count as different.
    static bool Near(const Vec& a, const Vec& b) { return Vec::Distance(a, b) < 1e-3f; }

    std::optional<engine::Runtime> runtime;
    std::shared_ptr<HumanData> man;
};

// A standing being with a valid kept spot stays there; a NaN coordinate is placed afresh.
TEST_F(PlacementTest, AKeptSpotHoldsUnlessItIsNotANumber)
{
    Gather();
    man->SetNowPoint(Vec(3, 0, 4), Vec(0, 90, 0));
    man->SetIsAlreadyPos(true);
    const std::shared_ptr<GamePoint> kept = man->InitializeCurrentPoint(area_port1);
    ASSERT_EQ(kept, man->NowPoint());
    EXPECT_EQ(kept->Point(), Vec(3, 0, 4));
    EXPECT_EQ(kept->Angle(), Vec(0, 90, 0));

    // Only the position changes here; the angle stays (0, 90, 0). The zero angle expected below
    // therefore shows that nothing of the rejected spot is carried over.
    man->SetNowPoint(Vec(std::numeric_limits<float>::quiet_NaN(), 0, 4));
    const std::shared_ptr<GamePoint> fresh = man->InitializeCurrentPoint(area_port1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Point(), Vec()) << "no purpose point and no entrance: the origin";
    EXPECT_EQ(fresh->Angle(), Vec());
    EXPECT_TRUE(man->IsAlreadyPos());
    EXPECT_EQ(man->OldArea(), area_port1);
}

// A sleeping citizen takes the nearest free bed with a marker; a bed without one stays taken.
TEST_F(PlacementTest, ASleeperLiesOnTheMarkerOfTheNearestFreeBed)
{
    // Beds at x = 1, 2 and 9: the nearest has no marker, the next has a marker but another
    // occupant, and only the farthest offers both a marker and a free place.
    engine::GameObject* bare = Tagged("Bed", Vec(1, 0, 0));
    auto* bareBed = bare->AddComponent<ZoneBed>();
    engine::GameObject* taken = Tagged("Bed", Vec(2, 0, 0));
    auto* takenBed = taken->AddComponent<ZoneBed>();
    Marker(*taken, Vec(2, 0.5f, 0), Vec(0, 10, 0));
    Animal* other = engine::GameObject::Create("Other")->AddComponent<Animal>();
    takenBed->SetStayCharacter(other);
    engine::GameObject* free = Tagged("Bed", Vec(9, 0, 0));
    auto* freeBed = free->AddComponent<ZoneBed>();
    Marker(*free, Vec(9, 0.5f, 1), Vec(0, 150, 0));
    Gather();
    man->SetIdle(AnimalData::IdleCode::Sleeping);

    const std::optional<std::vector<engine::GameObject*>> near = man->findNearChairOrBed({WorldData::Tag::Bed});
    ASSERT_TRUE(near.has_value());
    // The search returns the beds sorted by distance, including the taken one and the one without
    // a marker; free place and marker are judged later, during placement.
    EXPECT_EQ(*near, (std::vector<engine::GameObject*>{bare, taken, free}));
    EXPECT_FALSE(man->findNearChairOrBed({}).has_value());

    const std::shared_ptr<GamePoint> point = man->InitializeCurrentPoint(area_port1);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(Near(point->Point(), Vec(9, 0.5f, 1)));
    EXPECT_TRUE(Near(point->Angle(), Vec(0, 150, 0)));
    EXPECT_EQ(bareBed->StayCharacter(), man->ViewObject()) << "a bed without its marker stays taken";
    EXPECT_EQ(takenBed->StayCharacter(), other);
    EXPECT_EQ(freeBed->StayCharacter(), man->ViewObject());
}

// A being that followed the player stands at the entrance it came through; without entrances and
// purpose points, at the origin.
TEST_F(PlacementTest, AFollowerStandsAtTheEntranceItCameThrough)
{
    // Only the second entrance links to the area the being comes from. The different positions and
    // angles show which one was picked.
    engine::GameObject* first = Tagged("Entrance1", Vec(-5, 0, 0), Vec(0, 45, 0));
    first->AddComponent<ZoneEntrance>()->SetLinkAreaName(area_port2);
    engine::GameObject* second = Tagged("Entrance2", Vec(10, 0, 5), Vec(0, 120, 0));
    second->AddComponent<ZoneEntrance>()->SetLinkAreaName(area_castletown_1);
    Gather();
    man->SetOldArea(area_castletown_1);
    man->SetIsOldView(true);

    const std::shared_ptr<GamePoint> point = man->InitializeCurrentPoint(area_port1);
    ASSERT_NE(point, nullptr);
    // With a scale of 2 the entrance reaches 1 from its centre, and 90 % of that is 0.9, so x may
    // lie anywhere from 9.1 to 10.9 and z from 4.1 to 5.9.
    for (float offset : {point->Point().x - 10, point->Point().y, point->Point().z - 5}) {
        EXPECT_LE(std::fabs(offset), 0.9f) << "inside the central 90 % of the entrance";
    }
    EXPECT_TRUE(Near(point->Angle(), Vec(0, 120, 0)));
    EXPECT_EQ(man->OldArea(), area_port1);
    EXPECT_TRUE(man->IsAlreadyPos());

    EXPECT_EQ(man->InitializeCurrentPoint(area_port2), nullptr) << "another area while the player is elsewhere";
}

// The entrance does link to the previous area, but the being's change of area was not seen
// (IsOldView is false), so that match must not count and the purpose point wins.
TEST_F(PlacementTest, AnUnseenArrivalGoesToAPurposePoint)
{
    Tagged("Entrance1", Vec(-5, 0, 0))->AddComponent<ZoneEntrance>()->SetLinkAreaName(area_port2);
    Tagged("Purpose", Vec(20, 0, 20), Vec(0, 30, 0));
    Gather();
    man->SetOldArea(area_port2);
    man->SetIsOldView(false);
    const std::shared_ptr<GamePoint> point = man->InitializeCurrentPoint(area_port1);
    ASSERT_NE(point, nullptr);
    // The limit allows an offset around the purpose point. The entrance at (-5, 0, 0) is about 32
    // away, so choosing it could not pass.
    EXPECT_LE(Vec::Distance(point->Point(), Vec(20, 0, 20)), 1.6f);
    EXPECT_TRUE(Near(point->Angle(), Vec(0, 30, 0)));
}

} // namespace
} // namespace kingdom::animal_data_placement_test
