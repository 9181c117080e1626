// Tests of the yearly calendar of fixed days, the martial and farm support gold, and the start of a new game from starting data.
#include "world/registry/WorldInit.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "people/looks/AppearanceData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Resources.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyTraveler.h"
#include "core/resources/LanguageSettings.h"
#include "platform/engine/Random.h"
#include "society/CompanySchool.h"
#include "society/EarnedPoints.h"
#include "society/ParliamentaryData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::world_init_test {
namespace {

using Group = HumanData::Group;
using Policy = ParliamentaryData::Policy;
using Sex = ProfileData::SexCode;

// Years of the four-year cup cycle.
constexpr int32_t CupYear = 193;
constexpr int32_t CupAfterYear = 194;
constexpr int32_t PlainYear = 195;

class WorldInitTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldData::resetCalendarRecords();
    }

    void TearDown() override
    {
        ParliamentaryData::ClearResource();
        WorldData::resetCalendarRecords();
        WorldFixture::TearDown();
    }

    // A new kingdom without citizens, the random source seeded again.
    void FreshKingdom()
    {
        WorldData::Reset();
        engine::Random::InitState(Seed);
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        WorldData::resetCalendarRecords();
        HumanData::SetPlayerId(0);
    }

    // The clock at the first period of the morning of a 0-based day.
    void SetToday(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // A single adult of 20 years in the group.
    std::shared_ptr<HumanData> Adult(const std::string& name, Group group = Group::People, Sex sex = Sex::Male)
    {
        auto man = testing::AddKingdomCitizen(name, 20, sex);
        man->SetCompany(group);
        return man;
    }

    // The standing policy of the assembly of a 1-based day.
    void SetPolicy(int32_t day1, Policy policy)
    {
        Info().Parliament()->DiscussionData().at(day1)->ChangeCurrentPolicy(policy);
    }

    CompanyData& Companys() { return *WorldData::Companys(); }
};

// One kingdom per row: the row prepares it, the calendar runs on the row's day, the row checks
// what the day's work left behind.
TEST_F(WorldInitTest, EachFixedDayDoesItsWork)
{
    std::shared_ptr<HumanData> a;
    std::shared_ptr<HumanData> b;
    std::shared_ptr<HumanData> c;
    std::shared_ptr<FishingCompetition> oldCompetition;
    // The prize the parliament's dragon promotion puts in the cup's fund on 0-based day 18.
    const auto givePrize = [&](int32_t year) {
        SetToday(year, 18);
        Info().InitDiscussion();
        Info().SelectPolicy(nullptr, Policy::PromoteDragon);
        Info().FinalizeDiscussion();
        ASSERT_EQ(Info().GetDragonPrize(), 50000);
    };
    struct Row {
        const char* what;
        int32_t year;
        int32_t day;
        std::function<void()> arrange;
        std::function<void()> expect;
    };
    const std::vector<Row> rows{
        {"day 3 drops last year's booking and starts an empty lunch list", PlainYear, 3,
         [&] {
             a = Adult("Groom");
             b = Adult("Bride", Group::People, Sex::Female);
             SetToday(PlainYear - 1, 20);
             ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(a.get(), b.get()), nullptr);
             Companys().School->ListLunch().emplace()[a->ManId()] = {1710, false};
         },
         [&] {
             EXPECT_EQ(WorldData::WeddingSchedules()->Find(a.get()), nullptr);
             EXPECT_EQ(WorldData::WeddingSchedules()->Find(b.get()), nullptr);
             ASSERT_TRUE(Companys().School->ListLunch().has_value());
             EXPECT_TRUE(Companys().School->ListLunch()->empty());
         }},
        {"day 7 starts the fishing competition empty", PlainYear, 7,
         [&] {
             a = Adult("Angler");
             oldCompetition = Companys().FishCompe;
             oldCompetition->FishRanking().push_back({ManID(a), 500});
         },
         [&] {
             ASSERT_NE(Companys().FishCompe, nullptr);
             EXPECT_NE(Companys().FishCompe, oldCompetition);
             EXPECT_TRUE(Companys().FishCompe->FishRanking().empty());
         }},
        {"day 18 of a cup year empties the cup's prize fund", CupYear, 18, [&] { givePrize(CupYear); },
         [&] { EXPECT_EQ(Info().GetDragonPrize(), 0); }},
        {"day 18 of another year keeps the prize fund", CupAfterYear, 18, [&] { givePrize(CupAfterYear); },
         [&] { EXPECT_EQ(Info().GetDragonPrize(), 50000); }},
        {"day 19 opens the Mr and Miss contest", PlainYear, 19,
         [&] {
             a = Adult("Max");
             b = Adult("Mia", Group::People, Sex::Female);
         },
         [&] {
             EXPECT_FALSE(Info().ListVoskMembersMale().empty());
             EXPECT_FALSE(Info().ListVoskMembersFemale().empty());
         }},
        {"day 20 gives the leading entrants their title", PlainYear, 20,
         [&] {
             a = Adult("Max");
             b = Adult("Mia", Group::People, Sex::Female);
             c = Adult("Ned");
             SetToday(PlainYear, 19);
             ASSERT_TRUE(Info().InitVoskCon20th());
             ASSERT_EQ(Info().ListVoskMembersMale().size(), 2u);
             Info().IncVoskMemberMale(0);
             Info().IncVoskMemberFemale(0);
             a = Info().GetVoskMemberMale(0);
             c = Info().GetVoskMemberMale(1);
         },
         [&] {
             EXPECT_TRUE(a->IsVoskChild());
             EXPECT_TRUE(b->IsVoskChild());
             EXPECT_FALSE(c->IsVoskChild()) << "an entrant without votes";
         }},
        {"day 0 adds the year's kingdom experience and drops the teacher list", PlainYear, 0,
         [&] {
             a = Adult("Worker");
             ASSERT_TRUE(a->JobPoint()->AddPoint(1000));
             Companys().School->TeacherList().emplace();
             Companys().School->SetIsChanged(false);
         },
         [&] {
             EXPECT_EQ(Info().CurrentCountryExp(), 10) << "1 % of the year's job points";
             EXPECT_FALSE(Companys().School->TeacherList().has_value());
             EXPECT_TRUE(Companys().School->IsChanged());
         }},
        {"day 29 seats the next council", PlainYear, 29,
         [&] {
             a = Adult("Chair");
             Companys().Leaders->SetLeader(a);
             ASSERT_TRUE(Companys().Leaders->StoredLeader().has_value());
         },
         [&] {
             EXPECT_FALSE(Companys().Leaders->StoredLeader().has_value()) << "the chair falls vacant";
             ASSERT_TRUE(Companys().Leaders->Seats().has_value());
             EXPECT_EQ(Companys().Leaders->Seats()->size(), 4u);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FreshKingdom();
        row.arrange();
        if (HasFatalFailure()) {
            return;
        }
        SetToday(row.year, row.day);
        EXPECT_EQ(WorldInit::InitialyzeDaily(), 0);
        row.expect();
    }
}

TEST_F(WorldInitTest, TheMartialSupportPaysLivingAdultFightersUnderThePolicy)
{
    struct Case {
        const char* what;
        Policy martial;   // the standing policy of the 1-based day 19
        Policy emphasis;  // the standing policy of the 1-based day 3
        bool knightPlays; // else a farmer plays
        int32_t paid;
        int32_t result;
    };
    const Case cases[] = {
        {"no promotion", Policy::PromoteProcessed, Policy::EmphasisMartial, false, 0, 0},
        {"promotion, a farmer plays", Policy::PromoteMartial, Policy::EmphasisFarm, false, 2500, 0},
        {"promotion, a knight plays", Policy::PromoteMartial, Policy::EmphasisFarm, true, 2500, 2500},
        {"promotion and emphasis", Policy::PromoteMartial, Policy::EmphasisMartial, false, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshKingdom();
        SetToday(PlainYear, 19);
        const auto knight = Adult("Kay", Group::Knight);
        const auto striker = Adult("Sam", Group::Striker);
        const auto gunner = Adult("Gil", Group::Gunner);
        const auto farmer = Adult("Fay", Group::Farmer);
        const auto child = testing::AddKingdomCitizen("Kid", 2, Sex::Male);
        child->SetCompany(Group::Knight);
        const auto dead = Adult("Old", Group::Knight);
        Kill(dead);
        const auto opponent = Adult("Foe", Group::Gunner);
        opponent->SetIsEnemyPvP(true);
        HumanData::SetPlayerId((c.knightPlays ? knight : farmer)->ManId());
        SetPolicy(19, c.martial);
        SetPolicy(3, c.emphasis);

        EXPECT_EQ(WorldInit::fighterSupportGold(), c.result);
        EXPECT_EQ(knight->Money(), c.paid);
        if (c.knightPlays) {
            continue; // the player's gain is shared with citizens drawn at random
        }
        const std::map<std::string, int32_t> money{{"striker", striker->Money()}, {"gunner", gunner->Money()},
                                                   {"farmer", farmer->Money()},   {"child", child->Money()},
                                                   {"dead", dead->Money()},       {"opponent", opponent->Money()}};
        const std::map<std::string, int32_t> expected{{"striker", c.paid}, {"gunner", c.paid}, {"farmer", 0},
                                                      {"child", 0},        {"dead", 0},        {"opponent", 0}};
        EXPECT_EQ(money, expected);
    }

    // The calendar pays it on day 19 and hands the player's share on.
    FreshKingdom();
    SetToday(PlainYear, 19);
    HumanData::SetPlayerId(Adult("Kay", Group::Knight)->ManId());
    SetPolicy(19, Policy::PromoteMartial);
    SetPolicy(3, Policy::EmphasisLife);
    EXPECT_EQ(WorldInit::InitialyzeDaily(), 2500);
}

TEST_F(WorldInitTest, TheFarmSupportOfDay27NeedsTheFarmWorkPolicy)
{
    struct Case {
        const char* what;
        Policy work;     // the standing policy of the 1-based day 27
        Policy emphasis; // the standing policy of the 1-based day 3
        bool playerRanked;
        int32_t paid;
        int32_t result;
    };
    const Case cases[] = {
        {"no farm work", Policy::WorkBudget, Policy::EmphasisFarm, true, 0, 0},
        {"farm work, the player a ranked farmer", Policy::WorkFarm, Policy::EmphasisLife, true, 2500, 2500},
        {"farm work and emphasis", Policy::WorkFarm, Policy::EmphasisFarm, true, 5000, 5000},
        {"farm work, the player not ranked", Policy::WorkFarm, Policy::EmphasisLife, false, 2500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshKingdom();
        SetToday(PlainYear, 27);
        const auto player = Adult("Pia", Group::Farmer);
        const auto ranked = Adult("Rex", Group::Farmer);
        const auto unranked = Adult("Una", Group::Farmer);
        HumanData::SetPlayerId(player->ManId());
        if (c.playerRanked) {
            ASSERT_EQ(Companys().Farmers->Add(player), 0);
        }
        ASSERT_GE(Companys().Farmers->Add(ranked), 0);
        SetPolicy(27, c.work);
        SetPolicy(3, c.emphasis);

        EXPECT_EQ(WorldInit::InitialyzeDaily(), c.result);
        if (c.playerRanked) {
            EXPECT_EQ(player->Money(), c.paid);
            continue; // the player's gain is shared with citizens drawn at random
        }
        EXPECT_EQ(player->Money(), 0);
        EXPECT_EQ(ranked->Money(), c.paid);
        EXPECT_EQ(unranked->Money(), 0) << "only ranked farmers are paid";
    }
}

// The file store of a test folder with the game-system object, for the new game.
class WorldInitNewGameTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::MakeSmallKingdom(20240701);
    }

    void TearDown() override
    {
        engine::Resources::SetRoot("");
        RecordFileFixture::TearDown();
    }

    // A new game from each shipped starting kingdom of both languages in turn, drawn by seeds until
    // every kingdom of the language was drawn once, with check run on each (within a trace naming
    // it). Before each new game the player id is set to 1, which only a kingdom that did not load
    // would keep.
    void ForEachShippedKingdom(const std::function<void()>& check)
    {
        engine::Resources::SetRoot("");
        holder->AddComponent<ResourceLoad>();
        for (const Languages language : {Languages::English, Languages::Japanese}) {
            LanguageSettings::SetCurrentLanguage(language);
            std::set<int32_t> zones;
            for (int32_t seed = 1; seed <= 200 && zones.size() < 8; ++seed) {
                engine::Random::InitState(seed);
                HumanData::SetPlayerId(1);
                WorldInit{};
                const int32_t zone = static_cast<int32_t>(ResourceLoad::Iz());
                if (!zones.insert(zone).second) {
                    continue;
                }
                SCOPED_TRACE("zone new" + std::to_string(zone + 1) + " language " +
                             std::to_string(static_cast<int32_t>(language)));
                ASSERT_NE(WorldData::Companys(), nullptr) << "the starting world is loaded";
                check();
            }
            EXPECT_EQ(zones.size(), 8u) << "every starting kingdom was chosen once";
        }
        LanguageSettings::SetCurrentLanguage(Languages::English);
    }

    // The world saved in the slot becomes all eight starting kingdoms under the resource folder:
    // record files compressed, the version file plain.
    std::filesystem::path WriteStartingSets()
    {
        const std::filesystem::path resources = temp / "resources";
        EXPECT_TRUE(WorldData::Save());
        for (const char* zone : {"new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8"}) {
            const std::filesystem::path dir = resources / "init7943/en" / zone;
            std::filesystem::create_directories(dir);
            for (const std::string& name : WorldData::GetSaveFileNames(false)) {
                const Bytes bytes = ReadRootFile("sv1_" + name + "_org");
                if (name == "ws_version") {
                    std::ofstream(dir / "sv1_ws_version_org", std::ios::binary)
                        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                    continue;
                }
                EXPECT_TRUE(FileSystem::CompressZip::Compress((dir / ("sv1_" + name)).string(), bytes)) << name;
            }
        }
        return resources;
    }
};

TEST_F(WorldInitNewGameTest, ANewGameStartsTheKingdomLevelFromZeroOnlyWhenTheStartingDataLoads)
{
    ASSERT_TRUE(WorldData::SaveData()->AddCountryLevel(3));
    const std::filesystem::path resources = WriteStartingSets();
    if (HasFailure()) {
        return;
    }

    // Without starting data the kingdom stays as it was.
    const std::filesystem::path empty = temp / "empty";
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty.string());
    holder->AddComponent<ResourceLoad>();
    WorldInit{};
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryLevel(), 3);

    engine::Resources::SetRoot(resources.string());
    WorldInit{};
    ASSERT_NE(WorldData::PlayerData(), nullptr) << "the starting world is loaded";
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryLevel(), 0);
    EXPECT_EQ(WorldData::SaveData()->CountryLevelOldYear(), 0);
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryExp(), 0);

    // The level came from the starting data: a plain load of the slot reads it back.
    WorldData::Reset();
    SaveManager::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_EQ(WorldData::SaveData()->CurrentCountryLevel(), 3);
}

// Every shipped starting kingdom of both languages holds every record file; a new game from any
// of them has citizens and a free traveller home, so the new player arrives as a traveller.
TEST_F(WorldInitNewGameTest, TheShippedStartingKingdomsLeaveATravellerHomeForTheNewPlayer)
{
    engine::Resources::SetRoot("");
    holder->AddComponent<ResourceLoad>();
    for (const Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        for (int32_t zone = 0; zone < 8; ++zone) {
            ResourceLoad::SetIz(static_cast<ResourceLoad::initialZone>(zone));
            for (const std::string& name : WorldData::GetSaveFileNames(false)) {
                const std::string file = name == "ws_version" ? name + "_org" : name;
                EXPECT_TRUE(ResourceLoad::InitialData(file).has_value()) << ResourceLoad::InitialDataPath(file);
            }
        }
    }
    LanguageSettings::SetCurrentLanguage(Languages::English);
    for (int32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        HumanData::SetPlayerId(0);
        WorldInit{};
        ASSERT_NE(WorldData::Companys(), nullptr);
        EXPECT_FALSE(WorldData::Companys()->dictHumansData.empty());
        CompanyTraveler* travelers = WorldData::Companys()->Traveler.get();
        ASSERT_NE(travelers, nullptr);
        EXPECT_GT(travelers->CountFreeHome(), 0);
        const std::shared_ptr<HumanData> player =
            travelers->MakePlayer("Ada", "Vale", ProfileData::SexCode::Female, nullptr, nullptr, false);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->IsTraveler());
        EXPECT_EQ(WorldData::PlayerData(), player.get());
    }
}

// No shipped starting kingdom of either language holds a player: a new game that stops before its
// first save leaves one in the slot, and the next start must find no player there and make a new
// character rather than go on with a settler of the kingdom.
TEST_F(WorldInitNewGameTest, NoShippedStartingKingdomHoldsAPlayer)
{
    ForEachShippedKingdom([] {
        EXPECT_FALSE(WorldData::Companys()->dictHumansData.empty());
        EXPECT_EQ(HumanData::PlayerId(), 0u);
        EXPECT_EQ(WorldData::PlayerData(), nullptr);
        EXPECT_FALSE(HumanData::IsEnablePlayer());
        // Every adult has the starting money the set-up gives each citizen but the player.
        for (const auto& [id, man] : WorldData::Companys()->dictHumansData) {
            if (man && man->IsAdult()) {
                EXPECT_GE(man->Money(), 1000) << man->Name().value_or("") << " (" << id << ")";
            }
        }
    });
}

// A new game from every shipped starting kingdom of both languages finds the tavern's and the
// library's steward at their workplaces, each with her workplace's fixed face and initial name,
// and no other steward.
TEST_F(WorldInitNewGameTest, EveryShippedStartingKingdomHoldsTheTavernAndLibraryStewardsAtTheirPosts)
{
    using Group = StewardData::Group;
    struct Post {
        Group group;
        AreaName workplace;
        uint8_t face;
        const char* name;
    };
    const Post posts[] = {{Group::Tavern, AreaName::area_tavern1, 30, "Marta"},
                          {Group::Library, AreaName::area_library, 31, "Iris"}};
    ForEachShippedKingdom([&posts] {
        int32_t stewards = 0;
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            stewards += mob && mob->IsSteward() ? 1 : 0;
        }
        EXPECT_EQ(stewards, 2);
        for (const Post& post : posts) {
            const std::shared_ptr<StewardData> steward = WorldData::FindSteward(post.group);
            ASSERT_NE(steward, nullptr);
            EXPECT_EQ(steward->HomeArea(), post.workplace);
            EXPECT_EQ(steward->NowArea(), post.workplace);
            ASSERT_NE(steward->Appearance(), nullptr);
            EXPECT_EQ(steward->Appearance()->Eyes(), post.face);
            if (LanguageSettings::CurrentLanguage() == Languages::English) {
                EXPECT_EQ(steward->Name().value_or(""), post.name);
            }
        }
    });
}

} // namespace
} // namespace kingdom::world_init_test
