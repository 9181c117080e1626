// Tests of the dragon drop cup: seeding by the last winner's company, recording matches and the final's rewards, the dragon, the betting pool and a citizen at the betting place, and a whole cup year.
#include "battle/DragonDropCup.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "society/RankManager.h"
#include "testing/DragonPrize.h"
#include "testing/WorldFixture.h"

namespace kingdom::dragon_drop_cup_test {
namespace {

using Index = DragonDropCup::Index;
using Group = HumanData::Group;
constexpr int32_t CupYear = 197;
// All ticket rows get this one price, so the expected sums below can be worked out by hand.
constexpr int32_t TicketPrice = 100;

// Each test starts on day 0 with four fighters in each of the three companies and a priced row for
// every ticket. The cup is not set up yet: tests that need a schedule or a pool call Setup
// themselves.
class DragonDropCupTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        for (const uint32_t ticket : ItemLabel::Gibbles()) {
            std::optional<MasterItem> row = MasterItem::FromJson(
                {{"item_id", std::to_string(ticket)}, {"attribute", "Bag"}, {"price", std::to_string(TicketPrice)}});
            ASSERT_TRUE(row);
            Master::AddItemRecord(*row);
        }
        // Price() is static and keeps the first non-zero price it finds, even from one test to the
        // next. This check makes sure that the kept price agrees with the rows just added.
        ASSERT_EQ(DragonDropCup::GambleData::Price(), TicketPrice);
        SetDay(0);
        std::vector<CompanyStriker::strikerFamily> families;
        // Each company keeps its ranking in another form: the strikers as a list of pairs, the
        // gunners as a map from rank to man, the knights as an optional list. In all three, index
        // 0 ends up as the top fighter.
        for (int32_t i = 0; i < 4; ++i) {
            S.push_back(Fighter("S" + std::to_string(i), Group::Striker));
            families.emplace_back(S.back()->ManId(), 0);
            G.push_back(Fighter("G" + std::to_string(i), Group::Gunner));
            Companys().Gunners->RankData()->Current().insert_or_assign(i, ManID(G.back()));
            K.push_back(Fighter("K" + std::to_string(i), Group::Knight));
        }
        Companys().Strikers->ListStrikerId() = families;
        Companys().Knights->ListKnightsId().emplace();
        for (const auto& k : K) {
            Companys().Knights->ListKnightsId()->emplace_back(ManID(k));
        }
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    static CompanyData& Companys() { return *WorldData::Companys(); }
    // Adds a distribution with a single row that hands out one piece of the item, so a reward can
    // be checked by counting that item.
    static void Row(uint32_t category, uint32_t item)
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                          {{"id", std::to_string(category)}, {"category_id", std::to_string(category)},
                                           {"article_type", "Item"}, {"article_id", std::to_string(item)},
                                           {"num", "1"}, {"date", "2024-01-01 00:00:00"}}));
    }
    DragonDropCup& Cup() { return *Companys().DDCup; }
    // The cup works from today's date, so moving this clock is how the tests choose the match, the
    // betting period or the dragon's evening.
    void SetDay(int32_t day, GameDate::Hour hour = GameDate::Hour::Morning)
    {
        Info().Today()->Set(GameDate(CupYear, day, hour, GameDate::Koku::First).Value(), 0);
    }
    // The company is written straight into the man's data; his place in the ranking is entered
    // separately in SetUp.
    std::shared_ptr<HumanData> Fighter(const std::string& name, Group group)
    {
        auto man = AddCitizen(name, 0, 30 * 30);
        man->Profile()->IncDay();
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
        return man;
    }
    // A citizen outside the companies with an exact sum of money, so he holds no slot in the pool.
    std::shared_ptr<HumanData> Patron(const std::string& name, int32_t money)
    {
        auto man = AddCitizen(name, 0, 30 * 30);
        man->Profile()->IncDay();
        HumanDataTestAccess::money(*man) = money;
        return man;
    }
    // An empty side reads as 0, which lets the seed checks compare plain ids.
    static uint32_t Side(const std::optional<ManID>& who) { return who ? who->Who() : 0; }
    const DragonDropCup::tournamentSchedule& Match(Index index) { return *Cup().getSchedule(index); }
    // The last champion's company as a saved cup carries it.
    void SetOldChampion(Group team)
    {
        // The champion's company is the first byte of the saved cup. Patching it and loading the
        // bytes again sets the value without playing a whole cup; a change in the saved order
        // would break this helper.
        std::vector<uint8_t> bytes = SavedRecord(Cup());
        bytes[0] = static_cast<uint8_t>(team);
        SaveManagerTestAccess::OpenRead(bytes);
        // This replaces the cup object, so a reference taken from Cup() before this call must not
        // be used after it.
        Companys().DDCup = DragonDropCup::Load5792();
        SaveManager::Reset();
    }

    // The fighters of each company in rank order, strikers, gunners and knights; S[0] is the
    // strikers' best.
    std::vector<std::shared_ptr<HumanData>> S;
    std::vector<std::shared_ptr<HumanData>> G;
    std::vector<std::shared_ptr<HumanData>> K;
};

TEST_F(DragonDropCupTest, TheLastWinnersCompanyRotatesTheSeeds)
{
    // With the gunners as last winners, A is the gunners, B the knights and C the strikers. A gets
    // two places in the second round, G[0] and G[1], while B and C get one each and send their
    // second man to FirstMatch4.
    SetOldChampion(Group::Gunner);
    ASSERT_TRUE(Cup().Setup());
    EXPECT_EQ(Side(Match(Index::FirstMatch1).left), S[2]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch1).right), G[3]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch2).left), G[2]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch2).right), K[3]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch3).left), K[2]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch3).right), S[3]->ManId());
    EXPECT_EQ(Side(Match(Index::FirstMatch4).left), K[1]->ManId()) << "B is the knights";
    EXPECT_EQ(Side(Match(Index::FirstMatch4).right), S[1]->ManId()) << "C is the strikers";
    EXPECT_EQ(Side(Match(Index::SecondMatch1).right), K[0]->ManId());
    EXPECT_EQ(Side(Match(Index::SecondMatch2).right), S[0]->ManId());
    EXPECT_EQ(Side(Match(Index::SecondMatch3).right), G[0]->ManId());
    EXPECT_EQ(Side(Match(Index::SecondMatch4).right), G[1]->ManId()) << "A seeds the second gunner";
    EXPECT_EQ(G[1]->MatchResult(), WinLossRecord::ResultCode::FirstWin) << "a seed starts as a first-round winner";
    EXPECT_EQ(K[1]->MatchResult(), WinLossRecord::ResultCode::Entry);

    // Every fighter holds a slot with an opening stake: the table's, a draw of 0..9 and nothing
    // for an average of 100 or less.
    const auto& slots = Cup().Gamble()->listInfo;
    ASSERT_EQ(slots.size(), 12u);
    int32_t total = 0;
    // The draw makes exact stakes unknown, so each slot is held to a range from its table value to
    // 9 above it.
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_GE(slots[i].count, DragonDropCup::GambleData::initialCounts[i]);
        EXPECT_LE(slots[i].count, DragonDropCup::GambleData::initialCounts[i] + 9);
        total += slots[i].count;
    }
    // The odds divide by this total, so it must equal the sum of the slots from the start.
    EXPECT_EQ(Cup().Gamble()->totalCount, total);
    // The pool's order is by company and rank and does not follow the seeding: strikers in slots 0
    // to 3, gunners in 4 to 7, knights in 8 to 11. That puts K[3] in the last slot.
    EXPECT_EQ(slots[0].Owner(), S[0]->ManId()) << "strikers, gunners, knights";
    EXPECT_EQ(slots[4].Owner(), G[0]->ManId());
    EXPECT_EQ(Cup().Fighter2Gibble(K[3].get()), ItemLabel::Gibbles()[11]);
}

TEST_F(DragonDropCupTest, WithoutALastWinnerTheKnightsLeadAndMissingFightersLeaveEmptyPlaces)
{
    // Leaves the strikers with S[0] and S[1]. No old champion is set either, so the knights act as
    // A, the gunners as B and the strikers as C.
    Companys().Strikers->ListStrikerId()->erase(Companys().Strikers->ListStrikerId()->begin() + 2,
                                                Companys().Strikers->ListStrikerId()->end());
    ASSERT_TRUE(Cup().Setup());
    EXPECT_EQ(Side(Match(Index::FirstMatch4).left), G[1]->ManId()) << "B is the gunners";
    EXPECT_EQ(Side(Match(Index::FirstMatch4).right), S[1]->ManId());
    EXPECT_EQ(Side(Match(Index::SecondMatch4).right), K[1]->ManId());
    EXPECT_FALSE(Match(Index::FirstMatch1).left) << "no third striker";
    // Day 4 is the day of FirstMatch1, whose left side should have been the third striker.
    SetDay(4);
    EXPECT_EQ(Cup().TodayLeft(), nullptr);
    EXPECT_EQ(Cup().TodayRight(), G[3]);
    // Twelve less the two missing strikers: Setup gives them no slot in the pool.
    EXPECT_EQ(Cup().Gamble()->listInfo.size(), 10u);
}

TEST_F(DragonDropCupTest, AMatchIsRecordedOnceAndTheFinalCrownsAHero)
{
    Row(28, 2800); // DDWinKnight: one ticket as a token kit
    testing::SetDragonPrize(Info(), 500000);
    ASSERT_TRUE(Cup().Setup());
    SetDay(4);
    // The first result moves G[3] on to the left side of SecondMatch1. The refused second result
    // must leave that in place, which the checks after it confirm.
    ASSERT_TRUE(Cup().SetWinner(G[3]));
    EXPECT_FALSE(Cup().SetWinner(S[2])) << "a second result for the day";
    EXPECT_EQ(Side(Match(Index::SecondMatch1).left), G[3]->ManId());
    EXPECT_EQ(G[3]->MatchResult(), WinLossRecord::ResultCode::FirstWin);
    EXPECT_EQ(S[2]->MatchResult(), WinLossRecord::ResultCode::FirstLose);
    SetDay(7);
    EXPECT_FALSE(Cup().SetWinner(G[3])) << "no match on day 7";

    // The final on day 17.
    auto& final = Cup().Schedules().back();
    // The finalists are put in by hand, so the final can be judged without playing the rounds
    // before it.
    final.left = ManID(K[0]);
    final.right = ManID(S[0]);
    SetDay(17);
    // Both purses are emptied so that the balances afterwards are the prizes alone: 400000 and
    // 100000 together make up the prize of 500000.
    HumanDataTestAccess::money(*K[0]) = 0;
    HumanDataTestAccess::money(*S[0]) = 0;
    ASSERT_TRUE(Cup().SetWinner(K[0]));
    EXPECT_EQ(Cup().TournamentWinner(), K[0]);
    // The champion's company is taken over at the final, before any fight with the dragon.
    EXPECT_EQ(Cup().OldChampionTeam(), static_cast<uint8_t>(Group::Knight));
    EXPECT_TRUE((K[0]->flagTitles() & static_cast<uint32_t>(HumanData::Titles::Hero)) != 0);
    EXPECT_EQ(K[0]->Money(), 400000);
    EXPECT_EQ(K[0]->CountItem(2800), 1);
    EXPECT_EQ(S[0]->Money(), 100000) << "the runner-up's quarter";
    const std::optional<MatchInfo> info = Cup().GetMatchInfo(Index::FinalMatch);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsWinLeft());
    EXPECT_EQ(info->Day(), 17);

    // The cup winner stands alone on days 18 and 20 and keeps his costume until day 20.
    EXPECT_EQ(Cup().GetPairFighter(18, false), (std::vector<std::shared_ptr<HumanData>>{K[0]}));
    EXPECT_EQ(Cup().GetPairFighter(4, true)->size(), 12u);
    EXPECT_TRUE(Cup().IsDisableCostumePeople(K[0].get()));
    SetDay(21);
    EXPECT_FALSE(Cup().IsDisableCostumePeople(K[0].get()));
}

TEST_F(DragonDropCupTest, TheDragonsDefeatMakesASlayerAndShowsTheWinnerOnTheEveningOfDay20)
{
    EXPECT_FALSE(Cup().SetDragonLose()) << "no cup winner";
    // Writing the final's winner directly is enough for the dragon part; no match has to be
    // played.
    Cup().Schedules().back().win = ManID(S[1]);
    SetDay(20, GameDate::Hour::Evening);
    // The evening of day 20 has no winner to show until the dragon's fight has a result.
    EXPECT_EQ(Cup().TodayWinner(), nullptr);
    ASSERT_TRUE(Cup().SilentVsDragon()) << "a missing dragon cannot fight";
    EXPECT_TRUE(Cup().DragonLose());
    EXPECT_TRUE(S[1]->IsDragonSlayer());
    EXPECT_TRUE(Cup().IsDragonSlayer());
    EXPECT_EQ(Cup().TodayWinner(), S[1]);
    // A later result replaces the earlier one, so the dragon's defeat is withdrawn here.
    EXPECT_TRUE(Cup().SetDragonWin());
    EXPECT_FALSE(Cup().DragonLose());
}

TEST_F(DragonDropCupTest, ThePoolPaysByTheOddsAndTakesEveryTicket)
{
    // A pool built by hand has no random stakes. The total has to be set as well, since filling
    // listInfo directly does not update it: 900 + 100 = 1000.
    DragonDropCup::GambleData pool;
    pool.listInfo.push_back({ManID(S[0]), 900});
    pool.listInfo.push_back({ManID(K[0]), 100});
    pool.totalCount = 1000;
    // 1000 tickets in all, 100 of them on K[0], gives 10.0. A man without a slot gets 0.
    EXPECT_FLOAT_EQ(pool.Competitive(K[0].get()), 10.0f);
    EXPECT_EQ(pool.Competitive(G[0].get()), 0.0f);
    auto patron = Patron("Patron", 0);
    const uint32_t winning = ItemLabel::Gibbles()[1];
    const uint32_t losing = ItemLabel::Gibbles()[0];
    // The same pool serves both rounds, because a payout does not change its counts and the odds
    // stay at 10.0.
    for (const bool dragonLost : {false, true}) {
        SCOPED_TRACE(dragonLost);
        // Clears the first round's winnings, so each round checks its own payout.
        HumanDataTestAccess::money(*patron) = 0;
        patron->AddItem(winning, 3);
        patron->AddItem(losing, 5);
        const auto cash = pool.GetCash(patron, K[0].get(), dragonLost);
        ASSERT_TRUE(cash);
        // Three tickets at 100 are a stake of 300; times 10.0 that is 3000, and twice as much when
        // the dragon lost.
        EXPECT_EQ(cash->WinGold(), dragonLost ? 6000 : 3000);
        EXPECT_EQ(cash->WinCount(), 3);
        EXPECT_EQ(cash->WinGibble(), winning);
        EXPECT_EQ(patron->Money(), dragonLost ? 6000 : 3000);
        EXPECT_EQ(patron->CountItem(winning), 0);
        EXPECT_EQ(patron->CountItem(losing), 0) << "losing tickets go too";
    }
    // With losing tickets alone there is no payout to report, yet they are still taken away.
    patron->AddItem(losing, 2);
    EXPECT_FALSE(pool.GetCash(patron, K[0].get(), false)) << "nothing to pay";
    EXPECT_EQ(patron->CountItem(losing), 0);
    EXPECT_FALSE(pool.GetCash(nullptr, K[0].get(), false));
}

TEST_F(DragonDropCupTest, BuyingTicketsPaysTheirPriceAndRefusesWhatTheMoneyCannotCover)
{
    ASSERT_TRUE(Cup().Setup());
    auto patron = Patron("Patron", 1000);
    // The opening stakes are partly random, so the test compares with the total before the bet and
    // not with a fixed number.
    const int32_t before = Cup().Gamble()->totalCount;
    EXPECT_FALSE(Cup().AddSupport(patron, G[0].get(), 11)) << "1100 is more than his money";
    EXPECT_FALSE(Cup().AddSupport(patron, G[0].get(), 0));
    EXPECT_FALSE(Cup().AddSupport(patron, Patron("Nobody", 0).get(), 1)) << "no slot";
    EXPECT_FALSE(Cup().AddSupport(patron, G[0].get(), 2147483647)) << "the cost must not wrap";
    // Clears the mark so that the next check shows that this purchase sets it.
    Cup().SetIsChanged(false);
    ASSERT_TRUE(Cup().AddSupport(patron, G[0].get(), 4));
    EXPECT_TRUE(Cup().IsChanged());
    // Four tickets at 100 leave 600 of the 1000.
    EXPECT_EQ(patron->Money(), 600);
    EXPECT_EQ(patron->CountItem(Cup().Fighter2Gibble(G[0].get())), 4);
    EXPECT_EQ(Cup().Gamble()->totalCount, before + 4);
}

TEST_F(DragonDropCupTest, ACitizenAtTheBettingPlaceBacksHisFriendsOrNobody)
{
    ASSERT_TRUE(Cup().Setup());
    // Day 1 lies in the subscription period, when tickets are on sale.
    SetDay(1);
    auto loner = Patron("Loner", 1000);
    EXPECT_FALSE(Cup().GibblePanelNPC(loner)) << "no friends, no fighter";
    EXPECT_EQ(loner->Money(), 1000);

    auto fan = Patron("Fan", 1050);
    const auto stranger = Patron("Stranger", 0);
    // The stranger is skipped because he is no fighter. K[2] comes before S[1], so he is served
    // first: 1050 buys ten tickets and the 50 left cannot buy one for S[1].
    AnimalDataTestAccess::SetFriends(*fan, std::vector<FriendInfo>{FriendInfo(stranger), FriendInfo(K[2]), FriendInfo(S[1])});
    ASSERT_TRUE(Cup().GibblePanelNPC(fan));
    EXPECT_EQ(fan->CountItem(Cup().Fighter2Gibble(K[2].get())), 10) << "the first friend gets all he can pay";
    EXPECT_EQ(fan->CountItem(Cup().Fighter2Gibble(S[1].get())), 0);
    EXPECT_EQ(fan->Money(), 50);

    // A fighter backs himself; outside the subscription days nobody buys.
    HumanDataTestAccess::money(*G[2]) = 300;
    ASSERT_TRUE(Cup().GibblePanelNPC(G[2]));
    EXPECT_EQ(G[2]->CountItem(Cup().Fighter2Gibble(G[2].get())), 3);
    SetDay(5);
    // The money is given back so that the refusal can come only from the date and not from an
    // empty purse.
    HumanDataTestAccess::money(*G[2]) = 300;
    EXPECT_FALSE(Cup().GibblePanelNPC(G[2]));
}

// A cup year: set-up on day 0, a bet on day 1, every match judged silently, the dragon on day 20
// and the payout on day 21.
TEST_F(DragonDropCupTest, ACupYearFromSetUpToThePayout)
{
    ASSERT_TRUE(Cup().Setup());
    SetDay(1);
    // Exactly enough for 100 tickets, so the bet empties his purse and the money on day 21 is the
    // payout alone.
    auto fan = Patron("Fan", 100 * TicketPrice);
    AnimalDataTestAccess::SetFriends(*fan, std::vector<FriendInfo>{FriendInfo(K[0])});
    ASSERT_TRUE(Cup().GibblePanelNPC(fan));
    const int32_t bought = fan->CountItem(Cup().Fighter2Gibble(K[0].get()));
    ASSERT_EQ(bought, 100);
    // Twelve fighters with one knocked out in each match need eleven matches, hence eleven days.
    for (const int32_t day : {4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17}) {
        SetDay(day);
        EXPECT_TRUE(Cup().SilentBattle()) << day;
        EXPECT_NE(Cup().TodayWinner(), nullptr) << day;
    }
    const std::shared_ptr<HumanData> winner = Cup().TournamentWinner();
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->MatchResult(), WinLossRecord::ResultCode::Champion);
    EXPECT_EQ(Cup().OldChampionTeam(), static_cast<uint8_t>(winner->Company()));
    SetDay(20);
    ASSERT_TRUE(Cup().SilentVsDragon());
    SetDay(21);
    // The silent fights decide the winner by themselves, so the test takes the odds and the
    // outcome as they come and works out the expected payout for either case.
    const float odds = Cup().GetCompetitive(K[0].get());
    const bool won = winner == K[0];
    EXPECT_EQ(Cup().GibblePanelNPC(fan), won);
    // The winnings are cut to a whole number before they are doubled, in the same order as the
    // pool does it. Doubling first could differ by one.
    EXPECT_EQ(fan->Money(), won ? static_cast<int32_t>(odds * static_cast<float>(bought * TicketPrice)) * (Cup().DragonLose() ? 2 : 1) : 0);
    EXPECT_EQ(fan->CountItem(Cup().Fighter2Gibble(K[0].get())), 0);

    // The record round-trips through its saved form.
    const std::vector<uint8_t> bytes = SavedRecord(Cup());
    // Loading the bytes and saving again must give the same bytes, which shows that reading and
    // writing agree on order and widths. The loaded cup must also start without a change mark.
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<DragonDropCup> back = DragonDropCup::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(SavedRecord(*back), bytes);
    EXPECT_EQ(back->TournamentWinner(), winner);
    EXPECT_FALSE(back->IsChanged());
    // And so does the institutions' record that holds it.
    const std::vector<uint8_t> companys = SavedRecord(Companys());
    EXPECT_EQ(ResaveRecord<CompanyData>(companys), companys);
}

} // namespace
} // namespace kingdom::dragon_drop_cup_test
