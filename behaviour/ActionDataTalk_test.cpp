// Tests of the talk and date actions: the talk mover out of view and in view, the date chaser following its leader, and the leader strolling out of view.
#include "behaviour/ActionData.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/Animal.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "talk/TalkData.h"
#include "testing/AnimalTestAccess.h"
#include "testing/AreaTableFolder.h"

namespace kingdom::action_data_talk_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Flags = HumanData::humanFlags;

// Two grown citizens and the player (in the port); one talk line that raises both impressions.
class TalkActionTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("talk_action_");
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        TalkData::ResetClassState();
        std::vector<TalkData::msgData> lines{TalkData::msgData(),
                                             TalkData::msgData::Parse("{ 1, 1, {0}, { }, 1, \"\", 0, 44, 0, \"line\", \"\" },")};
        TalkData::SetTables(std::move(lines), {1}, {});
        Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
        player = Grown("Player", M, 1);
        Info().SetPlayerId(player->ManId());
        MoveTo(*player, A::area_port1);
        me = Grown("Me", M, 2);
        you = Grown("You", F, 3);
        MoveTo(*me, A::area_fountainpark);
        MoveTo(*you, A::area_waterfall);
    }
    void TearDown() override
    {
        TalkData::ResetClassState();
        folder.reset();
        // Nothing read from the test's folder is kept: the texts are read again from the game's.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        SystemTextExt::GetText(SystemText::OK);
        testing::KinTree::TearDown();
    }

    std::shared_ptr<HumanData> Grown(const std::string& name, Sex sex, uint32_t family)
    {
        auto man = Person(name, sex, 10, family);
        House(family, Id(man));
        return man;
    }

    // The talk record of me toward you, and one step of its move routine.
    bool TalkStep()
    {
        const std::shared_ptr<ActionData> record = me->GetActionData();
        return record->moveAction(me.get());
    }

    // The citizen is drawn: an actor standing at the origin.
    static Animal* Show(HumanData& man)
    {
        Animal* actor = engine::GameObject::Create(man.Name().value_or("Citizen"))->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, true);
        man.SetViewObject(actor);
        return actor;
    }

    static void Flag(HumanData& man, Flags flag, bool on)
    {
        uint32_t& bits = HumanDataTestAccess::phFlags(man);
        bits = on ? bits | static_cast<uint32_t>(flag) : bits & ~static_cast<uint32_t>(flag);
    }

    // leader leads a date with chaser, who follows it.
    static void Date(HumanData& leader, const std::shared_ptr<HumanData>& chaser, const std::shared_ptr<HumanData>& lead)
    {
        Flag(leader, Flags::DateLeader, true);
        HumanDataTestAccess::todayDate(leader) = std::make_shared<CoupleDate>(chaser, GameDate::Hour::Afternoon, A::unknown);
        Flag(*chaser, Flags::DateChaser, true);
        HumanDataTestAccess::todayDate(*chaser) = std::make_shared<CoupleDate>(lead, GameDate::Hour::Afternoon, A::unknown);
        chaser->setActionData(Code::DateChase, chaser.get(), A::unknown);
    }

    std::optional<testing::AreaTableFolder> folder;
    std::shared_ptr<HumanData> player, me, you;
};

TEST_F(TalkActionTest, OutOfViewTheMoverIsTakenToItsPartnerButNotAmongTheDead)
{
    ASSERT_TRUE(me->StartTalkMove(you.get()));
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->NowArea(), A::area_waterfall);
    EXPECT_EQ(me->GetActionData()->Action(), Code::Talk) << "the talk happens on the next step";

    MoveTo(*me, A::area_fountainpark);
    MoveTo(*you, A::area_yomi);
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->NowArea(), A::area_fountainpark);
    // Either side in the player's area: the walk brings them together.
    MoveTo(*you, A::area_port1);
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->NowArea(), A::area_fountainpark);
}

TEST_F(TalkActionTest, TwoOutOfViewInOneAreaEndTheTalkAndTalkSilently)
{
    MoveTo(*you, A::area_fountainpark);
    ASSERT_TRUE(me->StartTalkMove(you.get()));
    EXPECT_TRUE(TalkStep());
    const std::shared_ptr<ActionData>& record = me->GetActionData();
    EXPECT_EQ(record->Action(), Code::None);
    EXPECT_EQ(record->OldActionCode(), Code::Talk);
    EXPECT_EQ(record->TalkTarget(), nullptr);
    EXPECT_EQ(me->TalkWho(), 0u);
    EXPECT_GT(me->ImpressionYou(you.get()), 0);
    EXPECT_GT(you->ImpressionYou(me.get()), 0);
    EXPECT_TRUE(me->IsAlreadyTalk(you.get(), false));
}

TEST_F(TalkActionTest, OnADateTheTalkEndsWithoutAConversation)
{
    MoveTo(*you, A::area_fountainpark);
    auto lover = Grown("Lover", F, 4);
    Date(*you, lover, you);
    ASSERT_TRUE(me->StartTalkMove(you.get()));
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->GetActionData()->Action(), Code::None);
    EXPECT_EQ(me->ImpressionYou(you.get()), 0);
    EXPECT_EQ(you->ImpressionYou(me.get()), 0);
}

TEST_F(TalkActionTest, AShownMoverWalksToItsPartnerAndGivesUpAfterItsTimeOut)
{
    engine::Runtime runtime;
    MoveTo(*me, A::area_port1);
    MoveTo(*you, A::area_port1);
    Show(*me);
    Animal* partner = Show(*you);
    // Too far apart for the talk to start at once.
    partner->GetTransform().SetPosition(engine::Vector3(30.0f, 0.0f, 0.0f));
    you->SetNowPoint(engine::Vector3(30.0f, 0.0f, 0.0f));
    ASSERT_TRUE(me->StartTalkMove(you.get()));
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->RemainGoal().goal.Get(), &partner->GetGameObject());
    EXPECT_EQ(me->GetActionData()->Action(), Code::Talk);

    AnimalData::RemainTimer walked = me->RemainGoal();
    walked.total = me->TalkMoveTimeoutTime() - 1.0f;
    me->SetRemainGoal(walked);
    EXPECT_TRUE(TalkStep());
    walked.total = me->TalkMoveTimeoutTime();
    me->SetRemainGoal(walked);
    EXPECT_FALSE(TalkStep());
    // A new goal object starts the timers again.
    AnimalData::RemainTimer other;
    other.total = 1000.0f;
    me->SetRemainGoal(other);
    EXPECT_TRUE(TalkStep());
    EXPECT_EQ(me->RemainGoal().total, 0.0f);
}

TEST_F(TalkActionTest, AShownMoverHurriesAHiddenPartnerOnScreen)
{
    engine::Runtime runtime;
    MoveTo(*me, A::area_port1);
    MoveTo(*you, A::area_port1);
    Show(*me);
    ASSERT_TRUE(me->StartTalkMove(you.get()));
    EXPECT_FALSE(you->IsFastViewTalk());
    EXPECT_TRUE(TalkStep());
    EXPECT_TRUE(you->IsFastViewTalk());
    EXPECT_FALSE(me->IsFastViewTalk());
}

TEST_F(TalkActionTest, AChaserFollowsItsLeaderAndLosesItsMarkWhenLedNoMore)
{
    Date(*you, me, you);
    ASSERT_TRUE(me->IsDateChaser());
    const std::shared_ptr<ActionData> record = me->GetActionData();
    ASSERT_EQ(record->Action(), Code::DateChase);
    // Out of view the chaser is taken to the leader's area.
    EXPECT_TRUE(record->moveAction(me.get()));
    EXPECT_EQ(me->NowArea(), A::area_waterfall);
    // A leader in a dungeon leaves the chaser waiting, still chasing.
    MoveTo(*me, A::area_fountainpark);
    MoveTo(*you, A::dungeon_1);
    EXPECT_TRUE(record->moveAction(me.get()));
    EXPECT_EQ(me->NowArea(), A::area_fountainpark);
    EXPECT_TRUE(me->IsDateChaser());
    // The leader now leads another partner: the chaser's mark ends.
    MoveTo(*you, A::area_waterfall);
    auto other = Grown("Other", M, 4);
    HumanDataTestAccess::todayDate(*you) = std::make_shared<CoupleDate>(other, GameDate::Hour::Afternoon, A::unknown);
    EXPECT_FALSE(record->moveAction(me.get()));
    EXPECT_FALSE(me->IsDateChaser());
}

TEST_F(TalkActionTest, AChaserWhoseLeaderStoppedLeadingLosesItsMark)
{
    Date(*you, me, you);
    Flag(*you, Flags::DateLeader, false);
    EXPECT_FALSE(me->GetActionData()->moveAction(me.get()));
    EXPECT_FALSE(me->IsDateChaser());
    // Not chasing at all, or not a citizen: nothing to do.
    EXPECT_FALSE(me->GetActionData()->moveAction(me.get()));
}

TEST_F(TalkActionTest, ChasingTakesTheLeadersGoal)
{
    ASSERT_TRUE(you->setActionData(A::area_hugerock));
    Date(*you, me, you);
    EXPECT_EQ(me->GetActionData()->StoredTargetArea(), A::area_hugerock);
    you->ResetAction();
}

TEST_F(TalkActionTest, OutOfViewALeaderStrollsToARandomPointOfItsArea)
{
    Date(*you, me, you);
    ASSERT_TRUE(you->setActionData(Code::DateLead, A::area_waterfall));
    const std::shared_ptr<ActionData> record = you->GetActionData();
    for (int32_t round = 0; round < 20; ++round) {
        EXPECT_TRUE(record->moveAction(you.get()));
        const engine::Vector3 at = you->PointV3();
        EXPECT_LE(std::abs(at.x), 4.0f);
        EXPECT_LE(std::abs(at.z), 4.0f);
        EXPECT_TRUE(you->NowPoint()->IsRandomPoint());
    }
    EXPECT_EQ(you->NowArea(), A::area_waterfall);
    you->ResetAction();
}

} // namespace
} // namespace kingdom::action_data_talk_test
