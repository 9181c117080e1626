// Tests of the institutions' turn of the year through the calendar: payroll and sorting, the council's reset, the new year with houses, candidates and rivals, over two years, with the company file kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/EarnedPoints.h"
#include "society/RivalData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/registry/WorldInit.h"

namespace kingdom::world_init_year_test {
namespace {
using Group = HumanData::Group;
using Humans = std::vector<std::shared_ptr<HumanData>>;

class WorldInitYearTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        WorldFixture::SetUp();
        WorldData::resetCalendarRecords();
    }
    void TearDown() override
    {
        WorldData::resetCalendarRecords();
        AreaData::Reset();
        WorldFixture::TearDown();
    }

    // An adult with a household of its own in the home, its job and explore points of the year.
    std::shared_ptr<HumanData> Adult(const std::string& name, Group group, AreaName home, int32_t job, int32_t explore)
    {
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(job, job);
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(explore, explore);
        Household(++nextFamily, man)->ChangeHome(home);
        return man;
    }

    int32_t RunDay(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        return WorldInit::InitialyzeDaily();
    }

    static AreaName Home(int32_t i) { return static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_1_1_2F) + i); }

    CompanyData& Companys() { return *WorldData::Companys(); }

    engine::Runtime runtime;
    uint32_t nextFamily = 100;
};

// A small kingdom: three knights, two gunners, four farmers of whom the player is one, and twelve
// commoners, one of whom applies to the gunners at the end of the year.
TEST_F(WorldInitYearTest, TwoYearsOfTheInstitutionsTurnOfTheYear)
{
    Humans knights;
    for (int32_t i = 0; i < 3; ++i) {
        knights.push_back(Adult("Knight" + std::to_string(i), Group::Knight, Home(i), 100, 300 - i));
    }
    Companys().Knights->ListKnightsId().emplace();
    for (const auto& k : knights) {
        Companys().Knights->ListKnightsId()->emplace_back(ManID(k));
    }
    Humans gunners{Adult("Gunner0", Group::Gunner, Home(3), 0, 500), Adult("Gunner1", Group::Gunner, Home(4), 0, 400)};
    for (const auto& g : gunners) {
        Companys().Gunners->AddMember(g);
    }
    Humans farmers;
    for (int32_t i = 0; i < 4; ++i) {
        farmers.push_back(Adult("Farmer" + std::to_string(i), Group::Farmer, Home(5 + i), 1000 * (i + 1), 0));
        Companys().Farmers->Add(farmers.back());
    }
    const std::shared_ptr<HumanData> pc = farmers[0];
    HumanData::SetPlayerId(pc->ManId());
    Humans commoners;
    for (int32_t i = 0; i < 12; ++i) {
        commoners.push_back(Adult("Commoner" + std::to_string(i), Group::People, Home(9 + i), 10 * i, i == 0 ? 900 : 0));
    }

    RunDay(195, 27);
    // Day 28: the applicant, the payroll and next year's rankings.
    Info().Today()->Set(GameDate(195, 28, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    ASSERT_EQ(Companys().Gunners->AddCandidate(commoners[0], false), 0);
    const int32_t before = pc->Money();
    const int32_t knightBefore = knights[0]->Money();
    EXPECT_EQ(RunDay(195, 28), 2500 + 2500) << "the lowest farmer's pay: 2500 + 2.5 x 1000";
    EXPECT_EQ(pc->Money() - before, 5000);
    EXPECT_GE(knights[0]->Money() - knightBefore, 10000 + 120 + 1200) << "and a share of the player's gain";
    EXPECT_EQ(commoners[5]->Money(), 60);
    EXPECT_EQ(Companys().Knights->CacheNextList()->size(), 3u);
    EXPECT_EQ(Companys().Gunners->CountCandidateList(), 0);
    EXPECT_EQ(Ids(Companys().Gunners->NextMembers()), Ids(Humans{gunners[0], gunners[1], commoners[0]}))
        << "the applicant fills a free place after the ranked";
    EXPECT_EQ(Ids(Companys().Farmers->NextMembers()).front(), farmers[3]->ManId());

    // Day 29: the council takes next year's chiefs.
    RunDay(195, 29);
    ASSERT_TRUE(Companys().Leaders->Seats());
    EXPECT_EQ(Companys().Leaders->GetMember(CompanyLeaders::Groups::Gunner), gunners[0]) << "next year's master";

    // Day 0: the rankings take effect with jobs and houses.
    RunDay(196, 0);
    EXPECT_EQ(Companys().Knights->Leader(), knights[0]);
    EXPECT_EQ(knights[0]->HomeArea(), AreaData::KnightLeaderHomes());
    EXPECT_EQ(commoners[0]->Company(), Group::Gunner);
    EXPECT_EQ(commoners[0]->Rank(), 2);
    EXPECT_EQ(Companys().Gunners->Leader(), gunners[0]);
    EXPECT_EQ(gunners[0]->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::GunnerMaster));
    EXPECT_EQ(farmers[3]->Company(), Group::Farmer);
    EXPECT_EQ(Companys().Farmers->Leader(), farmers[3]);
    EXPECT_TRUE(Companys().Knights->IsChivalricEntry(knights[2].get()));

    // Day 1: automatic candidates and the player's rivals.
    RunDay(196, 1);
    EXPECT_EQ(Companys().Gunners->CountCandidateList(), 4);
    ASSERT_TRUE(Companys().Rivals->FightRivals());
    EXPECT_FALSE(Companys().Rivals->FightRivals()->empty());
    ASSERT_TRUE(Companys().Rivals->WorkRivals());
    EXPECT_EQ(Companys().Rivals->WorkRivals()->size(), 1u) << "one farmer; a farmer has no second";

    // The company file keeps the year.
    const std::vector<uint8_t> saved = CaptureWrite([&] { Companys().Save5792(); });
    SaveManagerTestAccess::OpenRead(saved);
    const std::shared_ptr<CompanyData> loaded = CompanyData::Load5792();
    ASSERT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(CaptureWrite([&] { loaded->Save5792(); }), saved);
    EXPECT_EQ(loaded->Rivals->FightRivals()->size(), Companys().Rivals->FightRivals()->size());

    // The second year ends before a cup year: sorting and payroll again, no applications; the cup
    // year begins with the gunners' ranking kept and no candidates.
    RunDay(196, 27);
    EXPECT_GT(RunDay(196, 28), 0);
    EXPECT_FALSE(Companys().Gunners->IsApplicationPeriod());
    EXPECT_FALSE(Companys().Gunners->NextMembers().empty());
    RunDay(196, 29);
    RunDay(197, 0);
    EXPECT_FALSE(Companys().Gunners->NextMembers().empty()) << "the cup year keeps next year's gunners";
    EXPECT_EQ(Companys().Gunners->CountLifeMember(), static_cast<int32_t>(Companys().Gunners->NextMembers().size()));
    RunDay(197, 1);
    EXPECT_EQ(Companys().Gunners->CountCandidateList(), 0) << "nobody applies in a cup year";
    EXPECT_TRUE(Companys().Rivals->FightRivals());
}

} // namespace
} // namespace kingdom::world_init_year_test
