// Tests of the aquarium fish: kinds by name, crabs resting flat at constant speed, jellyfish at the walls, direction flips, the configured box outside the aquariums, and a thousand steps of a whole aquarium.
#include "field/scenery/FishMove.h"

#include <gtest/gtest.h>

#include <iostream>

#include "field/FieldComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace kingdom {

// Drives fish through an engine runtime, or straight through Step and NewBurst, and checks where
// they end up. The access class hands out references to private swim state, so a test can place a
// fish just short of a wall before one step. The fixture gives each test a new runtime and the
// same random seed. Where a test needs an aquarium, its marker object is created before the fish,
// because the first runtime step runs the start that picks kind and box.
class FishMoveTestAccess {
public:
    static engine::Vector3& Position(FishMove& f) { return f.position; }
    static engine::Vector3& Move(FishMove& f) { return f.move; }
    static int& Count(FishMove& f) { return f.count; }
    static int& Waiting(FishMove& f) { return f.nowWaitingCount; }
};

namespace {

using FishKind = FishMove::Kind;
// A fixed seed repeats the same draws on each run, so a failing step number can be reached again.
constexpr int32_t Seed = 1130;

class FishMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime.emplace();
        // Seeding per test keeps the draws of one test independent of how many the tests before it
        // made.
        engine::Random::InitState(Seed);
    }
    void TearDown() override
    {
        if (HasFailure()) {
            std::cout << "random seed " << Seed << "\n";
        }
        runtime.reset();
    }
    static void Marker(const char* name) { engine::GameObject::Create(name)->SetTag("Field"); }
    // The name must be final before the component starts, since the kind comes from it. Values a
    // test sets on the returned fish come after that start, so the kind and aquarium values no
    // longer replace them.
    FishMove* Fish(const std::string& name)
    {
        FishMove* fish = engine::GameObject::Create(name)->AddComponent<FishMove>();
        runtime->Step(0.02f); // its start
        return fish;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            runtime->Step(0.02f);
        }
    }
    std::optional<engine::Runtime> runtime;
};

// A fragment may stand anywhere in the name, as in "Tank_JellyFish_2". "Goldfish" holds none of
// them and falls to Other.
TEST_F(FishMoveTest, KindsByTheFirstFragmentInOrder)
{
    EXPECT_EQ(FishMove::KindOfName("SmallFish_01"), FishKind::SmallFish);
    EXPECT_EQ(FishMove::KindOfName("Tank_JellyFish_2"), FishKind::JellyFish);
    EXPECT_EQ(FishMove::KindOfName("SmallUpperFish_1"), FishKind::SmallUpperFish);
    EXPECT_EQ(FishMove::KindOfName("MiddleCenterFish_1"), FishKind::MiddleCenterFish);
    EXPECT_EQ(FishMove::KindOfName("Goldfish"), FishKind::Other);
}

// Sorts each step by the counters as they stood before it: resting while the waiting count is 1 or
// more, a burst when both counters have run out, otherwise moving.
TEST_F(FishMoveTest, ACrabNeverTiltsWhileRestingAndKeepsItsSpeed)
{
    Marker("area_reference");
    FishMove* crab = Fish("Crab_1");
    EXPECT_TRUE(crab->isGroundMove);
    int resting = 0, moving = 0;
    float speed = -1.0f;
    for (int i = 0; i < 3000; ++i) {
        // Both flags are read before the step because the step itself changes the counters.
        const bool glides = crab->NowWaitingCount() >= 1;
        const bool burst = !glides && crab->Count() < 1;
        const engine::Quaternion before = crab->GetTransform().LocalRotation();
        Steps(1);
        if (glides) {
            ++resting;
            EXPECT_EQ(crab->GetTransform().LocalRotation(), before) << "step " << i;
        } else if (!burst) {
            ++moving;
            const float now = crab->Move().Magnitude();
            // A negative speed means there is nothing to compare with yet; a magnitude is never
            // negative, so -1 cannot be taken for a real speed.
            if (speed >= 0.0f) {
                EXPECT_FLOAT_EQ(now, speed) << "step " << i;
            }
            speed = now;
        } else {
            // The burst draws a new speed, so the next moving step only records it and the one
            // after that compares.
            speed = -1.0f; // a new impulse
        }
    }
    // Without these two counts the loop could pass without having checked either state.
    EXPECT_GT(resting, 0);
    EXPECT_GT(moving, 0);
}

TEST_F(FishMoveTest, AJellyfishJumpsAgainOffTheBottomAndKeepsAThirdOffTheTop)
{
    Marker("area_reference");
    FishMove* jelly = Fish("JellyFish_1");
    ASSERT_TRUE(jelly->isJellyFish);
    // Off the top while climbing.
    FishMoveTestAccess::Waiting(*jelly) = 0;
    // With no waiting and 50 steps left, the next step moves the fish and does not start a burst
    // of its own.
    FishMoveTestAccess::Count(*jelly) = 50;
    // The gap of 0.001 is far less than the climb of one step, so the fish must hit the wall. At
    // the default gravity of 0.00005 the climb is 0.03 * 0.99 - 0.00005 = 0.02965, and a third of
    // it, about 0.00988, remains.
    FishMoveTestAccess::Position(*jelly).y = jelly->WallTop() - 0.001f;
    FishMoveTestAccess::Move(*jelly) = {0.0f, 0.03f, 0.0f};
    jelly->Step();
    EXPECT_FLOAT_EQ(jelly->Position().y, jelly->WallTop());
    EXPECT_FLOAT_EQ(jelly->Move().y, (0.03f * 0.99f - jelly->jellyGravity) / 3.0f);
    // Off the bottom while sinking: a new jump at once.
    FishMoveTestAccess::Count(*jelly) = 50;
    FishMoveTestAccess::Position(*jelly).y = jelly->WallBottom() + 0.001f;
    FishMoveTestAccess::Move(*jelly) = {0.0f, -0.03f, 0.0f};
    jelly->Step();
    EXPECT_FLOAT_EQ(jelly->Position().y, jelly->WallBottom());
    // Both are lower bounds because a burst adds random amounts. A count of at least MoveTime
    // shows that the burst replaced the 50 steps set above.
    EXPECT_GE(jelly->Move().y, jelly->jellyjump);
    EXPECT_GE(jelly->Count(), jelly->MoveTime);
}

TEST_F(FishMoveTest, KeepDirectionPowerOneFlipsAtEveryBurst)
{
    FishMove* fish = Fish("Goldfish");
    fish->KeepDirectionPower = 1;
    for (int i = 0; i < 20; ++i) {
        const bool before = fish->IsRightDirection();
        fish->NewBurst();
        EXPECT_NE(fish->IsRightDirection(), before);
        // Right is towards negative x, which is why LimitRight is the smaller of the two side
        // limits.
        EXPECT_EQ(fish->Move().x < 0.0f, fish->IsRightDirection());
    }
    // A high power makes flips rare but not impossible, so the test allows up to four in 50
    // bursts.
    fish->KeepDirectionPower = 200;
    int flips = 0;
    for (int i = 0; i < 50; ++i) {
        const bool before = fish->IsRightDirection();
        fish->NewBurst();
        flips += fish->IsRightDirection() != before ? 1 : 0;
    }
    EXPECT_LT(flips, 5);
}

TEST_F(FishMoveTest, AFishInNeitherAquariumKeepsItsBoxWithItsKindsValues)
{
    // Built by hand, not through Fish(), because the box has to be set before the first step runs
    // the start.
    engine::GameObject* object = engine::GameObject::Create("Crab_9");
    FishMove* crab = object->AddComponent<FishMove>();
    crab->LimitLeft = 2.0f;
    crab->LimitRight = -2.0f;
    crab->LimitBack = -3.0f;
    crab->LimitFront = -1.0f;
    Steps(1);
    EXPECT_FLOAT_EQ(crab->LimitLeft, 2.0f);
    EXPECT_FLOAT_EQ(crab->LimitBack, -3.0f);
    EXPECT_TRUE(crab->isGroundMove);
    // The header defaults are 5 and 0.03, so 300 and 0.005 show that the crab values were applied
    // although the box was left alone.
    EXPECT_EQ(crab->WaitingCount, 300);
    EXPECT_FLOAT_EQ(crab->FirstSpeedRange.x, 0.005f);
    EXPECT_GE(crab->Position().x, -2.0f);
    EXPECT_LE(crab->Position().x, 2.0f);
}

TEST_F(FishMoveTest, AFlatBandGivesNoTilt)
{
    // A vertical range of 0 never divides: no tilt at all.
    FishMove* fish = Fish("Goldfish");
    // With no vertical spread and no jump, the lowest and highest climb of the burst coincide.
    fish->FirstSpeedRange.y = 0.0f;
    fish->isJellyFish = true;
    fish->jellyjump = 0.0f;
    fish->NewBurst();
    EXPECT_EQ(fish->RotatePer(), 0.0f);
    FishMoveTestAccess::Waiting(*fish) = 0;
    // A real climb with the range still at 0 puts the step itself to the test, not just the burst.
    FishMoveTestAccess::Move(*fish).y = 0.01f;
    fish->Step();
    EXPECT_EQ(fish->RotatePer(), 0.0f);
}

// The aquarium scene: every kind swims 1,000 steps and stays inside its box and walls.
TEST_F(FishMoveTest, AThousandStepsInTheGrandAquariumStayInsideEveryBox)
{
    Marker("area_reference2");
    std::vector<FishMove*> fishes;
    for (const char* name : {"SmallFish_1", "MiddleFish_1", "BigFish_1", "Crab_1", "Shell_1", "JellyFish_1", "Pleco_1",
                             "SlowlyUpperFish_1", "MiddleCenterFish_1", "SlowlyLowerFish_1", "SmallUpperFish_1",
                             "MiddleLowerFish_1", "Goldfish"}) {
        // The fish have not started yet, so the first pass of the loop below also checks their
        // starting positions.
        fishes.push_back(engine::GameObject::Create(name)->AddComponent<FishMove>());
    }
    for (int i = 0; i < 1000; ++i) {
        runtime->Step(0.02f);
        for (FishMove* f : fishes) {
            // The transform is checked, not the position kept by the fish, so a step that failed
            // to write its result would show.
            const engine::Vector3 p = f->GetTransform().LocalPosition();
            ASSERT_GE(p.x, f->LimitRight) << f->GetGameObject().Name() << " step " << i;
            ASSERT_LE(p.x, f->LimitLeft) << f->GetGameObject().Name() << " step " << i;
            ASSERT_GE(p.z, f->LimitBack) << f->GetGameObject().Name() << " step " << i;
            ASSERT_LE(p.z, f->LimitFront) << f->GetGameObject().Name() << " step " << i;
            ASSERT_GE(p.y, f->WallBottom()) << f->GetGameObject().Name() << " step " << i;
            ASSERT_LE(p.y, f->WallTop()) << f->GetGameObject().Name() << " step " << i;
        }
    }
    // The default front limit is -6.5, so -11.5 proves that the box of this aquarium was used.
    EXPECT_FLOAT_EQ(fishes[0]->LimitFront, -11.5f);
}

// The shipped aquarium test scene: two of every kind and a simple swimmer, a thousand physics steps.
TEST_F(FishMoveTest, TheAquariumTestSceneKeepsEveryFishInItsBox)
{
    RegisterFieldComponents();
    ASSERT_TRUE(runtime->LoadSceneNow("area_aquarium_test"));
    const std::vector<engine::GameObject*> tagged = engine::GameObject::FindGameObjectsWithTag("Fish");
    std::vector<FishMove*> fishes;
    for (engine::GameObject* object : tagged) {
        // Tagged objects without a FishMove are passed over.
        if (FishMove* f = object->GetComponent<FishMove>()) {
            fishes.push_back(f);
        }
    }
    // Twelve named kinds, two of each. The exact count also keeps the loop below from passing on
    // an empty list and makes front() valid.
    ASSERT_EQ(fishes.size(), 24u);
    for (int i = 0; i < 1000; ++i) {
        runtime->Step(0.02f);
        for (FishMove* f : fishes) {
            const engine::Vector3 p = f->GetTransform().LocalPosition();
            const bool inside = p.x >= f->LimitRight && p.x <= f->LimitLeft && p.z >= f->LimitBack &&
                                p.z <= f->LimitFront && p.y >= f->WallBottom() && p.y <= f->WallTop();
            ASSERT_TRUE(inside) << f->GetGameObject().Name() << " step " << i;
        }
    }
    EXPECT_EQ(fishes.front()->thisSceneName, "area_reference");
}

} // namespace
} // namespace kingdom
