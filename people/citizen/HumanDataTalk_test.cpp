// Tests of a citizen's talk partner, hunger by the time of day, broken hearts, date marks, manual control and running pace.
#include "people/citizen/HumanData.h"

#include <optional>

#include <gtest/gtest.h>

#include "field/Animal.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "talk/TalkData.h"
#include "testing/AnimalTestAccess.h"
#include "testing/WorldFixture.h"

namespace kingdom::human_data_talk_test {
namespace {

using Access = AnimalDataTestAccess;
using Human = HumanDataTestAccess;
using Code = ActionData::ActionCode;
using Flags = HumanData::humanFlags;

// A world with helpers for the clock and the player. A citizen counts as the player through the id
// held by Info(), so the tests can compare a player and another citizen made in the same way.
class HumanTalkTest : public testing::WorldFixture {
protected:
    // The clock at the given part of the day and period of today.
    void SetTime(GameDate::Hour hour, GameDate::Koku koku)
    {
        // A day has 16 periods, four parts of four, and the remainder is taken off to get back to
        // its first period. If today is 37, the day starts at 32, and an hour value of 1 with a
        // koku value of 2 gives 32 + 4 + 2 = 38.
        const int32_t day = Today() - Today() % 16;
        Info().Today()->Set(day + static_cast<int32_t>(hour) * 4 + static_cast<int32_t>(koku), 0.0f);
    }

    std::shared_ptr<HumanData> AddPlayer(const std::string& name)
    {
        std::shared_ptr<HumanData> man = AddCitizen(name);
        // There is one player id, so a second call would make the new citizen the player in place
        // of the first.
        Info().SetPlayerId(man->ManId());
        return man;
    }
};

TEST_F(HumanTalkTest, TheTalkPartnerComesFromTheAction)
{
    auto man = AddCitizen("Ari");
    auto you = AddCitizen("Bea");
    auto mofu = AddBeing<MofuData>();
    // Without a talk the partner is id 0 and a null pointer.
    EXPECT_EQ(man->TalkWho(), 0u);
    EXPECT_EQ(man->TalkYou(), nullptr);
    man->setActionData(Code::Talk, you.get(), AreaName::unknown);
    EXPECT_EQ(man->ViewAction(), Code::Talk);
    EXPECT_EQ(man->TalkWho(), you->ManId());
    EXPECT_EQ(man->TalkYou(), you);
    EXPECT_TRUE(man->IsTalkYou(you->ManId()));
    EXPECT_FALSE(man->IsTalkYou(mofu->AnimalId()));
    // A mofu cannot speak: the talk record stays empty.
    man->setActionData(Code::Talk, mofu.get(), AreaName::unknown);
    // The failed talk also replaces the earlier one: the partner is now nobody, not Bea.
    EXPECT_EQ(man->ViewAction(), Code::None);
    EXPECT_EQ(man->TalkWho(), 0u);
    // The id is compared with that of the partner, which is 0 when there is none. Asking about 0
    // therefore gives true outside a talk, and a caller must not read that as a real partner.
    EXPECT_TRUE(man->IsTalkYou(0));
}

TEST_F(HumanTalkTest, ACitizenIsHungryOnlyBelowTwo)
{
    auto man = AddCitizen("Ari");
    auto mofu = AddBeing<MofuData>();
    // The value falls as a being gets emptier. At 2 a mofu is already hungry and a citizen is not,
    // so the two kinds have different limits.
    man->SetHungry(2);
    mofu->SetHungry(2);
    EXPECT_FALSE(man->IsHungry());
    EXPECT_TRUE(mofu->IsHungry());
    man->SetHungry(1);
    EXPECT_TRUE(man->IsHungry());
}

// Until early afternoon only a nearly empty citizen goes to the tavern; later a half-empty one does.
TEST_F(HumanTalkTest, TavernHungerByThePartOfTheDay)
{
    using H = GameDate::Hour;
    using K = GameDate::Koku;
    struct Case {
        H hour;
        K koku;
        bool atFive;
    };
    // The rows show that the change comes between the second and third periods of the afternoon. A
    // citizen at 5 stays away from the tavern before it and goes after it, while 1 is hungry and 7
    // is not in every row.
    const Case cases[] = {
        {H::Morning, K::First, false},    {H::Morning, K::Fourth, false},  {H::Afternoon, K::First, false},
        {H::Afternoon, K::Second, false}, {H::Afternoon, K::Third, true},  {H::Afternoon, K::Fourth, true},
        {H::Evening, K::First, true},     {H::Night, K::Fourth, true},
    };
    auto man = AddCitizen("Ari");
    for (const Case& c : cases) {
        // Names the period of the day in a failure message, since the same checks run for each
        // row.
        SCOPED_TRACE(static_cast<int>(c.hour) * 4 + static_cast<int>(c.koku));
        SetTime(c.hour, c.koku);
        man->SetHungry(5);
        EXPECT_EQ(man->IsTavernaHungry(), c.atFive);
        man->SetHungry(1);
        EXPECT_TRUE(man->IsTavernaHungry());
        man->SetHungry(7);
        EXPECT_FALSE(man->IsTavernaHungry());
    }
}

TEST_F(HumanTalkTest, BrokenHeartsLowerHappinessEvenAtTheLimit)
{
    auto man = AddCitizen("Ari");
    // The amount is read from the happiness table, so the test holds for any negative value there.
    const int32_t amount = HappyData::Value(HappyData::Type::BrokenHeart);
    ASSERT_LT(amount, 0);
    man->incBrokenHeart();
    EXPECT_EQ(man->CountBrokenHeart(), 1);
    // A new citizen starts at happiness 0, so the total equals the amount itself.
    EXPECT_EQ(man->Happy(), amount);

    // 255 is the highest count. One more broken heart must neither wrap it to 0 nor skip the loss
    // of happiness.
    Human::brokenHeart(*man) = 255;
    man->SetHappy(100);
    // Clears the mark that something has changed, which all beings share. It has to come after the
    // lines that prepare the citizen, so that a mark seen later comes from incBrokenHeart alone.
    AnimalData::ChangeCancel(false);
    man->incBrokenHeart();
    EXPECT_EQ(man->CountBrokenHeart(), 255);
    EXPECT_EQ(man->Happy(), 100 + amount);
    EXPECT_TRUE(AnimalData::IsChanged()); // the happiness changed
}

TEST_F(HumanTalkTest, TheChaserMarkStartsAChaseAndItsEndTakesTheFatigueAway)
{
    auto man = AddCitizen("Ari");
    auto you = AddCitizen("Bea");
    // A value other than 0, so that the rest at the end of the date can be seen.
    Access::SetFatigue(*man, 9);
    AnimalData::ChangeCancel(false);
    man->BeginDateMarkChaser();
    EXPECT_TRUE(man->IsDateChaser());
    EXPECT_TRUE(man->IsDate());
    EXPECT_TRUE(AnimalData::IsChanged());
    ASSERT_NE(man->GetActionData(), nullptr);
    // The mark brings its own action; the test never sets one.
    EXPECT_EQ(man->ViewAction(), Code::DateChase);
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), AreaName::unknown); // no partner today

    // While the date runs, resets leave the chase alone.
    man->ResetAction();
    EXPECT_EQ(man->ViewAction(), Code::DateChase);

    // Ending the mark does what ResetAction could not do during the date: the chase is gone. The
    // given id is kept as the partner of the finished date, and the fatigue drops from 9 to 0.
    man->EndDateMarkChaser(you->ManId());
    EXPECT_FALSE(man->IsDateChaser());
    EXPECT_EQ(man->ViewAction(), Code::None);
    EXPECT_EQ(man->TestAfterDate(), you->ManId());
    EXPECT_EQ(man->NowFatigue(), 0);
}

TEST_F(HumanTalkTest, TheLeaderMarkEndsWithAnEmptyAction)
{
    auto man = AddCitizen("Ari");
    auto you = AddCitizen("Bea");
    man->BeginDateMarkLeader();
    // The leader's action is set here by the test, with a goal, whereas the chaser's came with the
    // mark.
    man->setActionData(Code::DateLead, AreaName::area_waterfall);
    Access::SetFatigue(*man, 4);
    EXPECT_EQ(man->ViewAction(), Code::DateLead);
    man->EndDateMarkLeader(you->ManId());
    EXPECT_FALSE(man->IsDateLeader());
    EXPECT_EQ(man->ViewAction(), Code::None);
    EXPECT_EQ(man->TestAfterDate(), you->ManId());
    // This is the difference between the two roles: the id of the partner is kept for both, but
    // the leader's fatigue is left as it was.
    EXPECT_EQ(man->NowFatigue(), 4); // only the chaser rests
}

TEST_F(HumanTalkTest, HeldAtHomeWhenCriticallyIllOrWithANewBabyAtNight)
{
    auto man = AddCitizen("Ari");
    SetTime(GameDate::Hour::Morning, GameDate::Koku::First);
    EXPECT_FALSE(man->IsHomeRestraint());
    // A new baby alone does not hold the citizen by day. The checks below take the last period of
    // the afternoon and the first of the evening, the two sides of the change.
    man->setHumanFlags(static_cast<uint32_t>(Flags::HaveBaby));
    EXPECT_FALSE(man->IsHomeRestraint());
    SetTime(GameDate::Hour::Afternoon, GameDate::Koku::Fourth);
    EXPECT_FALSE(man->IsHomeRestraint());
    SetTime(GameDate::Hour::Evening, GameDate::Koku::First);
    EXPECT_TRUE(man->IsHomeRestraint());
    // The baby flag is cleared and the clock put back to morning, so that illness is the one
    // remaining reason to be held.
    man->clrHumanFlags(static_cast<uint32_t>(Flags::HaveBaby));
    man->setHumanFlags(static_cast<uint32_t>(Flags::Dangerously));
    SetTime(GameDate::Hour::Morning, GameDate::Koku::First);
    EXPECT_TRUE(man->IsHomeRestraint());
    // The flag is still set, but the rule applies only at home: in another area the citizen is not
    // held there.
    MoveTo(*man, AreaName::area_fomos);
    EXPECT_FALSE(man->IsHomeRestraint());
}

TEST_F(HumanTalkTest, ManualControlBelongsToThePlayerOffDates)
{
    auto player = AddPlayer("Pia");
    auto other = AddCitizen("Ole");
    // Two questions are kept apart in this test. isManualNormal tells whether the citizen may be
    // controlled by hand at all, and IsManual also requires that no action is under way.
    EXPECT_TRUE(player->isManualNormal());
    EXPECT_TRUE(player->IsManual()); // a new being's action has no code
    EXPECT_FALSE(other->isManualNormal());

    // A move that is under way takes the hand control but not the right to it.
    player->setActionData(AreaName::area_waterfall);
    EXPECT_TRUE(player->isManualNormal());
    EXPECT_FALSE(player->IsManual());
    // Marking the action as finished is enough; it does not have to be removed or replaced.
    player->GetActionData()->SetFinish();
    EXPECT_TRUE(player->IsManual());

    // Each flag is cleared again before the next is set, so every refusal has a single cause.
    player->setHumanFlags(static_cast<uint32_t>(Flags::DateChaser));
    EXPECT_FALSE(player->isManualNormal());
    player->clrHumanFlags(static_cast<uint32_t>(Flags::DateChaser));
    player->setHumanFlags(static_cast<uint32_t>(Flags::DateLeader));
    EXPECT_FALSE(player->isManualNormal());
    player->clrHumanFlags(static_cast<uint32_t>(Flags::DateLeader));

    // Critically ill away from home (it has no home here): held.
    player->setHumanFlags(static_cast<uint32_t>(Flags::Dangerously));
    EXPECT_FALSE(player->isManualNormal());
    player->clrHumanFlags(static_cast<uint32_t>(Flags::Dangerously));

    // Any id stored here ends manual control, although the player itself is still registered and
    // has no flag set. It comes last because it is not undone.
    Human::deadPlayer(*player) = ManID(other->ManId());
    EXPECT_FALSE(player->isManualNormal());
}

TEST_F(HumanTalkTest, ManualControlWithARepeatingGathering)
{
    auto player = AddPlayer("Pia");
    auto other = AddCitizen("Ole");
    EXPECT_TRUE(player->IsManual8142()); // no action code
    // These four gathering actions leave the player in control while they are still running, as
    // IsManual would not for a move.
    for (Code code : {Code::PickFree, Code::Mine, Code::Herb, Code::RiverCollect}) {
        SCOPED_TRACE(static_cast<int>(code));
        player->setActionData(code, player.get(), AreaName::unknown);
        // Makes sure that the result comes from the kind of action and not from its having ended.
        ASSERT_FALSE(player->GetActionData()->IsFinished());
        EXPECT_TRUE(player->IsManual8142());
        other->setActionData(code, other.get(), AreaName::unknown);
        EXPECT_FALSE(other->IsManual8142());
    }
    // Fishing is not one of the four, so control returns only when it is finished.
    player->setActionData(Code::Fishing, player.get(), AreaName::unknown);
    EXPECT_FALSE(player->IsManual8142());
    player->GetActionData()->SetFinish();
    EXPECT_TRUE(player->IsManual8142());
    // The fishing is still marked as finished here, so the refusal comes from the date alone: a
    // date outweighs a free hand.
    player->setHumanFlags(static_cast<uint32_t>(Flags::DateLeader));
    EXPECT_FALSE(player->IsManual8142());
}

TEST_F(HumanTalkTest, WhoRunsOnTheWay)
{
    auto player = AddPlayer("Pia");
    auto child = AddCitizen("Kim", 0, 30 * 2);
    auto adult = AddCitizen("Ada");
    // Everyone starts in the same area, so the waterfall is somewhere else for all three and gives
    // them a way to go.
    for (const auto& man : {player, child, adult}) {
        MoveTo(*man, AreaName::area_fountainpark);
    }
    child->IncDay(); // the age in years is counted by the daily step
    ASSERT_TRUE(child->IsChild());
    ASSERT_FALSE(adult->IsChild());

    // The player runs while it walks somewhere by an action, not while its hand is free.
    EXPECT_FALSE(player->IsRunning());
    player->setActionData(AreaName::area_waterfall);
    EXPECT_TRUE(player->IsRunning());
    // The action and its target are unchanged, yet in this area the player does not run.
    MoveTo(*player, AreaName::area_thermae);
    EXPECT_FALSE(player->IsRunning());
    MoveTo(*player, AreaName::area_waterfall); // arrived: the target is the current area
    EXPECT_FALSE(player->IsRunning());
    // Back where the player was seen running with the same action, so the next two refusals come
    // from the date flag and from the stored id.
    MoveTo(*player, AreaName::area_fountainpark);
    player->setHumanFlags(static_cast<uint32_t>(Flags::DateLeader));
    EXPECT_FALSE(player->IsRunning());
    player->clrHumanFlags(static_cast<uint32_t>(Flags::DateLeader));
    Human::deadPlayer(*player) = ManID(adult->ManId());
    EXPECT_FALSE(player->IsRunning());

    // Other citizens run only as children walking freely.
    child->setActionData(AreaName::area_waterfall);
    adult->setActionData(AreaName::area_waterfall);
    EXPECT_TRUE(child->IsRunning());
    EXPECT_FALSE(adult->IsRunning());
    child->setHumanFlags(static_cast<uint32_t>(Flags::DateChaser));
    EXPECT_FALSE(child->IsRunning());
    child->clrHumanFlags(static_cast<uint32_t>(Flags::DateChaser));
    // The target is the area the child is already in, so there is no way left to run.
    child->setActionData(AreaName::area_fountainpark);
    EXPECT_FALSE(child->IsRunning());
    // The way to the waterfall is the same as before, but it belongs to fishing and is not a free
    // walk, so even a child does not run.
    child->setActionData(Code::Fishing, child.get(), AreaName::area_waterfall);
    EXPECT_FALSE(child->IsRunning());
}

// A citizen who changes area renews its talk with one citizen it talked with today, never the
// player; the player's own list is left alone.
TEST_F(HumanTalkTest, ChangingAreaRenewsOneTalkButNotWithThePlayer)
{
    // The choice of the talk to renew is random, and the seed makes the run repeatable. The result
    // does not hang on it, since pal is the only one of the two who may be chosen.
    engine::Random::InitState(7);
    auto player = AddPlayer("Pia");
    auto kid = AddCitizen("Kit"); // not grown: it meets nobody new
    auto pal = AddCitizen("Bea");
    std::vector<FriendInfo> list;
    for (const auto& who : {player, pal}) {
        FriendInfo info(who);
        // The impression is what marks the record as talked today; without it there would be no
        // talk to renew.
        info.AddImpression(1); // talked today
        list.push_back(info);
    }
    Access::SetFriends(*kid, list);
    kid->ClearTodayTalkMarkRandom();
    EXPECT_TRUE(kid->FindFriend(player->ManId()).IsAlreadyTalk());
    EXPECT_FALSE(kid->FindFriend(pal->ManId()).IsAlreadyTalk());
    // Nobody was added: a citizen who is not grown renews a talk but meets nobody new.
    EXPECT_EQ(kid->ListFriendsCount(), 2);

    // The last record built above is that of pal, still marked as talked today, because the call
    // changed only the list of kid.
    Access::SetFriends(*player, std::vector<FriendInfo>{list.back()});
    player->ClearTodayTalkMarkRandom();
    EXPECT_TRUE(player->FindFriend(pal->ManId()).IsAlreadyTalk());
    EXPECT_EQ(player->ListFriendsCount(), 1);
}

// An adult with room in its list takes note of a citizen drawn from the registry, never the player.
TEST_F(HumanTalkTest, AnAdultChangingAreaMeetsSomebody)
{
    auto player = AddPlayer("Pia");
    auto man = AddCitizen("Ari");
    auto stranger = AddCitizen("Cid");
    for (const auto& grown : {player, man, stranger}) {
        // The daily step brings the age up to date. All three take it, so that the stranger is
        // grown as well.
        grown->Profile()->IncDay();
    }
    ASSERT_TRUE(man->IsAdult());
    // The man already knows the player, and there is no third citizen but the stranger. The player
    // stays in the list and one record is added, which makes two.
    Access::SetFriends(*man, std::vector<FriendInfo>{FriendInfo(player)});
    man->ClearTodayTalkMarkRandom();
    EXPECT_TRUE(man->FindFriend(stranger->ManId()).IsExist()) << "the only citizen the draw may take";
    EXPECT_EQ(man->ListFriendsCount(), 2);
}


// Two shown citizens touching: the talk waits for the end of the frame; one talk line raises both
// impressions when it is held.
class CollisionTalkTest : public testing::WorldFixture {
protected:
    // Puts two citizens with ready actors in one area on an afternoon, which is what a talk by
    // contact needs. The engine runtime is made before the actors that live in it.
    void SetUp() override
    {
        WorldFixture::SetUp();
        TalkData::ResetClassState();
        // An empty entry and a single line to say, so the outcome of a talk does not depend on
        // which line is drawn.
        std::vector<TalkData::msgData> lines{TalkData::msgData(),
                                             TalkData::msgData::Parse("{ 1, 1, {0}, { }, 1, \"\", 0, 44, 0, \"line\", \"\" },")};
        TalkData::SetTables(std::move(lines), {1}, {});
        runtime.emplace();
        a = AddCitizen("Ari");
        b = AddCitizen("Bea", 0, 30 * 7, ProfileData::SexCode::Female);
        for (HumanData* man : {a.get(), b.get()}) {
            MoveTo(*man, AreaName::area_fountainpark);
            Animal* actor = engine::GameObject::Create(*man->Name())->AddComponent<Animal>();
            // Set by hand, because no frame has run yet that could have initialized the actor.
            AnimalTestAccess::SetInitialized(*actor, true);
            man->SetViewObject(actor);
        }
        SetHour(GameDate::Hour::Afternoon);
    }
    // The runtime, which the actors need, is taken down before the world.
    void TearDown() override
    {
        TalkData::ResetClassState();
        runtime.reset();
        WorldFixture::TearDown();
    }
    // Sets a fixed date, so calling it again changes the part of the day but does not move to
    // another day, which matters for talks that count once a day.
    void SetHour(GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(202, 5, hour, GameDate::Koku::Second).Value(), 0.0f);
    }
    // Only a gets a record; b knows nothing of a. This is enough for the talk to skip the coin
    // flip for strangers.
    void Acquainted()
    {
        FriendInfo info(b->ManId());
        info.setRank(FriendRank::Acquaintance);
        Access::SetFriends(*a, std::vector<FriendInfo>{info});
    }

    // Optional, so that it can start after the base set-up and end before the base tear-down.
    std::optional<engine::Runtime> runtime;
    std::shared_ptr<HumanData> a, b;
};

TEST_F(CollisionTalkTest, AcquaintancesTalkAtTheEndOfTheFrame)
{
    Acquainted();
    ASSERT_TRUE(a->IsView() && b->IsView());
    // True means that the talk was accepted, not that it has taken place. It is held when the
    // runtime finishes the step below.
    ASSERT_TRUE(a->CollisionTalk(b.get()));
    EXPECT_EQ(b->ImpressionYou(a.get()), 0) << "nothing during the contact";
    runtime->Step(0.02f);
    // The impression of b rises although b had no record of a before.
    EXPECT_GT(b->ImpressionYou(a.get()), 0);
    EXPECT_TRUE(a->IsAlreadyTalk(b.get(), false));
    // Talked today: no second talk, either way.
    EXPECT_FALSE(a->CollisionTalk(b.get()));
    EXPECT_FALSE(b->CollisionTalk(a.get()));
}

TEST_F(CollisionTalkTest, BothSidesAreTestedAgainWhenTheTalkIsHeld)
{
    Acquainted();
    ASSERT_TRUE(a->CollisionTalk(b.get()));
    // The flag is set between the acceptance and the end of the frame. A date that begins in this
    // gap cancels the talk, and neither side gains an impression.
    HumanDataTestAccess::phFlags(*b) |= static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    runtime->Step(0.02f);
    EXPECT_EQ(b->ImpressionYou(a.get()), 0);
    EXPECT_EQ(a->ImpressionYou(b.get()), 0);
}

TEST_F(CollisionTalkTest, StrangersNeverTalkAtNightAndByDayOnACoinFlip)
{
    SetHour(GameDate::Hour::Night);
    // Many seeds are tried, since a single refusal could also be a lost coin flip.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_FALSE(a->CollisionTalk(b.get())) << "seed " << seed;
    }
    SetHour(GameDate::Hour::Afternoon);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // The test draws the first number itself and seeds again, so CollisionTalk sees the same
        // number: even means a talk, odd none. This holds only while the coin is the first draw
        // CollisionTalk makes.
        const bool heads = (EngineUtility::Random() & 1) == 0;
        engine::Random::InitState(seed);
        // No frame runs inside the loop, so an accepted talk is never held and does not block the
        // next seed as a talk of today.
        EXPECT_EQ(a->CollisionTalk(b.get()), heads) << "seed " << seed;
    }
    // Acquaintances also talk at night.
    SetHour(GameDate::Hour::Night);
    // Night is the hour at which strangers were refused for every seed, so the record alone makes
    // the difference.
    Acquainted();
    EXPECT_TRUE(a->CollisionTalk(b.get()));
}

TEST_F(CollisionTalkTest, NoTalkWithThePlayerWithoutActorsOrInATalk)
{
    Acquainted();
    // Null and the citizen itself are refused without any set-up.
    EXPECT_FALSE(a->CollisionTalk(nullptr));
    EXPECT_FALSE(a->CollisionTalk(a.get()));
    ASSERT_TRUE(b->StartTalkMove(a.get()));
    EXPECT_FALSE(a->CollisionTalk(b.get())) << "b walks to a talk";
    // Each obstacle is removed before the next one is tried, so that every refusal has one cause:
    // here the walk to a talk, then the player id.
    b->ResetAction();
    Info().SetPlayerId(b->ManId());
    EXPECT_FALSE(a->CollisionTalk(b.get()));
    // Id 0 means that no citizen is the player, which leaves the absent actor as the last
    // obstacle.
    Info().SetPlayerId(0);
    b->SetViewObject(nullptr);
    EXPECT_FALSE(a->CollisionTalk(b.get()));
}

} // namespace
} // namespace kingdom::human_data_talk_test
