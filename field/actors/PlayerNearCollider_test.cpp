// Tests of the player's nearness sensor: contacts, the sort by distance with out-of-view creatures last, the target queries, and the walk of a resting finger.
#include "field/actors/PlayerNearCollider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "field/actors/Human.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneLoader.h"
#include "testing/CreatureActors.h"
#include "testing/FieldFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::player_near_collider_test {
namespace {

using testing::ShowActor;
// Exercises the sensor in a field scene made of one flat walkable square. The set-up builds the
// player's actor and the sensor by hand; the tests then show creatures at chosen points, run
// frames of this length so that contacts arrive and get sorted, and read the queries. Changes to a
// record need no further frame, because the queries read the records live. The last test leaves
// the sensor aside and sends touches to the ground.
constexpr float Step = 1.0f / 30.0f;

class PlayerNearColliderTest : public testing::FieldFixture {
protected:
    // The builder is assigned in the constructor, which GoogleTest runs before SetUp, so it is in
    // place when the base fixture sets up.
    PlayerNearColliderTest()
    {
        sceneBuilder = [](engine::Scene&) {
            // The square runs from -20 to 20 on x and z at height 0, so the walk target (5, 0, 3)
            // lies on it.
            engine::SceneLoader::BuildScene(nlohmann::ordered_json::parse(R"({"objects": [
              {"name": "Ground", "components": [{"type": "NavMeshSurface", "fields": {
                "areas": [{"name": "Walkable", "index": 0}],
                "polygons": [{"area": 0, "points": [[-20, 0, -20], [20, 0, -20], [20, 0, 20], [-20, 0, 20]]}]}}]}
            ]})"),
                                            "near_test");
        };
    }
    void SetUp() override
    {
        FieldFixture::SetUp();
        // The player's actor with its walking agent, then the sensor on it.
        engine::GameObject* object = engine::GameObject::Create("player");
        object->AddComponent<engine::NavMeshAgent>();
        // The capsule must be there before the sensor is initialised, since the sensor copies this
        // centre of 0.9.
        object->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        playerActor = object->AddComponent<Human>();
        playerActor->UpdateAnimalData(player);
        object->SetTag("PC");
        playerActor->initializeAnimalModel(); // a model with nothing to load
        AnimalTestAccess::SetInitialized(*playerActor, true);
        playerActor->ChangeAreaState();
        engine::GameObject* sensorObject = engine::GameObject::Create("PlayerNearCollider");
        // Added before Initialize, which looks the sphere up on its own object and would otherwise
        // have nothing to give a centre and radius to.
        sensorObject->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        sensor = sensorObject->AddComponent<PlayerNearCollider>();
        sensor->Initialize();
    }
    // The default age of 30 serves as an adult; the ranch test passes 5 for a child.
    std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age = 30)
    {
        return testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Female);
    }
    // Makes only the record, with its point set before it joins the world data. The actor comes
    // later from ShowActor.
    template <class Kind>
    std::shared_ptr<Kind> Creature(AreaName area)
    {
        auto mob = AnimalData::Create<Kind>(WorldData::SaveData()->Today().get());
        AnimalDataTestAccess::SetNowPoint(*mob, std::make_shared<GamePoint>(area));
        WorldData::AddAnimal(mob);
        return mob;
    }

    Human* playerActor = nullptr;
    PlayerNearCollider* sensor = nullptr;
};

TEST_F(PlayerNearColliderTest, SitsOnThePlayerWithTheCapsuleCentreAndTheAreaRadius)
{
    EXPECT_EQ(sensor->GetGameObject().Parent(), &playerActor->GetGameObject());
    const auto* sphere = sensor->GetGameObject().GetComponent<engine::SphereCollider>();
    EXPECT_EQ(sphere->Center(), engine::Vector3(0, 0.9f, 0));
    EXPECT_FLOAT_EQ(sphere->Radius(), AreaData::GetColliderRadius(AreaName::area_port1));
    // No frame has run since Initialize emptied the list.
    EXPECT_FALSE(sensor->IsTarget());
}

TEST_F(PlayerNearColliderTest, KeepsNearCreaturesNearestFirstAndOutOfViewLast)
{
    auto far = Citizen("Far");
    auto hidden = Citizen("Hidden");
    auto near = Citizen("Near");
    Animal* farActor = ShowActor<Human>(*far, {1.5f, 0, 0});
    Frame(Step);
    // One creature: the nearest without a sort.
    ASSERT_EQ(sensor->Targets(), std::vector<Animal*>{farActor});
    EXPECT_EQ(sensor->TalkTarget(), farActor);

    // At 0.2 this is the closest of the three, but it is shown out of view, so its key is the
    // largest float and it sorts behind the actor at 1.5.
    Animal* hiddenActor = ShowActor<Human>(*hidden, {0.2f, 0, 0}, false);
    Animal* nearActor = ShowActor<Human>(*near, {0.8f, 0, 0});
    Frame(Step);
    // The second frame gives the sort a turn after the new contacts are in the list.
    Frame(Step);
    EXPECT_EQ(sensor->Targets(), (std::vector<Animal*>{nearActor, farActor, hiddenActor}));

    // Leaving the sphere drops the creature.
    nearActor->GetTransform().SetPosition({30, 0, 0});
    Frame(Step);
    Frame(Step);
    // The hidden citizen stays listed: being out of view only moves an entry to the back, while
    // leaving the sphere removes it.
    EXPECT_EQ(sensor->Targets(), (std::vector<Animal*>{farActor, hiddenActor}));
}

TEST_F(PlayerNearColliderTest, ACitizenOnADateIsNeverTheTalkTarget)
{
    auto dating = Citizen("Dating");
    auto other = Citizen("Other");
    dating->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    ShowActor<Human>(*dating, {0.5f, 0, 0});
    Animal* otherActor = ShowActor<Human>(*other, {1.5f, 0, 0});
    Frame(Step);
    Frame(Step);
    // The dating citizen still heads the list at 0.5, so it is the query that passes over it and
    // not the sort.
    EXPECT_EQ(sensor->Targets().front()->Data(), dating.get());
    EXPECT_EQ(sensor->TalkTarget(), otherActor);
    // No frame follows, as the flag is read when the query runs. With both citizens on a date
    // nobody is left.
    other->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateChaser));
    EXPECT_EQ(sensor->TalkTarget(), nullptr);
}

TEST_F(PlayerNearColliderTest, RanchTargetsFollowThePlayersAgeAndCostume)
{
    auto lada = Creature<LadaData>(AreaName::area_ranch2);
    // A value of 2 allows both brushing and milking. Further down, 0 stops the milking and 5 stops
    // the brushing.
    AnimalDataTestAccess::SetHappy(*lada, 2);
    auto mofu = Creature<MofuData>(AreaName::area_port1);
    Lada* ladaActor = ShowActor<Lada>(*lada, {0.5f, 0, 0});
    Mofu* mofuActor = ShowActor<Mofu>(*mofu, {1.0f, 0, 0});
    Frame(Step);
    Frame(Step);
    EXPECT_EQ(sensor->BrushingTarget(), ladaActor);
    EXPECT_EQ(sensor->MilkingTarget(), ladaActor);
    EXPECT_EQ(sensor->ShearingTarget(), mofuActor);
    EXPECT_EQ(sensor->TalkTarget(), nullptr) << "neither animal can be spoken to";
    // Once this is set the same actor, still in the sphere, no longer passes IsCanShearing.
    mofu->SetNaked();
    EXPECT_EQ(sensor->ShearingTarget(), nullptr);

    // A child player: no brushing; milking only in the farmer costume.
    auto child = Citizen("Kid", 5);
    // The id and the actor's record change together: the query goes from the player's record to
    // its actor, then back to that actor's human record for the age and costume.
    HumanData::SetPlayerId(child->ManId());
    playerActor->UpdateAnimalData(child.get());
    EXPECT_EQ(sensor->BrushingTarget(), nullptr);
    EXPECT_EQ(sensor->MilkingTarget(), nullptr);
    // Only the costume changes here, so the milking result turns while the age test still bars
    // brushing.
    child->SetCompany(HumanData::Group::Farmer);
    EXPECT_EQ(sensor->MilkingTarget(), ladaActor);
    EXPECT_EQ(sensor->BrushingTarget(), nullptr);

    // An unhappy animal is milked no more; a happy one is brushed no more.
    HumanData::SetPlayerId(player->ManId());
    playerActor->UpdateAnimalData(player);
    AnimalDataTestAccess::SetHappy(*lada, 0);
    EXPECT_EQ(sensor->MilkingTarget(), nullptr);
    EXPECT_EQ(sensor->BrushingTarget(), ladaActor);
    AnimalDataTestAccess::SetHappy(*lada, 5);
    EXPECT_EQ(sensor->BrushingTarget(), nullptr);
}

TEST_F(PlayerNearColliderTest, OnlyAFingerRestingOnTheGroundWalksThePlayer)
{
    engine::GameObject* ground = engine::GameObject::Create("walkable");
    auto* walk = ground->AddComponent<PlayerMoveEvent>();
    const engine::Vector3 target(5, 0, 3);
    // Sent by name, so these three phases also pass through the message table before touchEvent
    // turns them down.
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
        ground->SendMessage("touchEvent", engine::TouchData{{100, 100}, phase, target});
    }
    Frame(Step);
    EXPECT_FALSE(playerActor->Agent()->HasPath()) << "a quick tap does not move the player";
    // touchEvent itself asks for this, so it is asserted first; a failure below then points at the
    // walk order and not at the set-up.
    ASSERT_TRUE(playerActor->IsPlayerMoveOK());
    ASSERT_TRUE(playerActor->AgentEnabled());
    // Called directly this time, with the one phase that is accepted; the destination must be the
    // touched point itself.
    walk->touchEvent({{100, 100}, engine::TouchPhase::Stationary, target});
    EXPECT_EQ(playerActor->Agent()->Destination(), target);
}

} // namespace
} // namespace kingdom::player_near_collider_test
