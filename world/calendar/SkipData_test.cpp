// Tests of the time-skip activities: night and missing player, each activity's gains and message, and the talks.
#include "world/calendar/SkipData.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/FriendInfo.h"

namespace kingdom {

// Tests the time skip in a small kingdom built anew for each test. SkipDataTestAccess opens the
// private execute so that a test can force one activity, while the tests of night, missing player
// and random choice go through the public entry. The fixture clears the static list of people met
// before and after each test and sets a working-day afternoon. Gains takes a snapshot of the
// player, and tests compare one taken before the skip with one taken after it.
class SkipDataTestAccess {
public:
    static std::optional<std::string> Execute(SkipData::SkipAction action, HumanData* pc) { return SkipData::execute(action, pc); }
};

namespace {

using Action = SkipData::SkipAction;
using Hour = GameDate::Hour;
using HumanPtr = std::shared_ptr<HumanData>;
using Code = AnimalData::ParamCode;

class SkipTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        SkipData::Reset();
        // The clock is set last because SetClock writes through the save data's Today, which has
        // to exist by then.
        SetClock(200, 9, Hour::Afternoon);
    }

    void TearDown() override
    {
        // The list is static and holds shared pointers, so without this it would keep people of a
        // finished test alive.
        SkipData::Reset();
        KinTree::TearDown();
    }

    void SetClock(int32_t year, int32_t day, Hour hour)
    {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    }

    HumanPtr MakePlayer(uint8_t age)
    {
        HumanPtr pc = Person("Pc", M, age, 0);
        House(1, Id(pc));
        MarryInto(pc, 1);
        // This call is what turns the person into the player; without it he would be an ordinary
        // citizen, like Abe in WithoutAPlayerNothingIsDone.
        HumanData::SetPlayerId(Id(pc));
        return pc;
    }

    // A missing text becomes "?", which differs from the empty optional that SkipData returns for
    // it, so a text absent from the resources fails the comparison instead of matching by
    // accident.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }

    static std::string Format(SystemText id, const char* a, const char* b)
    {
        return StringExt::FormatText(Text(id), {std::string(a), std::string(b)});
    }

    // What an activity may change of the player.
    struct Gains {
        int32_t money, job, explore, school, strengthExp, strength;
        bool operator==(const Gains&) const = default;
    };
    static Gains Of(const HumanData& pc)
    {
        return {pc.Money(), pc.JobPointLocal(), pc.ExplorePointLocal(), pc.SchoolPointLocal(),
                pc.GetParam(Code::Strength).Exp, pc.GetParam(Code::Strength).Now};
    }
};

TEST_F(SkipTest, AtNightNothingIsDone)
{
    SetClock(200, 9, Hour::Night);
    HumanPtr pc = MakePlayer(20);
    // Abe gives a talk somebody to meet. The friend count of 0 below therefore shows that no talk
    // took place, not that nobody was around.
    Person("Abe", M, 20, 0);
    const Gains before = Of(*pc);
    // By day the activity is random and can be a rest, so a single pass would prove little; twenty
    // equal results show that the night decides.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SkipData::ExecutePlayersSkipAction(), Text(SystemText::SkipActionNone));
    }
    EXPECT_EQ(Of(*pc), before);
    EXPECT_EQ(pc->ListFriendsCount(), 0);
    EXPECT_FALSE(SkipData::Friends().has_value());
}

TEST_F(SkipTest, WithoutAPlayerNothingIsDone)
{
    // The clock stays at afternoon, so activities are drawn here as usual and it is the null
    // player that stops them. Abe must not be taken for the player.
    HumanPtr abe = Person("Abe", M, 20, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SkipData::ExecutePlayersSkipAction(), Text(SystemText::SkipActionNone));
    }
    EXPECT_EQ(abe->Money(), 0);
}

TEST_F(SkipTest, EachActivityGivesItsGainsAndItsMessage)
{
    struct Case {
        const char* what;
        uint8_t age;
        int32_t day; // 9 a workday, 11 a holiday
        Action action;
        SystemText text;
        // Null points mark a row that expects the plain text and no gains. Otherwise points and
        // exp are the two numbers in the message and must follow the constants of SkipData, such
        // as "12" and "1040" for exploring.
        const char* points;
        const char* exp;
        int32_t money, job, explore, school;
    };
    const Case cases[] = {
        {"adult gold", 20, 9, Action::Gold, SystemText::SkipActionGold, "200", "100", 200, 0, 0, 0},
        {"child gold", 4, 9, Action::Gold, SystemText::SkipActionChildGold, "200", "100", 200, 0, 0, 0},
        {"adult work", 20, 9, Action::Working, SystemText::SkipActionWorking, "50", "100", 0, 50, 0, 0},
        {"student study", 4, 9, Action::Working, SystemText::SkipActionChildWorking, "1", "100", 0, 0, 0, 1},
        {"student on a holiday", 4, 11, Action::Working, SystemText::SkipActionNone, nullptr, nullptr, 0, 0, 0, 0},
        {"small child", 2, 9, Action::Working, SystemText::SkipActionNone, nullptr, nullptr, 0, 0, 0, 0},
        {"adult explore", 20, 9, Action::Explore, SystemText::SkipActionExplore, "12", "1040", 0, 0, 12, 0},
        {"child explore", 4, 9, Action::Explore, SystemText::SkipActionChildExplore, "12", "1040", 0, 0, 12, 0},
        {"rest", 20, 9, Action::None, SystemText::SkipActionNone, nullptr, nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClock(200, c.day, Hour::Afternoon);
        HumanPtr pc = MakePlayer(c.age);
        // The Working rows depend on who counts as a student, so the admission flag is set for age
        // 4 and the assertion below confirms that ages 2 and 20 are none.
        if (c.age == 4) {
            pc->Profile()->SetIsAdmission(true);
        }
        ASSERT_EQ(pc->IsStudent(), c.age == 4);
        const Gains before = Of(*pc);
        const std::optional<std::string> text = SkipDataTestAccess::Execute(c.action, pc.get());
        EXPECT_EQ(text, c.points ? Format(c.text, c.points, c.exp) : Text(c.text));
        const Gains after = Of(*pc);
        // Differences are compared, so the amounts a new person starts with do not matter.
        EXPECT_EQ(after.money - before.money, c.money);
        EXPECT_EQ(after.job - before.job, c.job);
        EXPECT_EQ(after.explore - before.explore, c.explore);
        EXPECT_EQ(after.school - before.school, c.school);
        const bool gainsExp = c.points != nullptr;
        // A change in either field counts, so a gain that ends up in the value instead of the
        // remaining experience is still noticed.
        EXPECT_EQ(after.strengthExp != before.strengthExp || after.strength != before.strength, gainsExp);
        EXPECT_FALSE(SkipData::Friends().has_value());
        // Every row builds its own player in house 1, so the world is replaced by hand between
        // rows. The new SaveInfo has a new clock, which is one reason why SetClock runs inside the
        // loop.
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        HumanData::SetPlayerId(0);
    }
}

TEST_F(SkipTest, TheDrawnActivityIsNeverARestByDay)
{
    HumanPtr pc = MakePlayer(20);
    std::set<std::string> texts;
    // The rest is the rarest result, as it takes two None draws in a row. At 1 in 25 the chance of
    // missing it in 200 skips is about 3 in 10,000.
    for (int i = 0; i < 200; ++i) {
        texts.insert(SkipData::ExecutePlayersSkipAction().value_or(""));
    }
    EXPECT_TRUE(texts.count(Format(SystemText::SkipActionGold, "200", "100")));
    EXPECT_TRUE(texts.count(Format(SystemText::SkipActionWorking, "50", "100")));
    EXPECT_TRUE(texts.count(Format(SystemText::SkipActionExplore, "12", "1040")));
    EXPECT_TRUE(texts.count(Text(SystemText::SkipActionTalk)));
    EXPECT_TRUE(texts.count(Text(SystemText::SkipActionNone))) << "None drawn twice in a row";
    // Exactly five also rules out the empty string that would stand for a missing message.
    EXPECT_EQ(texts.size(), 5u);
}

TEST_F(SkipTest, TalksRaiseTheImpressionOfThoseMet)
{
    HumanPtr pc = MakePlayer(20);
    HumanPtr a = Person("Abe", M, 20, 0);
    HumanPtr b = Person("Bea", F, 20, 0);
    HumanPtr baby = Person("Bab", F, 0, 0);
    HumanPtr rival = Person("Riv", M, 20, 0);
    rival->SetIsEnemyPvP(true);
    // One point puts Abe on the friend list beforehand, so the second stage of the talk has a
    // friend to pick even if the three random draws meet nobody.
    pc->AddImpression(a.get(), 1);
    const int32_t beforeA = pc->FindFriend(Id(a)).Impression();

    EXPECT_EQ(SkipDataTestAccess::Execute(Action::Talk, pc.get()), Text(SystemText::SkipActionTalk));
    ASSERT_TRUE(SkipData::Friends().has_value());
    const auto& met = *SkipData::Friends();
    EXPECT_FALSE(met.empty()) << "a friend is always drawn from the friend list";
    // Only Abe and Bea can become friends here, so the limit is 3 random draws plus 2 picks.
    EXPECT_LE(met.size(), 5u) << "three draws, then one draw per friend";
    int32_t metA = 0;
    int32_t metB = 0;
    for (const HumanPtr& man : met) {
        EXPECT_TRUE(man == a || man == b) << "never the player, a baby or a rival: " << man->Name().value_or("");
        // The comparison adds 1 for each time a person is listed. If Abe is met three times, his
        // impression must have grown by 600.
        metA += man == a;
        metB += man == b;
    }
    EXPECT_EQ(pc->FindFriend(Id(a)).Impression(), beforeA + 200 * metA);
    EXPECT_EQ(pc->FindFriend(Id(b)).Impression(), 200 * metB);
    // Id 0 means that the player has no friend entry for this person.
    EXPECT_EQ(pc->FindFriend(Id(baby)).Who(), 0u);
    EXPECT_EQ(pc->FindFriend(Id(rival)).Who(), 0u);

    // A later activity forgets the talk.
    SkipDataTestAccess::Execute(Action::None, pc.get());
    EXPECT_FALSE(SkipData::Friends().has_value());
}

TEST_F(SkipTest, AChildTalksToo)
{
    HumanPtr pc = MakePlayer(4);
    EXPECT_EQ(SkipDataTestAccess::Execute(Action::Talk, pc.get()), Text(SystemText::SkipActionChildTalk));
    ASSERT_TRUE(SkipData::Friends().has_value());
    // The list exists but is empty, which tells a talk that met nobody apart from an activity
    // without a talk.
    EXPECT_TRUE(SkipData::Friends()->empty()) << "nobody else in the kingdom";
}

} // namespace
} // namespace kingdom
