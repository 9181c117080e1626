// Tests of the field's profile card: what it shows for each kind of being, releasing the former being, hiding, and the two beings turning toward each other.
#include "ui/screens/title_hud/widgets/SimpleProfileDrawer.h"

#include <gtest/gtest.h>

#include "field/actors/Imu.h"
#include "field/actors/Monster.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "testing/HudPlatesFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::simple_profile_drawer_test {
namespace {

class SimpleProfileDrawerTest : public testing::HudPlatesFixture {
protected:
    void SetUp() override
    {
        HudPlatesFixture::SetUp();
        drawer = hud->ProfileDrawer();
        ASSERT_NE(drawer, nullptr);
        me = Show(*player, {0, 0, 0});
        player->SetIdle(AnimalData::IdleCode::Standing);
        ann = Citizen("Ann");
        annActor = Show(*ann, {3, 0, 0});
        ann->SetIdle(AnimalData::IdleCode::Standing);
    }
    template <class Kind, class Actor>
    Actor* Being(const engine::Vector3& at)
    {
        auto record = AnimalData::Create<Kind>(WorldData::SaveData()->Today().get());
        WorldData::AddAnimal(record);
        records.push_back(record);
        return Show<Actor>(*record, at);
    }
    bool Shown(const char* part) const { return drawer->GetGameObject().FindChild(part)->ActiveSelf(); }
    // The angle in degrees between the actor's facing and the way to the other.
    static float AwayFrom(const Animal& who, const Animal& other)
    {
        const engine::Vector3 to = other.GetTransform().Position() - who.GetTransform().Position();
        return engine::Quaternion::Angle(who.GetTransform().Rotation(), engine::Quaternion::LookRotation(to));
    }

    SimpleProfileDrawer* drawer = nullptr;
    Human* me = nullptr;
    std::shared_ptr<HumanData> ann;
    Human* annActor = nullptr;
    std::vector<std::shared_ptr<AnimalData>> records;
};

// Details for citizens and imus, talk for beings that speak, each kind its own info block; the being
// already shown is refused, and a new one lets the former walk on.
TEST_F(SimpleProfileDrawerTest, TheCardShowsWhatTheBeingOffersAndReleasesTheFormerOne)
{
    Animal* imu = Being<ImuData, Imu>({-3, 0, 0});
    Animal* monster = Being<MonsterData, Monster>({0, 0, 3});
    struct Case {
        const char* name;
        Animal* target;
        bool human, details, talk;
    };
    const Case cases[] = {
        {"citizen", annActor, true, true, true},
        {"imu", imu, false, true, true},
        {"monster", monster, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the area's walking state a being can be held still and let go again.
        AnimalTestAccess::SetState(*c.target, Animal::State::Area);
        WorldData::PauseSingleAnimal(c.target->Data());
        ASSERT_TRUE(c.target->Data()->IsStoppedWalk());
        Animal* former = drawer->Target();
        EXPECT_TRUE(drawer->Show(c.target));
        EXPECT_EQ(drawer->Target(), c.target);
        EXPECT_EQ(Shown("HumanInfo"), c.human);
        EXPECT_EQ(Shown("AnimalInfo"), !c.human);
        EXPECT_EQ(Shown("DetailsButton"), c.details);
        EXPECT_EQ(Shown("TalkButton"), c.talk);
        EXPECT_FALSE(drawer->Show(c.target)) << "already shown";
        EXPECT_TRUE(c.target->Data()->IsStoppedWalk()) << "the shown being keeps still";
        if (former) {
            EXPECT_FALSE(former->Data()->IsStoppedWalk()) << "the former being walks on";
        }
    }
    EXPECT_FALSE(drawer->Show(nullptr));
}

// The card goes when the player starts a working motion, and when the being is seen by no camera.
TEST_F(SimpleProfileDrawerTest, TheCardHidesWhenThePlayerWorksOrTheBeingIsOutOfSight)
{
    ASSERT_TRUE(drawer->Show(annActor));
    Frames(2);
    EXPECT_EQ(drawer->Target(), annActor) << "in sight, the player idle";

    player->StartFishingMove(AreaName::area_port1);
    player->SetWorkingMotion(AnimalData::WorkingMotions::WorkTop, {}, ActionData::ActionCode::None);
    ASSERT_TRUE(player->IsWorkingMotion());
    Frames(1);
    EXPECT_EQ(drawer->Target(), nullptr);
    player->EndWorkingMotion();
    ASSERT_FALSE(player->IsWorkingMotion());

    ASSERT_TRUE(drawer->Show(annActor));
    Frames(2);
    EXPECT_EQ(drawer->Target(), annActor);
    annActor->GetGameObject().FindChild("model/body")->GetComponent<engine::SkinnedMeshRenderer>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(drawer->Target(), nullptr) << "no camera sees the being";
}

// A fifth of the remaining turn a frame, for both; nothing turns while the world is paused.
TEST_F(SimpleProfileDrawerTest, BothTurnTowardEachOtherByAFifthAFrameButNotWhilePaused)
{
    ASSERT_TRUE(drawer->Show(annActor));
    const float annStart = AwayFrom(*annActor, *me);
    const float meStart = AwayFrom(*me, *annActor);
    ASSERT_GT(annStart, 45.0f);
    ASSERT_GT(meStart, 45.0f);

    WorldData::PauseAllAnimals(WorldData::PauseMode::Map);
    Frames(3);
    EXPECT_FLOAT_EQ(AwayFrom(*annActor, *me), annStart) << "paused";
    EXPECT_FLOAT_EQ(AwayFrom(*me, *annActor), meStart);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Map);

    Frames(1);
    EXPECT_NEAR(AwayFrom(*annActor, *me), annStart * 0.8f, 0.05f);
    EXPECT_NEAR(AwayFrom(*me, *annActor), meStart * 0.8f, 0.05f);
    Frames(1);
    EXPECT_NEAR(AwayFrom(*annActor, *me), annStart * 0.64f, 0.05f);
    Frames(40);
    EXPECT_LT(AwayFrom(*annActor, *me), 1.0f) << "they end up facing each other";
    EXPECT_LT(AwayFrom(*me, *annActor), 1.0f);
}

} // namespace
} // namespace kingdom::simple_profile_drawer_test
