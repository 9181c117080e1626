// Tests of a citizen's answer to what it is doing, its friend limits, the charm that may replace a friend, and whom it can introduce.
#include "people/citizen/HumanData.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"

namespace kingdom::human_data_talk_friends_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Rank = FriendRank;

// Runs each test on its own copies of the area, system text and activity files and on a fixed
// afternoon clock. A test may therefore rewrite or delete an answer file, provided it also drops
// what was already read from it.
class FriendTalkTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("friend_talk_");
        folder->CopyShipped("AreaData_en.txt");
        folder->CopyShipped("SystemText_en.txt");
        folder->CopyShipped("TalkActivity_en.txt");
        // Texts read by earlier tests could still be held in memory, so they are dropped once the
        // copies are in place. The next lookup then reads from the folder.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        HumanDataTestAccess::ForgetTalkActivity();
        Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Afternoon, GameDate::Koku::Second).Value(), 0);
    }
    void TearDown() override
    {
        // The folder goes before the texts are dropped and read again. In the other order the
        // final read could still pick up a file a test had rewritten.
        HumanDataTestAccess::ForgetTalkActivity();
        folder.reset();
        // Nothing read from the test's folder is kept: the texts are read again from the game's.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        // This call is made for its side effect of loading the system texts; its result is not
        // used.
        SystemTextExt::GetText(SystemText::OK);
        testing::KinTree::TearDown();
    }

    // A citizen of that age in a home of its own.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Sex sex, uint8_t age)
    {
        // The person and the house take the same family number, and the number goes up only after
        // both have used it. The first citizen gets family 1, the second family 2, so no two
        // citizens made here share a home.
        auto man = Person(name, sex, age, nextFamily);
        House(nextFamily++, Id(man));
        MoveTo(*man, A::area_fountainpark);
        return man;
    }

    // The answers of the resource as written.
    void WriteActivity(const nlohmann::ordered_json& json) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the next lines drop the old texts. With a named stream still open, a read could
        // find an incomplete file.
        std::ofstream(folder->Root() / "Text" / "TalkActivity_en.txt", std::ios::binary) << json.dump();
        ResourceLoad::Unload();
        HumanDataTestAccess::ForgetTalkActivity();
    }

    // Builds a record from an id and a rank only. The citizen does not have to know the owner of
    // the record in return.
    static FriendInfo Record(const std::shared_ptr<HumanData>& who, Rank rank)
    {
        FriendInfo info(who->ManId());
        info.setRank(rank);
        return info;
    }
    // Replaces the whole list, so each call starts a new situation and nothing from the previous
    // one remains.
    static void Relations(HumanData& man, std::vector<FriendInfo> list) { AnimalDataTestAccess::SetFriends(man, std::move(list)); }

    // Optional, so that the folder can be made after the base set-up and removed in the middle of
    // the tear-down.
    std::optional<testing::AreaTableFolder> folder;
    // Starts at 1; the charm test passes 0 to Person directly and builds no houses.
    uint32_t nextFamily = 1;
};

TEST_F(FriendTalkTest, TheShippedAnswersCoverEveryActionForBothAges)
{
    const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json("TalkActivity_en");
    ASSERT_TRUE(json.has_value());
    for (const EnumItem& item : EnumUtility::Items<Code>()) {
        // None stands for no action and needs no entry in the resource.
        if (static_cast<Code>(item.value) == Code::None) {
            continue;
        }
        const std::string name(item.name);
        // A fatal check, because the lines below index the constant json by this name, which is
        // not allowed for a missing key.
        ASSERT_TRUE(json->contains(name)) << name;
        for (const char* age : {"adult", "child"}) {
            ASSERT_TRUE((*json)[name].contains(age) && (*json)[name][age].is_string()) << name << " " << age;
            EXPECT_FALSE((*json)[name][age].get<std::string>().empty()) << name << " " << age;
        }
    }
    // These keys are chosen by where a citizen is going and not by its action, so they are checked
    // apart from the loop over the action names.
    for (const char* key : {"Pub", "Bathing", "Dungeon"}) {
        EXPECT_TRUE(json->contains(key)) << key;
    }
}

TEST_F(FriendTalkTest, WhatDoingByActionGoalAndAge)
{
    // FreeRandom and Bathing have a text for both ages, while Pub and Fishing have one for adults
    // only. The gaps lead to the replies for nothing to tell further down.
    WriteActivity({{"FreeRandom", {{"adult", "strolling"}, {"child", "playing"}}},
                   {"Pub", {{"adult", "drinking"}}},
                   {"Bathing", {{"adult", "bathing"}, {"child", "splashing"}}},
                   {"Fishing", {{"adult", "fishing"}}}});
    auto man = Citizen("Man", M, 10);
    auto kid = Citizen("Kid", M, 4);
    auto baby = Citizen("Baby", F, 0);
    ASSERT_TRUE(baby->IsBaby());

    // Home: a single space inside a longer line, the resource's text as a whole line.
    ASSERT_TRUE(man->setActionData(man->HomeArea()));
    ASSERT_EQ(man->GetActionData()->Action(), Code::FreeRandom);
    EXPECT_EQ(man->WhatDoingAnswer(false), " ");
    EXPECT_EQ(man->WhatDoingAnswer(true), "strolling");

    struct Case {
        A goal;
        std::string adult;
        std::string child;
    };
    const Case cases[] = {
        {A::area_tavern1, "drinking", "playing"}, // "Pub" has no child text: "FreeRandom" is not tried again
        {A::area_thermae, "bathing", "splashing"},
        {A::area_waterfall, "strolling", "playing"},
    };
    // All three goals are set by the same call, and the goal then picks the key: the tavern looks
    // up Pub and the thermae Bathing. The waterfall has no key of its own here and answers from
    // FreeRandom, so the man says "strolling" and the kid "playing".
    for (const Case& c : cases) {
        ASSERT_TRUE(man->setActionData(c.goal)) << EnumUtility::GetName(c.goal);
        ASSERT_TRUE(kid->setActionData(c.goal));
        EXPECT_EQ(man->WhatDoingAnswer(false), c.adult) << EnumUtility::GetName(c.goal);
        const std::string kidAnswer = kid->WhatDoingAnswer(false);
        // The child column is not compared for the tavern, where the kid gives the reply of a
        // child with nothing to tell.
        if (c.goal == A::area_tavern1) {
            EXPECT_EQ(kidAnswer, "Nothing much!");
        } else {
            EXPECT_EQ(kidAnswer, c.child) << EnumUtility::GetName(c.goal);
        }
    }
    // Without the age key, an action without a member, or no action: the texts of nothing to tell.
    kid->StartFishingMove(A::unknown);
    // The reply for nothing to tell depends on age. The kid, fishing without a child text, says
    // "Nothing much!", and the man without an action says "Oh, nothing in particular." The baby
    // says "..." even though Bathing has texts for both ages.
    EXPECT_EQ(kid->GetActionData()->Action(), Code::Fishing);
    EXPECT_EQ(kid->WhatDoingAnswer(true), "Nothing much!");
    man->ResetAction();
    EXPECT_EQ(man->WhatDoingAnswer(true), "Oh, nothing in particular.");
    ASSERT_TRUE(baby->setActionData(A::area_thermae));
    EXPECT_EQ(baby->WhatDoingAnswer(true), "...");
}

TEST_F(FriendTalkTest, ATavernMoveAnswersFromFreeRandomWithoutPubAndFromDungeonWithIt)
{
    // Pub is left out entirely here, and then the tavern move does fall back to FreeRandom. In the
    // test above the key was present and lacked only the age, which gave no such fallback.
    WriteActivity({{"FreeRandom", {{"adult", "strolling"}}}, {"Dungeon", {{"adult", "exploring"}}}});
    auto man = Citizen("Man", M, 10);
    ASSERT_TRUE(man->setActionData(A::area_tavern1));
    EXPECT_EQ(man->WhatDoingAnswer(false), "strolling");
    ASSERT_TRUE(AreaData::IsDungeon(A::dungeon_1));
    // The action is put in place directly instead of through setActionData. Its goal, checked on
    // the next line, is what leads to the Dungeon text.
    AnimalDataTestAccess::SetActionData(*man, std::make_shared<ActionData>(A::dungeon_1));
    ASSERT_EQ(man->GoalArea(), A::dungeon_1);
    EXPECT_EQ(man->WhatDoingAnswer(false), "exploring");
    man->ResetAction();
    // A missing resource leaves the texts of nothing to tell.
    std::filesystem::remove(folder->Root() / "Text" / "TalkActivity_en.txt");
    // The file is removed first and the stored texts are dropped after it, so no earlier read can
    // supply an answer.
    ResourceLoad::Unload();
    HumanDataTestAccess::ForgetTalkActivity();
    EXPECT_EQ(man->WhatDoingAnswer(false), "Oh, nothing in particular.");
}

// The limit counts the records above the rank that name an existing citizen; it is reached once
// their number is the friend limit less 2, 3 or 4 (32 for a citizen).
TEST_F(FriendTalkTest, FriendLimitsAreReachedByTheNumberOfQualifyingRecords)
{
    auto man = Citizen("Man", M, 10);
    auto pal = Citizen("Pal", M, 10);
    // The marks follow from this number: 32 - 2 = 30 records for friends, 32 - 3 = 29 for good
    // friends and 32 - 4 = 28 for best friends. The cases below are written for 32, so a changed
    // limit stops the test here.
    ASSERT_EQ(man->limitFriendCount(), 32);
    struct Case {
        int32_t count;
        Rank rank;
        bool friends;
        bool good;
        bool best;
    };
    // The rows sit on both sides of each mark. 29 records of Disagreeable reach the good mark
    // only: they are one short of 30, and their rank does not count towards best friends, where 28
    // would be enough. 30 of Acquaintance count for none of the three.
    const Case cases[] = {
        {0, Rank::Friends, false, false, false},     {1, Rank::DontLike, false, false, false},
        {29, Rank::Friends, false, false, false},    {30, Rank::Friends, true, false, false},
        {30, Rank::Acquaintance, false, false, false}, {28, Rank::Disagreeable, false, false, false},
        {29, Rank::Disagreeable, false, true, false}, {27, Rank::Rival, false, false, false},
        {28, Rank::BestFriend, false, false, true},  {28, Rank::OldLover, false, false, true},
    };
    for (const Case& c : cases) {
        // The list holds the same record many times over. Records are counted one by one, so
        // repeated entries for one citizen each add to the number.
        Relations(*man, std::vector<FriendInfo>(static_cast<size_t>(c.count), Record(pal, c.rank)));
        EXPECT_EQ(man->IsOverLimitFriends(), c.friends) << c.count << " of rank " << static_cast<int>(c.rank);
        EXPECT_EQ(man->IsOverLimitGoodFriends(), c.good) << c.count << " of rank " << static_cast<int>(c.rank);
        EXPECT_EQ(man->IsOverLimitBestFriends(), c.best) << c.count << " of rank " << static_cast<int>(c.rank);
    }
    // A record of nobody does not count.
    std::vector<FriendInfo> list(29, Record(pal, Rank::Friends));
    // No citizen has this id. The list has 30 records, which would reach the mark for friends, but
    // only 29 of them count.
    FriendInfo gone(9999);
    gone.setRank(Rank::Friends);
    list.push_back(gone);
    Relations(*man, list);
    EXPECT_FALSE(man->IsOverLimitFriends());
}

TEST_F(FriendTalkTest, CharmIsComparedWithTheLastQualifyingFriend)
{
    // Ages set the charm apart: the nearer in age, the more charming.
    auto me = Person("Me", M, 10, 0);
    auto far = Person("Far", M, 40, 0);
    auto near = Person("Near", M, 10, 0);
    auto you = Person("You", M, 25, 0);
    // Equal moods for all four leave age as the difference between them.
    for (HumanData* man : {me.get(), far.get(), near.get(), you.get()}) {
        HumanDataTestAccess::Mood(*man, 1, 1, 1, {});
    }
    // The ages differ from that of "Me" by 30, 15 and 0 years, so the charm rises from far through
    // you to near. Every expectation below relies on this order.
    ASSERT_LT(me->CalcCharmYou(far.get()), me->CalcCharmYou(you.get()));
    ASSERT_LT(me->CalcCharmYou(you.get()), me->CalcCharmYou(near.get()));

    Relations(*me, {Record(far, Rank::Friends), Record(near, Rank::Friends)});
    EXPECT_FALSE(me->TestChangeFriendByCharm(you.get())) << "the last friend charms more";
    // The same two records in the other order give the opposite result, because the last
    // qualifying record is the one compared, not the least charming one.
    Relations(*me, {Record(near, Rank::Friends), Record(far, Rank::Friends)});
    EXPECT_TRUE(me->TestChangeFriendByCharm(you.get()));
    // A lover, or a friend below the band, is no friend to replace.
    Relations(*me, {Record(near, Rank::Friends), Record(far, Rank::FreshLover)});
    EXPECT_FALSE(me->TestChangeFriendByCharm(you.get()));
    // One list, two answers: the test for good friends passes over far, whose rank is too low, and
    // compares with near, who charms more. The test for friends takes far, the last record.
    Relations(*me, {Record(near, Rank::GoodFriend), Record(far, Rank::Friends)});
    EXPECT_FALSE(me->TestChangeGoodFriendByCharm(you.get()));
    EXPECT_TRUE(me->TestChangeFriendByCharm(you.get()));
    // Near comes last but is below best friend, so the comparison goes to far and you wins.
    Relations(*me, {Record(far, Rank::BestFriend), Record(near, Rank::GoodFriend)});
    EXPECT_TRUE(me->TestChangeBestFriendByCharm(you.get()));
    EXPECT_FALSE(me->TestChangeBestFriendByCharm(nullptr));
}

TEST_F(FriendTalkTest, IntroductionsListFreeAdultsOfTheOtherSexFromAnotherHome)
{
    // Each of these citizens has a separate home, so the rule about homes removes nobody and the
    // other rules decide.
    auto me = Citizen("Me", F, 10);
    auto you = Citizen("You", M, 10);
    auto free = Citizen("Free", F, 10);
    auto male = Citizen("Male", M, 10);
    auto known = Citizen("Known", F, 10);
    auto girl = Citizen("Girl", F, 4);
    auto taken = Citizen("Taken", F, 10);
    auto later = Citizen("Later", F, 10);
    // The lover is in the list of taken herself. Whether a candidate is free is read from her own
    // records, not from those of the introducer.
    Relations(*taken, {Record(male, Rank::FreshLover)});
    Relations(*you, {Record(known, Rank::Acquaintance)});
    // Five of the six records drop out: you and male by sex, known because you already has a
    // record of her, girl by age and taken by her lover. Free is last in the list yet gets index
    // 0, since only accepted candidates are numbered.
    Relations(*me, {Record(you, Rank::Friends), Record(male, Rank::Friends), Record(known, Rank::Friends),
                    Record(girl, Rank::Friends), Record(taken, Rank::Friends), Record(free, Rank::Friends)});
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), 0), free);
    // An index past the end or below zero gives null.
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), 1), nullptr);
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), -1), nullptr);
    // The list is kept until it is dropped.
    Relations(*me, {Record(later, Rank::Friends), Record(free, Rank::Friends)});
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), 0), free);
    // Whoever changes the relations has to drop the list before new candidates can appear. The
    // rebuilt list follows the order of the friend records: later, then free.
    me->CleanIntroduceCache();
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), 0), later);
    EXPECT_EQ(me->GetIntroduceIndex(you.get(), 1), free);
}

TEST_F(FriendTalkTest, TheIntroducedMarkAndTheRankOfARecord)
{
    auto me = Citizen("Me", F, 10);
    auto you = Citizen("You", M, 10);
    auto stranger = Citizen("Stranger", M, 10);
    FriendInfo info = Record(you, Rank::GoodFriend);
    Relations(*me, {info});
    EXPECT_FALSE(me->IsIntroduceYou(you.get()));
    EXPECT_EQ(me->TestFriendRank(you.get()), Rank::GoodFriend);
    info.SetIsIntroduce(true);
    // The list received a copy of the record, so the mark set on the local one has no effect until
    // the list is replaced.
    Relations(*me, {info});
    EXPECT_TRUE(me->IsIntroduceYou(you.get()));
    EXPECT_FALSE(me->IsIntroduceYou(stranger.get()));
    // Unknown is the answer both for a citizen without a record and for null, so callers cannot
    // tell the two apart by the rank.
    EXPECT_EQ(me->TestFriendRank(stranger.get()), Rank::Unknown);
    EXPECT_EQ(me->TestFriendRank(nullptr), Rank::Unknown);
}

} // namespace
} // namespace kingdom::human_data_talk_friends_test
