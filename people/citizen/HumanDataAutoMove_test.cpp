// Tests of the rescue of stuck citizens, the player's automatic walks, the place after an event and the pending baby hug.
#include "people/citizen/HumanData.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "behaviour/ActionData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "field/actors/Human.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "testing/AnimalTestAccess.h"
#include "world/GamePoint.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"

namespace kingdom::human_data_auto_move_test {
namespace {

using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using engine::Vector3;

// Each test starts with a grown farmer who has a house and stands in area_farm2. The group is
// written through the test access, which is what makes him a farmer for the rescue rules.
class HumanDataAutoMove : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        farmer = Person("Farmer", M, 30, 0);
        House(1, Id(farmer));
        HumanDataTestAccess::hcg(*farmer) = static_cast<uint8_t>(HumanData::Group::Farmer);
        MoveTo(*farmer, AreaName::area_farm2);
    }
    void SetDay(int32_t day, Hour hour)
    {
        // Year and koku stay fixed, so the dates of the tests differ only in day and hour.
        Info().Today()->Set(GameDate(GameDate::BeginYear, day, hour, GameDate::Koku::First).Value(), 0);
    }

    std::shared_ptr<HumanData> farmer;
};

// On a wheat day a stuck farmer goes between the farm table and the granary, seven times per stay
// in an area; the eighth rescue takes the common steps.
TEST_F(HumanDataAutoMove, AStuckFarmerSwitchesBetweenTableAndGranarySevenTimesPerStay)
{
    SetDay(4, Hour::Afternoon);
    // Starting at the table makes odd rescues lead to the granary and even ones back, so the
    // seventh ends at the granary.
    ASSERT_TRUE(farmer->StartFarmTable());
    for (int i = 1; i <= 7; ++i) {
        ASSERT_TRUE(farmer->RescueFreeze());
        EXPECT_EQ(farmer->ViewAction(), i % 2 == 1 ? Code::Granary : Code::FarmTable) << "rescue " << i;
    }
    // With the count at 8 the wheat rule is passed over. One more switch would have led from the
    // granary to the table, so any action but FarmTable proves the limit.
    farmer->RescueFreeze();
    EXPECT_NE(farmer->ViewAction(), Code::FarmTable) << "the eighth does not switch";

    // The area change is what starts the count anew; without it the next rescue would be the ninth
    // and skip the rule.
    farmer->ChangeCurrentArea(AreaName::area_farm3, false);
    ASSERT_TRUE(farmer->StartGranary());
    ASSERT_TRUE(farmer->RescueFreeze());
    EXPECT_EQ(farmer->ViewAction(), Code::FarmTable) << "a new stay counts again";
}

// At night, or for a child, the wheat day's rule is skipped: only the way onwards or home.
TEST_F(HumanDataAutoMove, AtNightOrForAChildOnlyTheCommonStepsRun)
{
    auto child = Person("Child", M, 3, 0);
    House(2, Id(child));
    MoveTo(*child, AreaName::area_farm2);
    // Each case breaks one condition: the farmer is grown but it is night, the child has the right
    // hour but is no adult.
    const struct {
        std::shared_ptr<HumanData> who;
        Hour hour;
    } cases[] = {{farmer, Hour::Night}, {child, Hour::Afternoon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who->Name().value_or(""));
        SetDay(4, c.hour);
        // From the granary the wheat rule would send either of them to the farm table, so the last
        // check would notice if it ran.
        ASSERT_TRUE(c.who->StartGranary());
        ASSERT_NE(c.who->HomeArea(), c.who->NowArea());
        EXPECT_TRUE(c.who->RescueFreeze()) << "onwards or home";
        EXPECT_NE(c.who->ViewAction(), Code::FarmTable) << "no wheat-day help";
    }
}

TEST_F(HumanDataAutoMove, TheBazaarShopManStuckAtTheBazaarStaysWhateverTheCount)
{
    SetDay(7, Hour::Morning);
    WorldData::Companys()->Farmers->SetShopManId(ManID(farmer->ManId()));
    ASSERT_TRUE(farmer->IsShopOwnerEnable());
    MoveTo(*farmer, AreaName::area_fountainpark);
    // The granary has nothing to do with the bazaar, so still being in that action after the loop
    // shows that no rescue started anything. Twelve rounds go past the limits of 3, 5 and 7 in the
    // other rules.
    ASSERT_TRUE(farmer->StartGranary());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(farmer->RescueFreeze());
    }
    EXPECT_EQ(farmer->NowArea(), AreaName::area_fountainpark);
    EXPECT_EQ(farmer->ViewAction(), Code::Granary);
}

TEST_F(HumanDataAutoMove, ThePlayersAutomaticWalks)
{
    auto player = Person("Player", M, 20, 0);
    House(3, Id(player));
    Info().SetPlayerId(player->ManId());
    MoveTo(*player, AreaName::area_port1);
    // The farmer stands in area_farm2, so the refusal comes from not being the player and not from
    // the area.
    EXPECT_FALSE(farmer->StartAutoMove(AreaName::area_port1, false)) << "not the player";
    EXPECT_FALSE(player->StartAutoMove(AreaName::area_port1, false)) << "already there";
    ASSERT_EQ(AreaData::GetMapType(AreaName::area_farm1), AreaData::MapType::MyFarm);
    EXPECT_TRUE(player->StartAutoMove(AreaName::area_farm1, false));
    EXPECT_EQ(player->ViewAction(), Code::Vegetable) << "its own farm";
    EXPECT_TRUE(player->StartAutoMove(AreaName::area_fountainpark, false));
    EXPECT_NE(player->ViewAction(), Code::Vegetable);
    EXPECT_EQ(player->GoalArea(), AreaName::area_fountainpark);
    EXPECT_FALSE(farmer->StartAutoMove(player.get())) << "not the player";
}

TEST_F(HumanDataAutoMove, APendingHugWithTheBabyOutOfViewIsDropped)
{
    auto baby = Person("Baby", M, 0, 1);
    // The flag is raised by hand, so finding it false afterwards is the work of
    // StartHugBabyAction.
    farmer->SetIsHugBabyActionFlag(true);
    farmer->StartHugBabyAction(baby.get());
    EXPECT_FALSE(farmer->IsHugBabyActionFlag());
    // A dropped hug must leave the farmer free to start another action.
    EXPECT_TRUE(farmer->StartInterior());
    EXPECT_EQ(farmer->ViewAction(), Code::Interior);
}

// An event's actor leaves onto one of the tagged spots of the scene: its stored place and angles
// become the spot's, marked settled, and its shown actor stands there.
class EventEndPlace : public HumanDataAutoMove {
protected:
    void SetUp() override
    {
        // The runtime comes first because the game objects of these tests live in it; TearDown
        // goes the opposite way.
        runtime.emplace();
        HumanDataAutoMove::SetUp();
        AnimalDataTestAccess::SetNowPoint(*farmer, std::make_shared<GamePoint>(AreaName::area_arena1, Vector3(1, 0, 1),
                                                                                 Vector3::Zero()));
        farmer->SetIsAlreadyPos(false);
    }
    void TearDown() override
    {
        // The farmer lets go of the actor while the runtime still exists, so no pointer to it
        // outlasts the reset.
        farmer->ClearViewObject();
        HumanDataAutoMove::TearDown();
        runtime.reset();
    }
    static engine::GameObject* Spot(const Vector3& at, float turn)
    {
        engine::GameObject* spot = engine::GameObject::Create("Match");
        // The search goes by the tag set on the next line, not by this name.
        spot->SetTag(WorldData::TagToString(WorldData::Tag::Match));
        spot->GetTransform().SetPosition(at);
        spot->GetTransform().SetEulerAngles({0, turn, 0});
        return spot;
    }

    std::optional<engine::Runtime> runtime;
};

TEST_F(EventEndPlace, WithoutAStoredPlaceOrATaggedSpotNothingMoves)
{
    // No spot exists yet, so this call ends at the empty search. The second half adds a spot and
    // takes away the stored place, so there the missing place alone stops it.
    farmer->ChangePositionForEventEnd(WorldData::Tag::Match);
    EXPECT_EQ(farmer->NowPoint()->Point(), Vector3(1, 0, 1)) << "no spot of the tag";
    EXPECT_FALSE(farmer->IsAlreadyPos());

    Spot({5, 0, 5}, 90);
    AnimalDataTestAccess::SetNowPoint(*farmer, nullptr);
    farmer->ChangePositionForEventEnd(WorldData::Tag::Match);
    EXPECT_EQ(farmer->NowPoint(), nullptr) << "no stored place";
    EXPECT_FALSE(farmer->IsAlreadyPos());
}

TEST_F(EventEndPlace, OneOfTheTaggedSpotsIsDrawnAndTheShownActorStandsThere)
{
    Spot({5, 0, 5}, 90);
    Spot({-4, 0, 2}, 180);
    // This object has no tag and must not be drawn; its x of 9 would fail the position check in
    // the loop.
    engine::GameObject::Create("Elsewhere")->GetTransform().SetPosition({9, 0, 9});
    auto* actor = engine::GameObject::Create("actor")->AddComponent<Human>();
    AnimalTestAccess::SetInitialized(*actor, true);
    farmer->SetViewObject(actor);
    std::set<float> drawn;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Cleared in each round, so the flag found true below was set by that round's call.
        farmer->SetIsAlreadyPos(false);
        farmer->ChangePositionForEventEnd(WorldData::Tag::Match);
        const Vector3 at = farmer->NowPoint()->Point();
        ASSERT_TRUE(at == Vector3(5, 0, 5) || at == Vector3(-4, 0, 2)) << "seed " << seed;
        // The sign of x tells the spots apart: 5 goes with 90 degrees, -4 with 180.
        EXPECT_NEAR(farmer->NowPoint()->Angle().y, at.x > 0 ? 90.0f : 180.0f, 1e-3f) << "seed " << seed;
        EXPECT_TRUE(farmer->IsAlreadyPos());
        EXPECT_EQ(actor->GetTransform().Position(), at) << "seed " << seed;
        drawn.insert(at.x);
    }
    // The set holds x values, so two entries mean that 5 and -4 both came up; a draw stuck on one
    // index would leave one.
    EXPECT_EQ(drawn.size(), 2u) << "both spots are drawn";
}

} // namespace
} // namespace kingdom::human_data_auto_move_test
