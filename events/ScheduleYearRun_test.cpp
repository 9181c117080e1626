// A whole year of the shipped schedule koku by koku, as the world tick runs it, with an area controller: every day once, and the contests of an ordinary and a dragon cup year played without the player, the finals' titles and kits given once.
#include "events/ScheduleSystem.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "events/schedule/EventCheck.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/registry/WorldInit.h"

namespace kingdom::schedule_year_run_test {
namespace {

using Sex = ProfileData::SexCode;
using HumanPtr = std::shared_ptr<HumanData>;

// A schedule that counts the assemblies it closes silently.
class CountingSchedule : public ScheduleSystem {
public:
    bool HandleMessage(std::string_view name, const std::any& argument) override
    {
        closedAssemblies += name == "silentEventAssemblyPartC";
        return ScheduleSystem::HandleMessage(name, argument);
    }
    int32_t closedAssemblies = 0;
};

// The shipped "Schedule" with a test template for the day change, a king, a priest, a miko, a
// knight on the council and the player at home.
class ScheduleYearRun : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        engine::Resources::SetRoot("");
        const std::optional<std::string> shipped = engine::Resources::LoadText("Text/Schedule.txt");
        ASSERT_TRUE(shipped.has_value());
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-year-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Text");
        std::filesystem::create_directories(root / "Prefab" / "Event");
        std::ofstream(root / "Text" / "Schedule.txt", std::ios::binary) << *shipped;
        std::ofstream(root / "Text" / "EventName_en.txt") << R"({"DailyAngel": {"title": "A New Day", "prefab": "DayChange"}})";
        std::ofstream(root / "Prefab" / "Event" / "DayChange.json") << R"({"name": "DayChange"})";
        engine::Resources::SetRoot(root.string());
        engine::SceneLoader::ClearTemplateCache();
        SystemTextExt::ClearCache();
        engine::GameObject* holder = engine::GameObject::Create("Schedule");
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<CountingSchedule>();
        controller = engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AreaController>();

        HumanPtr king = Adult("King", 40, Sex::Male);
        Crown(king);
        Post(Adult("Priest", 30, Sex::Male), CompanyTemple::TempleRank::PriestMaster);
        Post(Adult("Miko", 30, Sex::Female), CompanyTemple::TempleRank::MikoMaster);
        HumanPtr knight = Adult("Knight", 30, Sex::Male);
        knight->SetCompany(HumanData::Group::Knight);
        WorldData::Companys()->Knights->ListKnightsId().emplace();
        WorldData::Companys()->Knights->ListKnightsId()->emplace_back(ManID(knight));
        WorldData::Companys()->Leaders->SetSeats(std::vector<ManID>{ManID(knight)});
        player = Adult("Player", 20, Sex::Male);
        HumanData::SetPlayerId(player->ManId());
        MoveTo(*player, AreaName::area_castletown_1_1_1F);
    }

    void TearDown() override
    {
        engine::Resources::SetRoot("");
        engine::SceneLoader::ClearTemplateCache();
        SystemTextExt::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        WorldFixture::TearDown();
    }

    HumanPtr Adult(const std::string& name, int32_t years, Sex sex)
    {
        HumanPtr man = AddCitizen(name, 0, 0, sex);
        man->Profile()->ImpersonationBirthdayForNewWorld(years, false);
        return man;
    }
    static void Post(const HumanPtr& man, CompanyTemple::TempleRank rank)
    {
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Temple);
        WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(rank)] = ManID(man);
    }

    engine::Runtime runtime;
    std::filesystem::path root;
    CountingSchedule* schedule = nullptr;
    AreaController* controller = nullptr;
    HumanPtr player;
};

TEST_F(ScheduleYearRun, EveryDayStartsOnceTheAssembliesCloseAndNothingIsHeldOvernight)
{
    const int32_t year = GameDate::BeginYear + 1;
    const int32_t start = GameDate(year, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value();
    int32_t dayChanges = 0;
    for (int32_t koku = 0; koku < 30 * 16; ++koku) {
        // The tick keeps the clock while an event is held; the frame step plays it once the player
        // stands in its place (the player is sent there).
        for (int32_t frame = 0; frame < 3 && schedule->IsSkipTimeEvent(); ++frame) {
            MoveTo(*player, schedule->HeldEvent()->GetArea());
            schedule->DelayEventPC();
        }
        ASSERT_FALSE(schedule->IsSkipTimeEvent()) << "koku " << koku;
        Info().Today()->Set(start + koku, 0);
        schedule->Check(*Info().Today());
        if (engine::GameObject* scene = controller->GetGameObject().FindChildByName("DayChange(Clone)")) {
            ++dayChanges;
            // The day change is over before the next day begins.
            scene->SetName("DayChange(Ended)");
        }
    }
    EXPECT_EQ(dayChanges, 30);
    EXPECT_TRUE(!Info().ListEvents() || Info().ListEvents()->empty())
        << "the day change's scene has no runner and is not recorded as running";
    EXPECT_EQ(schedule->closedAssemblies, 4) << "days 3, 11, 19 and 27";
}


// The same kingdom with eight knights, six striker families with their heirs and eight commoners who may enter the
// Choose tournament, in a year without the dragon cup.
class ContestYearRun : public ScheduleYearRun {
protected:
    using Kit = MasterDistribution::CategoryIDs;

    void SetUp() override
    {
        ScheduleYearRun::SetUp();
        Master::Initialize();
        CompanyData& companys = *WorldData::Companys();
        for (int32_t i = 1; i < 8; ++i) {
            HumanPtr knight = Adult("Knight" + std::to_string(i), 20 + i, i % 2 ? Sex::Female : Sex::Male);
            knight->SetCompany(HumanData::Group::Knight);
            companys.Knights->ListKnightsId()->emplace_back(ManID(knight));
        }
        companys.Strikers->ListStrikerId().emplace();
        for (int32_t i = 0; i < 6; ++i) {
            HumanPtr striker = Adult("Striker" + std::to_string(i), 20 + i, Sex::Male);
            striker->SetCompany(HumanData::Group::Striker);
            // The heirs are the strikers who judge the league's bouts.
            HumanPtr heir = Adult("Heir" + std::to_string(i), 10 + i, Sex::Male);
            heir->SetCompany(HumanData::Group::Striker);
            companys.Strikers->ListStrikerId()->emplace_back(striker->ManId(), heir->ManId());
        }
        for (int32_t i = 0; i < 8; ++i) {
            Adult("Commoner" + std::to_string(i), 8 + i, i % 2 ? Sex::Female : Sex::Male)
                ->SetCompany(HumanData::Group::People);
        }
    }

    void TearDown() override
    {
        Master::Initialize();
        ScheduleYearRun::TearDown();
    }

    // Each final's kit is one item of its own, numbered after its category.
    static uint32_t KitItem(Kit kit) { return 9000 + static_cast<uint32_t>(kit); }
    static void AddKits()
    {
        for (const Kit kit : {Kit::KnightsChivalricChamp, Kit::KnightsChivalricSecond, Kit::KnightsChooseChamp,
                              Kit::KnightsChooseSecond, Kit::StrikersLeagueChamp, Kit::StrikersLeagueSecond}) {
            testing::AddBagItemRow(KitItem(kit), {{"type", "Materials"}});
            testing::AddDistributionRow(static_cast<uint32_t>(kit), "Item", KitItem(kit), 1);
        }
    }
    // The id of every citizen holding that kit, with the number held.
    static std::vector<std::pair<uint32_t, int32_t>> KitHolders(Kit kit)
    {
        std::vector<std::pair<uint32_t, int32_t>> list;
        for (const HumanPtr& man : WorldData::GetHumans()) {
            if (man && man->CountItem(KitItem(kit)) > 0) {
                list.emplace_back(man->ManId(), man->CountItem(KitItem(kit)));
            }
        }
        return list;
    }

    // Runs the days [from, to] of the year koku by koku: each morning the calendar's work of the
    // day, then the schedule as the world tick checks it.
    void RunDays(int32_t from, int32_t to, int32_t inYear = year)
    {
        const int32_t start = GameDate(inYear, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value();
        for (int32_t koku = from * 16; koku < (to + 1) * 16; ++koku) {
            for (int32_t frame = 0; frame < 3 && schedule->IsSkipTimeEvent(); ++frame) {
                MoveTo(*player, schedule->HeldEvent()->GetArea());
                schedule->DelayEventPC();
            }
            ASSERT_FALSE(schedule->IsSkipTimeEvent()) << "koku " << koku;
            Info().Today()->Set(start + koku, 0);
            if (koku % 16 == 0) {
                WorldInit::InitialyzeDaily();
                // The player stays at home, away from every arena.
                MoveTo(*player, AreaName::area_castletown_1_1_1F);
            }
            schedule->Check(*Info().Today());
            if (engine::GameObject* scene = controller->GetGameObject().FindChildByName("DayChange(Clone)")) {
                scene->SetName("DayChange(Ended)");
            }
        }
    }

    static constexpr int32_t year = 194;
};

TEST_F(ContestYearRun, TheFirstMatchDayAndTheFinalsPlayWithoutThePlayer)
{
    using Category = CompanyKnight::Category;
    CompanyKnight& knights = *WorldData::Companys()->Knights;
    CompanyStriker& strikers = *WorldData::Companys()->Strikers;
    ASSERT_FALSE(GameDate(year, 0, GameDate::Hour::Morning, GameDate::Koku::First).IsDDCupYear());
    AddKits();
    RunDays(0, 4);
    for (const Category cat : {Category::Chivalric, Category::Choose}) {
        SCOPED_TRACE(static_cast<int>(cat));
        const HumanPtr winner = knights.GetTodayWinner(cat);
        ASSERT_NE(winner, nullptr) << "the day's bout was decided";
        ASSERT_NE(winner->MatchPointLocal(), nullptr);
        EXPECT_EQ(winner->MatchPointLocal()->All(), 1) << "one match so far";
        EXPECT_EQ(winner->MatchPointLocal()->Win(), 1);
        // Both sides of the bout, or the one side of a bye.
        for (const HumanPtr& side : {knights.GetTodayLeftFighter(cat), knights.GetTodayRightFighter(cat)}) {
            if (!side) {
                continue;
            }
            ASSERT_NE(side->MatchPointLocal(), nullptr);
            EXPECT_EQ(side->MatchPointLocal()->All(), 1) << side->ManId();
        }
    }
    const HumanPtr striker = strikers.TodayWinner();
    ASSERT_NE(striker, nullptr) << "the league's day was decided";
    ASSERT_NE(striker->MatchPointLocal(), nullptr);
    EXPECT_EQ(striker->MatchPointLocal()->Win(), 1);
    for (const HumanPtr& side : {strikers.TodayLeftFighter(), strikers.TodayRightFighter()}) {
        ASSERT_TRUE(side && side->MatchPointLocal()) << "six families, no bye";
        EXPECT_EQ(side->MatchPointLocal()->All(), 1) << side->ManId();
    }
    EXPECT_FALSE(player->MatchPointLocal() && player->MatchPointLocal()->All() > 0) << "the player never fought";

    RunDays(5, 22);
    const HumanPtr sword = knights.GetTournamentWinner(Category::Chivalric);
    const HumanPtr chosen = knights.GetTournamentWinner(Category::Choose);
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(chosen, nullptr);
    // The ids of the knights and striker heads holding the title.
    const auto holders = [&strikers, &knights](enum HumanData::Titles title) {
        std::vector<uint32_t> list;
        for (const auto& group : {strikers.ListStrikers(), knights.ListKnights()}) {
            for (const HumanPtr& man : group) {
                if (man->TestTitles(static_cast<uint32_t>(title))) {
                    list.push_back(man->ManId());
                }
            }
        }
        return list;
    };
    const HumanPtr champ = strikers.LeagueWinner();
    const HumanPtr leagueSecond = strikers.LeagueSecond();
    ASSERT_TRUE(champ && leagueSecond);
    const HumanPtr swordSecond = knights.GetTournamentSecond(Category::Chivalric);
    const HumanPtr chosenSecond = knights.GetTournamentSecond(Category::Choose);
    ASSERT_TRUE(swordSecond && chosenSecond);
    using Holders = std::vector<std::pair<uint32_t, int32_t>>;
    // Each final's champion holds its title and kit once and its runner-up the runner-up's kit.
    const auto expectRewards = [&]() {
        EXPECT_EQ(holders(HumanData::Titles::MasterSword), std::vector<uint32_t>{sword->ManId()});
        EXPECT_EQ(holders(HumanData::Titles::MasterAxe), std::vector<uint32_t>{champ->ManId()});
        EXPECT_TRUE(chosen->TestTitles(static_cast<uint32_t>(HumanData::Titles::NextSword)));
        EXPECT_EQ(KitHolders(Kit::KnightsChivalricChamp), (Holders{{sword->ManId(), 1}}));
        EXPECT_EQ(KitHolders(Kit::KnightsChivalricSecond), (Holders{{swordSecond->ManId(), 1}}));
        EXPECT_EQ(KitHolders(Kit::KnightsChooseChamp), (Holders{{chosen->ManId(), 1}}));
        EXPECT_EQ(KitHolders(Kit::KnightsChooseSecond), (Holders{{chosenSecond->ManId(), 1}}));
        EXPECT_EQ(KitHolders(Kit::StrikersLeagueChamp), (Holders{{champ->ManId(), 1}}));
        EXPECT_EQ(KitHolders(Kit::StrikersLeagueSecond), (Holders{{leagueSecond->ManId(), 1}}));
    };
    expectRewards();
    const uint32_t swordTitles = sword->Titles();
    // The finals' handlers once more, each first round with its follow-up, change nothing.
    for (const char* name : {"silentEventKnightCup1", "silentEventChooseCup1", "silentEventStrikersLeague1",
                             "silentEventKnightCup2", "silentEventChooseCup2", "silentEventStrikersLeague2"}) {
        schedule->HandleMessage(name, {});
    }
    EXPECT_EQ(knights.GetTournamentWinner(Category::Chivalric), sword);
    EXPECT_EQ(knights.GetTournamentWinner(Category::Choose), chosen);
    EXPECT_EQ(strikers.LeagueWinner(), champ);
    expectRewards();
    EXPECT_EQ(sword->Titles(), swordTitles);
}


// A dragon cup year: knights, strikers and four gunners fight the cup's bouts of days 4 to 17
// without the player, and its champion meets the dragon on day 20.
TEST_F(ContestYearRun, TheCupsBoutsAndTheDragonPlayWithoutThePlayer)
{
    CompanyData& companys = *WorldData::Companys();
    for (int32_t i = 0; i < 4; ++i) {
        HumanPtr gunner = Adult("Gunner" + std::to_string(i), 20 + i, Sex::Male);
        gunner->SetCompany(HumanData::Group::Gunner);
        ASSERT_GE(companys.Gunners->AddMember(gunner), 0);
    }
    const int32_t cupYear = 193;
    ASSERT_TRUE(GameDate(cupYear, 0, GameDate::Hour::Morning, GameDate::Koku::First).IsDDCupYear());
    const auto runDay = [this](int32_t day) { RunDays(day, day, cupYear); };
    runDay(0);
    DragonDropCup& cup = *companys.DDCup;
    ASSERT_FALSE(cup.Fighters().empty()) << "the cup was set up on day 0";
    int32_t bouts = 0;
    for (int32_t day = 1; day <= 17; ++day) {
        runDay(day);
        if (day >= 4 && cup.GetPairFighter(day, false)) {
            SCOPED_TRACE(day);
            EXPECT_NE(cup.TodayWinner(), nullptr) << "the day's bout was decided";
            ++bouts;
        }
    }
    EXPECT_GT(bouts, 0);
    const HumanPtr champion = cup.TournamentWinner();
    ASSERT_NE(champion, nullptr);
    for (int32_t day = 18; day <= 20; ++day) {
        runDay(day);
    }
    const auto& matches = companys.Matches->Data();
    const auto dragon = matches.find(MatchData::Group::VsDragon);
    ASSERT_NE(dragon, matches.end()) << "the dragon's bout was set up";
    EXPECT_TRUE(dragon->second.vsDragon);
    EXPECT_TRUE(dragon->second.finished);
    EXPECT_EQ(dragon->second.Left(), champion);
    EXPECT_FALSE(player->MatchPointLocal() && player->MatchPointLocal()->All() > 0) << "the player never fought";
}

} // namespace
} // namespace kingdom::schedule_year_run_test
