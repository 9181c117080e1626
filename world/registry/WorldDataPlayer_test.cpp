// Tests of the change of player character, the kept previous player, the institution-change effect queue, the retired arena opponents, the time skip and the gift checks.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Resources.h"
#include "server/features/BonusRequest.h"
#include "server/features/OfflineData.h"
#include "society/CompanyData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "ui/framework/TutorialData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Runs a skip with counting steps in place of the world's own.
class WorldDataTestAccess {
public:
    // The two vectors get one entry per schedule check: the rounds run so far and the clock's date
    // value at that moment. They show the order of rounds, date steps and checks within a skip.
    struct Counts {
        int32_t rounds = 0;
        int32_t plans = 0;
        std::vector<int32_t> roundsAtCheck;
        std::vector<int32_t> datesAtCheck;
    };
    static Counts Skip()
    {
        Counts counts;
        // The clock object is captured by pointer, so a check reads the date as the skip has moved
        // it, not as it was at the start.
        GameDate* today = WorldData::SaveData()->Today().get();
        // The steps are given in the order round, plan, schedule check. They do nothing but count,
        // so the numbers depend on the skip's own loop and on the clock.
        WorldData::executeSkip(WorldData::SkipSteps{
            [&counts] { ++counts.rounds; },
            [&counts] { ++counts.plans; },
            [&counts, today] {
                counts.roundsAtCheck.push_back(counts.rounds);
                counts.datesAtCheck.push_back(today->Value());
            },
        });
        return counts;
    }
};

namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Sex = ProfileData::SexCode;
using Mode = BonusRequest::GiftMode;

// A small kingdom with a game-system object, an area table and a player standing in the port.
class WorldDataPlayerTest : public RecordFileFixture {
protected:
    // The area table is written to disk before the resource root points at it and before the area
    // data is reset. The kingdom and its citizens come after that, since their areas are named in
    // the table.
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        std::filesystem::create_directories(temp / "res" / "Text");
        std::ofstream(temp / "res" / "Text" / "AreaData_en.txt") << R"({
            "area_port1": {"type": "Port", "scene": "area_port1"},
            "area_castletown_1": {"type": "Town", "scene": "area_castletown_1"}
        })";
        engine::Resources::SetRoot((temp / "res").string());
        holder->AddComponent<ResourceLoad>();
        AreaData::Reset();
        Master::Initialize();
        testing::StartEmptyKingdom(20261227);
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        player = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
        // Pat is the player and stands in the port, while Ola stands in the castle town. A swap to
        // Ola therefore has to change the area as well as the player id.
        HumanData::SetPlayerId(player->ManId());
        player->InitNowArea(AreaName::area_port1);
        other = testing::AddKingdomCitizen("Ola", 20, Sex::Female);
        other->InitNowArea(AreaName::area_castletown_1);
        SetClock(GameDate::BeginYear + 1, 5, Hour::Afternoon, Koku::First, 0);
    }

    // The offline data, device clock, master data, area table and resource root are static and
    // outlive the fixture, so each is put back here before the base class tears down.
    void TearDown() override
    {
        OfflineData::ResetClassState();
        engine::DeviceClock::UseSystem();
        Master::Initialize();
        AreaData::Reset();
        engine::Resources::SetRoot("");
        // The texts read from the small resource folder must not stay for the next test.
        SystemTextExt::ClearCache();
        RecordFileFixture::TearDown();
    }

    static GameDate& Clock() { return *WorldData::SaveData()->Today(); }
    // The parts are turned into a date value and written into the save's existing clock object, so
    // pointers to that object stay valid.
    static void SetClock(int32_t year, int32_t day, Hour hour, Koku koku, float sec)
    {
        Clock().Set(GameDate(year, day, hour, koku).Value(), sec);
    }
    // Freezes the device clock, so checks that depend on real time give the same answer on every
    // run.
    static void SetNow(const DateTime& now) { engine::DeviceClock::SetFixed(now.Ticks()); }

    std::shared_ptr<HumanData> player;
    std::shared_ptr<HumanData> other;
};

// ---- Change of player character ----

TEST_F(WorldDataPlayerTest, ASwapIsRefusedForNobodyThePlayerAndTheDead)
{
    auto dead = testing::AddKingdomCitizen("Dan", 30, Sex::Male);
    dead->Profile()->Kill(Clock());
    const int32_t exp = WorldData::SaveData()->CurrentCountryExp();
    // A pause is set beforehand because a successful swap clears the pause reasons. If a refused
    // call got that far, the menu pause checked below would be gone.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    // These are the three refusals of the swap's first condition: no citizen, the player itself,
    // and a citizen who is not living.
    for (const std::shared_ptr<HumanData>& who : {std::shared_ptr<HumanData>(), player, dead}) {
        EXPECT_FALSE(WorldData::SwapPC(who, true, true));
        EXPECT_EQ(HumanData::PlayerId(), player->ManId());
        EXPECT_FALSE(WorldData::SwapPCBusy());
    }
    // A swap that goes through adds country experience, so an unchanged value shows the refusal
    // came before that step.
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryExp(), exp);
    EXPECT_TRUE(WorldData::IsMenu()) << "no pause reason cleared";
    EXPECT_FALSE(GameSystem::Instance()->loadingSceneName());
}

TEST_F(WorldDataPlayerTest, ACitizenBecomesThePlayerAndTheWorldMovesToItsArea)
{
    // Gift flags, an action, a queued effect and two pause reasons are set up first, so each
    // clean-up step of the swap has something to clear.
    other->SetIsGaveCostume(true);
    other->SetIsGaveHip(true);
    other->setActionData(ActionData::ActionCode::SaleBazaar, AreaName::area_port1);
    WorldData::EntryChangeCompanyEffect(player.get());
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu | WorldData::PauseMode::Talk);
    const int32_t exp = WorldData::SaveData()->CurrentCountryExp();

    EXPECT_TRUE(WorldData::SwapPC(other, false, false));

    EXPECT_EQ(HumanData::PlayerId(), other->ManId());
    EXPECT_EQ(WorldData::PlayerData(), other.get());
    EXPECT_FALSE(other->IsGaveCostume());
    EXPECT_FALSE(other->IsGaveHip());
    EXPECT_EQ(other->GetActionData()->Action(), ActionData::ActionCode::None);
    // One swap is worth 1000 points of country experience, with or without the bag swap.
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryExp(), exp + 1000);
    // The swap resumes with no pause reason left, which removes Menu and Talk together.
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect());
    // The stored area name and the scene being loaded must agree; both come from the new player's
    // current area.
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::area_castletown_1);
    EXPECT_EQ(GameSystem::Instance()->loadingSceneName(), "area_castletown_1");
    EXPECT_FALSE(WorldData::SwapPCBusy());
}

TEST_F(WorldDataPlayerTest, ABagSwapHandsTheOldPlayersBelongingsOverAndMarksWhatItWears)
{
    // The two sums differ, so an exchange can be told from a copy: 800 and 5 must change sides,
    // not end up as 800 and 800.
    player->SetMoney(800);
    other->SetMoney(5);
    EXPECT_TRUE(WorldData::SwapPC(other, true, false));
    EXPECT_EQ(other->Money(), 800);
    EXPECT_EQ(player->Money(), 5);
    EXPECT_EQ(HumanData::PlayerId(), other->ManId());

    // Without the bag swap the money stays where it is.
    EXPECT_TRUE(WorldData::SwapPC(player, false, false));
    EXPECT_EQ(player->Money(), 5);
    EXPECT_EQ(other->Money(), 800);
}

// ---- The previous player ----

TEST_F(WorldDataPlayerTest, AnEnabledPlayerKeepsNothingAnEndedLineKeepsItsDeadPredecessor)
{
    // The player is still enabled here, so the push returns right after clearing and keeps
    // nothing.
    WorldData::PushOldPlayerEnv();
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());

    // The line ended: the dead predecessor recorded on the player is kept with the progress.
    auto tutorial = std::make_shared<TutorialData>();
    WorldData::SetTutorialInfo(tutorial);
    const std::shared_ptr<AchievementData> achievement = WorldData::Achievement();
    // The predecessor is recorded on the player as an id, and the push turns it back into the
    // citizen, here Ola.
    HumanDataTestAccess::deadPlayer(*player) = ManID(other->ManId());
    player->SetDeadEndPcFlag(true);
    WorldData::PushOldPlayerEnv();
    ASSERT_TRUE(WorldData::TestOldPlayerEnv());
    // The record shares the very same objects, so the comparisons are by pointer and not by
    // content.
    EXPECT_EQ(WorldData::PushData()->oldPC, other);
    EXPECT_EQ(WorldData::PushData()->pushTutorial, tutorial);
    EXPECT_EQ(WorldData::PushData()->pushAchievement, achievement);

    // An ended line without a recorded predecessor keeps nothing, and forgets what was kept.
    HumanDataTestAccess::deadPlayer(*player).reset();
    // The flag is still set but the lookup now gives nobody. Ola disappears from the record
    // because the push clears it before deciding.
    WorldData::PushOldPlayerEnv();
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());

    // A critically ill traveller is kept itself.
    player->SetDeadEndPcFlag(false);
    player->SetCompany(HumanData::Group::Traveler);
    // The illness bit is added with an or, so the other flags of the player stay as they are.
    HumanDataTestAccess::phFlags(*player) |= static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
    WorldData::PushOldPlayerEnv();
    ASSERT_TRUE(WorldData::TestOldPlayerEnv());
    EXPECT_EQ(WorldData::PushData()->oldPC, player);
    WorldData::DropOldPlayerEnv();
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());
}

TEST_F(WorldDataPlayerTest, RestoringGivesTheNewPlayerTheKeptProgressAndBelongings)
{
    EXPECT_FALSE(WorldData::PopOldPlayerEnv()) << "nothing kept";

    auto tutorial = std::make_shared<TutorialData>();
    WorldData::SetTutorialInfo(tutorial);
    const std::shared_ptr<AchievementData> kept = WorldData::Achievement();
    // The player's 700 is a decoy. The newcomer must end with the 300 of the kept character, which
    // shows whose belongings are handed over.
    player->SetMoney(700);
    HumanDataTestAccess::deadPlayer(*player) = ManID(other->ManId());
    other->SetMoney(300);
    player->SetDeadEndPcFlag(true);
    WorldData::PushOldPlayerEnv();
    ASSERT_TRUE(WorldData::TestOldPlayerEnv());

    // The kept character is still the player: forgotten, nothing restored.
    HumanData::SetPlayerId(other->ManId());
    // The tutorial is emptied so that a restore would be visible: it would bring the kept one
    // back.
    WorldData::SetTutorialInfo(nullptr);
    EXPECT_TRUE(WorldData::PopOldPlayerEnv());
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());
    EXPECT_EQ(WorldData::TutorialInfo(), nullptr);
    EXPECT_EQ(other->Money(), 300);

    // A new character in the old world takes the kept one's progress and money.
    HumanData::SetPlayerId(player->ManId());
    WorldData::SetTutorialInfo(tutorial);
    WorldData::PushOldPlayerEnv();
    ASSERT_TRUE(WorldData::TestOldPlayerEnv());
    auto newcomer = testing::AddKingdomCitizen("Nia", 20, Sex::Female);
    // With 0 here and 300 on the kept character, the exchange must leave 300 with the newcomer and
    // 0 with Ola.
    newcomer->SetMoney(0);
    HumanData::SetPlayerId(newcomer->ManId());
    // A fresh achievement object takes the place of the old one, so finding the old pointer after
    // the pop proves it was put back.
    WorldData::SetAchievement(std::make_shared<AchievementData>());
    EXPECT_TRUE(WorldData::PopOldPlayerEnv());
    EXPECT_EQ(WorldData::TutorialInfo(), tutorial);
    EXPECT_EQ(WorldData::Achievement(), kept);
    EXPECT_EQ(newcomer->Money(), 300);
    EXPECT_EQ(other->Money(), 0);
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());
}

// ---- Institution-change effect ----

TEST_F(WorldDataPlayerTest, TheEffectQueueHoldsEachCitizenOnceAndThePlayersChangeJoinsIt)
{
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect());
    WorldData::EntryChangeCompanyEffect(other.get());
    WorldData::EntryChangeCompanyEffect(other.get());
    // A null citizen is ignored on entry, and the check further down answers false for it, so
    // callers need not test first.
    WorldData::EntryChangeCompanyEffect(nullptr);
    EXPECT_TRUE(WorldData::IsChangeCompanyEffect());
    EXPECT_TRUE(WorldData::CheckChangeCompanyEffect(other.get()));
    EXPECT_FALSE(WorldData::CheckChangeCompanyEffect(player.get()));
    EXPECT_FALSE(WorldData::CheckChangeCompanyEffect(nullptr));
    WorldData::ClearChangeCompanyEffect();
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect());
    EXPECT_FALSE(WorldData::CheckChangeCompanyEffect(other.get()));

    // Joining the knights: the player waits for the effect, another citizen does not.
    other->SetCompany(HumanData::Group::Knight);
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect());
    player->SetCompany(HumanData::Group::Knight);
    EXPECT_TRUE(WorldData::CheckChangeCompanyEffect(player.get()));
}

// ---- Arena opponents ----

TEST_F(WorldDataPlayerTest, RetiredOpponentsLoseWeaponsAndSkillsAndLeaveTheArea)
{
    // The opponent is marked, moved to the player's area and added to the area list by hand, so
    // that leaving the area can be observed.
    other->SetIsEnemyPvP(true);
    other->InitNowArea(AreaName::area_port1);
    // Weapon, equipped skills and learned skills are stored separately, so each is filled to show
    // that each is emptied.
    AnimalDataTestAccess::SetEquipWeapon(*other, WeaponData(5, 0, 1));
    AnimalDataTestAccess::SetEquipSkills(*other, std::vector<SkillData>{SkillData()});
    AnimalDataTestAccess::SetSkills(*other, std::vector<SkillData>{SkillData()});
    // The player is armed too but carries no opponent mark; it is the control that must come out
    // unchanged.
    AnimalDataTestAccess::SetEquipWeapon(*player, WeaponData(6, 0, 1));
    WorldData::AppendCurrentAreaAnimals(other);
    // Looks in the live area list by pointer at each call, so the same helper serves before and
    // after the retirement.
    const auto inArea = [](const std::shared_ptr<HumanData>& man) {
        const WorldData::AnimalList& list = WorldData::CurrentAreaAnimals();
        return std::find(list.begin(), list.end(), man) != list.end();
    };
    ASSERT_TRUE(inArea(other));

    WorldData::FinishdAllEnemyPvP();

    EXPECT_FALSE(other->EquipWeapon().IsExist());
    // A missing list and an empty list both count as having no skills.
    EXPECT_FALSE(other->EquipSkills() && !other->EquipSkills()->empty());
    EXPECT_FALSE(other->Skills() && !other->Skills()->empty());
    EXPECT_TRUE(other->IsHide());
    EXPECT_FALSE(inArea(other));
    EXPECT_EQ(player->EquipWeapon().WeaponId(), 6u) << "no opponent";
    EXPECT_FALSE(player->IsHide());
}

// ---- Time skip ----

TEST_F(WorldDataPlayerTest, ASkipInTheLastPeriodRunsSixteenRoundsInOnePass)
{
    // A period lasts 56.25 seconds. Starting 10 seconds in leaves 46.25, and 46.25 / 3 = 15.4 is
    // rounded up to 16 rounds.
    SetClock(GameDate::BeginYear + 1, 5, Hour::Afternoon, Koku::Fourth, 10.0f);
    WorldData::SetIsSkipping(true);
    const WorldDataTestAccess::Counts counts = WorldDataTestAccess::Skip();
    EXPECT_EQ(counts.rounds, 16) << "46.25 s left";
    EXPECT_EQ(counts.plans, 1);
    EXPECT_EQ(counts.roundsAtCheck, std::vector<int32_t>{16});
    EXPECT_EQ(Clock().Value(), GameDate(GameDate::BeginYear + 1, 5, Hour::Afternoon, Koku::Fourth).Value());
    // The clock stops 0.2 seconds short of the period's end, at 56.05, so the date value above has
    // not moved on.
    EXPECT_FLOAT_EQ(Clock().RunSec(), GameDate::KokuSec - 0.2f);
    EXPECT_TRUE(WorldData::IsSkipping()) << "the field's skip sequence clears it";
}

TEST_F(WorldDataPlayerTest, ASkipFromTheFirstPeriodMakesFourPassesCheckingTheScheduleAfterEach)
{
    SetClock(GameDate::BeginYear + 1, 5, Hour::Evening, Koku::First, 0.0f);
    const int32_t start = Clock().Value();
    WorldData::SetIsSkipping(true);
    const WorldDataTestAccess::Counts counts = WorldDataTestAccess::Skip();
    // A full period of 56.25 seconds gives 18.75, rounded up to 19 rounds, and four periods give
    // 76.
    EXPECT_EQ(counts.rounds, 4 * 19);
    EXPECT_EQ(counts.plans, 4);
    EXPECT_EQ(counts.roundsAtCheck, (std::vector<int32_t>{19, 38, 57, 76}));
    // The check comes after the date has moved on, so the first one already sees start + 1. The
    // fourth pass stays in the last period, which is why start + 3 appears twice.
    EXPECT_EQ(counts.datesAtCheck, (std::vector<int32_t>{start + 1, start + 2, start + 3, start + 3}));
    EXPECT_EQ(Clock().ValueHour(), Hour::Evening);
    EXPECT_FLOAT_EQ(Clock().RunSec(), GameDate::KokuSec - 0.2f);
}

TEST_F(WorldDataPlayerTest, BeforeTheStartDateASkipStepsIntoTheNextPartWithoutRounds)
{
    // Two steps before the start date: each pass moves the date by one without rounds or plans,
    // and the skip ends when the part of the day changes.
    Clock().Set(GameDate::beginDateValue - 2, 3.0f);
    const Hour startHour = Clock().ValueHour();
    WorldData::SetIsSkipping(true);
    const WorldDataTestAccess::Counts counts = WorldDataTestAccess::Skip();
    EXPECT_EQ(counts.rounds, 0);
    EXPECT_EQ(counts.plans, 0);
    EXPECT_EQ(Clock().Value(), GameDate::beginDateValue);
    EXPECT_NE(Clock().ValueHour(), startHour);
    EXPECT_EQ(counts.datesAtCheck, (std::vector<int32_t>{GameDate::beginDateValue - 1, GameDate::beginDateValue}));
    // The 3 seconds set at the start are gone, and the clock stands at the beginning of the period
    // rather than near its end.
    EXPECT_FLOAT_EQ(Clock().RunSec(), 0.0f);
}

TEST_F(WorldDataPlayerTest, ASkipRunsOnlyWhileSkippingAndWithTheWorldsOwnSteps)
{
    // From the second period the skip has two steps left to the fourth, hence start + 2.
    SetClock(GameDate::BeginYear + 1, 5, Hour::Morning, Koku::Second, 0.0f);
    const int32_t start = Clock().Value();
    // The skipping flag is not set yet, so the call must return without moving the clock.
    WorldData::ExecuteSkip();
    EXPECT_EQ(Clock().Value(), start) << "not skipping";

    WorldData::SetIsSkipping(true);
    WorldData::ExecuteSkip();
    EXPECT_EQ(Clock().Value(), start + 2);
    EXPECT_EQ(Clock().ValueKoku(), Koku::Fourth);
    EXPECT_FLOAT_EQ(Clock().RunSec(), GameDate::KokuSec - 0.2f);
}

TEST_F(WorldDataPlayerTest, EveryStartedThreeSecondsIsARound)
{
    // 56.25 / 3 = 18.75 becomes 19. An exact 3.0 stays one round while 3.01 starts a second, and
    // even 0 seconds gives one.
    EXPECT_EQ(WorldData::SkipRounds(GameDate::KokuSec), 19);
    EXPECT_EQ(WorldData::SkipRounds(46.25f), 16);
    EXPECT_EQ(WorldData::SkipRounds(3.0f), 1);
    EXPECT_EQ(WorldData::SkipRounds(3.01f), 2);
    EXPECT_EQ(WorldData::SkipRounds(0.0f), 1);
}

// ---- Boost ----

TEST_F(WorldDataPlayerTest, TheBoostLeftIsAPartOfAnHourAndTheZeroDateEndsIt)
{
    SetNow(DateTime(2025, 6, 1, 8, 0, 0));
    // The end is computed from the corrected time, the same base the boost is measured against. 90
    // minutes left is capped at 1, and 30 minutes gives 0.5.
    WorldData::InitBoostCom(GameSystem::Date2String(GameSystem::CorrectedNow().AddMinutes(90)));
    EXPECT_FLOAT_EQ(WorldData::LeftBoost(), 1.0f);
    WorldData::InitBoostCom(GameSystem::Date2String(GameSystem::CorrectedNow().AddMinutes(30)));
    EXPECT_NEAR(WorldData::LeftBoost(), 0.5f, 1e-4f);
    EXPECT_TRUE(WorldData::IsBoost());
    WorldData::InitBoostCom("0000-00-00 00:00:00");
    EXPECT_FALSE(WorldData::IsBoost());
    EXPECT_FLOAT_EQ(WorldData::LeftBoost(), 0.0f);

    // The update time is kept apart from the boost's end: setting the end above has not touched
    // it, and it still has the minimum date.
    EXPECT_EQ(WorldData::GetBoostUpdateTime(), DateTime::MinValue());
    WorldData::UpdateBoostCom("2025-06-01 07:30:00");
    EXPECT_EQ(GameSystem::Date2String(WorldData::GetBoostUpdateTime()), "2025-06-01 07:30:00");
    // The zero date is read as no time at all and brings the minimum date back.
    WorldData::UpdateBoostCom("0000-00-00 00:00:00");
    EXPECT_EQ(WorldData::GetBoostUpdateTime(), DateTime::MinValue());
}

// ---- Gift checks ----

TEST_F(WorldDataPlayerTest, GiftModesAreAskedAgainAfterTenOnceADayAndOnEveryOtherDate)
{
    // Each row gives the time of the last check, the present time and whether the gift must be
    // asked for again.
    struct Case {
        const char* what;
        DateTime last;
        DateTime now;
        bool asked;
    };
    // On one day, a check made before ten is repeated from ten onwards, ten itself included, and a
    // check made after ten is not. The last rows share the day number, or day and month, so they
    // fail if less than the whole date is compared.
    const Case cases[] = {
        {"09:00, now 09:30", DateTime(2026, 3, 5, 9, 0, 0), DateTime(2026, 3, 5, 9, 30, 0), false},
        {"09:00, now 10:00", DateTime(2026, 3, 5, 9, 0, 0), DateTime(2026, 3, 5, 10, 0, 0), true},
        {"11:00, now 23:00", DateTime(2026, 3, 5, 11, 0, 0), DateTime(2026, 3, 5, 23, 0, 0), false},
        {"11:00, next day 09:00", DateTime(2026, 3, 5, 11, 0, 0), DateTime(2026, 3, 6, 9, 0, 0), true},
        {"5 March 11:00, 5 April 09:00", DateTime(2026, 3, 5, 11, 0, 0), DateTime(2026, 4, 5, 9, 0, 0), true},
        {"5 March 2025, 5 March 2026", DateTime(2025, 3, 5, 11, 0, 0), DateTime(2026, 3, 5, 11, 0, 0), true},
    };
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::MonthlyCheck)) << "never asked";
    for (const Case& c : cases) {
        SetNow(c.last);
        WorldData::UpdateGiftCheckDate(Mode::ShortCheck);
        SetNow(c.now);
        EXPECT_EQ(WorldData::TestNeedGiftCheck(Mode::ShortCheck), c.asked) << c.what;
        // The monthly mode is never recorded, so it stays due throughout: a recorded date counts
        // for its own mode alone.
        EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::MonthlyCheck)) << c.what;
    }
}

TEST_F(WorldDataPlayerTest, TheOfflineCheckWaitsForTheServersStateAndACaravanAtItsEnd)
{
    SetNow(DateTime(2026, 3, 5, 11, 0, 0));
    // A recorded date is not enough for this mode; it stays due until the server's state has
    // arrived.
    WorldData::UpdateGiftCheckDate(Mode::OfflineCheck);
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck)) << "no state from the server yet";

    // The state came without a caravan: not again today, whatever the hour.
    OfflineData::UpdateOfflineChecked(0, "");
    EXPECT_FALSE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck));
    // A caravan on its way: not again; one at its end: asked again.
    OfflineData::UpdateOfflineChecked(3, "2026-03-05 12:00:00");
    EXPECT_FALSE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck));
    SetNow(DateTime(2026, 3, 5, 12, 30, 0));
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck));
    // The last check was the day before at 11:00. It is only 08:00 now, but a new date is enough,
    // without waiting for ten.
    SetNow(DateTime(2026, 3, 6, 8, 0, 0));
    OfflineData::UpdateOfflineChecked(0, "");
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck)) << "another day";

    // Forgetting the offline check leaves the other modes.
    SetNow(DateTime(2026, 3, 6, 11, 0, 0));
    WorldData::UpdateGiftCheckDate(Mode::OfflineCheck);
    // Two modes are recorded at the same moment, so that clearing the offline one can be seen to
    // spare the other.
    WorldData::UpdateGiftCheckDate(Mode::ShortCheck);
    EXPECT_FALSE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck));
    WorldData::CleanOfflineCache();
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(Mode::OfflineCheck));
    EXPECT_FALSE(WorldData::TestNeedGiftCheck(Mode::ShortCheck));
}

} // namespace
} // namespace kingdom
