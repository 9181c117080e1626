// Tests of whom a citizen walks up to within its family and love life: the chances of the spouse, child, lover and parent talks, the star-day face, the talk after a date, fetching the family home at night and the test of leaving a lover.
#include "people/citizen/HumanData.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom::human_data_talk_family_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Mood = PersonalityData::personalFlags;
using Rank = FriendRank;
using Rules = HumanDataTestAccess;

constexpr uint16_t TalkedToday = static_cast<uint16_t>(FriendInfo::masks::MaskTalk);

// A household of father, mother and their children in a home of its own (working day 5 of year
// 202, Afternoon, unless a test says otherwise).
class FamilyTalkTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("family_talk_");
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        Master::Initialize();
        for (uint32_t id : {ItemLabel::BabyMilk, HumanData::starFaces[0], HumanData::starFaces[1], HumanData::starFaces[2]}) {
            testing::AddBagItemRow(id, {});
        }
        SetDay(Hour::Afternoon);
    }
    void TearDown() override
    {
        Master::Initialize();
        folder.reset();
        // Nothing read from the test's folder is kept: the texts are read again from the game's.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        SystemTextExt::GetText(SystemText::OK);
        testing::KinTree::TearDown();
    }

    void SetDay(Hour hour, int32_t day = 5) { Info().Today()->Set(GameDate(202, day, hour, Koku::Second).Value(), 0); }

    // Father and mother wed in household 1; the children are born into it; all stand at home.
    void Family(std::vector<std::pair<std::string, uint8_t>> kids = {})
    {
        father = Person("Father", M, 12, 10);
        mother = Person("Mother", F, 12, 11);
        std::vector<uint32_t> ids;
        for (const auto& [name, age] : kids) {
            children.push_back(Person(name, M, age, 1));
            ids.push_back(Id(children.back()));
        }
        House(1, Id(father), Id(mother), ids);
        MarryInto(father, 1);
        MarryInto(mother, 1);
        for (HumanData* man : {father.get(), mother.get()}) {
            MoveTo(*man, man->HomeArea());
        }
        for (const auto& child : children) {
            MoveTo(*child, father->HomeArea());
        }
    }

    static FriendInfo Record(const std::shared_ptr<HumanData>& who, Rank rank = Rank::Acquaintance, bool talked = false,
                             int32_t impression = 0)
    {
        FriendInfo info(who->ManId());
        info.setRank(rank);
        // A gain of impression marks today's talk: the mark is set as asked.
        info.AddImpression(impression);
        if (talked) {
            info.setUserMark(TalkedToday);
        } else {
            info.ClearTodayTalkMark();
        }
        return info;
    }
    static void Relations(HumanData& man, std::vector<FriendInfo> list) { AnimalDataTestAccess::SetFriends(man, std::move(list)); }

    // For many seeds, the rule's answer is whether the first draw of the random source was below
    // chance in 100; the seeds cover the draws chance - 1 and chance.
    static void ExpectChance(int32_t chance, const std::function<bool()>& rule, const std::function<void()>& reset)
    {
        // Chances outside 1..99 have no edge to cover.
        bool below = chance <= 0 || chance >= 100;
        bool at = below;
        for (uint32_t seed = 1; seed < 5000 && (!below || !at || seed < 200); ++seed) {
            reset();
            engine::Random::InitState(seed);
            const int32_t x = EngineUtility::Random() % 100;
            below = below || x == chance - 1;
            at = at || x == chance;
            engine::Random::InitState(seed);
            ASSERT_EQ(rule(), x < chance) << "draw " << x << " seed " << seed;
        }
        EXPECT_TRUE(below && at) << "the seeds never drew next to " << chance;
    }

    // A walk to a being talked with today is refused right after one to the same being; a walk
    // to a third talked-with citizen in between lets the next trial start afresh.
    void Unblock(HumanData& man)
    {
        if (!pal) {
            pal = Person("Pal", M, 12, 30);
            House(30, Id(pal));
            MoveTo(*pal, A::area_waterfall);
        }
        if (!man.FindFriend(pal->ManId()).IsExist()) {
            std::vector<FriendInfo> list = man.ListFriends().value_or(std::vector<FriendInfo>{});
            list.push_back(Record(pal, Rank::Acquaintance, true));
            Relations(man, std::move(list));
        }
        man.StartTalkMove(pal.get());
        man.ResetAction();
    }

    std::optional<testing::AreaTableFolder> folder;
    std::shared_ptr<HumanData> father, mother, pal;
    std::vector<std::shared_ptr<HumanData>> children;
};

TEST_F(FamilyTalkTest, AGentlePositiveSpouseAtHomeOnAWorkingMorningTalksForSure)
{
    SetDay(Hour::Morning);
    Family();
    HumanDataTestAccess::Mood(*father, 2, 1, 2, {Mood::Positive, Mood::Gentle});
    ASSERT_TRUE(father->IsMarriaged());
    ASSERT_FALSE(Info().Today()->IsHoliday());
    ExpectChance(100, [&] { return Rules::talkToHusband(*father); }, [&] { Unblock(*father); });
    EXPECT_EQ(father->TalkWho(), mother->ManId());

    // On a working morning both must be at home.
    father->ResetAction();
    MoveTo(*mother, A::area_fountainpark);
    EXPECT_FALSE(Rules::talkToHusband(*father));
    // Talked already and side by side: never again today.
    MoveTo(*mother, mother->HomeArea());
    Relations(*father, {Record(mother, Rank::Husband, true)});
    EXPECT_FALSE(Rules::talkToHusband(*father));
}

TEST_F(FamilyTalkTest, APlainSpouseChanceAddsTheMoodTerms)
{
    Family();
    // Neither positive nor passive, neither gentle nor cruel: 70 + 10 + 10.
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {});
    ExpectChance(90, [&] { return Rules::talkToHusband(*father); }, [&] { Unblock(*father); });
    // Passive and cruel, talked already but in another area: 0 + 5 + 5.
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {Mood::Passive, Mood::Cruel});
    Relations(*father, {Record(mother, Rank::Husband, true)});
    MoveTo(*mother, A::area_fountainpark);
    SetDay(Hour::Evening);
    ExpectChance(10, [&] { return Rules::talkToHusband(*father); }, [&] { Unblock(*father); });
}

TEST_F(FamilyTalkTest, ChildChancesByAgeTalkAndPlace)
{
    Family({{"Baby", 0}});
    const std::shared_ptr<HumanData> baby = children.front();
    ASSERT_TRUE(baby->IsBaby());
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {});
    HumanDataTestAccess::Mood(*mother, 1, 1, 1, {});
    const auto reset = [&] {
        Unblock(*father);
        Unblock(*mother);
    };
    ExpectChance(90, [&] { return Rules::talkToChild(*father); }, reset);
    EXPECT_EQ(father->TalkWho(), baby->ManId());

    // A father who already talked with his baby, in another area: 5 in 100; a mother: 10.
    Relations(*father, {Record(baby, Rank::Acquaintance, true)});
    Relations(*mother, {Record(baby, Rank::Acquaintance, true)});
    MoveTo(*father, A::area_fountainpark);
    MoveTo(*mother, A::area_fountainpark);
    ExpectChance(5, [&] { return Rules::talkToChild(*father); }, reset);
    ExpectChance(10, [&] { return Rules::talkToChild(*mother); }, reset);
    // Beside the baby: 15 and 30.
    MoveTo(*father, father->HomeArea());
    MoveTo(*mother, mother->HomeArea());
    ExpectChance(15, [&] { return Rules::talkToChild(*father); }, reset);
    ExpectChance(30, [&] { return Rules::talkToChild(*mother); }, reset);
}

TEST_F(FamilyTalkTest, AnOlderChildTalkedWithIsPassedOverAndOneAwayMustBeNear)
{
    Family({{"Kid", 4}});
    const std::shared_ptr<HumanData> kid = children.front();
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {});
    Relations(*father, {Record(kid, Rank::Acquaintance, true)});
    for (int32_t round = 0; round < 30; ++round) {
        EXPECT_FALSE(Rules::talkToChild(*father));
    }
    Relations(*father, {});
    MoveTo(*kid, A::area_fountainpark);
    for (int32_t round = 0; round < 30; ++round) {
        EXPECT_FALSE(Rules::talkToChild(*father)) << "a child away from home and from its parent";
    }
    MoveTo(*father, A::area_fountainpark);
    ExpectChance(70, [&] { return Rules::talkToChild(*father); }, [&] { Unblock(*father); });
}

TEST_F(FamilyTalkTest, AHungryBabyGetsMilkAndAChildAStarFaceBeforeTheStarDay)
{
    Family({{"Baby", 0}});
    const std::shared_ptr<HumanData> baby = children.front();
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {});
    baby->SetHungry(0);
    ASSERT_TRUE(baby->IsHungry());
    bool talked = false;
    for (int32_t round = 0; round < 50 && !talked; ++round) {
        talked = Rules::talkToChild(*father);
    }
    ASSERT_TRUE(talked);
    EXPECT_EQ(father->HandItemId(), ItemLabel::BabyMilk);
    EXPECT_EQ(father->CountItem(ItemLabel::BabyMilk), 1);
}

TEST_F(FamilyTalkTest, ParentsBringAStarFaceFromTheSecondOnward)
{
    Family({{"Kid", 4}});
    const std::shared_ptr<HumanData> kid = children.front();
    HumanDataTestAccess::Mood(*father, 1, 1, 1, {});
    // The day before the star day.
    int32_t day = 0;
    for (; day < 30; ++day) {
        Info().Today()->Set(GameDate(202, day, Hour::Afternoon, Koku::Second).Value(), 0);
        if (Info().Today()->IsBeforeStar()) {
            break;
        }
    }
    ASSERT_LT(day, 30);
    for (int32_t round = 0; round < 40; ++round) {
        HumanDataTestAccess::bagItems(*father).reset();
        father->ResetAction();
        if (!Rules::talkToChild(*father)) {
            continue;
        }
        const uint32_t face = father->HandItemId();
        EXPECT_TRUE(face == HumanData::starFaces[1] || face == HumanData::starFaces[2]) << face;
    }
    // A face it holds is taken first; a child that has one gets none.
    HumanDataTestAccess::bagItems(*father).reset();
    father->AddItem(HumanData::starFaces[0], 1);
    father->ResetAction();
    for (int32_t round = 0; round < 40 && !Rules::talkToChild(*father); ++round) {
        father->ResetAction();
    }
    EXPECT_EQ(father->HandItemId(), HumanData::starFaces[0]);
    father->RemoveHandItem(true);
    kid->AddItem(HumanData::starFaces[2], 1);
    father->ResetAction();
    for (int32_t round = 0; round < 40 && !Rules::talkToChild(*father); ++round) {
        father->ResetAction();
    }
    EXPECT_EQ(father->TalkWho(), kid->ManId());
    EXPECT_EQ(father->HandItemId(), 0u);
}

// On the star day a child visits the player at once, else its first untalked friend, or a later
// one holding a present (items 1600 to 1699) when the first holds none.
TEST_F(FamilyTalkTest, TheStarDayChildPrefersThePlayerThenAFriendWithAPresent)
{
    testing::AddBagItemRow(1650, {});
    auto kid = Person("Kid", M, 4, 40);
    auto talked = Person("Talked", F, 12, 41);
    auto plain = Person("Plain", F, 12, 42);
    auto giver = Person("Giver", F, 12, 43);
    auto late = Person("Late", F, 12, 44);
    giver->AddItem(1650, 1);
    late->AddItem(1650, 1);
    ASSERT_TRUE(giver->FindBagItem(1600, 1699).IsExist());
    Relations(*kid, {Record(talked, Rank::Friends, true), Record(plain, Rank::Friends), Record(giver, Rank::Friends),
                     Record(late, Rank::Friends)});
    EXPECT_EQ(kid->findStarChildTarget(), giver);
    Relations(*kid, {Record(plain, Rank::Friends), Record(late, Rank::Acquaintance)});
    EXPECT_EQ(kid->findStarChildTarget(), late);
    Relations(*kid, {Record(giver, Rank::Friends), Record(plain, Rank::Friends)});
    EXPECT_EQ(kid->findStarChildTarget(), giver) << "a later friend without a present keeps the first";
    auto pc = Person("Pc", M, 12, 45);
    Info().SetPlayerId(pc->ManId());
    Relations(*kid, {Record(giver, Rank::Friends), Record(pc, Rank::Acquaintance), Record(late, Rank::Friends)});
    EXPECT_EQ(kid->findStarChildTarget(), pc);
    Relations(*kid, {Record(talked, Rank::Friends, true)});
    EXPECT_EQ(kid->findStarChildTarget(), nullptr);
}

TEST_F(FamilyTalkTest, APrimePassiveCruelLoverChanceIsFifty)
{
    auto he = Person("He", M, 12, 20);
    auto she = Person("She", F, 12, 21);
    House(20, Id(he));
    House(21, Id(she));
    MoveTo(*he, A::area_fountainpark);
    MoveTo(*she, A::area_waterfall);
    ASSERT_TRUE(he->IsPrime());
    HumanDataTestAccess::Mood(*he, 1, 1, 1, {Mood::Passive, Mood::Cruel});
    Relations(*he, {Record(she, Rank::FreshLover)});
    Relations(*she, {Record(he, Rank::FreshLover)});
    ASSERT_EQ(he->GetLover(), she);
    ExpectChance(50, [&] { return Rules::talkToLover(*he, false, false); }, [&] { Unblock(*he); });

    // Talked already in another area: 20 − 5 − 5 − 10 = 0, which drops her.
    he->ResetAction();
    Relations(*he, {Record(she, Rank::FreshLover, true)});
    for (int32_t round = 0; round < 30; ++round) {
        EXPECT_FALSE(Rules::talkToLover(*he, false, false));
    }
    // Neither positive nor gentle in the Morning: no talk either.
    Relations(*he, {Record(she, Rank::FreshLover)});
    SetDay(Hour::Morning);
    for (int32_t round = 0; round < 30; ++round) {
        EXPECT_FALSE(Rules::talkToLover(*he, false, false));
    }
    // At Night, or married, never.
    SetDay(Hour::Night);
    HumanDataTestAccess::Mood(*he, 2, 1, 2, {Mood::Positive, Mood::Gentle});
    EXPECT_FALSE(Rules::talkToLover(*he, true, false));
}

TEST_F(FamilyTalkTest, AStudentAsksATalkedParentForLunchOnASchoolMorning)
{
    SetDay(Hour::Morning);
    Family({{"Pupil", 4}});
    const std::shared_ptr<HumanData> pupil = children.front();
    pupil->Profile()->IsAdmission();
    ASSERT_TRUE(pupil->IsStudent());
    HumanDataTestAccess::Mood(*pupil, 1, 1, 1, {});
    Relations(*pupil, {Record(mother, Rank::Friends, true), Record(father, Rank::Friends, true)});
    // c = 100 + 6 + 6: certain, the mother first.
    ExpectChance(112, [&] { return Rules::talkToParents(*pupil, true); }, [&] { Unblock(*pupil); });
    EXPECT_EQ(pupil->TalkWho(), mother->ManId());
    // Not for lunch, or on a holiday, or to the player: talked and side by side is enough.
    pupil->ResetAction();
    EXPECT_FALSE(pupil->talkToParent(mother.get(), false));
    SetDay(Hour::Morning, 3);
    ASSERT_TRUE(Info().Today()->IsHoliday());
    EXPECT_FALSE(pupil->talkToParent(mother.get(), true));
    SetDay(Hour::Morning);
    Info().SetPlayerId(mother->ManId());
    EXPECT_FALSE(pupil->talkToParent(mother.get(), true));
}

TEST_F(FamilyTalkTest, ParentChancesOfAStudentAndAnOlderChild)
{
    SetDay(Hour::Morning);
    Family({{"Pupil", 4}, {"Grown", 7}});
    const std::shared_ptr<HumanData> pupil = children[0];
    const std::shared_ptr<HumanData> grown = children[1];
    pupil->Profile()->IsAdmission();
    ASSERT_TRUE(pupil->IsStudent());
    ASSERT_FALSE(grown->IsStudent());
    HumanDataTestAccess::Mood(*pupil, 1, 1, 1, {Mood::Positive, Mood::Gentle});
    HumanDataTestAccess::Mood(*grown, 1, 1, 1, {Mood::Passive, Mood::Cruel});
    // A student on a school Morning beside its parent: 40 + 40 + 9 + 9.
    ExpectChance(98, [&] { return pupil->talkToParent(mother.get(), false); }, [&] { Unblock(*pupil); });
    // Not a student, beside its parent: 50 + 3 + 3; away from it: 20 + 3 + 3.
    ExpectChance(56, [&] { return grown->talkToParent(mother.get(), false); }, [&] { Unblock(*grown); });
    MoveTo(*mother, A::area_fountainpark);
    ExpectChance(26, [&] { return grown->talkToParent(mother.get(), false); }, [&] { Unblock(*grown); });
    // A parent away from home in the Afternoon of a school day is not asked by a student.
    SetDay(Hour::Afternoon);
    for (int32_t round = 0; round < 30; ++round) {
        EXPECT_FALSE(pupil->talkToParent(mother.get(), false));
    }
}

TEST_F(FamilyTalkTest, FetchingHomeNeedsAnAwayHouseholdMemberInTheSameArea)
{
    SetDay(Hour::Night);
    Family({{"Kid", 4}});
    const std::shared_ptr<HumanData> kid = children.front();
    // Everyone at home: nobody to fetch.
    EXPECT_FALSE(Rules::tryWithGoHome(*father));
    EXPECT_FALSE(father->withGoHomeTalk(mother.get()));
    MoveTo(*father, A::area_fountainpark);
    MoveTo(*kid, A::area_fountainpark);
    EXPECT_FALSE(Rules::tryWithGoHome(*father)) << "not at home himself";
    EXPECT_FALSE(mother->withGoHomeTalk(father.get())) << "he stands elsewhere";
    MoveTo(*mother, A::area_fountainpark);
    EXPECT_TRUE(mother->withGoHomeTalk(father.get()));
    EXPECT_EQ(mother->TalkWho(), father->ManId());
    mother->ResetAction();
    // Already heading home, on a date or in a talk: left alone.
    father->setActionData(father->HomeArea());
    EXPECT_FALSE(mother->withGoHomeTalk(father.get()));
    HumanDataTestAccess::phFlags(*kid) |= static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    EXPECT_FALSE(mother->withGoHomeTalk(kid.get()));
    HumanDataTestAccess::phFlags(*kid) &= ~static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    EXPECT_TRUE(mother->withGoHomeTalk(kid.get()));
    EXPECT_FALSE(kid->withGoHomeTalk(mother.get())) << "she walks to a talk";
    EXPECT_FALSE(mother->withGoHomeTalk(nullptr));
}

// After an outing Ann's partner Ben stands with her at the waterfall, a date spot: on a draw
// below Ben's gentle rate Ann walks up to him, once for that date.
TEST_F(FamilyTalkTest, AfterADateTheCitizenWalksUpToItsPartnerOnceOnHisGentleDraw)
{
    auto ann = Person("Ann", F, 12, 40);
    auto ben = Person("Ben", M, 12, 41);
    auto eve = Person("Eve", F, 12, 42);
    for (auto& [man, house] : {std::pair{ann, 40u}, std::pair{ben, 41u}, std::pair{eve, 42u}}) {
        House(house, Id(man));
        MoveTo(*man, A::area_waterfall);
    }
    ASSERT_TRUE(AreaNameExt::IsDateSpot(A::area_waterfall));
    Relations(*ann, {Record(eve), Record(ben)});
    HumanDataTestAccess::afterDateMan(*ben) = ann->ManId();
    HumanDataTestAccess::afterDateMan(*eve) = ben->ManId();
    Rules::Mood(*ben, 1, 1, 3, {});
    Rules::Mood(*eve, 1, 1, 3, {});

    ASSERT_TRUE(Rules::talkAfterDate(*ann));
    EXPECT_EQ(ann->ViewAction(), Code::Talk);
    EXPECT_EQ(ann->TalkWho(), ben->ManId()) << "the partner of her outing, not Eve of another";
    ann->ResetAction();
    Unblock(*ann);
    EXPECT_FALSE(Rules::talkAfterDate(*ann)) << "once for the date";
    ann->ClearOutDungeon(); // the next outing
    Unblock(*ann);
    EXPECT_TRUE(Rules::talkAfterDate(*ann));
    ann->ResetAction();
    ann->ClearOutDungeon();

    const struct {
        const char* what;
        A annAt;
        A benAt;
    } away[] = {{"no date spot", A::area_port1, A::area_port1}, {"he stands elsewhere", A::area_waterfall, A::area_shrine}};
    for (const auto& c : away) {
        MoveTo(*ann, c.annAt);
        MoveTo(*ben, c.benAt);
        Unblock(*ann);
        EXPECT_FALSE(Rules::talkAfterDate(*ann)) << c.what;
    }
    MoveTo(*ann, A::area_waterfall);
    MoveTo(*ben, A::area_waterfall);

    // A gentle value of 0: 400 in 1000.
    Rules::Mood(*ben, 1, 1, 0, {});
    bool walked = false;
    bool stayed = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ann->ResetAction();
        ann->ClearOutDungeon();
        Unblock(*ann);
        engine::Random::InitState(seed);
        const bool below = EngineUtility::RangeRandom(0, 1000) < 400;
        engine::Random::InitState(seed);
        EXPECT_EQ(Rules::talkAfterDate(*ann), below) << "seed " << seed;
        (below ? walked : stayed) = true;
    }
    EXPECT_TRUE(walked && stayed);
}

TEST_F(FamilyTalkTest, ALoverIsLeftOnlyForABetterLikedFreeGoodFriend)
{
    auto he = Person("He", M, 12, 20);
    auto she = Person("She", F, 12, 21);
    auto other = Person("Other", F, 12, 22);
    House(20, Id(he));
    House(21, Id(she));
    House(22, Id(other));
    for (HumanData* man : {he.get(), she.get(), other.get()}) {
        man->SetCompany(HumanData::Group::People); // groups that may marry
    }
    Relations(*he, {Record(she, Rank::FreshLover, false, 100), Record(other, Rank::GoodFriend, false, 200)});
    ASSERT_EQ(he->GetLover(), she);
    EXPECT_TRUE(he->TestChangeLover());
    Relations(*he, {Record(she, Rank::FreshLover, false, 300), Record(other, Rank::GoodFriend, false, 200)});
    EXPECT_FALSE(he->TestChangeLover()) << "the lover is liked better";
    // A good friend who has a lover of her own is no reason.
    auto rival = Person("Rival", M, 12, 23);
    House(23, Id(rival));
    Relations(*he, {Record(she, Rank::FreshLover, false, 100), Record(other, Rank::GoodFriend, false, 200)});
    Relations(*other, {Record(rival, Rank::FreshLover)});
    EXPECT_FALSE(he->TestChangeLover());
    // Without a lover: false.
    Relations(*he, {Record(other, Rank::GoodFriend, false, 200)});
    EXPECT_FALSE(he->TestChangeLover());
}

} // namespace
} // namespace kingdom::human_data_talk_family_test
