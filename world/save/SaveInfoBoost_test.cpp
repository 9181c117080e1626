// Tests of the progress record's boosts: the charm boost of perfume, the reference time and the daily boost, the grants with the roaming beast, and the world's boost grants.
#include "world/save/SaveInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "behaviour/ActionData.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "people/kinds/BeastData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "server/world/BoostRequest.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::save_info_boost_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;

// A small kingdom with a player; the device clock stands still at a fixed time.
class SaveInfoBoostTest : public testing::WorldFixture {
protected:
    static constexpr int32_t Year = GameDate::BeginYear + 1;

    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        SetNow(DateTime(2025, 6, 1, 8, 0, 0));
        player = AddCitizen("Pat");
        HumanData::SetPlayerId(player->ManId());
        Info().SetPlayerId(player->ManId());
        player->InitNowArea(AreaName::area_castletown_1);
        SetClock(Year, 5, Hour::Morning, Koku::First);
    }

    void TearDown() override
    {
        PremiumData::CleanCache();
        WorldData::InitBoostCom(std::nullopt);
        WorldData::UpdateBoostCom(std::nullopt);
        testing::WorldFixture::TearDown();
        engine::DeviceClock::UseSystem();
    }

    static void SetNow(const DateTime& now) { engine::DeviceClock::SetFixed(now.Ticks()); }
    static DateTime Now() { return GameSystem::CorrectedNow(); }
    void SetClock(int32_t year, int32_t day, Hour hour, Koku koku)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }
    // Seconds of boost left by the world's end date; 0 without one.
    static double BoostSecondsLeft()
    {
        const std::optional<DateTime> end = WorldData::BoostLimitDate();
        return end ? (*end - Now()).TotalSeconds() : 0.0;
    }
    void EndBoost() { WorldData::InitBoostCom(std::nullopt); }
    std::shared_ptr<BeastData> Beast() { return Info().BeastData(); }

    std::shared_ptr<HumanData> player;
};

// ---- The charm boost of perfume ----

TEST_F(SaveInfoBoostTest, PerfumeAddsFourPeriodsAtTheTimeWeightedMeanStrength)
{
    EXPECT_EQ(Info().LeftBoostCharmPC(), 0);
    EXPECT_TRUE(Info().AddBoostCharmPC(10));
    EXPECT_EQ(Info().PcCharmBoostValue(), 10);
    EXPECT_EQ(Info().PcCharmBoostTime(), 4);
    EXPECT_TRUE(Info().AddBoostCharmPC(20));
    EXPECT_EQ(Info().PcCharmBoostValue(), 15) << "(20 x 4 + 4 x 10) / 8";
    EXPECT_EQ(Info().PcCharmBoostTime(), 8);
    EXPECT_EQ(Info().LeftBoostCharmPC(), 15);

    // A run-out boost or one of strength 0 takes the new strength whole.
    Info().SetPcCharmBoost(30, 0);
    EXPECT_EQ(Info().LeftBoostCharmPC(), 0);
    Info().AddBoostCharmPC(7);
    EXPECT_EQ(Info().PcCharmBoostValue(), 7);
    Info().SetPcCharmBoost(0, 6);
    Info().AddBoostCharmPC(9);
    EXPECT_EQ(Info().PcCharmBoostValue(), 9);
    EXPECT_EQ(Info().PcCharmBoostTime(), 10);

    // The mean is cut toward zero, and huge strengths saturate instead of overflowing.
    Info().SetPcCharmBoost(1, 4);
    Info().AddBoostCharmPC(2);
    EXPECT_EQ(Info().PcCharmBoostValue(), 1) << "(2 x 4 + 4 x 1) / 8 = 1.5";
    const int32_t big = std::numeric_limits<int32_t>::max();
    Info().SetPcCharmBoost(big, big);
    Info().AddBoostCharmPC(big);
    EXPECT_EQ(Info().PcCharmBoostValue(), big);
    EXPECT_EQ(Info().PcCharmBoostTime(), big);
}

TEST_F(SaveInfoBoostTest, TheLastPeriodOfCharmWearsOffThePlayersPerfume)
{
    player->IncPerfume();
    ASSERT_EQ(player->MySmell(), HumanData::Smell::Good);
    Info().SetPcCharmBoost(12, 2);
    Info().SetIsChanged(false);
    Info().DecBoostCharmPC();
    EXPECT_EQ(Info().PcCharmBoostTime(), 1);
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(player->MySmell(), HumanData::Smell::Good);

    Info().DecBoostCharmPC();
    EXPECT_EQ(Info().PcCharmBoostTime(), 0);
    EXPECT_EQ(Info().LeftBoostCharmPC(), 0);
    EXPECT_EQ(player->MySmell(), HumanData::Smell::None);

    // No time left, or a damaged negative time: nothing happens and nothing is marked.
    for (const int32_t time : {0, -3}) {
        player->IncPerfume();
        Info().SetPcCharmBoost(12, time);
        Info().SetIsChanged(false);
        Info().DecBoostCharmPC();
        EXPECT_EQ(Info().PcCharmBoostTime(), time);
        EXPECT_FALSE(Info().IsChanged()) << time;
        EXPECT_EQ(player->MySmell(), HumanData::Smell::Good) << time;
        player->ResetSmell();
    }
}

TEST_F(SaveInfoBoostTest, PerfumeWearsOffOnlyFromAGoodSmell)
{
    player->IncPerfume();
    EXPECT_EQ(player->DecPerfume(), HumanData::Smell::None);
    EXPECT_EQ(player->DecPerfume(), HumanData::Smell::None);
    player->IncPerfume();
    player->IncPerfume();
    ASSERT_EQ(player->MySmell(), HumanData::Smell::Bad);
    EXPECT_EQ(player->DecPerfume(), HumanData::Smell::Bad) << "a bad smell does not wear off";
}

TEST_F(SaveInfoBoostTest, EveryPeriodStepOfTheClockCountsTheCharmDown)
{
    SetClock(Year, 5, Hour::Afternoon, Koku::Second);
    Info().SetPcCharmBoost(5, 3);
    Info().Today()->StepKoku(1);
    EXPECT_EQ(Info().PcCharmBoostTime(), 2);
    Info().Today()->StepKoku(1);
    EXPECT_EQ(Info().PcCharmBoostTime(), 1);
}

// ---- The reference time of the daily boost ----

TEST(SaveInfoBoostReference, TheReferenceTimeWeighsTheLastBoostAndTheServerUpdateAgainstNow)
{
    const DateTime now(2025, 6, 1, 12, 0, 0);
    const DateTime before1 = now.AddHours(-5);
    const DateTime before2 = now.AddHours(-2);
    const DateTime after1 = now.AddHours(2);
    const DateTime after2 = now.AddHours(5);
    struct Case {
        const char* what;
        DateTime last;
        DateTime update;
        DateTime expected;
    };
    const Case cases[] = {
        {"no server update: the last boost", after2, DateTime::MinValue(), after2},
        {"no server update, the last boost past", before1, DateTime::MinValue(), before1},
        {"both ahead: the earlier", after2, after1, after1},
        {"both ahead, the other way round", after1, after2, after1},
        {"only the last boost past", before1, after1, before1},
        {"only the server update past", after1, before1, before1},
        {"both past: the later", before1, before2, before2},
        {"both past, the other way round", before2, before1, before2},
        {"the last boost now counts as not past", now, before1, before1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveInfo::getBoostUpdateTime(c.last, c.update, now), c.expected) << c.what;
    }
}

// ---- The daily boost (a booted game serves the clock, the sound and the save) ----

class SaveInfoDailyBoostTest : public SaveInfoBoostTest {
protected:
    void SetUp() override
    {
        game = std::make_unique<testing::GameFixture>();
        ASSERT_TRUE(game->Booted());
        SaveInfoBoostTest::SetUp();
    }
    void TearDown() override
    {
        SaveInfoBoostTest::TearDown();
        game.reset();
    }
    bool Saving() const { return game->System()->IsNowSaving(); }
    std::vector<std::string> Played() const { return game->System()->AudioManager()->PlayedSE(); }

    std::unique_ptr<testing::GameFixture> game;
};

TEST_F(SaveInfoDailyBoostTest, TheFirstPeriodOfAMorningOnANewRealDayGrantsOneBoostAndQuickSaves)
{
    const DateTime morning = Now();
    Info().UpdateBoost(0.1f);
    EXPECT_NEAR(BoostSecondsLeft(), 300.0, 0.01);
    EXPECT_EQ(Info().LastAutoBoostTime(), morning);
    EXPECT_TRUE(Saving()) << "the player's quick save started";
    ASSERT_TRUE(Beast()) << "the grant summons the beast";
    EXPECT_TRUE(Played().empty()) << "the player is not shown: no sound";

    // The boost ran out; another pass on the same real day gives nothing.
    EndBoost();
    SetNow(morning.AddHours(3));
    Info().UpdateBoost(0.1f);
    EXPECT_FALSE(WorldData::BoostLimitDate());
    EXPECT_EQ(Info().LastAutoBoostTime(), morning);

    // Outside the first period of a morning nothing is granted even on the next real day.
    SetNow(morning.AddDays(1));
    SetClock(Year, 6, Hour::Morning, Koku::Second);
    Info().UpdateBoost(0.1f);
    EXPECT_FALSE(WorldData::BoostLimitDate());

    // The first period of the next morning: a premium player gets half an hour.
    PremiumData::UpdatePremium(nlohmann::ordered_json{{"premium", GameSystem::Date2String(Now().AddDays(30))}});
    ASSERT_TRUE(PremiumData::IsPremium());
    SetClock(Year, 7, Hour::Morning, Koku::First);
    Info().UpdateBoost(0.1f);
    EXPECT_NEAR(BoostSecondsLeft(), 1800.0, 0.01);
    EXPECT_EQ(Info().LastAutoBoostTime(), Now());
}

TEST_F(SaveInfoDailyBoostTest, ARunningBoostUsesUpTheDayWithEveryAdditionOfTime)
{
    WorldData::InitBoostCom(GameSystem::Date2String(Now().AddSeconds(600)));
    ASSERT_TRUE(Info().IsBoost());
    EXPECT_NEAR(Info().LeftBoost(), 600.0f / 3600.0f, 1e-4);
    Info().Today()->AddSec(1.0f);
    EXPECT_EQ(Info().LastAutoBoostTime(), Now());
    SetNow(Now().AddSeconds(60));
    Info().Today()->AddNextSec();
    EXPECT_EQ(Info().LastAutoBoostTime(), Now());
    EXPECT_NEAR(BoostSecondsLeft(), 540.0, 0.01) << "no automatic boost on top";
    EXPECT_FALSE(Beast());

    // Once it has run out, the day is still used up.
    SetNow(Now().AddSeconds(600));
    ASSERT_FALSE(Info().IsBoost());
    Info().Today()->AddSec(1.0f);
    EXPECT_LT(BoostSecondsLeft(), 0.0);
}

TEST_F(SaveInfoDailyBoostTest, NoDailyBoostBeforeTheStartAndTheRecordsOwnStartTest)
{
    const DateTime now = Now();
    // The start day's first period, and the days before it: the day counts as used.
    for (const int32_t day : {0, 1, 2}) {
        Info().SetLastAutoBoostTime(DateTime::MinValue());
        SetClock(GameDate::BeginYear, day, Hour::Morning, Koku::First);
        Info().UpdateBoost(0.1f);
        EXPECT_EQ(Info().LastAutoBoostTime(), now) << "day " << day;
        EXPECT_FALSE(WorldData::BoostLimitDate()) << "day " << day;
    }
    // Later on the start day the record no longer counts as before the start.
    Info().SetLastAutoBoostTime(DateTime::MinValue());
    SetClock(GameDate::BeginYear, 2, Hour::Afternoon, Koku::First);
    ASSERT_TRUE(Info().Today()->IsBeforeBegin());
    Info().UpdateBoost(0.1f);
    EXPECT_EQ(Info().LastAutoBoostTime(), DateTime::MinValue());
    EXPECT_FALSE(Saving());

    // The next morning brings the first automatic boost.
    SetClock(GameDate::BeginYear, 3, Hour::Morning, Koku::First);
    Info().UpdateBoost(0.1f);
    EXPECT_NEAR(BoostSecondsLeft(), 300.0, 0.01);
}

TEST_F(SaveInfoDailyBoostTest, TheServersUpdateTimeDecidesWhetherTheDayIsUsed)
{
    // Yesterday's automatic boost, but the server updated the boost this morning.
    Info().SetLastAutoBoostTime(Now().AddDays(-1));
    WorldData::UpdateBoostCom(GameSystem::Date2String(Now().AddHours(-1)));
    Info().UpdateBoost(0.1f);
    EXPECT_FALSE(WorldData::BoostLimitDate());

    WorldData::UpdateBoostCom(GameSystem::Date2String(Now().AddDays(-1).AddHours(-1)));
    Info().UpdateBoost(0.1f);
    EXPECT_NEAR(BoostSecondsLeft(), 300.0, 0.01);
}

TEST_F(SaveInfoDailyBoostTest, ASummonsInViewIsHeardAndAGrantOfNothingIsNot)
{
    EXPECT_FALSE(Info().ResetBoost(0, true));
    EXPECT_FALSE(Info().ResetBoost(-5.0f, true));
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(Beast());
    EXPECT_FALSE(WorldData::BoostLimitDate());

    EXPECT_TRUE(Info().ResetBoost(60, true));
    EXPECT_EQ(Played(), std::vector<std::string>{"se_summon"});
    Info().ResetBoost(true, false);
    EXPECT_EQ(Played().size(), 1u);
    Info().ResetBoost(false, true);
    EXPECT_EQ(Played().size(), 2u) << "the hour's form plays it too";
}

TEST_F(SaveInfoDailyBoostTest, AGrantReportsTheOldAndTheNewEndToTheServer)
{
    const DateTime oldEnd = Now().AddSeconds(120);
    WorldData::InitBoostCom(GameSystem::Date2String(oldEnd));
    ASSERT_TRUE(WorldData::AddBoostSec(60.0f));
    const std::shared_ptr<BoostRequest>& request = WorldData::ReqBoost();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Param().at("now_boost"), std::optional<std::string>(GameSystem::Date2String(oldEnd)));
    EXPECT_EQ(request->Param().at("new_boost"), std::optional<std::string>(GameSystem::Date2String(oldEnd.AddSeconds(60))));
    // The server's answer sets the end again and forgets the request.
    WorldData::InitBoostCom(GameSystem::Date2String(oldEnd.AddSeconds(30)));
    EXPECT_FALSE(WorldData::ReqBoost());
    EXPECT_NEAR(BoostSecondsLeft(), 150.0, 0.01);
}

// ---- The roaming beast ----

TEST_F(SaveInfoBoostTest, TheBeastIsMadeOnceSentRoundAgainForOwedRunsAndLeavesTheWorld)
{
    player->SetNowArea(AreaName::area_trail);
    ASSERT_TRUE(Info().ResetBoost(600, false));
    const std::shared_ptr<BeastData> beast = Beast();
    ASSERT_TRUE(beast);
    const uint32_t id = beast->AnimalId();
    EXPECT_EQ(Info().BeastId(), id);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_EQ(beast->OldArea(), AreaName::area_trail);
    EXPECT_EQ(beast->HomeArea(), AreaName::area_trail);
    EXPECT_FALSE(beast->IsHide());
    EXPECT_EQ(WorldData::FindAnimal(id), beast);
    EXPECT_TRUE(std::count(WorldData::CurrentAreaAnimals().begin(), WorldData::CurrentAreaAnimals().end(), beast) == 1)
        << "at the player's area it joins the roster once";
    EXPECT_EQ(Info().BeastCount(), 0);

    // A grant while it is out: one more run owed.
    Info().ResetBoost(true, false);
    EXPECT_EQ(Info().BeastCount(), 1);
    EXPECT_EQ(Beast(), beast);

    // Arriving anywhere but the orchard changes nothing here (it goes on clearing).
    Info().ArrivedBeast();
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_EQ(Info().BeastCount(), 1);

    // At the orchard an owed run sends it out again.
    beast->SetNowArea(AreaName::area_orchard);
    Info().ArrivedBeast();
    EXPECT_EQ(Info().BeastCount(), 0);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_FALSE(beast->IsHide());

    // The next arrival takes it out of the world.
    beast->SetNowArea(AreaName::area_orchard);
    Info().ArrivedBeast();
    EXPECT_EQ(beast->NowArea(), AreaName::area_yomi);
    EXPECT_TRUE(beast->IsHide());
    EXPECT_FALSE(WorldData::FindAnimal(id));
    EXPECT_EQ(std::count(WorldData::CurrentAreaAnimals().begin(), WorldData::CurrentAreaAnimals().end(), beast), 0);
    EXPECT_EQ(Beast(), beast) << "the record keeps the beast itself";

    // A later grant sends the same beast out again.
    Info().ResetBoost(120, false);
    EXPECT_EQ(Beast(), beast);
    EXPECT_EQ(Info().BeastId(), id);
    EXPECT_EQ(WorldData::FindAnimal(id), beast);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_FALSE(beast->IsHide());
    EXPECT_EQ(Info().BeastCount(), 0);
}

// The beast's clearing walk ended on the trail, short of the orchard: it walks on towards the
// orchard, back in the roster of the player's area when it dropped out of it.
TEST_F(SaveInfoBoostTest, ABeastArrivingShortOfTheOrchardWalksOnTowardsIt)
{
    player->SetNowArea(AreaName::area_trail);
    ASSERT_TRUE(Info().ResetBoost(600, false));
    const std::shared_ptr<BeastData> beast = Beast();
    ASSERT_TRUE(beast);
    beast->StartSitDown();
    WorldData::DeleteCurrentAreaAnimals(beast.get());
    ASSERT_TRUE(beast->IsActive());
    ASSERT_FALSE(beast->IsView());
    const auto inRoster = [&beast] {
        return std::count(WorldData::CurrentAreaAnimals().begin(), WorldData::CurrentAreaAnimals().end(), beast);
    };
    ASSERT_EQ(inRoster(), 0);

    Info().ArrivedBeast();
    EXPECT_EQ(inRoster(), 1);
    ASSERT_TRUE(beast->GetActionData());
    EXPECT_EQ(beast->GetActionData()->Action(), ActionData::ActionCode::Clear);
    EXPECT_EQ(beast->GetActionData()->StoredTargetArea(), AreaName::area_orchard);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_EQ(WorldData::FindAnimal(beast->AnimalId()), beast);

    // Out of the player's area it walks on without joining the roster.
    player->SetNowArea(AreaName::area_castletown_1);
    WorldData::DeleteCurrentAreaAnimals(beast.get());
    beast->StartSitDown();
    ASSERT_FALSE(beast->IsActive());
    Info().ArrivedBeast();
    EXPECT_EQ(inRoster(), 0);
    EXPECT_EQ(beast->GetActionData()->Action(), ActionData::ActionCode::Clear);

    // At the orchard the walk is over: with no run owed the beast leaves the world.
    beast->StartSitDown();
    beast->SetNowArea(AreaName::area_orchard);
    Info().ArrivedBeast();
    EXPECT_EQ(beast->NowArea(), AreaName::area_yomi);
    EXPECT_FALSE(WorldData::FindAnimal(beast->AnimalId()));
    EXPECT_EQ(beast->GetActionData()->Action(), ActionData::ActionCode::SitDown) << "no new walk from the orchard";
}

TEST_F(SaveInfoBoostTest, AfterAReloadWithoutItsBeastTheNextGrantMakesANewOne)
{
    Info().ResetBoost(600, false);
    const std::shared_ptr<BeastData> beast = Beast();
    ASSERT_TRUE(beast);
    const uint32_t id = beast->AnimalId();
    beast->SetNowArea(AreaName::area_orchard);
    Info().ArrivedBeast();
    ASSERT_FALSE(WorldData::FindAnimal(id));

    // A loaded record knows only the id, which no longer resolves.
    Info().SetBeastId(id);
    EXPECT_FALSE(Beast());
    Info().ResetBoost(600, false);
    ASSERT_TRUE(Beast());
    EXPECT_NE(Beast()->AnimalId(), id);
    EXPECT_EQ(Info().BeastId(), Beast()->AnimalId());
    EXPECT_EQ(Beast()->NowArea(), AreaName::area_trail);

    // While it is in the world the id resolves to it.
    const uint32_t newId = Info().BeastId();
    Info().SetBeastId(newId);
    EXPECT_EQ(Beast(), WorldData::FindAnimal(newId));
}

TEST_F(SaveInfoBoostTest, ABeastMissingFromTheRegistryComesBackAtTheStart)
{
    auto beast = WorldData::CreateBeast();
    ASSERT_TRUE(beast);
    beast->InitNowArea(AreaName::area_orchard);
    WorldData::RemoveAnimal(beast);
    beast->SetIsHide(true);
    beast->ResetStartArea();
    EXPECT_EQ(WorldData::FindAnimal(beast->AnimalId()), beast);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_FALSE(beast->IsHide());
    EXPECT_EQ(std::count(WorldData::CurrentAreaAnimals().begin(), WorldData::CurrentAreaAnimals().end(), beast), 0)
        << "not the player's area";
}

// ---- The world's boost grants ----

TEST_F(SaveInfoBoostTest, TheWorldsGrantIsToppedAtOneHourLeft)
{
    struct Case {
        const char* what;
        double leftMinutes; // below 0: no boost at all
        bool half;
        double expectedLeftMinutes;
    };
    const Case cases[] = {
        {"no boost: an hour", -1, false, 60},
        {"no boost: half an hour", -1, true, 30},
        {"an ended boost counts as none", -5, true, 30},
        {"40 minutes left: half tops up to the hour", 40, true, 60},
        {"10 minutes left: half adds its whole half hour", 10, true, 40},
        {"40 minutes left: a full hour tops up too", 40, false, 60},
        {"90 minutes left: nothing", 90, true, 90},
        {"exactly an hour left: nothing", 60, false, 60},
    };
    for (const Case& c : cases) {
        if (c.leftMinutes == -1) {
            EndBoost();
        } else {
            WorldData::InitBoostCom(GameSystem::Date2String(Now().AddMinutes(c.leftMinutes)));
        }
        WorldData::ResetBoost(c.half);
        const double expected = c.expectedLeftMinutes * 60;
        EXPECT_NEAR(BoostSecondsLeft(), expected, 0.01) << c.what;
    }
}

TEST_F(SaveInfoBoostTest, AddingBoostTimeRefusesNothingAndAnEndlessBoost)
{
    EXPECT_FALSE(WorldData::AddBoostSec(0.0f));
    EXPECT_FALSE(WorldData::AddBoostSec(-10.0f));
    EXPECT_FALSE(WorldData::AddBoostSec(std::nanf("")));
    EXPECT_FALSE(WorldData::BoostLimitDate());

    // An ended boost: the new end counts from now; a running one from its end.
    WorldData::InitBoostCom(GameSystem::Date2String(Now().AddHours(-2)));
    EXPECT_TRUE(WorldData::AddBoostSec(90.0f));
    EXPECT_NEAR(BoostSecondsLeft(), 90.0, 0.01);
    EXPECT_TRUE(WorldData::AddBoostSec(30.0f));
    EXPECT_NEAR(BoostSecondsLeft(), 120.0, 0.01);

    WorldData::SuccessBoost(DateTime::MaxValue());
    EXPECT_FALSE(WorldData::AddBoostSec(60.0f));
    EXPECT_EQ(WorldData::BoostLimitDate(), DateTime::MaxValue());
}

} // namespace
} // namespace kingdom::save_info_boost_test
