// Tests of the fishing competition: who may enter and when, the ranking of the three heaviest catches, a citizen's own better catch, the views and the prizes.
#include "battle/FishingCompetition.h"

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

class FishingCompetitionTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SetTime(7, GameDate::Hour::Morning);
    }
    void SetTime(int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(195, day, hour, GameDate::Koku::First).Value(), 0);
    }
    std::shared_ptr<HumanData> Adult(const std::string& name)
    {
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        return man;
    }
    std::vector<int32_t> Weights() const
    {
        std::vector<int32_t> list;
        for (const auto& f : compe.FishRanking()) {
            list.push_back(f.Weight());
        }
        return list;
    }
    FishingCompetition compe;
};

TEST_F(FishingCompetitionTest, AChildAndACatchOutsideTheHoursAreRefused)
{
    auto child = AddCitizen("Kid", 0, 3 * 30);
    EXPECT_FALSE(compe.UpdateRank(child, 50));
    auto man = Adult("Al");
    SetTime(7, GameDate::Hour::Night);
    EXPECT_FALSE(compe.UpdateRank(man, 50));
    SetTime(8, GameDate::Hour::Morning);
    EXPECT_FALSE(compe.UpdateRank(man, 50));
    SetTime(7, GameDate::Hour::Afternoon);
    EXPECT_TRUE(compe.UpdateRank(man, 50));
    EXPECT_TRUE(compe.IsChanged());
}

TEST_F(FishingCompetitionTest, TheThreeHeaviestAreKept)
{
    auto a = Adult("A");
    auto b = Adult("B");
    auto c = Adult("C");
    auto d = Adult("D");
    ASSERT_TRUE(compe.UpdateRank(b, 20));
    ASSERT_TRUE(compe.UpdateRank(c, 10));
    ASSERT_TRUE(compe.UpdateRank(a, 30));
    EXPECT_EQ(Weights(), (std::vector<int32_t>{30, 20, 10}));
    EXPECT_FALSE(compe.UpdateRank(d, 10)) << "not heavier than the third";
    EXPECT_TRUE(compe.UpdateRank(d, 11));
    EXPECT_EQ(Weights(), (std::vector<int32_t>{30, 20, 11}));
    EXPECT_EQ(compe.RankHuman(2), d);
    EXPECT_FALSE(compe.GetInfo(c.get())) << "the 10 dropped out";
    EXPECT_FALSE(compe.UpdateRank(b, 15)) << "ranked 20 catching 15 stays at 20";
    EXPECT_EQ(compe.GetInfo(b.get())->Weight(), 20);
    EXPECT_TRUE(compe.UpdateRank(b, 35));
    EXPECT_EQ(Weights(), (std::vector<int32_t>{35, 30, 11}));
    EXPECT_EQ(compe.RankHuman(0), b);
    EXPECT_EQ(compe.RankWeight(5), 0);
    EXPECT_EQ(compe.RankHuman(-1), nullptr);
}

TEST_F(FishingCompetitionTest, ThePrizesGoToTheRankedCitizens)
{
    auto a = Adult("A");
    auto b = Adult("B");
    compe.UpdateRank(a, 30);
    compe.UpdateRank(b, 20);
    compe.Prize();
    EXPECT_TRUE(a->IsFishMaster());
    EXPECT_FALSE(b->IsFishMaster());
}

TEST_F(FishingCompetitionTest, AGoneCitizenKeepsItsPlaceWithoutAName)
{
    auto a = Adult("A");
    compe.UpdateRank(a, 30);
    SaveManagerTestAccess::OpenWrite();
    compe.Save5792();
    std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    WorldData::RemoveAnimal(a);
    WorldData::DicProfiles().erase(a->ManId());
    const uint32_t id = a->ManId();
    a.reset();
    SaveManagerTestAccess::OpenRead(bytes);
    auto back = FishingCompetition::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(back->FishRanking().size(), 1u);
    EXPECT_EQ(back->RankWeight(0), 30);
    EXPECT_EQ(back->RankHuman(0), WorldData::FindHuman(id));
    back->Prize();
}

} // namespace
} // namespace kingdom
