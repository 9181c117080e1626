// Tests of whom a citizen seeks out: the partner it courts, a new partner from the population, whom it walks up to on a free move, the temple's hand-over of a junior post and the walk of a retiring temple member to its successor.
#include "people/citizen/HumanData.h"

#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"

namespace kingdom::human_data_seek_test {
namespace {

using A = AreaName;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Mood = PersonalityData::personalFlags;
using Rank = FriendRank;
using Access = HumanDataTestAccess;
using Post = CompanyTemple::TempleRank;
using Man = std::shared_ptr<HumanData>;

// The full talk mask, which Record() sets to make a friend count as talked to today.
constexpr uint16_t TalkedToday = static_cast<uint16_t>(FriendInfo::masks::MaskTalk);

// Grown citizens of households of their own, standing in the fountain park on the Afternoon of
// working day 5 of year 202.
class SeekTest : public testing::KinTree {
protected:
    // The folder with the area table has to be in place before the unload and Master::Initialize,
    // so that the master data is read from it. The date is fixed last, because the talk marks and
    // the temple rules depend on the day.
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("seek_");
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        Master::Initialize();
        Info().Today()->Set(GameDate(202, 5, Hour::Afternoon, Koku::Second).Value(), 0);
    }
    void TearDown() override
    {
        Master::Initialize();
        // The folder goes before the unload, so the read that follows can no longer find its
        // files. Clearing the text cache then makes GetText load again instead of answering from
        // memory.
        folder.reset();
        // Nothing read from the test's folder is kept: the texts are read again from the game's.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        SystemTextExt::GetText(SystemText::OK);
        testing::KinTree::TearDown();
    }

    // A citizen of that sex and age, alone in a household of its own, with a long life ahead.
    Man Grown(const std::string& name, Sex sex, uint8_t age = 12)
    {
        Man man = Person(name, sex, age, next);
        // Each call uses up one household number, so no two citizens made here share a home unless
        // a test moves them together.
        House(next++, Id(man));
        Access::life(*man) = 1000;
        // Everyone starts in the same area. Tests that need distance move one person away, and
        // those that need a couple at home move both.
        MoveTo(*man, A::area_fountainpark);
        // Only citizens made through Grown are listed. Relatives made with Person directly stay in
        // the population after KillAll, so they must not be able to match in a later case.
        made.push_back(man);
        return man;
    }
    // Everybody made so far leaves the population.
    void KillAll()
    {
        for (const Man& man : made) {
            if (man->IsLiving()) {
                Kill(man);
            }
        }
        made.clear();
        // Without this the player id of one case would still be set in the next.
        Info().SetPlayerId(0);
    }

    // Ids print readably in a failure; 0 for nobody.
    static uint32_t Who(const Man& man) { return man ? man->ManId() : 0; }

    // The talk mark is set or cleared explicitly, so a record never depends on the state a new
    // FriendInfo starts with.
    static FriendInfo Record(uint32_t who, Rank rank = Rank::Acquaintance, bool talked = false)
    {
        FriendInfo info(who);
        info.setRank(rank);
        if (talked) {
            info.setUserMark(TalkedToday);
        } else {
            info.ClearTodayTalkMark();
        }
        return info;
    }
    static FriendInfo Record(const Man& who, Rank rank = Rank::Acquaintance, bool talked = false)
    {
        return Record(who->ManId(), rank, talked);
    }
    // Replaces the whole list. The order given here matters, since the seeking methods walk it
    // from the front and testEndTemple reads only the first entry.
    static void Relations(HumanData& man, std::vector<FriendInfo> list) { AnimalDataTestAccess::SetFriends(man, std::move(list)); }
    // The two are lovers of each other.
    static void Lovers(const Man& a, const Man& b)
    {
        Relations(*a, {Record(b, Rank::FreshLover)});
        Relations(*b, {Record(a, Rank::FreshLover)});
    }

    CompanyTemple& Temple() { return *WorldData::Companys()->Temples; }
    // Writes the post directly and does not vacate one the person already holds; a test that moves
    // somebody must empty the old post itself.
    void Appoint(const Man& man, Post post) { Temple().DicMembers()[static_cast<size_t>(post)] = ManID(man->ManId()); }

    std::optional<testing::AreaTableFolder> folder;
    std::vector<Man> made;
    uint32_t next = 1;
};

// Every case courts for a man of 12, so the expected partner follows from the order of the records
// and the distance of each age from 12.
TEST_F(SeekTest, TheCourtedFriendIsTheFirstUntalkedOneElseTheBestTalkedOneElseTheClosestAge)
{
    const struct {
        const char* what;
        // Builds the world around the courting citizen and answers the expected partner.
        std::function<Man(HumanData& me)> build;
    } cases[] = {
        {"a record that resolves to nobody ends the search",
         [&](HumanData& me) {
             // She would be taken at once if she were reached. Getting nobody shows that the
             // unknown id stops both the friend list and the search of the population.
             Man she = Grown("She", F);
             Relations(me, {Record(987654u), Record(she)});
             return Man();
         }},
        {"the first untalked counting friend, past talked ones",
         [&](HumanData& me) {
             // The talked friend comes first and becomes the fallback candidate, the engaged one
             // is skipped, and She is returned as soon as her untalked record is met.
             Man talked = Grown("Talked", F);
             Man kin = Grown("Engaged", F);
             Man she = Grown("She", F);
             Man groom = Grown("Groom", M);
             Relations(*kin, {Record(groom, Rank::Fiance)});
             // Checks the set-up: if the engagement did not take, the engaged friend would be
             // returned and the case would fail for a misleading reason.
             EXPECT_EQ(kin->GetFiance(), groom);
             Relations(me, {Record(talked, Rank::Acquaintance, true), Record(kin), Record(she)});
             return she;
         }},
        {"two equally suitable talked friends: the first stays",
         [&](HumanData& me) {
             // Ages 14 and 10 are both 2 away from 12, and a tie does not replace the candidate.
             Man first = Grown("First", F, 14);
             Man second = Grown("Second", F, 10);
             Relations(me, {Record(first, Rank::Acquaintance, true), Record(second, Rank::Acquaintance, true)});
             return first;
         }},
        {"a talked friend closer in age replaces the candidate",
         [&](HumanData& me) {
             // The gaps are 4 and 1, so the second one replaces the first.
             Man first = Grown("First", F, 16);
             Man second = Grown("Second", F, 13);
             Relations(me, {Record(first, Rank::Acquaintance, true), Record(second, Rank::Acquaintance, true)});
             return second;
         }},
        {"no counting friend: the closest age of the population, replaced only when strictly closer",
         [&](HumanData& me) {
             // An empty list leads straight to the population. The gaps in order are 8, 2, 2 and
             // 5: Near replaces Far, and nobody after her is strictly closer.
             Relations(me, {});
             Grown("Far", F, 20);
             Man near = Grown("Near", F, 14);
             Grown("Same", M, 10);
             Grown("Further", F, 7);
             return near;
         }},
        {"a strictly closer one later in the population wins",
         [&](HumanData& me) {
             // The gap of 2 is beaten by the gap of 1, so the scan may not stop at the first
             // suitable stranger.
             Relations(me, {});
             Grown("Near", F, 14);
             return Grown("Nearer", F, 13);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leftovers of the previous case would otherwise be found by the search of the population.
        KillAll();
        Man me = Grown("Me", M, 12);
        const Man expected = c.build(*me);
        EXPECT_EQ(Who(me->NewLoverInFriends()), Who(expected));
    }
}

// The population is built in the order player, partnered women, free woman. A scan that took the
// first acceptable person would therefore answer wrongly in the first case.
TEST_F(SeekTest, ANewPartnerIsAFreeCitizenAtOnceElseADrawnPartneredOneElseThePlayer)
{
    const struct {
        const char* what;
        bool player;      // a player candidate comes first
        int32_t partnered; // candidates with a lover come next
        bool free;        // then one without a partner
    } cases[] = {
        {"the free one at once, after the player and partnered ones", true, 2, true},
        {"only partnered ones: one of them is drawn", true, 2, false},
        {"only the player: the player", true, 0, false},
        {"nobody", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KillAll();
        Man me = Grown("Me", M);
        // Never candidates: a married woman, a man, one talked with today, a girl.
        Man wife = Grown("Wife", F);
        Man husband = Grown("Husband", M);
        // A shared household number from the same counter, so it cannot collide with the homes
        // that Grown hands out.
        const uint32_t home = next++;
        House(home, Id(husband), Id(wife));
        MarryInto(husband, home);
        MarryInto(wife, home);
        ASSERT_TRUE(wife->IsMarriaged());
        Man talked = Grown("Talked", F);
        // She is otherwise a perfect candidate: grown, single and without a lover. Only the talk
        // mark keeps her out.
        Relations(*me, {Record(talked, Rank::Acquaintance, true)});
        Grown("Girl", F, 3);
        Man pc;
        if (c.player) {
            pc = Grown("Pc", F);
            Info().SetPlayerId(pc->ManId());
        }
        std::set<uint32_t> partnered;
        for (int32_t i = 0; i < c.partnered; ++i) {
            Man she = Grown("Taken" + std::to_string(i), F);
            // The lover is what moves her from the free group to the drawn one. Her beau is a man,
            // like the seeker, and so never a candidate himself.
            Lovers(she, Grown("Beau" + std::to_string(i), M));
            ASSERT_TRUE(she->GetAllLover());
            partnered.insert(Who(she));
        }
        Man free = c.free ? Grown("Free", F) : Man();
        if (c.free) {
            EXPECT_EQ(Who(me->scanNewLover()), Who(free));
        } else if (!partnered.empty()) {
            std::set<uint32_t> drawn;
            // One call could not tell a draw from a fixed choice. Forty fixed seeds give
            // repeatable results, and comparing the sets shows both that each partnered woman can
            // come up and that the player is not drawn while they exist.
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                engine::Random::InitState(seed);
                drawn.insert(Who(me->scanNewLover()));
            }
            EXPECT_EQ(drawn, partnered) << "each partnered one is drawn for some seed, nobody else";
        } else {
            // Who() gives 0 for a null pointer, so this one check covers both the player alone and
            // nobody at all.
            EXPECT_EQ(Who(me->scanNewLover()), Who(pc));
        }
    }
}

// Each case sets up one branch of getSystemTalk. The builder gets the citizen itself because most
// cases move it into a household or change its company.
TEST_F(SeekTest, WhomACitizenApproachesOnAFreeMove)
{
    const struct {
        const char* what;
        std::function<Man(Man& me)> build;
    } cases[] = {
        {"a married citizen with one child: nobody, though its spouse stands beside it",
         [&](Man& me) {
             Man wife = Grown("Wife", F);
             Man kid = Person("Kid", M, 3, 500);
             // Household numbers from 500 up are chosen by hand, well above those that the counter
             // reaches in this test.
             House(500, Id(me), Id(wife), {Id(kid)});
             MarryInto(me, 500);
             MarryInto(wife, 500);
             // The home area is asked for only after the marriage, when the citizen belongs to the
             // new household. Both spouses are placed there, so the child is the only thing that
             // keeps them from talking.
             MoveTo(*me, me->HomeArea());
             MoveTo(*wife, me->HomeArea());
             return Man();
         }},
        {"a married citizen without children at home: its spouse in the same area",
         [&](Man& me) {
             // The same scene as before without the child, which shows that it was the child that
             // made the difference.
             Man wife = Grown("Wife", F);
             House(510, Id(me), Id(wife));
             MarryInto(me, 510);
             MarryInto(wife, 510);
             MoveTo(*me, me->HomeArea());
             MoveTo(*wife, me->HomeArea());
             return wife;
         }},
        {"a married citizen without children: nobody when its spouse is elsewhere",
         [&](Man& me) {
             Man wife = Grown("Wife", F);
             House(520, Id(me), Id(wife));
             MarryInto(me, 520);
             MarryInto(wife, 520);
             // Only the husband goes home. The wife stays in the park where Grown put her, so the
             // areas differ.
             MoveTo(*me, me->HomeArea());
             return Man();
         }},
        {"a traveller with the migrant mark and a record of the player: the player",
         [&](Man& me) {
             me->SetCompany(HumanData::Group::Traveler);
             // The flag is added to those already set. Company, mark and record of the player are
             // all required; if one is absent the citizen falls through to the partner search.
             Access::phFlags(*me) |= static_cast<uint32_t>(HumanData::humanFlags::Migrant);
             Man pc = Grown("Pc", M);
             Info().SetPlayerId(pc->ManId());
             Relations(*me, {Record(pc)});
             MoveTo(*pc, A::area_library); // no traffic test for the traveller
             return pc;
         }},
        {"an old striker: its first living adult child",
         [&](Man& me) {
             me->SetCompany(HumanData::Group::Striker);
             Man dead = Person("Dead", M, 10, 530);
             Man young = Person("Young", F, 3, 530);
             Man heir = Person("Heir", F, 9, 530);
             Man second = Person("Second", M, 8, 530);
             // The children are tried in this order: Dead is not living, Young is 3 and not grown,
             // so Heir is returned before Second is looked at.
             House(530, Id(me), 0, {Id(dead), Id(young), Id(heir), Id(second)});
             MarryInto(me, 530);
             // Killed only after the household is formed, so the dead child is already in the list
             // that has to be passed over.
             Kill(dead);
             return heir;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KillAll();
        // The age is picked by the word "striker" in the case's text: 19 makes him old enough to
        // hand over, 12 suits the rest. Changing that text changes the set-up.
        Man me = Grown("Me", M, std::string(c.what).find("striker") != std::string::npos ? 19 : 12);
        Access::Mood(*me, 2, 1, 1, {Mood::Positive});
        const Man expected = c.build(me);
        EXPECT_EQ(Who(me->getSystemTalk()), Who(expected));
    }
}

// The ranks lie on both sides of each limit in testEndTemple. HandLover passes above 8 but fails
// at 10 or more, so it is 9; KissLover passes at 10 or more but not above 10, so it is 10.
TEST_F(SeekTest, AJuniorTempleMemberHandsOverByTheRankOfItsFirstRecord)
{
    const struct {
        const char* what;
        std::initializer_list<Mood> mood;
        Rank rank;
        bool passes;
    } cases[] = {
        {"gentle, HandLover", {Mood::Gentle}, Rank::HandLover, true},
        {"gentle, FreshLover", {Mood::Gentle}, Rank::FreshLover, false},
        {"neither, HandLover", {}, Rank::HandLover, false},
        {"neither, KissLover", {}, Rank::KissLover, true},
        {"cruel, KissLover", {Mood::Cruel}, Rank::KissLover, false},
        {"cruel, OldLover", {Mood::Cruel}, Rank::OldLover, true},
    };
    Man maiden = Grown("Maiden", F);
    Man beau = Grown("Beau", M);
    // She keeps this post throughout the table, so only mood and rank vary between the cases.
    Appoint(maiden, Post::MikoSlave);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Access::Mood(*maiden, 1, 1, 1, c.mood);
        Relations(*maiden, {Record(beau, c.rank)});
        EXPECT_EQ(maiden->testEndTemple(), c.passes);
    }
    // A first record of a dead person, or no junior post, does not pass.
    Access::Mood(*maiden, 1, 1, 1, {Mood::Gentle});
    Man late = Grown("Late", M);
    Kill(late);
    // The second record would pass for a gentle member. The refusal therefore shows that a dead
    // first friend is not skipped in favour of the next.
    Relations(*maiden, {Record(late, Rank::OldLover), Record(beau, Rank::OldLover)});
    EXPECT_FALSE(maiden->testEndTemple());
    // With a living first friend of passing rank again, the post is the only reason left for the
    // refusal below.
    Relations(*maiden, {Record(beau, Rank::OldLover)});
    Appoint(maiden, Post::MikoMaster);
    // Appoint leaves the old entry in place, so the junior post is emptied by hand; otherwise she
    // would still be found in it.
    Temple().DicMembers()[static_cast<size_t>(Post::MikoSlave)] = ManID();
    EXPECT_FALSE(maiden->testEndTemple());
}

TEST_F(SeekTest, ARetiringHeadPriestWalksToItsSuccessorInAnotherArea)
{
    constexpr auto bishop = static_cast<uint32_t>(HumanData::Titles::Bishop);
    Man priest = Grown("Priest", M, 19);
    Appoint(priest, Post::PriestMaster);
    // Exactly at the limit the priest already retires; one day more, tried at the end, is enough
    // to keep him in office.
    Access::life(*priest) = GameDate::LimitDay;
    ASSERT_TRUE(priest->IsTempleRetire());
    Man plain = Grown("Plain", M, 15);   // no temple title: not accepted
    Man woman = Grown("Woman", F, 15);   // a bishop of the wrong sex
    Man friendly = Grown("Friendly", M, 15);
    Man stranger = Grown("Stranger", M, 17); // the temple's own candidate (the eldest), no friend
    for (const Man& man : {plain, woman, friendly, stranger}) {
        man->SetCompany(HumanData::Group::People); // the groups the temple takes from
    }
    woman->SetTitles(bishop);
    friendly->SetTitles(bishop);
    stranger->SetTitles(bishop);
    // Plain and the woman stand before the accepted friend, so both must be refused for the search
    // to reach him.
    Relations(*priest, {Record(plain), Record(woman), Record(friendly)});
    ASSERT_EQ(Who(priest->scanNextPriestMaster()), Who(friendly));

    // In the same area: no walk.
    EXPECT_FALSE(Access::thinkTempleRetire(*priest));
    // Only the successor moves. The priest stays in the park, and the difference in area is what
    // starts the walk.
    MoveTo(*friendly, A::area_waterfall);
    EXPECT_TRUE(Access::thinkTempleRetire(*priest));
    EXPECT_EQ(priest->TalkWho(), friendly->ManId());
    // Drops the talk target, so that the next expectations cannot pass or fail on what this walk
    // left behind.
    priest->ResetAction();

    // Without an accepted friend the temple's candidate is the one.
    Relations(*priest, {Record(plain), Record(woman)});
    ASSERT_EQ(Who(priest->scanNextPriestMaster()), Who(stranger));
    EXPECT_FALSE(Access::thinkTempleRetire(*priest)) << "it stands beside him";
    MoveTo(*stranger, A::area_waterfall);
    EXPECT_TRUE(Access::thinkTempleRetire(*priest));
    EXPECT_EQ(priest->TalkWho(), stranger->ManId());
    priest->ResetAction();

    // Life enough left: no retirement; nor for a citizen without a post.
    Access::life(*priest) = GameDate::LimitDay + 1;
    EXPECT_FALSE(Access::thinkTempleRetire(*priest));
    // He gets the same short life and is moved away from the others, so neither his remaining days
    // nor a shared area can explain the refusal: he simply holds no temple post.
    Access::life(*plain) = GameDate::LimitDay;
    MoveTo(*plain, A::area_waterfall);
    EXPECT_FALSE(Access::thinkTempleRetire(*plain));
}

} // namespace
} // namespace kingdom::human_data_seek_test
