// Tests of the battle kinds and the silent judgement of a match: eligible sides, the player, the weapon factors and the draws.
#include "battle/MatchData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "testing/WorldFixture.h"

namespace kingdom::match_data_test {
namespace {

using Group = MatchData::Group;

// Checks the group predicates value by value and the silent judgement through fighters with
// controlled strength. Where chance decides, LeftWinsWithSeed replays the same random draws and
// predicts the winner, so the tests depend on the order in which the judgement draws. The last
// test drives the register itself and reads the result back from the knights' tournament.
TEST(MatchDataGroups, PredicatesFollowTheTableAndRefuseUnknownValues)
{
    // The cast also produces 21 and 22, which name no group; every predicate must be false for
    // them.
    const auto g = [](int v) { return static_cast<Group>(v); };
    for (int v = 0; v <= 22; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(MatchData::IsMatch(g(v)), v >= 3 && v <= 7);
        EXPECT_EQ(MatchData::IsMonster(g(v)), v == 2 || (v >= 8 && v <= 11) || (v >= 13 && v <= 20));
        EXPECT_EQ(MatchData::IsDungeon(g(v)), (v >= 8 && v <= 11) || (v >= 13 && v <= 20));
        EXPECT_EQ(MatchData::IsBoss(g(v)), v == 9 || v == 11 || v == 14 || v == 16 || v == 18 || v == 20);
        EXPECT_EQ(MatchData::IsEvent(g(v)), v >= 10 && v <= 12);
        EXPECT_EQ(MatchData::IsPvp(g(v)), v == 12);
        EXPECT_EQ(MatchData::IsPreDungeon(g(v)), v >= 13 && v <= 20);
        EXPECT_EQ(MatchData::IsFreeBattle(g(v)), v == 0);
        EXPECT_EQ(MatchData::IsMofu(g(v)), v == 1);
    }
}

// Adds weapon rows 1, 2 and 3 with the attributes Slash, Blow and Shoot, so a weapon number given
// to Fighter chooses the attribute.
class JudgeSilentMatchTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        for (const auto& [id, attribute] : {std::pair{1, "Slash"}, {2, "Blow"}, {3, "Shoot"}}) {
            Master::AddWeaponRecord(*MasterWeapon::FromJson({{"id", std::to_string(id)}, {"attribute", attribute}}));
        }
    }
    void TearDown() override
    {
        // Initialises the master tables again after the added weapon rows, before the base fixture
        // is torn down.
        Master::Initialize();
        WorldFixture::TearDown();
    }

    std::shared_ptr<HumanData> Fighter(const std::string& name, uint16_t value, uint32_t weapon = 0)
    {
        auto man = AddCitizen(name);
        // Every judged parameter gets the same value, so all the comparisons of a match have the
        // same odds.
        for (auto code : AnimalData::ParamCodes) {
            AnimalData::Param p{};
            p.Now = value;
            AnimalDataTestAccess::SetParam(*man, code, p);
        }
        // Weapon 0 equips nothing, which the tests use for a fighter without an attribute.
        if (weapon != 0) {
            AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(weapon, 0, 1));
        }
        return man;
    }
};

TEST_F(JudgeSilentMatchTest, AnAbsentOrDeadSideLosesAndNobodyWinsAlone)
{
    auto x = Fighter("X", 100);
    EXPECT_EQ(MatchData::JudgeSilentMatch(nullptr, x), x);
    EXPECT_EQ(MatchData::JudgeSilentMatch(x, nullptr), x);
    EXPECT_EQ(MatchData::JudgeSilentMatch(nullptr, nullptr), nullptr);
    Kill(x);
    // The dead fighter is not returned even though he is the only one given.
    EXPECT_EQ(MatchData::JudgeSilentMatch(nullptr, x), nullptr);
    auto y = Fighter("Y", 1);
    EXPECT_EQ(MatchData::JudgeSilentMatch(x, y), y) << "a dead side counts as absent";
    // This flag keeps a living citizen at home, so he is as absent as a dead one.
    y->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_TRUE(MatchData::isHomeRestraint(y.get()));
    EXPECT_EQ(MatchData::JudgeSilentMatch(nullptr, y), nullptr) << "restrained at home";
}

TEST_F(JudgeSilentMatchTest, ThePlayerLosesToAnyEligibleOpponent)
{
    // With 60000 against 1 the player would win every comparison, so his defeat can only come from
    // the player rule.
    auto player = Fighter("P", 60000);
    Info().SetPlayerId(player->ManId());
    auto weak = Fighter("W", 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(MatchData::JudgeSilentMatch(player, weak), weak);
        EXPECT_EQ(MatchData::JudgeSilentMatch(weak, player), weak);
    }
    EXPECT_EQ(MatchData::JudgeSilentMatch(player, nullptr), player) << "alone, the player wins";
}

// Replays the judgement's draws: per parameter left then right, a third draw on a tie.
bool LeftWinsWithSeed(int32_t seed, int32_t leftBase, int32_t rightBase)
{
    // Seeds the generator for the replay; the same seed is set again before returning, so the
    // judgement that follows starts from the same first draw.
    engine::Random::InitState(seed);
    int32_t leftPoints = 0;
    for (int p = 0; p < 3; ++p) {
        // Left and right are drawn in separate statements to fix their order.
        const int32_t l = leftBase + EngineUtility::Random() % 16;
        const int32_t r = rightBase + EngineUtility::Random() % 16;
        // The third draw is skipped unless the scores are equal, as in the judgement; otherwise
        // all later draws would shift.
        if (l > r || (l == r && EngineUtility::Random() % 2 == 0)) {
            ++leftPoints;
        }
    }
    engine::Random::InitState(seed);
    return leftPoints >= 2;
}

TEST_F(JudgeSilentMatchTest, SlashAgainstBlowScoresTheLeftWithTheFactor)
{
    // 200 with factor 1.1 scores 220 plus the draw: out of reach of 200 plus a draw.
    auto slash = Fighter("S", 200, 1);
    auto blow = Fighter("B", 200, 2);
    auto shoot = Fighter("H", 200, 3);
    for (int i = 0; i < 20; ++i) {
        // The lowest left score is 220 and the highest right score is 200 + 15 = 215, so no seed
        // is needed.
        EXPECT_EQ(MatchData::JudgeSilentMatch(slash, blow), slash);
        // Here the stronger attribute is on the right, which shows that the factor is not tied to
        // the left side.
        EXPECT_EQ(MatchData::JudgeSilentMatch(shoot, blow), blow) << "Blow beats Shoot";
        EXPECT_EQ(MatchData::JudgeSilentMatch(slash, shoot), shoot) << "Shoot beats Slash";
    }
    // 100 scores 110 plus the draw against 100 plus the draw.
    auto slash100 = Fighter("S1", 100, 1);
    auto blow100 = Fighter("B1", 100, 2);
    // Scores of 110 to 125 against 100 to 115 overlap, so either side can win and the replay has
    // to name the winner for each seed.
    for (int32_t seed = 1; seed <= 30; ++seed) {
        const bool left = LeftWinsWithSeed(seed, 110, 100);
        EXPECT_EQ(MatchData::JudgeSilentMatch(slash100, blow100), left ? slash100 : blow100) << seed;
    }
}

TEST_F(JudgeSilentMatchTest, EqualOrMissingAttributesGiveNoFactor)
{
    auto a = Fighter("A", 100, 1);
    auto b = Fighter("B", 100, 1);
    auto none = Fighter("N", 100);
    for (int32_t seed = 1; seed <= 20; ++seed) {
        // Both bases are 100: a factor given by mistake would make the judgement part from the
        // replay for some seeds.
        bool left = LeftWinsWithSeed(seed, 100, 100);
        EXPECT_EQ(MatchData::JudgeSilentMatch(a, b), left ? a : b) << seed;
        // The judgement above used up draws, so the seed has to be set again for the second
        // pairing.
        left = LeftWinsWithSeed(seed, 100, 100);
        EXPECT_EQ(MatchData::JudgeSilentMatch(none, a), left ? none : a) << seed;
    }
}

// The day's first match of a contest: only the five first-match labels set one up, each call
// sets up a fresh match, and without a view the contest judges it.
TEST_F(JudgeSilentMatchTest, TheFirstMatchLabelsSetUpAndJudgeTheDaysMatch)
{
    // On day 4 the first entry of the tournament schedule is today's bout, which the winner
    // lookups below rely on.
    Info().Today()->Set(GameDate(200, 4, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // Unarmed, the left scores 200 to 215 and the right 1 to 16, so the winner is certain.
    auto left = Fighter("L", 200);
    auto right = Fighter("R", 1);
    for (const auto& man : {left, right}) {
        man->SetCompany(HumanData::Group::Knight);
    }
    CompanyKnight& knights = *WorldData::Companys()->Knights;
    auto& first = knights.getTournamentData(CompanyKnight::Category::Chivalric)->Schedules().front();
    first.left = ManID(left);
    first.right = ManID(right);
    MatchData matches;
    // Creating the register raised the shared flag; lowering it lets the next checks see only what
    // UpdateMatch does.
    MatchData::SetIsChanged(false);
    matches.UpdateMatch(ScheduleSystem::EventLabel::OpenKnight, false);
    // A follow-up label sets up nothing by itself.
    matches.UpdateMatch(ScheduleSystem::EventLabel::KnightCup2, false);
    EXPECT_TRUE(matches.Data().empty());
    EXPECT_FALSE(MatchData::IsChanged());

    // Puts the left fighter into an event first, so that his release can be observed.
    left->SetCurrentEvent(ScheduleSystem::EventLabel::KnightCup1);
    matches.UpdateMatch(ScheduleSystem::EventLabel::KnightCup1, false);
    ASSERT_EQ(matches.Data().size(), 1u);
    const MatchData::MatchInfo& info = matches.Data().at(MatchData::Group::KnightT);
    EXPECT_TRUE(info.finished);
    EXPECT_EQ(info.Left(), left);
    EXPECT_TRUE(MatchData::IsChanged());
    EXPECT_EQ(left->CurrentEvent(), ScheduleSystem::EventLabel::Unknown) << "released from the event";
    EXPECT_EQ(knights.GetTodayWinner(CompanyKnight::Category::Chivalric), left);

    // A second call sets up a fresh match; the bout is decided, so nothing more is recorded.
    matches.UpdateMatch(ScheduleSystem::EventLabel::KnightCup1, false);
    // The same group replaces its entry, so the count stays at one.
    EXPECT_EQ(matches.Data().size(), 1u);
    EXPECT_EQ(knights.GetTodayWinner(CompanyKnight::Category::Chivalric), left);

    // A match object runs once.
    MatchData::MatchInfo once(left, right);
    // Marked as run by hand: the unchanged flag then proves that UpdateMatch returned before doing
    // anything.
    once.finished = true;
    MatchData::SetIsChanged(false);
    once.UpdateMatch(MatchData::Group::KnightT, false);
    EXPECT_FALSE(MatchData::IsChanged());

    // Against the dragon only the left side is kept.
    matches.UpdateMatch(ScheduleSystem::EventLabel::DragonBattle1, false);
    // The record exists whether or not the cup has a winner to fill the left side.
    EXPECT_TRUE(matches.Data().at(MatchData::Group::VsDragon).vsDragon);
    EXPECT_FALSE(matches.Data().at(MatchData::Group::VsDragon).right);
}

} // namespace
} // namespace kingdom::match_data_test
