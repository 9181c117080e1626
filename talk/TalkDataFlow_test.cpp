// Tests of a conversation: openers and answers by weight, the silent talk in the field and the effects of the spoken lines.
#include "talk/TalkData.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "talk/TalkEffect.h"
#include "talk/TelopData.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::talk_data_flow_test {
namespace {

using Rank = FriendRank;

// A line of the table: id, priority, conditions, answers, effect, option.
TalkData::msgData Line(int32_t id, int32_t priority, const std::string& checks = "0", const std::string& answers = "",
                       int32_t effect = 0, int32_t option = 0)
{
    // Goes through Parse, so the tests depend on the text format as well. Face 1, no motion, icon
    // 0 and an empty title are fixed; the default check 0 lets a line through in these tests.
    return TalkData::msgData::Parse("{ " + std::to_string(id) + ", " + std::to_string(priority) + ", {" + checks +
                                    "}, { " + answers + " }, 1, \"\", 0, " + std::to_string(effect) + ", " +
                                    std::to_string(option) + ", \"line\", \"\" },");
}

// Fixture for talks between two citizens on small hand-made tables. The talk tables and the
// pending event are static, so they are cleared both before and after a test; otherwise one test's
// lines or event would reach the next.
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
        // Takes back the free-house list that some tests install, since it is static and would
        // outlive them.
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
        // getTalkData finds a line only when its id equals its position, so an unusable record
        // fills position 0. The lines passed in must therefore carry the ids 1, 2, 3 and so on, in
        // order and without gaps.
        lines.insert(lines.begin(), TalkData::msgData());
        TalkData::SetTables(std::move(lines), std::move(openers), std::move(spot));
    }

    // Two grown citizens in the same area.
    void Pair()
    {
        // The two live in separate houses, 1 and 2, so they start as strangers without a shared
        // household. They must stand in the same area, or CreateTalkStartList gives no list.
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
        // The first seeding reveals the draw r and the second lets Choice repeat it. This holds
        // only while Choice draws once, over the same range. lineOfDraw needs one entry for each
        // draw from 0 to total-1; at() throws if it is too short.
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
    // A single element comes back without a draw or a lookup, so 7 needs no line in the table.
    EXPECT_EQ(TalkData::Choice({7}), 7);

    // Only b moves; the table and the pair are the same as above, so the area alone makes the
    // difference.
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
    // Grown-ups' gains count half again, so slot 44 gives 15 and each single 1 stays 1.
    EXPECT_EQ(a->ImpressionYou(b.get()), 11 * 15 + 21 * 2);
    // That is 150 + 42 = 192 for b, against 165 + 42 = 207 for a. The difference of 15 is the
    // opener, which only a speaks.
    EXPECT_EQ(b->ImpressionYou(a.get()), 10 * 15 + 21 * 2);
}

// Checks the three early ways out of SilentMode: the player on one side, two different areas, and
// a being paired with itself.
TEST_F(TalkFlowTest, WithThePlayerOrApartLittleHappens)
{
    Pair();
    Table({Line(1, 1, "0", "", 44)}, {1});
    HumanData::SetPlayerId(b->ManId());
    TalkData::SilentMode(a.get(), b.get());
    EXPECT_EQ(a->ImpressionYou(b.get()), 1);
    EXPECT_EQ(b->ImpressionYou(a.get()), 1);
    // The player mark is removed first, so that the next talk is stopped by the areas and not by
    // the player rule.
    HumanData::SetPlayerId(0);
    MoveTo(*b, AreaName::area_port1);
    TalkData::SilentMode(a.get(), b.get());
    EXPECT_EQ(a->ImpressionYou(b.get()), 1) << "different areas: nothing";
    // Nothing is expected here beyond returning: equal ids end the call at its first check.
    TalkData::SilentMode(a.get(), a.get());
}

// Two shown citizens stop for their talk: one standing in a house entrance pauses one second so
// that it clears the doorway, the other one or two seconds by the draw.
TEST_F(TalkFlowTest, ASpeakerInAnEntrancePausesOneSecond)
{
    engine::Runtime runtime;
    // With the clock fixed, pauses run down only through the Advance calls below, so the
    // half-second steps are exact.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    Pair();
    Table({Line(1, 1)}, {1});
    // Gives a citizen an actor in the field. The actor is marked initialized by hand before it is
    // attached, and the asserts below confirm that both count as in view.
    auto show = [](HumanData& man) {
        Animal* actor = engine::GameObject::Create(man.Name().value_or("Citizen"))->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, true);
        man.SetViewObject(actor);
        return actor;
    };
    Animal* atDoor = show(*a);
    show(*b);
    engine::GameObject* door = engine::GameObject::Create("Entrance1");
    door->SetTag("Entrance1");
    // The zone's entrance tag is what IsStayEntranceZone is expected to recognise; b gets no zone
    // and so takes the random pause.
    atDoor->SetStayZone(door->AddComponent<Zone>());
    ASSERT_TRUE(a->IsView() && b->IsView());
    ASSERT_TRUE(atDoor->IsStayEntranceZone());

    bool otherLonger = false;
    // Several seeds are needed because b's pause is drawn; one seed could show only the one-second
    // or only the two-second case.
    for (int32_t seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(seed);
        TalkData::SilentMode(a.get(), b.get());
        // The checks fall at 0.5, 1.5 and 3.5 seconds after the talk. At 0.5 both pauses run, at
        // 1.5 a one-second pause is over while a two-second pause still runs, and at 3.5 both are
        // over.
        engine::DeviceClock::Advance(engine::DeviceClock::TicksPerSecond / 2);
        EXPECT_TRUE(a->GetActionData()->IsPauseTimer()) << "seed " << seed;
        EXPECT_TRUE(b->GetActionData()->IsPauseTimer()) << "seed " << seed;
        engine::DeviceClock::Advance(engine::DeviceClock::TicksPerSecond);
        EXPECT_FALSE(a->GetActionData()->IsPauseTimer()) << "the doorway speaker waits one second; seed " << seed;
        // Collected over the seeds, since a single draw of one second for b is also right.
        otherLonger = otherLonger || b->GetActionData()->IsPauseTimer();
        // Also lets b's longer pause end before the next seed starts a new talk.
        engine::DeviceClock::Advance(engine::DeviceClock::TicksPerSecond * 2);
        EXPECT_FALSE(b->GetActionData()->IsPauseTimer()) << "at most two seconds; seed " << seed;
    }
    EXPECT_TRUE(otherLonger) << "away from the door some draws give two seconds";
    // The citizens belong to the fixture and outlive the local runtime, so they must let go of
    // their actors before it is destroyed.
    a->SetViewObject(nullptr);
    b->SetViewObject(nullptr);
    // The fixed clock is static; without this it would stay fixed for the tests that follow.
    engine::DeviceClock::UseSystem();
}

TEST_F(TalkFlowTest, ADateWithoutASpotOpenerEnds)
{
    Pair();
    Table({Line(1, 1, "0")}, {1}, {});
    // The two dates mirror each other: same hour and place, each naming the other citizen as
    // partner.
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
    // Runs the slot directly, without the impression that ExecuteEffect adds, so the slot's own
    // point can be told apart.
    EXPECT_FALSE(TalkEffect::Execute(0, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 1);
    Table({Line(1, 1, "0", "", 0)}, {1});
    // Starts from 1, adds 1 for speaking and 1 for slot 0, which gives the 3 expected below.
    EXPECT_FALSE(TalkData::ExecuteEffect(1, a.get(), b.get()));
    EXPECT_EQ(a->ImpressionYou(b.get()), 3) << "speaking adds 1 and slot 0 another";
    EXPECT_TRUE(TalkEffect::Execute(129, a.get(), b.get(), 0)) << "the abort slot";
    EXPECT_FALSE(TalkEffect::Execute(130, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 4);

    HumanData::SetPlayerId(b->ManId());
    // Skipping alone is not the case under test; b was made the player first, and the pair of
    // conditions holds slot 44 back.
    WorldData::SetIsSkipping(true);
    EXPECT_FALSE(TalkEffect::Execute(44, a.get(), b.get(), 0));
    EXPECT_EQ(a->ImpressionYou(b.get()), 4) << "a skip with the player runs nothing";
    // The flag is static, so it is put back before other tests run.
    WorldData::SetIsSkipping(false);
}

TEST_F(TalkFlowTest, TheIntroductionSlotClearsEveryIntroducedMarkOfTheSpeaker)
{
    Pair();
    std::vector<FriendInfo> friends;
    // The three friends are Bea, Cy and Di, in this order, and the same records serve both lists
    // below.
    for (const std::shared_ptr<HumanData>& other : {b, Person("Cy", M, 10, 0), Person("Di", F, 10, 0)}) {
        FriendInfo info(other->ManId());
        info.setRank(FriendRank::Friends);
        info.SetIsIntroduce(true);
        friends.push_back(info);
    }
    AnimalDataTestAccess::SetFriends(*a, friends);
    // b knows only Cy, also with the introduced mark set, to show that the listener's list is left
    // alone.
    AnimalDataTestAccess::SetFriends(*b, std::vector<FriendInfo>{friends[1]});
    // Makes sure that a mark is found beforehand; otherwise the check after the slot would pass
    // without proving anything.
    ASSERT_TRUE(a->FindIntroduce().IsExist());
    TalkEffect::Execute(71, a.get(), b.get(), 0);
    EXPECT_FALSE(a->FindIntroduce().IsExist());
    // The count and the rank guard against clearing the marks by dropping the friends themselves.
    EXPECT_EQ(a->ListFriendsCount(), 3) << "the relations stay";
    EXPECT_EQ(a->FindFriendRank(b->ManId()), FriendRank::Friends);
    EXPECT_TRUE(b->FindIntroduce().IsExist()) << "only the speaker's marks go";
}

// There is room for one pending event: slot 77 asks for Drink, then slot 127 puts TeaTime in its
// place. The end of the talk uses up what is left.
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

TEST_F(TalkFlowTest, OnlyATalkOfTwoCitizensKeepsItsEventToTheEnd)
{
    Pair();
    auto mofu = AnimalData::Create<MofuData>(Info().Today().get());
    WorldData::AddAnimal(mofu);
    // The mofu must share a's area. In different areas SilentMode returns before it reaches the
    // branch that drops the event.
    MoveTo(*mofu, AreaName::area_castletown_1_1_1F);
    Table({Line(1, 1)}, {1});
    // The event is left over from a and b, not made by the talk with the mofu, so its removal
    // shows that any pending event is dropped there.
    TalkEffect::makeEvent(TalkEffect::EventLabel::TeaTime, a.get(), b.get());
    TalkData::SilentMode(a.get(), mofu.get());
    EXPECT_FALSE(TalkEffect::isMakeEvent()) << "no later talk starts it";
}

TEST_F(TalkFlowTest, AFailedEngagementCancelsTheBooking)
{
    Pair();
    TalkEffect::OpenProposePanel(a.get(), b.get());
    // The panel is opened for two citizens without any bond, so the engagement fails. The schedule
    // is then searched under both names, because a booking left for either one would be wrong.
    EXPECT_EQ(a->GetFiance(), nullptr) << "strangers cannot become fiances";
    EXPECT_EQ(WorldData::WeddingSchedules()->Find(a.get()), nullptr);
    EXPECT_EQ(WorldData::WeddingSchedules()->Find(b.get()), nullptr);
}

// Slots 8, 9 and 10 build on each other. Slot 8 makes strangers FreshLover, slot 10 changes
// nothing yet, slot 9 leads to HandLover, and running slot 9 again leaves that rank as it is.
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
    // HandLover is reached by now, so it is the absent engagement that keeps slot 13 from marrying
    // them.
    TalkEffect::Execute(13, a.get(), b.get(), 0);
    EXPECT_FALSE(a->IsMarriaged()) << "no marriage without an engagement";
}

TEST_F(TalkFlowTest, ChildChances)
{
    // One household setup with its expected chance. children live in the couple's own house,
    // babies are counted across the kingdom, and age applies to both parents.
    struct Case {
        const char* what;
        int32_t children;
        int32_t babies;
        bool player;
        uint8_t age;
        int32_t chance;
    };
    // The second and third rows differ only in age, which halves the chance from 200 to 100. The
    // last row has no babies at all, so its 0 comes from the six children.
    const std::vector<Case> cases = {
        {"NPC couple, 12 babies", 0, 12, false, 10, 300},
        {"player couple, one child, 20 babies", 1, 20, true, 10, 200},
        {"the same, old", 1, 20, true, 20, 100},
        {"six children", 6, 0, true, 10, 0},
    };
    // A new house number for each case, starting at 10, keeps one couple's children out of the
    // next couple's household.
    uint32_t house = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mama = Person("Ann", F, c.age, 0);
        auto papa = Person("Abe", M, c.age, 0);
        std::vector<uint32_t> kids;
        for (int32_t i = 0; i < c.children; ++i) {
            // The kids are created with the house number before the house itself exists; House
            // then receives their ids together with the parents'.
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
        // Confirms that exactly this case's babies are counted before the chance is read, since
        // the chance depends on that number.
        ASSERT_EQ(WorldData::Companys()->BabyCount(), c.babies);
        EXPECT_EQ(TalkEffect::MakeChildChance(mama.get(), papa.get(), c.player), c.chance);
        for (const auto& baby : babies) {
            // People made by a case stay in the kingdom. Hiding the babies takes them out of the
            // count, so the next case starts from 0, as the assert below checks.
            baby->SetIsHide(true);
        }
        ASSERT_EQ(WorldData::Companys()->BabyCount(), 0);
    }
}

// Calls the child effect directly, without a talk. The couple is married and shares house 1;
// between the two halves only the hour changes.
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
    // A static list of free houses, installed for this test and taken back by TearDown.
    WorldData::SetAreaFreeHouseNormal(homes);
    SetDay(2, 10, GameDate::Hour::Afternoon);
    // Twenty tries make it unlikely that the daytime result is just bad luck with the draw.
    for (int i = 0; i < 20; ++i) {
        TalkEffect::exeMakeChild(papa.get(), mama.get(), 0);
    }
    EXPECT_FALSE(mama->IsPregnancy()) << "no child at noon";
    SetDay(2, 10, GameDate::Hour::Night);
    // Conception is drawn by chance, so it gets up to 40 tries and stops at the first success.
    for (int i = 0; i < 40 && !mama->IsPregnancy(); ++i) {
        TalkEffect::exeMakeChild(papa.get(), mama.get(), 0);
    }
    EXPECT_TRUE(mama->IsPregnancy());
    // A conception also leaves its mark in the day's baby value, which is no longer 0.
    EXPECT_NE(Info().TodayBaby(), 0u);
}

// A man and a woman of the kingdom talk with the shipped lines, several times in each part of
// each day, and live through the day changes: they become friends, lovers and fiances with a
// booked wedding, hold a date on the way, marry with a ticker line that a save keeps, and conceive
// at night.
class ShippedTalkScenario : public TalkFlowTest {
protected:
    void SetUp() override
    {
        TalkFlowTest::SetUp();
        // The loader has to exist before the tables are first asked for, because the shipped lines
        // are read through it.
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // Leaves the tables absent again, so the first talk loads the shipped ones instead of
        // finding some installed earlier.
        TalkData::ResetClassState();
    }
    void TearDown() override
    {
        // Unloaded while the engine runtime is still alive, before the base fixture clears the
        // tables.
        ResourceLoad::Unload();
        TalkFlowTest::TearDown();
    }

    // A member rather than a local, so the engine is there before SetUp creates the loader and
    // stays until after TearDown.
    engine::Runtime runtime;
};

// Follows one couple through the shipped lines in three stages: talks by day until the engagement,
// the wedding with its news and a save, then nights until a pregnancy. Each stage starts from the
// state the one before it left.
TEST_F(ShippedTalkScenario, FromStrangersToParents)
{
    // The story rests on many draws. The fixed seed makes it repeat; changed lines or an
    // additional draw can shift its course and call for another seed.
    engine::Random::InitState(86);
    Pair();
    a->SetCompany(HumanData::Group::People);
    b->SetCompany(HumanData::Group::People);
    HumanDataTestAccess::life(*a) = 400;
    HumanDataTestAccess::life(*b) = 400;
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(9, AreaName::area_castletown_2_1_1F));
    // Enabled before the wedding, whose news line is read back further down.
    WorldData::TelopMessages()->EnableTelop();
    const AreaName meeting = AreaName::area_castletown_1_1_1F;

    // These marks stay set once seen, because the states themselves pass: Friends gives way to a
    // lover's rank, and a date is over again before the loop ends.
    bool friends = false;
    bool planned = false;
    bool held = false;
    bool lovers = false;
    const GameDate::Hour hours[] = {GameDate::Hour::Morning, GameDate::Hour::Afternoon, GameDate::Hour::Evening};
    int32_t day = 0;
    // Ends on the day of the engagement, or after 120 rounds, in which case the assert below
    // fails.
    for (; day < 120 && !a->IsEngaged(); ++day) {
        for (const GameDate::Hour hour : hours) {
            // The remainder keeps the day in 0..29, so round 30 uses day 0 again, still in year 2.
            SetDay(2, day % 30, hour);
            // A date is set for today but has not begun yet.
            if (a->TodayDate() && !a->IsDate()) {
                // The couple keeps its appointment.
                MoveTo(*a, a->TodayDateRendezvous());
                MoveTo(*b, a->TodayDateRendezvous());
            }
            for (int talk = 0; talk < 6; ++talk) {
                // Both directions are tried, since the first speaker picks the opener. That makes
                // 12 talks in each part of the day and 36 in a round.
                TalkData::SilentMode(a.get(), b.get());
                TalkData::SilentMode(b.get(), a.get());
                friends = friends || a->FindFriendRank(b->ManId()) == Rank::Friends;
                planned = planned || a->TomorrowDate() != nullptr;
                held = held || a->IsDate();
                lovers = lovers || a->IsLover(b.get());
            }
        }
        // A date may have moved the two to its meeting place, so they are brought back before the
        // next round.
        MoveTo(*a, meeting);
        MoveTo(*b, meeting);
        a->ToZeroImpression();
        b->ToZeroImpression();
    }
    EXPECT_TRUE(friends);
    EXPECT_TRUE(planned) << "a date is planned";
    EXPECT_TRUE(held) << "and held";
    EXPECT_TRUE(lovers);
    ASSERT_TRUE(a->IsEngaged()) << "after " << day << " days";
    EXPECT_EQ(a->GetFiance(), b);
    ASSERT_NE(WorldData::WeddingSchedules()->Find(a.get()), nullptr) << "the wedding is booked";

    // The wedding day: the ticker reports it, and a save keeps the line.
    ASSERT_TRUE(a->SetHusband(b.get(), true));
    const std::optional<std::string> news = WorldData::TelopMessages()->GetLastMessage();
    ASSERT_TRUE(news.has_value());
    // Only the name is looked for, so the wording of the shipped news can change without breaking
    // this test.
    EXPECT_NE(news->find("Abe"), std::string::npos) << *news;
    SaveManagerTestAccess::OpenWrite();
    WorldData::TelopMessages()->Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    // Ends the writing before the same bytes are opened for reading; the second reset leaves no
    // open record behind.
    SaveManager::Reset();
    SaveManagerTestAccess::OpenRead(bytes);
    const std::shared_ptr<TelopData> back = TelopData::Load5792();
    SaveManager::Reset();
    // Compares the whole optional, so a lost line fails as well as a changed one.
    EXPECT_EQ(back->GetLastMessage(), news);
    // The wedding's outcome gives the couple a household of their own.
    House(3, Id(a), Id(b));
    MarryInto(a, 3);
    MarryInto(b, 3);
    // The nights below are about a married couple, so the bond is checked from b's side before
    // they start.
    ASSERT_EQ(b->GetHusband(), a);

    for (int night = 0; night < 20 && !b->IsPregnancy(); ++night) {
        SetDay(3, night % 30, GameDate::Hour::Night);
        // Cleared for each night, so that a value left from an earlier one has no bearing on the
        // next try.
        Info().SetTodayBaby(0);
        TalkData::SilentMode(a.get(), b.get());
        TalkData::SilentMode(b.get(), a.get());
    }
    EXPECT_TRUE(b->IsPregnancy()) << "the married couple conceives at night";
}

// The pending event in the field: the player's event with a controller plays as a scene; two
// citizens out of sight have it resolved by the schedule with their names queued.
class TalkEventInTheField : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        // Cleared before the field is taken down, so no pending event keeps hold of its beings.
        TalkEffect::clearEvent();
        FieldFixture::TearDown();
    }
};

TEST_F(TalkEventInTheField, SceneOrSilentEvent)
{
    ScheduleSystem* schedule = gs->ScheduleManager();
    ASSERT_NE(schedule, nullptr);
    auto ann = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Female);
    auto bob = testing::AddKingdomCitizen("Bob", 20, ProfileData::SexCode::Male);
    // Both stand in the same area, so the place is not what decides between scene and schedule.
    ann->SetNowArea(AreaName::area_castletown_1_1_1F);
    bob->SetNowArea(AreaName::area_castletown_1_1_1F);

    // No controller exists yet, so the event cannot be played as a scene and falls to the
    // schedule.
    TalkEffect::makeEvent(TalkEffect::EventLabel::TeaTime, ann.get(), bob.get());
    TalkEffect::StartEvent();
    EXPECT_FALSE(TalkEffect::isMakeEvent());
    // The pickup takes the event out of the queue. The null check at the end relies on this,
    // because the same label is used three times.
    const auto queued = schedule->pickupTalkEvent("TeaTime");
    ASSERT_NE(queued, nullptr) << "out of sight the schedule resolves it";
    EXPECT_EQ(queued->Animal1(), ann);
    EXPECT_EQ(queued->Animal2(), bob);

    // From here on a controller is present, so the next two events differ only in whether the
    // player takes part.
    engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AreaController>();
    ASSERT_NE(AreaController::Instance(), nullptr);
    TalkEffect::makeEvent(TalkEffect::EventLabel::TeaTime, ann.get(), bob.get());
    TalkEffect::StartEvent();
    EXPECT_NE(schedule->pickupTalkEvent("TeaTime"), nullptr) << "without the player it stays silent";

    // Same label and same controller as before, but with the player as first being, which sends
    // the event to the scene and leaves the schedule's queue empty.
    TalkEffect::makeEvent(TalkEffect::EventLabel::TeaTime, player, ann.get());
    TalkEffect::StartEvent();
    EXPECT_EQ(schedule->pickupTalkEvent("TeaTime"), nullptr) << "the player's event goes to the scene";
    EXPECT_FALSE(TalkEffect::isMakeEvent());
}

} // namespace
} // namespace kingdom::talk_data_flow_test
