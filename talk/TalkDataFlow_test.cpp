// Tests of a conversation: openers and answers by weight, the silent talk in the field and the effects of the spoken lines.
#include "talk/TalkData.h"

#include <gtest/gtest.h>

#include "core/util/EngineUtility.h"
#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"
#include "people/MofuData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "talk/TalkEffect.h"
#include "world/WeddingData.h"

namespace kingdom {
namespace {

using Rank = FriendRank;

// A line of the table: id, priority, conditions, answers, effect, option.
TalkData::msgData Line(int32_t id, int32_t priority, const std::string& checks = "0", const std::string& answers = "",
                       int32_t effect = 0, int32_t option = 0)
{
    return TalkData::msgData::Parse("{ " + std::to_string(id) + ", " + std::to_string(priority) + ", {" + checks +
                                    "}, {" + answers + "}, 1, \"\", 0, " + std::to_string(effect) + ", " +
                                    std::to_string(option) + ", \"line\", \"\" },");
}

class TalkFlowTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        TalkData::ResetClassState();
        TalkEffect::clearEvent();
        SetDay(2, 10, GameDate::Hour::Afternoon);
    }
    void TearDown() override
    {
        TalkData::ResetClassState();
        TalkEffect::clearEvent();
        WorldData::SetAreaFreeHouseNormal(std::nullopt);
        KinTree::TearDown();
    }

    void SetDay(int32_t year, int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    }

    // Installs lines 1..n (position 0 unused) and the opener list.
    static void Table(std::vector<TalkData::msgData> lines, std::vector<int32_t> openers, std::vector<int32_t> spot = {})
    {
        lines.insert(lines.begin(), TalkData::msgData());
        TalkData::SetTables(std::move(lines), std::move(openers), std::move(spot));
    }

    // Two grown citizens in the same area.
    void Pair()
    {
        a = Person("Abe", M, 10, 0);
        b = Person("Bea", F, 10, 0);
        House(1, Id(a));
        House(2, Id(b));
        MarryInto(a, 1);
        MarryInto(b, 2);
        MoveTo(*a, AreaName::area_castletown_1_1_1F);
        MoveTo(*b, AreaName::area_castletown_1_1_1F);
    }

    // The line drawn for the draw r of a list's total, by seeding the source twice.
    static void ExpectDraws(const std::vector<int32_t>& list, const std::vector<int32_t>& lineOfDraw)
    {
        for (int32_t seed = 1; seed < 200; ++seed) {
            engine::Random::InitState(seed);
            const int32_t r = EngineUtility::RangeRandom(0, list.back());
            engine::Random::InitState(seed);
            EXPECT_EQ(TalkData::Choice(list), lineOfDraw.at(static_cast<size_t>(r))) << "draw " << r << " seed " << seed;
        }
    }

    std::shared_ptr<HumanData> a;
    std::shared_ptr<HumanData> b;
};

TEST_F(TalkFlowTest, OpenersByWeight)
{
    Pair();
    // 99 is an empty slot: its line never opens.
    Table({Line(1, 3), Line(2, 0), Line(3, 5), Line(4, 4, "99")}, {1, 4, 2, 3});
    const auto list = TalkData::CreateTalkStartList(a.get(), b.get());
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (std::vector<int32_t>{1, 2, 3, 9}));
    ExpectDraws(*list, {1, 1, 1, 2, 3, 3, 3, 3, 3});
    EXPECT_EQ(TalkData::Choice({}), 0);
    EXPECT_EQ(TalkData::Choice({7}), 7);

    MoveTo(*b, AreaName::area_port1);
    EXPECT_EQ(TalkData::CreateTalkStartList(a.get(), b.get()), std::nullopt) << "different areas";
}

TEST_F(TalkFlowTest, PriorityLinesAndTheOpenerLimit)
{
    Pair();
    Table({Line(1, 3), Line(2, 3), Line(3, 10000)}, {1, 2, 3});
    EXPECT_EQ(*TalkData::CreateTalkStartList(a.get(), b.get()), (std::vector<int32_t>{3, 10000}));
    EXPECT_EQ(TalkData::Choice({1, 2, 3, 10006}), 3) << "a priority line is taken at once";

    std::vector<TalkData::msgData> eight;
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= 8; ++i) {
        eight.push_back(Line(i, 2));
        ids.push_back(i);
    }
    eight.push_back(Line(9, 12000));
    ids.push_back(9);
    Table(eight, ids);
    EXPECT_EQ(*TalkData::CreateTalkStartList(a.get(), b.get()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 12}));

    Table({Line(1, 1, "0", "2, 3, 4"), Line(2, 5), Line(3, 12000), Line(4, 5)}, {1});
    EXPECT_EQ(TalkData::FindAnswerList(a.get(), 1, b.get()), (std::vector<int32_t>{3, 12000}));
    EXPECT_EQ(TalkData::FindAnswerList(a.get(), 7, b.get()), (std::vector<int32_t>{0}));
}

TEST_F(TalkFlowTest, AnEndlessChainStopsAfterTwentyAnswers)
{
    Pair();
    // Line 1 opens, 2 and 3 answer each other for ever; 44 adds 10 to the speaker's impression.
    Table({Line(1, 1, "0", "2", 44), Line(2, 1, "0", "3", 44), Line(3, 1, "0", "2", 44)}, {1});
    TalkData::SilentMode(a.get(), b.get());
    // 21 lines: a says 11 (the opener and 10 answers), b says 10; each line also raises both by 2.
    EXPECT_EQ(a->ImpressionYou(b.get()), 11 * 10 + 21 * 2);
    EXPECT_EQ(b->ImpressionYou(a.get()), 10 * 10 + 21 * 2);
}

TEST_F(TalkFlowTest, WithThePlayerOrApartLittleHappens)
{
    Pair();
    Table({Line(1, 1, "0", "", 44)}, {1});
    HumanData::SetPlayerId(b->ManId());
    TalkData::SilentMode(a.get(), b.get());
    EXPECT_EQ(a->ImpressionYou(b.get()), 1);
    EXPECT_EQ(b->ImpressionYou(a.get()), 1);
    HumanData::SetPlayerId(0);
    MoveTo(*b, AreaName::area_port1);
    TalkData::SilentMode(a.get(), b.get());
    EXPECT_EQ(a->ImpressionYou(b.get()), 1) << "different areas: nothing";
    TalkData::SilentMode(a.get(), a.get());
}

TEST_F(TalkFlowTest, ADateWithoutASpotOpenerEnds)
{
    Pair();
    Table({Line(1, 1, "0")}, {1}, {});
    const CoupleDate forA(b->ManId(), GameDate::Hour::Afternoon, AreaName::area_castletown_1_1_1F);
    const CoupleDate forB(a->ManId(), GameDate::Hour::Afternoon, AreaName::area_castletown_1_1_1F);
    a->SetTodayDate(&forA);
    b->SetTodayDate(&forB);
    a->BeginDateMarkLeader();
    b->BeginDateMarkChaser();
    TalkData::SilentMode(a.get(), b.get());
    EXPECT_FALSE(a->IsDate());
    EXPECT_FALSE(b->IsDate());
    EXPECT_EQ(a->TodayDate(), nullptr);
    EXPECT_EQ(b->TodayDate(), nullptr);
}

TEST_F(TalkFlowTest, EffectsRaiseImpressionsAndRunTheirSlot)
{
    Pair();
    EXPECT_FALSE(TalkEffect::Execute(0, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 1);
    Table({Line(1, 1, "0", "", 0)}, {1});
    EXPECT_FALSE(TalkData::ExecuteEffect(1, a.get(), b.get()));
    EXPECT_EQ(a->ImpressionYou(b.get()), 3) << "speaking adds 1 and slot 0 another";
    EXPECT_TRUE(TalkEffect::Execute(129, a.get(), b.get(), 0)) << "the abort slot";
    EXPECT_FALSE(TalkEffect::Execute(130, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 4);

    HumanData::SetPlayerId(b->ManId());
    WorldData::SetIsSkipping(true);
    EXPECT_FALSE(TalkEffect::Execute(44, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 4) << "a skip with the player runs nothing";
    WorldData::SetIsSkipping(false);
}

TEST_F(TalkFlowTest, TheLaterEventSlotWins)
{
    Pair();
    TalkEffect::Execute(77, a.get(), b.get(), 0);
    EXPECT_EQ(TalkEffect::PendingEvent(), TalkEffect::EventLabel::Drink);
    TalkEffect::Execute(127, a.get(), b.get(), 0);
    EXPECT_EQ(TalkEffect::PendingEvent(), TalkEffect::EventLabel::TeaTime);
    TalkData::FinishedTalk(a.get(), b.get());
    EXPECT_FALSE(TalkEffect::isMakeEvent()) << "the end of the talk starts and clears it";
}

TEST_F(TalkFlowTest, RanksStepOneAtATime)
{
    Pair();
    TalkEffect::Execute(8, a.get(), b.get(), 0);
    EXPECT_EQ(a->FindFriendRank(b->ManId()), Rank::FreshLover);
    TalkEffect::Execute(10, a.get(), b.get(), 0);
    EXPECT_EQ(a->FindFriendRank(b->ManId()), Rank::FreshLover) << "slot 10 needs HandLover";
    TalkEffect::Execute(9, a.get(), b.get(), 0);
    EXPECT_EQ(a->FindFriendRank(b->ManId()), Rank::HandLover);
    TalkEffect::Execute(9, a.get(), b.get(), 0);
    EXPECT_EQ(a->FindFriendRank(b->ManId()), Rank::HandLover);
    TalkEffect::Execute(13, a.get(), b.get(), 0);
    EXPECT_FALSE(a->IsMarriaged()) << "no marriage without an engagement";
}

TEST_F(TalkFlowTest, ChildChances)
{
    struct Case {
        const char* what;
        int32_t children;
        int32_t babies;
        bool player;
        uint8_t age;
        int32_t chance;
    };
    const std::vector<Case> cases = {
        {"NPC couple, 12 babies", 0, 12, false, 10, 300},
        {"player couple, one child, 20 babies", 1, 20, true, 10, 200},
        {"the same, old", 1, 20, true, 20, 100},
        {"six children", 6, 0, true, 10, 0},
    };
    uint32_t house = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mama = Person("Ann", F, c.age, 0);
        auto papa = Person("Abe", M, c.age, 0);
        std::vector<uint32_t> kids;
        for (int32_t i = 0; i < c.children; ++i) {
            kids.push_back(Id(Person("Kid", M, 3, house)));
        }
        House(house, Id(papa), Id(mama), kids);
        MarryInto(papa, house);
        MarryInto(mama, house);
        ++house;
        std::vector<std::shared_ptr<HumanData>> babies;
        for (int32_t i = 0; i < c.babies; ++i) {
            babies.push_back(Person("Bab", M, 0, 0));
        }
        ASSERT_EQ(WorldData::Companys()->BabyCount(), c.babies);
        EXPECT_EQ(TalkEffect::MakeChildChance(mama.get(), papa.get(), c.player), c.chance);
        for (const auto& baby : babies) {
            baby->SetIsHide(true);
        }
        ASSERT_EQ(WorldData::Companys()->BabyCount(), 0);
    }
}

TEST_F(TalkFlowTest, AnNpcCoupleConceivesOnlyAtNight)
{
    auto mama = Person("Ann", F, 10, 0);
    auto papa = Person("Abe", M, 10, 0);
    House(1, Id(papa), Id(mama));
    MarryInto(papa, 1);
    MarryInto(mama, 1);
    HumanDataTestAccess::life(*mama) = 400;
    HumanDataTestAccess::life(*papa) = 400;
    std::vector<AreaName> homes(9, AreaName::area_castletown_2_1_1F);
    WorldData::SetAreaFreeHouseNormal(homes);
    SetDay(2, 10, GameDate::Hour::Afternoon);
    for (int i = 0; i < 20; ++i) {
        TalkEffect::exeMakeChild(papa.get(), mama.get(), 0);
    }
    EXPECT_FALSE(mama->IsPregnancy()) << "no child at noon";
    SetDay(2, 10, GameDate::Hour::Night);
    for (int i = 0; i < 40 && !mama->IsPregnancy(); ++i) {
        TalkEffect::exeMakeChild(papa.get(), mama.get(), 0);
    }
    EXPECT_TRUE(mama->IsPregnancy());
    EXPECT_NE(Info().TodayBaby(), 0u);
}

} // namespace
} // namespace kingdom
