// Tests of shearing a mofu, its fur, its fighting values and the mofu areas it keeps to.
#include "people/kinds/MofuData.h"

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"

namespace kingdom::mofu_data_test {
namespace {

using enum AreaName;
using Group = HumanData::Group;

// Checks shearing, fur, fighting values and area keeping against a small area table in which three
// areas are marked for mofus and two ports are not. Each test puts a mofu in the world through
// NewMofu, steers it with remakeMoveAction or SetNaked, and reads the outcome from its action's
// target and its current area. Where a draw is involved, the checks accept each pasture it may
// give. Tests that need another table or an enemy row add it themselves.
constexpr const char* ThreePastures = R"({"area_gatepark": {"Mofu": "true"}, "area_ranch2": {"Mofu": "true"},
    "area_belvederepark": {"Mofu": "true"}, "area_port1": {}, "area_port2": {}})";

class MofuTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        areas.emplace("mofu_test_");
        areas->WriteAreas(ThreePastures);
        WorldData::InitializeDrops();
        testing::AddBagItemRow(ItemLabel::MofuFur, {{"type", "None"}});
    }
    void TearDown() override
    {
        // The world is torn down while the area folder still exists; the folder goes last.
        WorldFixture::TearDown();
        areas.reset();
    }

    std::shared_ptr<MofuData> NewMofu(AreaName area)
    {
        auto mofu = AnimalData::Create<MofuData>(Info().Today().get(), area);
        WorldData::AddAnimal(mofu);
        // Passing area to Create only sets the home. The mofu stands there because of this move.
        MoveTo(*mofu, area);
        return mofu;
    }
    static AreaName Target(const AnimalData& mob)
    {
        // Gives unknown without an action, unlike the mofu's own actionTargetArea, which falls
        // back to the current area.
        return mob.GetActionData() ? mob.GetActionData()->TargetArea() : unknown;
    }
    static bool IsPasture(AreaName area)
    {
        return area == area_gatepark || area == area_ranch2 || area == area_belvederepark;
    }

    std::optional<testing::AreaTableFolder> areas;
};

TEST_F(MofuTest, AShornMofuRunsOffAndComesBackWoolly)
{
    auto mofu = NewMofu(area_gatepark);
    mofu->SetNaked();
    EXPECT_TRUE(mofu->IsNaked());
    const AreaName next = Target(*mofu);
    EXPECT_TRUE(next == area_ranch2 || next == area_belvederepark) << "seed " << Seed;

    // The action already aims at another pasture, so Reset does not shear again: initFlag clears
    // Naked and the mofu is moved to that target.
    EXPECT_FALSE(mofu->Reset(nullptr).has_value()) << "no shearer, no fur";
    EXPECT_FALSE(mofu->IsNaked());
    EXPECT_EQ(mofu->NowArea(), next) << "gone on at once";
}

TEST_F(MofuTest, TheShearerGetsTheFurAndAKnightsPoints)
{
    auto mofu = NewMofu(area_gatepark);
    auto knight = AddCitizen("Kay", 0, 30 * 20 + 1);
    knight->Profile()->IncDay();
    knight->SetCompany(Group::Knight);
    MoveTo(*knight, area_gatepark);
    // Aims the action at the mofu's own area, so that Reset finds target and current area equal,
    // calls SetNaked and gets a new target from it.
    mofu->remakeMoveAction(area_gatepark);

    const auto fur = mofu->Reset(knight.get());
    ASSERT_TRUE(fur.has_value());
    EXPECT_EQ(fur->first.Id(), ItemLabel::MofuFur);
    EXPECT_FALSE(fur->second);
    EXPECT_EQ(knight->CountItem(ItemLabel::MofuFur), 1);
    EXPECT_EQ(knight->HandItemId(), ItemLabel::MofuFur);
    EXPECT_EQ(knight->JobPointLocal(), JobPointData::Value(JobPointData::Type::MofuKnight));
    // The 2 is what Reset adds to the mofu's impression of its shearer.
    EXPECT_EQ(mofu->FindFriend(knight->AnimalId()).Impression(), 2);
    EXPECT_TRUE(IsPasture(mofu->NowArea()));
    EXPECT_NE(mofu->NowArea(), area_gatepark) << "its action aimed at its own area: shorn and sent on";
}

TEST_F(MofuTest, FurBeyondTheStackLimitFallsToTheGround)
{
    auto man = AddCitizen("Ned", 0, 30 * 20 + 1);
    man->Profile()->IncDay();
    MoveTo(*man, area_gatepark);
    ASSERT_GT(man->AddItem(ItemLabel::MofuFur, 999), 0);
    // Makes sure that a single further fur no longer fits on the stack of 999; otherwise the drop
    // below would prove nothing.
    ASSERT_TRUE(man->IsLimitStackItem(ItemLabel::MofuFur, 1));
    const auto [fur, dropped] = man->GetMofuFur();
    EXPECT_EQ(fur.Id(), ItemLabel::MofuFur);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(man->CountItem(ItemLabel::MofuFur), 999) << "the bag keeps its full stack";
    const DropData::DropList ground = WorldData::DropData()->ListNormal(area_gatepark);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground.front()->ItemId(), ItemLabel::MofuFur);
    // A man who is no knight gets the Mofu points, and he gets them even though the fur fell to
    // the ground.
    EXPECT_EQ(man->JobPointLocal(), JobPointData::Value(JobPointData::Type::Mofu));
}

TEST_F(MofuTest, RecoverMofuAreaKeepsMofusInThePastures)
{
    auto mofu = NewMofu(area_port1);
    // Even rounds propose area_port2 and odd ones nothing. Since area_port1 is no mofu area, the
    // loop in RecoverMofuArea never meets the current area and the proposal goes unused; thirty
    // rounds repeat the draw among the three pastures.
    for (int32_t i = 0; i < 30; ++i) {
        const AreaName got = mofu->RecoverMofuArea(i % 2 == 0 ? area_port2 : unknown);
        ASSERT_TRUE(IsPasture(got)) << "outside every pasture, whatever is proposed; seed " << Seed;
    }
    MoveTo(*mofu, area_ranch2);
    // The proposal is returned as it is, without a check that it is a mofu area itself.
    EXPECT_EQ(mofu->RecoverMofuArea(area_port2), area_port2) << "inside a pasture the proposal stands";
    const AreaName other = mofu->RecoverMofuArea(unknown);
    EXPECT_TRUE(other == area_gatepark || other == area_belvederepark);

    // Strayed out with a goal outside: the goal becomes a pasture and the mofu is moved there.
    MoveTo(*mofu, area_port1);
    mofu->remakeMoveAction(area_port2);
    // First the target area_port2 is swapped for a drawn pasture, then the mofu is moved to that
    // target. The second draw inside only tells that the mofu stands outside; its result is not
    // the destination, so target and place agree.
    mofu->RecoverMofuNowArea();
    EXPECT_TRUE(IsPasture(Target(*mofu)));
    EXPECT_EQ(mofu->NowArea(), Target(*mofu));
}

TEST_F(MofuTest, WithOnlyItsOwnPastureTheMofuStays)
{
    // Replaces the fixture's table before the mofu is made, leaving one pasture and so an empty
    // list of others.
    areas->WriteAreas(R"({"area_gatepark": {"Mofu": "true"}, "area_port1": {}})");
    auto mofu = NewMofu(area_gatepark);
    EXPECT_EQ(mofu->RecoverMofuArea(unknown), area_gatepark);
    mofu->remakeMoveAction(area_gatepark);
    mofu->SetNaked();
    EXPECT_EQ(Target(*mofu), area_gatepark) << "no other pasture: the action is kept";
}

TEST_F(MofuTest, TheHiddenMonstersValuesReplaceTheMofus)
{
    auto mofu = NewMofu(area_gatepark);
    const auto before = mofu->GetParams();
    // Row 6000 is not there yet, so ChangeParam returns early; the same id is used again once the
    // row is added.
    mofu->ChangeParam(6000);
    EXPECT_EQ(mofu->GetParams(), before) << "no enemy row";

    Master::AddEnemyRecord(testing::ReadRow<MasterEnemy>(
        {{"id", "6000"}, {"agility", "300"}, {"strength", "40"}, {"spirit", "7"}}));
    // Resets the changed mark after the setup, so that the last check sees only what ChangeParam
    // does.
    AnimalData::ChangeCancel(false);
    mofu->ChangeParam(6000);
    // The row's 300 is capped at 255, while 40 and 7 pass unchanged.
    EXPECT_EQ(mofu->GetParam(AnimalData::ParamCode::Agility), AnimalData::Param(255, 0, 0, 0, 0));
    EXPECT_EQ(mofu->GetParam(AnimalData::ParamCode::Strength), AnimalData::Param(40, 0, 0, 0, 0));
    EXPECT_EQ(mofu->GetParam(AnimalData::ParamCode::Spirit), AnimalData::Param(7, 0, 0, 0, 0));
    EXPECT_FALSE(AnimalData::IsChanged()) << "the battle's values are not saved";
}

TEST_F(MofuTest, ARegrownMofuBoundElsewhereLetsItsActorGo)
{
    auto mofu = NewMofu(area_gatepark);
    Animal* actor = engine::GameObject::Create("Mofu")->AddComponent<Animal>();
    mofu->SetViewObject(actor);
    mofu->remakeMoveAction(area_gatepark);
    // Target and current area are both area_gatepark, so only the flags are drawn anew.
    mofu->InitialyzeMofuObject();
    EXPECT_EQ(mofu->ViewObject(), actor) << "staying: the actor is kept";

    mofu->SetNaked();
    // Without a target elsewhere the next call would keep the actor, and the checks after it would
    // fail for the wrong reason.
    ASSERT_NE(Target(*mofu), area_gatepark);
    mofu->InitialyzeMofuObject();
    EXPECT_FALSE(mofu->IsNaked());
    EXPECT_EQ(mofu->ViewObject(), nullptr);
    EXPECT_EQ(mofu->NowArea(), area_gatepark) << "it leaves by its own walk";
}

} // namespace
} // namespace kingdom::mofu_data_test
