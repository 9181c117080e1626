// Tests of the fishing competition: who may enter and when, the ranking of the three heaviest catches, a citizen's own better catch, the views and the prizes.
#include "battle/FishingCompetition.h"

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom::fishing_competition_test {
namespace {

// Runs the competition against a test world whose clock the tests set themselves. SetUp places it
// on the morning of day 7, when catches are accepted, and tests that need a closed competition
// move the day or hour afterwards. Most checks go through UpdateRank with plain weights, so the
// ranking is exact; the last tests go through the weighing, whose random draws allow only ranges.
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
        // Copies the weights in ranking order, so one comparison checks both the content and the
        // sorting.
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
    // The same adult and weight are used for the three attempts, so only the clock can explain the
    // two refusals and the final success.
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
    // Entered out of weight order, so the expected 30, 20, 10 can only come from sorting.
    ASSERT_TRUE(compe.UpdateRank(b, 20));
    ASSERT_TRUE(compe.UpdateRank(c, 10));
    ASSERT_TRUE(compe.UpdateRank(a, 30));
    EXPECT_EQ(Weights(), (std::vector<int32_t>{30, 20, 10}));
    EXPECT_FALSE(compe.UpdateRank(d, 10)) << "not heavier than the third";
    // The list briefly holds 30, 20, 11, 10 and then loses its last entry, which is C's.
    EXPECT_TRUE(compe.UpdateRank(d, 11));
    EXPECT_EQ(Weights(), (std::vector<int32_t>{30, 20, 11}));
    EXPECT_EQ(compe.RankHuman(2), d);
    EXPECT_FALSE(compe.GetInfo(c.get())) << "the 10 dropped out";
    // 15 would beat the third place of 11, so this refusal comes from B's own heavier catch, not
    // from the full list.
    EXPECT_FALSE(compe.UpdateRank(b, 15)) << "ranked 20 catching 15 stays at 20";
    EXPECT_EQ(compe.GetInfo(b.get())->Weight(), 20);
    // B's 20 is removed first, leaving 30 and 11; adding 35 gives three entries again and nobody
    // else drops out.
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
    // Saved while the citizen still exists, so the record carries a real id that the world no
    // longer lists when it is loaded.
    SaveManagerTestAccess::OpenWrite();
    compe.Save5792();
    std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    WorldData::RemoveAnimal(a);
    WorldData::DicProfiles().erase(a->ManId());
    const uint32_t id = a->ManId();
    // Lets go of the test's own reference before the load, so the test does not keep the citizen
    // alive.
    a.reset();
    SaveManagerTestAccess::OpenRead(bytes);
    auto back = FishingCompetition::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(back->FishRanking().size(), 1u);
    EXPECT_EQ(back->RankWeight(0), 30);
    EXPECT_EQ(back->RankHuman(0), WorldData::FindHuman(id));
    // Has no expectation of its own: the prize round only has to get through a ranking whose
    // citizen may not be found.
    back->Prize();
}

} // namespace
} // namespace kingdom::fishing_competition_test

namespace kingdom::fishing_competition_test {
namespace {

// The weight follows the fish's factor, the citizen's parameters and the two 0..9 draws.
TEST_F(FishingCompetitionTest, AFishWeighsByItsKindAndTheCatcher)
{
    auto man = Adult("W");
    EXPECT_EQ(man->GetFishWeight(317, 5), 0);
    EXPECT_EQ(man->GetFishWeight(322, 1), 0);
    // With every parameter at zero, what remains is the fish's factor, the diligence part and the
    // draws.
    for (const auto code : AnimalData::ParamCodes) {
        AnimalDataTestAccess::SetParam(*man, code, AnimalData::Param(0, 0, 0, 0, 0));
    }
    for (int32_t i = 0; i < 50; ++i) {
        const int32_t w = man->GetFishWeight(320, 1);
        EXPECT_GE(w, 0);
        EXPECT_LE(w, 63 + static_cast<int32_t>(6.0f * (3.0f * man->DiligenceValue())));
    }
    AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Agility, AnimalData::Param(100, 0, 0, 0, 0));
    AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Strength, AnimalData::Param(100, 0, 0, 0, 0));
    AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Spirit, AnimalData::Param(100, 0, 0, 0, 0));
    const int32_t base = 3 * man->DiligenceValue() + 30; // parameter sum 300 / 10
    for (int32_t i = 0; i < 50; ++i) {
        const int32_t w = man->GetFishWeight(318, 1);
        EXPECT_GE(w, base);
        // The two draws add at most 9 + 9 = 18 to the fixed part.
        EXPECT_LE(w, base + 18);
    }
    // The best of many tries is never below one try's floor and reaches high draws.
    int32_t best = 0;
    for (int32_t i = 0; i < 5; ++i) {
        best = std::max(best, man->GetFishWeight(318, 40));
    }
    // A sum of 14 or more comes from 15 of the 100 possible pairs of draws, so with even draws,
    // missing it in 5 x 40 tries is practically impossible.
    EXPECT_GE(best, base + 14);
}

TEST_F(FishingCompetitionTest, ADeliveredFishEntersByItsWeight)
{
    auto man = Adult("D");
    auto child = AddCitizen("Kid", 0, 3 * 30);
    // Three different refusals: the catcher's age, an item that weighs nothing and a missing
    // citizen.
    EXPECT_FALSE(compe.FishDelivery(child, 320));
    EXPECT_FALSE(compe.FishDelivery(man, 100)) << "no fish";
    EXPECT_FALSE(compe.FishDelivery(nullptr, 320));
    ASSERT_TRUE(compe.FishDelivery(man, 320));
    ASSERT_TRUE(compe.GetInfo(man.get()).has_value());
    EXPECT_GT(compe.GetInfo(man.get())->Weight(), 0);
    SetTime(7, GameDate::Hour::Night);
    EXPECT_FALSE(compe.FishDelivery(Adult("E"), 320));
}

} // namespace
} // namespace kingdom::fishing_competition_test
