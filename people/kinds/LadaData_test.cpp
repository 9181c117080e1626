// Tests of the lada's meals, dung, brushing, milking and its own planning at the ranch.
#include "people/kinds/LadaData.h"

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItemLottery.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Random.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"

namespace kingdom::lada_data_test {
namespace {

using Code = ActionData::ActionCode;
using Group = HumanData::Group;

constexpr uint32_t MilkNormal = ItemLabel::LadaMilkNormal;
constexpr uint32_t MilkGood = ItemLabel::LadaMilkGood;

class LadaTest : public testing::WorldFixture {
protected:
    // The drops must exist before dung or feed can be laid, and each item handed out needs its
    // master row.
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldData::InitializeDrops();
        for (uint32_t id : {ItemLabel::LadaMilkLow, MilkNormal, MilkGood, ItemLabel::LadaPooh, ItemLabel::LadaGrass}) {
            testing::AddBagItemRow(id, {{"type", "None"}});
        }
        // Each lottery gets a single row, so the milk shows which lottery was asked and does not
        // depend on luck.
        addLottery(1, LadaData::lotteryMilkHit, MilkGood);
        addLottery(2, LadaData::lotteryMilkMiss, MilkNormal);
    }

    static void addLottery(uint32_t id, uint32_t lottery, uint32_t item)
    {
        Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>({{"id", std::to_string(id)},
                                                                          {"lottery_id", std::to_string(lottery)},
                                                                          {"wait", "10"},
                                                                          {"item_id", std::to_string(item)},
                                                                          {"num", "1"}}));
    }

    // Fullness is set last, so the lada starts the test at exactly the given value.
    std::shared_ptr<LadaData> NewLada(AreaName area, int32_t fullness)
    {
        auto lada = AddBeing<LadaData>();
        MoveTo(*lada, area);
        lada->SetHungry(fullness);
        return lada;
    }

    std::shared_ptr<HumanData> Adult(const std::string& name, Group group)
    {
        auto man = AddCitizen(name, 0, 30 * 20 + 1);
        man->Profile()->IncDay();
        // The group decides the costume test: with Group::Farmer the man passes IsFarmerCostume,
        // which Milking asks for.
        man->SetCompany(group);
        return man;
    }

    static int32_t Impression(const AnimalData& mob, const HumanData& man)
    {
        // Looked up in the animal's relations, so it is the animal's feeling for the man and not
        // his for it.
        return mob.FindFriend(man.AnimalId()).Impression();
    }

    // The first engine draw that the seed gives, the state left as seeded.
    static int32_t FirstDraw(int32_t seed)
    {
        engine::Random::InitState(seed);
        const int32_t r = EngineUtility::Random();
        // Seeds again, so that the code under test receives the very draw returned here.
        engine::Random::InitState(seed);
        return r;
    }
};

TEST_F(LadaTest, AMealFillsTheLadaAndEndsItsAction)
{
    auto lada = NewLada(AreaName::area_ranch2, 3);
    // An unfinished action is needed to see that the meal ends it.
    lada->remakeMoveAction(AreaName::area_ranch);
    ASSERT_FALSE(lada->GetActionData()->IsFinished());
    const int32_t happy = lada->Happy();
    EXPECT_TRUE(lada->EatItem(0)) << "whatever it eats";
    EXPECT_EQ(lada->Hungry(), 15);
    EXPECT_TRUE(lada->GetActionData()->IsFinished());
    EXPECT_GT(lada->Happy(), happy);
}

// Dung comes only to a fully fed lada, by a draw that is a multiple of the fullness's step.
TEST_F(LadaTest, DungNeedsAFullLadaAndADrawOnItsStep)
{
    int32_t onStep = 0;
    int32_t offStep = 0;
    for (int32_t seed = 1; seed < 4000 && (onStep == 0 || offStep == 0); ++seed) {
        // 40 is the step at fullness 12: (15 - 12) * 10 + 10. The reference picks the slot for
        // this seed, and the check below keeps only the first seed found for each.
        int32_t& found = FirstDraw(seed) % 40 == 0 ? onStep : offStep;
        if (found == 0) {
            found = seed;
        }
    }
    ASSERT_NE(onStep, 0);
    ASSERT_NE(offStep, 0);

    // Fullness 11 is one short of fully fed, so DropPoo returns before drawing and even the good
    // seed leaves no dung.
    auto lada = NewLada(AreaName::area_ranch2, 11);
    for (int32_t seed : {onStep, offStep}) {
        engine::Random::InitState(seed);
        EXPECT_FALSE(lada->DropPoo()) << "fullness 11, seed " << seed;
        EXPECT_EQ(lada->Hungry(), 11);
    }
    EXPECT_TRUE(WorldData::DropData()->ListPoo(AreaName::area_ranch2).empty());

    lada->SetHungry(12);
    // Called only to seed the engine; the returned draw is not needed.
    FirstDraw(offStep);
    EXPECT_FALSE(lada->DropPoo());
    EXPECT_EQ(lada->Hungry(), 12) << "seed " << offStep;
    EXPECT_TRUE(WorldData::DropData()->ListPoo(AreaName::area_ranch2).empty());

    FirstDraw(onStep);
    EXPECT_FALSE(lada->DropPoo()) << "out of the player's sight the dung is not shown";
    // The fullness was spent and the dung laid although the call returned false.
    EXPECT_EQ(lada->Hungry(), 10) << "seed " << onStep;
    const DropData::DropList dung = WorldData::DropData()->ListPoo(AreaName::area_ranch2);
    ASSERT_EQ(dung.size(), 1u);
    EXPECT_EQ(dung.front()->ItemId(), ItemLabel::LadaPooh);

    // In the player's area the dung lies where the lada stands.
    auto player = AddCitizen("Pia");
    // With the player in the same area the lada counts as active, which is what turns the result
    // to true.
    Info().SetPlayerId(player->AnimalId());
    MoveTo(*player, AreaName::area_ranch2);
    // The first dung lowered fullness to 10, so it must be raised again before another can come.
    lada->SetHungry(12);
    FirstDraw(onStep);
    EXPECT_TRUE(lada->DropPoo());
    // The dung from the earlier, unseen drop still lies there, which makes two.
    EXPECT_EQ(WorldData::DropData()->ListPoo(AreaName::area_ranch2).size(), 2u);
}

TEST_F(LadaTest, BrushingWantsAnAdultAtTheRanch)
{
    auto lada = NewLada(AreaName::area_ranch2, 8);
    auto child = AddCitizen("Kit", 0, 30 * 4);
    ASSERT_FALSE(child->IsAdult());
    EXPECT_FALSE(lada->Brushing(child.get()));
    EXPECT_FALSE(lada->Brushing(nullptr));

    auto man = Adult("Bo", Group::People);
    // area_ranch does not count as the milking place; area_ranch2 does, so the same man succeeds
    // after the move.
    MoveTo(*lada, AreaName::area_ranch);
    EXPECT_FALSE(lada->Brushing(man.get())) << "away from the ranch";
    MoveTo(*lada, AreaName::area_ranch2);
    const int32_t happy = lada->Happy();
    EXPECT_TRUE(lada->Brushing(man.get()));
    EXPECT_EQ(Impression(*lada, *man), 2);
    EXPECT_GT(lada->Happy(), happy);
    EXPECT_GT(man->FatiguePoint(), 0);
}

// The farmer's milking runs down the fullness table: the good lottery above 7, the ordinary one
// down to 1, and at 0 only now and then the lowest milk.
TEST_F(LadaTest, MilkingFollowsTheFullness)
{
    // 8 is the lowest fullness that still asks the good lottery, so one milking brings the lada to
    // the boundary.
    auto lada = NewLada(AreaName::area_ranch2, 8);
    auto farmer = Adult("Fen", Group::Farmer);
    ASSERT_TRUE(farmer->IsFarmerCostume());

    auto [first, dropped] = lada->Milking(farmer.get());
    EXPECT_EQ(first.Id(), MilkGood);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(lada->Hungry(), 7);
    EXPECT_EQ(Impression(*lada, *farmer), 20);
    EXPECT_EQ(farmer->JobPointLocal(), JobPointData::Value(JobPointData::Type::Milking));
    EXPECT_EQ(farmer->CountItem(MilkGood), 1);

    // Fullness is now 7, which is no longer above the limit, so the ordinary lottery answers and
    // fullness drops to 6.
    EXPECT_EQ(lada->Milking(farmer.get()).first.Id(), MilkNormal);
    EXPECT_EQ(lada->Hungry(), 6);
    EXPECT_EQ(farmer->CountItem(MilkNormal), 1);

    // At fullness 0 the milk comes only on a draw of 95 or more.
    lada->SetHungry(0);
    int32_t hits = 0;
    for (int32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        // Predicts the result from the same seed. This holds only while Milking makes no other
        // engine draw before its own RangeRandom, so an earlier draw added there would break the
        // test.
        const bool expected = EngineUtility::RangeRandom(0, 100) >= 95;
        engine::Random::InitState(seed);
        const ItemData got = lada->Milking(farmer.get()).first;
        ASSERT_EQ(got.Id() != 0, expected) << "seed " << seed;
        if (expected) {
            EXPECT_EQ(got.Id(), ItemLabel::LadaMilkLow);
            ++hits;
        }
        // The branch for an empty lada must not lower fullness below 0, however often it is
        // milked.
        ASSERT_EQ(lada->Hungry(), 0);
    }
    // Guards against a run in which no seed hits, which would leave the lowest milk untested.
    EXPECT_GT(hits, 0);
    // Every lowest milk went into the farmer's bag, one for each hit.
    EXPECT_EQ(farmer->CountItem(ItemLabel::LadaMilkLow), hits);
}

// First a refused child, where nothing at all may change, then an adult who is no farmer but is
// the player.
TEST_F(LadaTest, WhoMayMilkAndWhatTheyGet)
{
    auto lada = NewLada(AreaName::area_ranch2, 10);
    auto child = AddCitizen("Kit", 0, 30 * 4 + 1);
    child->Profile()->IncDay();
    ASSERT_TRUE(child->IsChild());
    ASSERT_FALSE(child->IsFarmerCostume());
    // Clears the mark left by the setup, so that IsChanged below speaks only of the refused
    // milking.
    AnimalData::ChangeCancel(false);
    auto [none, flag] = lada->Milking(child.get());
    EXPECT_EQ(none.Id(), 0u);
    EXPECT_FALSE(flag);
    EXPECT_EQ(lada->Hungry(), 10);
    EXPECT_FALSE(lada->ListFriends().has_value()) << "nothing changes";
    EXPECT_EQ(child->FatiguePoint(), 0);
    EXPECT_FALSE(AnimalData::IsChanged());

    // Any other adult gives 1 impression and no job points; the player's milk counts.
    auto man = Adult("Bo", Group::People);
    // Only the player's milking moves the achievement count, so the man is made the player first.
    Info().SetPlayerId(man->AnimalId());
    // Achievements count from the kingdom's start.
    Info().Today()->Set(GameDate(193, 2, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // The refused child left fullness at 10, so the good lottery still answers.
    EXPECT_EQ(lada->Milking(man.get()).first.Id(), MilkGood);
    EXPECT_EQ(Impression(*lada, *man), 1);
    EXPECT_EQ(man->JobPointLocal(), 0);
    EXPECT_EQ(man->CountItem(MilkGood), 1);
    ASSERT_NE(WorldData::Achievement(), nullptr);
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Milk), 1);
}

TEST_F(LadaTest, AHungryLadaGoesToTheFeedInTheShed)
{
    auto lada = NewLada(AreaName::area_ranch2, 1);
    ASSERT_TRUE(lada->isNeedFood());
    lada->npcSystemThink();
    // The return value is not checked, because the lada may start a walk instead; only going to
    // the shed is ruled out.
    EXPECT_TRUE(!lada->GetActionData() || lada->GetActionData()->Action() != Code::Shed) << "no feed yet";
    // The feed must lie in the area that npcSystemThink searches, so the point is made there and
    // not where the lada stands.
    GamePoint trough(AreaData::LadaHouse());
    trough.Random();
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &trough, ItemLabel::LadaGrass, DropData::Kind::Feed), nullptr);
    EXPECT_TRUE(lada->npcSystemThink());
    EXPECT_EQ(lada->GetActionData()->Action(), Code::Shed);

    // At the limit no time of day makes the lada hungry, so the check does not depend on the date.
    lada->SetHungry(AnimalData::limitHungry);
    EXPECT_FALSE(lada->isNeedFood());
}

} // namespace
} // namespace kingdom::lada_data_test
