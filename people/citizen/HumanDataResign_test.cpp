// Tests of the reasons a citizen may not resign, in their order, and of the luck test with its bonuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DragonDropCup.h"
#include "battle/TournamentData.h"
#include "core/system/GameSystem.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_resign_test {
namespace {

using Group = HumanData::Group;

// Supplies adults of a chosen company, a settable date and direct access to the cup and the
// tournaments, so that each reason for refusal can be switched on alone.
class HumanDataResignTest : public testing::WorldFixture {
protected:
    // The age is 30 * 20 = 600 days plus extraDays. With 0 the citizen has a birthday, as the luck
    // tests assert; the default of 1 keeps the birthday bonus out of the other tests.
    std::shared_ptr<HumanData> Adult(Group group, int32_t extraDays = 1)
    {
        auto man = AddCitizen("Someone", 0, 30 * 20 + extraDays);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }
    void SetDay(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
    }
    // Writes the result straight into the final of the schedule without playing the earlier
    // matches. A null winner clears the result again.
    static void SetFinalWinner(DragonDropCup& cup, const HumanData* winner)
    {
        for (DragonDropCup::tournamentSchedule& match : cup.Schedules()) {
            if (match.curGame == DragonDropCup::Index::FinalMatch) {
                match.win = winner ? std::optional<ManID>(ManID(winner->ManId())) : std::nullopt;
            }
        }
    }
    // The category's number is used as the index into the tournaments. Nothing is checked on the
    // way, so the world fixture must have created the knights' company and its tournaments.
    static TournamentData& Tournament(CompanyKnight::Category cat)
    {
        return *(*WorldData::Companys()->Knights->Tournaments())[static_cast<size_t>(cat)];
    }
    CompanyData& Companys() { return *WorldData::Companys(); }

    // The cup tests use this year and the one four years later. BeginYear serves as a year without
    // the cup.
    static constexpr int32_t CupYear = GameDate::BeginYear + 1;
};

TEST_F(HumanDataResignTest, TheCupWinnerMayNotResignFromTheFinalToTheDragonFight)
{
    auto winner = Adult(Group::Knight);
    SetFinalWinner(*Companys().DDCup, winner.get());
    struct Case {
        int32_t year, day;
        bool refused;
    };
    // The winner is set once and only the date changes. In a cup year days 17 to 20 hold him, with
    // 16 and 21 as the free days on either side. Day 18 of BeginYear shows that the day alone is
    // not enough.
    const std::vector<Case> cases = {
        {CupYear, 16, false}, {CupYear, 17, true}, {CupYear, 20, true}, {CupYear, 21, false},
        {CupYear + 4, 18, true}, {GameDate::BeginYear, 18, false},
    };
    for (const Case& c : cases) {
        SetDay(c.year, c.day);
        EXPECT_EQ(winner->isDDCupWinner(), c.refused) << c.year << " " << c.day;
        EXPECT_EQ(winner->GetResignError(), c.refused ? "The Dragon Drop Cup champion cannot resign now." : "")
            << c.year << " " << c.day;
    }
    // Day 18 lies inside the held period, so another knight being free shows that the rule
    // concerns the champion alone.
    SetDay(CupYear, 18);
    EXPECT_FALSE(Adult(Group::Knight)->isDDCupWinner());
}

TEST_F(HumanDataResignTest, TheReasonsComeInTheirOrder)
{
    // Day 3 of BeginYear is before the desk closes and outside a cup year, so the first two
    // reasons cannot hide the later ones.
    SetDay(GameDate::BeginYear, 3);
    auto commoner = Adult(Group::People);
    EXPECT_EQ(commoner->GetResignError(), "") << "nothing holds a commoner";

    // The temple, the strikers and a council deputy hold an important position.
    auto priest = Adult(Group::Temple);
    EXPECT_TRUE(priest->isImportantPosition());
    EXPECT_EQ(priest->GetResignError(), "You cannot resign from the  while you hold an important position.")
        << "the temple has no name of its own";
    EXPECT_EQ(Adult(Group::Striker)->GetResignError(),
              "You cannot resign from the Strikers while you hold an important position.");
    auto chair = Adult(Group::People);
    auto deputy = Adult(Group::Knight);
    // The chair and the deputy enter the council by different ways, one as the stored leader and
    // one through a seat. The three empty ids leave the other seats vacant.
    Companys().Leaders->SetStoredLeader(ManID(chair->ManId()));
    Companys().Leaders->SetSeats(std::vector<ManID>{ManID(deputy->ManId()), ManID(), ManID(), ManID()});
    EXPECT_TRUE(chair->isImportantPosition());
    EXPECT_EQ(deputy->GetResignError(), "You cannot resign from the Knights' Order while you hold an important position.");

    // A knight entered in the Chivalric tournament, until it has a champion.
    auto knight = Adult(Group::Knight);
    Tournament(CompanyKnight::Category::Chivalric).Schedules()[0].left = ManID(knight->ManId());
    EXPECT_TRUE(Companys().Knights->IsChivalricEntry(knight.get()));
    EXPECT_FALSE(Companys().Knights->IsChoiceEntry(knight.get()));
    EXPECT_EQ(knight->GetResignError(), "You cannot resign while you are entered in a tournament.");
    // The knight stays in the first match while the final gets a champion, so his entry stops
    // counting because of the winner and not because it was removed.
    TournamentData::tournamentSchedule& final = Tournament(CompanyKnight::Category::Chivalric).Schedules().back();
    ASSERT_EQ(final.curGame, TournamentData::Index::FinalMatch);
    final.left = ManID(deputy->ManId());
    final.win = ManID(deputy->ManId());
    EXPECT_EQ(Companys().Knights->GetTournamentWinner(CompanyKnight::Category::Chivalric), deputy);
    EXPECT_FALSE(knight->isCupEntry()) << "the tournament has its champion";

    // A fighter of the dragon cup's pool before the cup has a winner.
    Companys().DDCup->Gamble()->listInfo.push_back({ManID(knight->ManId()), 0});
    EXPECT_TRUE(knight->isCupEntry());
    SetFinalWinner(*Companys().DDCup, commoner.get());
    EXPECT_FALSE(knight->isCupEntry());

    // A worn licence costume, items 5000 to 5011.
    HumanDataTestAccess::costumeData(*knight) = std::make_shared<CostumeData>(5011);
    EXPECT_EQ(knight->GetResignError(), "You cannot resign while wearing a licence costume.");
    HumanDataTestAccess::costumeData(*knight) = std::make_shared<CostumeData>(5012);
    EXPECT_EQ(knight->GetResignError(), "");

    // From day 27 the desk is closed to everybody, whatever else holds them.
    SetDay(GameDate::BeginYear, 27);
    // The four stand for different cases: the commoner and the knight have no other reason left,
    // while the priest and the deputy also hold a position. All get the same text because the date
    // is checked before the position.
    for (const auto& man : {commoner, priest, deputy, knight}) {
        EXPECT_EQ(man->GetResignError(), "The resignation desk is closed for this year.");
    }
    // Day 26 is the last open day, the other side of the limit tested with 27.
    SetDay(GameDate::BeginYear, 26);
    EXPECT_FALSE(commoner->isAcceptingResignationNotices());
}

TEST_F(HumanDataResignTest, NoTournamentEntryCountsInACupYear)
{
    SetDay(CupYear, 2);
    auto knight = Adult(Group::Knight);
    // The entry is written once and stays in place. Only the year changes between the two checks,
    // which ties the different answers to the cup year.
    Tournament(CompanyKnight::Category::Choose).Schedules()[0].left = ManID(knight->ManId());
    EXPECT_FALSE(Companys().Knights->IsChoiceEntry(knight.get()));
    SetDay(GameDate::BeginYear, 2);
    EXPECT_TRUE(Companys().Knights->IsChoiceEntry(knight.get()));
    EXPECT_EQ(knight->GetResignError(), "You cannot resign while you are entered in a tournament.");
}

TEST_F(HumanDataResignTest, TheNoticeFlagDoesNotMarkTheRecords)
{
    auto man = Adult(Group::People);
    // The changed mark is cleared after the citizen has been created, so whatever the setup marked
    // cannot be taken for an effect of the flag.
    AnimalData::ResetClassState();
    man->SetIsResignationNotices(true);
    EXPECT_TRUE(man->IsResignationNotices());
    EXPECT_FALSE(AnimalData::IsChanged());
    man->SetIsResignationNotices(false);
    EXPECT_FALSE(man->IsResignationNotices());
    EXPECT_EQ(Adult(Group::Gunner)->ResignationCompanyText(), "Gunners' Corps");
    EXPECT_EQ(Adult(Group::Farmer)->ResignationCompanyText(), HumanData::GetGroupName(Group::Farmer));
}

// A booted game (its clock serves the kingdom's boost) and a small kingdom.
class HumanDataLuckTest : public HumanDataResignTest {
protected:
    void SetUp() override
    {
        // The game is created before the world and released after it, as the boost depends on its
        // clock. The boost is cleared first on the way down so that it does not reach the next
        // test.
        game = std::make_unique<testing::GameFixture>();
        HumanDataResignTest::SetUp();
    }
    void TearDown() override
    {
        WorldData::InitBoostCom(std::nullopt);
        HumanDataResignTest::TearDown();
        game.reset();
    }
    // How many of n luck tests succeed.
    static int32_t Hits(const HumanData& man, int32_t correct, int32_t n = 200)
    {
        int32_t hits = 0;
        for (int32_t i = 0; i < n; ++i) {
            hits += man.HitOrMiss(correct) ? 1 : 0;
        }
        return hits;
    }
    std::unique_ptr<testing::GameFixture> game;
};

TEST_F(HumanDataLuckTest, NinetyFiveAlwaysHitsAndMinusFiveNeedsABonus)
{
    auto man = Adult(Group::People);
    // 95 + 5 = 100 is above each draw from 0 to 99, and -5 + 5 = 0 is above none, so these two
    // counts are exact and not a matter of luck.
    EXPECT_EQ(Hits(*man, 95), 200);
    EXPECT_EQ(Hits(*man, -5), 0);
    auto farmer = Adult(Group::Farmer);
    // The farmer's chance is -5 + 5 + 10 = 10. With even draws from 0 to 99, 200 misses in a row
    // have a probability of about 0.9 to the power of 200, far below one in a million.
    EXPECT_GT(Hits(*farmer, -5), 0) << "the farmer's bonus";
    auto lucky = Adult(Group::People);
    HumanDataTestAccess::talentsData(*lucky) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Lucky);
    EXPECT_GT(Hits(*lucky, -5), 0) << "the Lucky talent";
    auto birthday = Adult(Group::People, 0);
    ASSERT_TRUE(birthday->IsBirthday());
    EXPECT_GT(Hits(*birthday, -5), 0) << "the birthday's bonus";
    // -10 + 5 + 5 = 0, so a single hit would show that the birthday gives more than 5.
    EXPECT_EQ(Hits(*birthday, -10), 0) << "the birthday gives 5, no more";
}

TEST_F(HumanDataLuckTest, WithEveryBonusZeroNeedsADrawBelowSixtyFive)
{
    // The boost is set to end 600 seconds after the game's present time, which leaves it running
    // for the whole test.
    WorldData::InitBoostCom(GameSystem::Date2String(game->System()->GetNowDateTime().AddSeconds(600)));
    ASSERT_TRUE(WorldData::IsBoost());
    auto man = Adult(Group::Farmer, 0);
    HumanDataTestAccess::talentsData(*man) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Lucky);
    ASSERT_TRUE(man->IsBirthday());

    constexpr int32_t seed = 4711;
    // The generator is seeded twice with the same number: first to record 300 draws, then to let
    // HitOrMiss meet the same ones. This works only while each call takes exactly one draw, so a
    // second draw inside HitOrMiss would break the pairing.
    engine::Random::InitState(seed);
    std::vector<int32_t> draws;
    for (int32_t i = 0; i < 300; ++i) {
        draws.push_back(EngineUtility::RangeRandom(0, 100));
    }
    engine::Random::InitState(seed);
    int32_t hits = 0;
    for (int32_t draw : draws) {
        const bool hit = man->HitOrMiss(0);
        // The limit is 0 + 5 + 10 + 10 + 5 + 35 = 65: a draw of 64 hits and a draw of 65 misses.
        EXPECT_EQ(hit, draw < 65) << "draw " << draw << " seed " << seed;
        hits += hit ? 1 : 0;
    }
    // Both outcomes must occur among the draws, otherwise the comparison above would have tested
    // one side of the limit only.
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 300);
}

} // namespace
} // namespace kingdom::human_data_resign_test
