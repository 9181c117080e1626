/*
 * Checks how a being's three abilities gain levels, hand their ceilings to children, take boosts
 * from enchant sets and rise through experience shared between citizens. The fixture fills the
 * Master tables with small made-up rows, so the expected numbers can be worked out from tableCost
 * and the effect values given there. Tests write abilities and sets straight into a being through
 * the access classes, then call its public methods and compare levels, leftover experience and
 * flags.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WeaponData.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "master/MasterExp.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/ImuData.h"
#include "society/CompanyData.h"
#include "society/RivalData.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"

namespace kingdom::animal_data_abilities_test {
namespace {

using Access = AnimalDataTestAccess;
using Code = AnimalData::ParamCode;
using Param = AnimalData::Param;
using Flag = AnimalData::animalFlags;

using testing::ReadRow;

// The cost of a level in the test table: levels 0..200 and 254 have rows, 201..253 none.
int32_t tableCost(int32_t level) { return 1000 + level; }

// Master is reached through static calls, so its rows live outside the fixture object. SetUp and
// TearDown both call Initialize to keep one test's rows away from the next.
class AbilitiesTest : public testing::WorldFixture {
protected:
    static constexpr uint32_t AgilitySphere = 9001;
    static constexpr uint32_t StrengthSphere = 9002;
    static constexpr uint32_t Club = 301;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // The tests at levels 201, 210 and 220 rely on the gap in the rows, while the row for 254
        // lets an ability buy the last step to 255. Filling the gap would break them.
        for (int32_t level = 0; level <= 254; ++level) {
            if (level <= 200 || level == 254) {
                Master::AddExpRecord(ReadRow<MasterExp>({{"id", std::to_string(MasterExp::ParamId)},
                                                      {"level", std::to_string(level)},
                                                      {"next_exp", std::to_string(tableCost(level))}}));
            }
        }
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", std::to_string(AgilitySphere)}, {"type", "BoostAgility"},
                                                {"attribute", "Sphere"}, {"effect_value", "20"}}));
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", std::to_string(StrengthSphere)}, {"type", "BoostStrength"},
                                                {"attribute", "Sphere"}, {"effect_value", "7"}}));
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", std::to_string(Club)}, {"stance", "TwoHand"},
                                                    {"attribute", "Blow"}, {"level_max", "1"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Each call builds new Params with zero experience, so it also wipes what earlier steps
    // gathered. Tests with several steps depend on that.
    static void SetLevels(AnimalData& mob, int32_t agility, int32_t strength, int32_t spirit, int32_t max = 150)
    {
        Access::SetParam(mob, Code::Agility, Param(agility, max, 0, 0, 0));
        Access::SetParam(mob, Code::Strength, Param(strength, max, 0, 0, 0));
        Access::SetParam(mob, Code::Spirit, Param(spirit, max, 0, 0, 0));
    }
    static std::vector<int32_t> Exps(const AnimalData& mob)
    {
        return {mob.GetParam(Code::Agility).Exp, mob.GetParam(Code::Strength).Exp, mob.GetParam(Code::Spirit).Exp};
    }
    // A set of the given limit holding one piece of each item.
    static std::shared_ptr<EnchantData> Set(uint8_t limit, const std::vector<uint32_t>& items)
    {
        auto set = std::make_shared<EnchantData>(limit);
        std::vector<EnchantData::EquipData> list;
        for (uint32_t id : items) {
            list.push_back({ItemData(id, 1), false});
        }
        set->SetEquips(list);
        return set;
    }
    // A kingdom day after the start, at that part of the day.
    void SetHour(GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(GameDate::BeginYear + 1, 5, hour, GameDate::Koku::First).Value(), 0);
    }
};

TEST_F(AbilitiesTest, LevelCostsDoubleFromTheCeiling)
{
    // From the ceiling on, a level costs twice its row: at 10 of 10 the price is 2 * 1010 = 2020,
    // at 9 of 10 the plain 1009.
    EXPECT_EQ(Param(10, 10, 0, 0, 0).NextExp(), 2 * tableCost(10));
    EXPECT_EQ(Param(9, 10, 0, 0, 0).NextExp(), tableCost(9));
    const Param p(9, 10, 0, 0, 0);
    // Levels from 255 up have a fixed price, while a negative level or one without a row gives 0.
    // That 0 does not mean a free level: AddExp gains nothing there.
    EXPECT_EQ(p.getNextExp(255), AnimalData::limitOverExp);
    EXPECT_EQ(p.getNextExp(1000), 131070);
    EXPECT_EQ(p.getNextExp(-1), 0);
    EXPECT_EQ(p.getNextExp(220), 0) << "no table row";
    // Sums the price of each level already passed and the leftover: 1000 + 1001 + 2 * 1002 + 7 =
    // 4012. Level 2 counts double because the ceiling is 2.
    EXPECT_EQ(Param(3, 2, 7, 0, 0).TotalExp(), tableCost(0) + tableCost(1) + 2 * tableCost(2) + 7);
    // The limit level is the fixed 255 and not the ceiling, which is 0 here.
    EXPECT_FALSE(Param(254, 0, 0, 0, 0).IsLimitLevel());
    EXPECT_TRUE(Param(255, 0, 0, 0, 0).IsLimitLevel());
}

TEST_F(AbilitiesTest, AddExpRisesByWhatTheExperiencePays)
{
    // Level 254 costs 1254, so the huge amount buys one level and the rest is dropped. At 255 the
    // experience stays 0, for later gains too.
    Param top(254, 255, 0, 0, 0);
    EXPECT_EQ(top.AddExp(std::numeric_limits<int32_t>::max()), 1);
    EXPECT_EQ(top.Now, 255);
    EXPECT_EQ(top.Exp, 0);
    EXPECT_EQ(top.AddExp(500), 0);
    EXPECT_EQ(top.Exp, 0);

    // 1005 + 1006 = 2011 pays for exactly two levels, each charged at its own price.
    Param two(5, 200, 0, 0, 0);
    EXPECT_EQ(two.AddExp(tableCost(5) + tableCost(6)), 2);
    EXPECT_EQ(two.Now, 7);
    EXPECT_EQ(two.Exp, 0);

    Param none(5, 200, 0, 0, 0);
    EXPECT_EQ(none.AddExp(0), 0);
    EXPECT_EQ(none.AddExp(-5), 0);
    EXPECT_EQ(none.Exp, 0);
    EXPECT_EQ(none.AddExp(tableCost(5) - 1), 0);
    EXPECT_EQ(none.Exp, tableCost(5) - 1);

    // Without a row the experience gathers and saturates instead of wrapping.
    Param stuck(210, 255, std::numeric_limits<int32_t>::max() - 5, 0, 0);
    // The start is 5 below the int32_t maximum, so adding 100 would overshoot by 95. Level 210
    // lies in the gap, and its price of 0 must not be taken as payable.
    EXPECT_EQ(stuck.AddExp(100), 0);
    EXPECT_EQ(stuck.Now, 210);
    EXPECT_EQ(stuck.Exp, std::numeric_limits<int32_t>::max());
}

TEST_F(AbilitiesTest, ExperienceIsSpreadOverTheAbilities)
{
    auto man = AddCitizen("Ole");
    SetLevels(*man, 30, 30, 30);
    // The amount is split in three and rounded down: 2 gives nothing to any ability, 10 gives 3 to
    // each and the odd point is lost.
    man->AddAllParamExp(2);
    EXPECT_EQ(Exps(*man), (std::vector<int32_t>{0, 0, 0}));
    man->AddAllParamExp(10);
    EXPECT_EQ(Exps(*man), (std::vector<int32_t>{3, 3, 3}));

    SetLevels(*man, 30, 30, 30);
    // The trained ability takes half, 5 of 10, and the other two get 2 each, so one point is lost
    // to rounding. The Blow weapon below moves the half to Strength.
    man->AddAllParamExpFromWeapon(10);
    EXPECT_EQ(Exps(*man), (std::vector<int32_t>{5, 2, 2})) << "without a weapon Agility trains";
    EXPECT_EQ(man->GetParamExpFromWeapon(Code::Agility, 0), 0);

    SetLevels(*man, 30, 30, 30);
    Access::SetEquipWeapon(*man, WeaponData(Club, 0, 1));
    ASSERT_EQ(man->WeaponAttribute(), WeaponAttribute::Blow);
    man->AddAllParamExpFromWeapon(10);
    EXPECT_EQ(Exps(*man), (std::vector<int32_t>{2, 5, 2}));
}

// On a tie for the best, the earlier one in the order Agility, Strength, Spirit wins: 50, 50, 40
// gives Agility and 10, 60, 60 gives Strength.
TEST_F(AbilitiesTest, BestAndLowestOfTheThree)
{
    struct Case {
        int32_t agility, strength, spirit;
        Code best;
        int32_t min;
    };
    const Case cases[] = {
        {40, 35, 50, Code::Spirit, 35},   {50, 50, 40, Code::Agility, 40}, {10, 60, 60, Code::Strength, 10},
        {0, 35, 50, Code::Spirit, 35},    {40, 0, 50, Code::Spirit, 50},   {0, 0, 0, Code::Agility, 0},
    };
    auto man = AddCitizen("Ole");
    for (const Case& c : cases) {
        SetLevels(*man, c.agility, c.strength, c.spirit);
        EXPECT_EQ(man->Best3S(), c.best) << c.agility << " " << c.strength << " " << c.spirit;
        EXPECT_EQ(man->MinValue3S(), c.min) << c.agility << " " << c.strength << " " << c.spirit;
    }
}

TEST_F(AbilitiesTest, NewbornsInheritACeilingFromEitherParent)
{
    struct Case {
        int32_t motherNow, fatherNow;
        int32_t motherMax, fatherMax;
        std::set<int32_t> expected;
    };
    // The child's ceiling is one parent's ceiling plus a raise that depends on the parents'
    // present levels: 150 and 120 add 5 to either ceiling, 109 and 100 add nothing. In the last
    // row 255 and 190 both come out as 200, which leaves a single possible value.
    const Case cases[] = {
        {150, 120, 160, 140, {165, 145}},
        {109, 100, 160, 140, {160, 140}},
        {100, 255, 255, 190, {200}},
    };
    for (const Case& c : cases) {
        const Param mother(c.motherNow, c.motherMax, 0, 0, 0);
        const Param father(c.fatherNow, c.fatherMax, 0, 0, 0);
        std::set<int32_t> seen;
        // The parent is drawn at random, so one call shows one outcome. Repeating it makes it very
        // unlikely that an expected ceiling stays unseen, and comparing whole sets also catches a
        // value that does not belong.
        for (int i = 0; i < 60; ++i) {
            Param baby(30, 0, 12, 3, 4);
            baby.InheritParents(mother, father);
            EXPECT_EQ(baby.Now, 30);
            EXPECT_EQ(baby.Exp, 12);
            seen.insert(baby.Max);
        }
        EXPECT_EQ(seen, c.expected) << c.motherNow << " " << c.fatherNow;
    }
}

TEST_F(AbilitiesTest, EnchantBoostsAreCappedByTheTypeAndTheParamLimit)
{
    auto man = AddCitizen("Ole");
    SetLevels(*man, 250, 250, 100);
    // Two Agility items give 20 + 20 = 40, cut to the type's maximum of 25, so 250 becomes 275.
    // Strength gets its 7. Boosted values may pass 255, the limit for bought levels.
    Access::SetEnchant(*man, Set(3, {AgilitySphere, AgilitySphere, StrengthSphere}));
    ASSERT_EQ(MasterItem::GetEnchantEffectMax(ItemType::BoostAgility), 25.0f);
    EXPECT_TRUE(man->IsEquipEnchant());
    EXPECT_EQ(man->ParamBoost(Code::Agility), 25);
    EXPECT_EQ(man->AgilityBoost(), 275);
    EXPECT_EQ(man->StrengthBoost(), 257);
    EXPECT_EQ(man->SpiritBoost(), 100);
    EXPECT_EQ(man->WrapAgilityBoost(), 275);

    Param high;
    // 380 + 25 would be 405, but the boosted value stops at LimitParam.
    high.Now = 380;
    Access::SetParam(*man, Code::Agility, high);
    EXPECT_EQ(man->AgilityBoost(), AnimalData::LimitParam);

    // An empty own set boosts nothing; the shown slot's set is read whether equipped or not.
    Access::SetEnchant(*man, Set(2, {}));
    EXPECT_FALSE(man->IsEquipEnchant());
    EXPECT_EQ(man->ParamBoost(Code::Agility), 0);
    auto prof = std::make_shared<ProfileData>(0, 0, "Sly", GameDate(Today()), ProfileData::SexCode::Male, nullptr);
    SlotPC::ParamArray slotParams{Param(100, 150, 0, 0, 0), Param(90, 150, 0, 0, 0), Param(80, 150, 0, 0, 0)};
    Info().AddSlotPC(1, std::make_shared<SlotPC>(1, nullptr, prof, slotParams, nullptr, nullptr, nullptr, nullptr,
                                                 Set(1, {AgilitySphere})));
    // From here the Wrap methods read the slot: its Agility is 100 + 20 = 120, while the total 100
    // + 90 + 80 = 270 and the average leave boosts out. ParamBoost still reads the citizen's own
    // empty set.
    HumanDataTestAccess::wrapSlotNo(*man) = 1;
    EXPECT_TRUE(man->IsWrapSlotPC());
    EXPECT_EQ(man->ParamBoost(Code::Agility), 0);
    EXPECT_EQ(man->WrapParamBoost(Code::Agility), 20);
    EXPECT_EQ(man->WrapAgilityBoost(), 120);
    EXPECT_EQ(man->WrapTotalValue3S(), 270);
    EXPECT_EQ(man->WrapAverageValue3S(), 90);
    EXPECT_EQ(man->WrapName(), "Sly");
    EXPECT_EQ(man->GetEnchantEffectValue(ItemType::BoostAgility, true), 20.0f);
    EXPECT_EQ(man->GetEnchantEffectValue(ItemType::BoostAgility, false), 0.0f);

    // An emptied slot shows the citizen's own values again.
    HumanDataTestAccess::wrapSlotNo(*man) = 2;
    EXPECT_EQ(man->WrapName(), "Ole");
    EXPECT_EQ(man->WrapAgilityNow(), 380);
}

TEST_F(AbilitiesTest, OnlyCitizensAndImusKeepEnchantRecords)
{
    // A kind without enchant records answers null, a limit of 0 and a refused SetEnchant, so
    // callers must test Enchant() before using it.
    auto lada = AddBeing<LadaData>();
    EXPECT_EQ(lada->Enchant(), nullptr);
    EXPECT_EQ(lada->LimitEquipEnchant(), 0);
    const EnchantData record(2);
    EXPECT_FALSE(lada->SetEnchant(&record));

    auto imu = AddBeing<ImuData>();
    ASSERT_NE(imu->Enchant(), nullptr);
    EXPECT_EQ(imu->Enchant()->LimitEquip(), 1);

    auto man = AddCitizen("Ole");
    // The result tells whether the stored set changed, so null and an equal set both give false.
    EXPECT_FALSE(man->SetEnchant(nullptr));
    EXPECT_TRUE(man->SetEnchant(&record));
    EXPECT_FALSE(man->SetEnchant(&record)) << "equal to the present one";
    EXPECT_EQ(man->LimitEquipEnchant(), 2);
    auto held = Set(2, {AgilitySphere, 12345});
    EXPECT_TRUE(man->SetEnchant(held.get()));
    EXPECT_NE(Access::StoredEnchant(*man).get(), held.get()) << "a copy is kept";
    // An unknown item and an index past the limit of 2 both yield id 0 instead of failing.
    EXPECT_EQ(man->GetEquipEnchant(0).id, AgilitySphere);
    EXPECT_EQ(man->GetEquipEnchant(1).id, 0u) << "an item without a row";
    EXPECT_EQ(man->GetEquipEnchant(5).id, 0u);
    man->RemoveEnchantAll();
    EXPECT_EQ(Access::StoredEnchant(*man), nullptr);
}

TEST_F(AbilitiesTest, ThePlayersSlotsFollowHisGenerations)
{
    auto player = AddCitizen("Pia");
    Info().SetPlayerId(player->ManId());
    Info().IncPlayersGeneration();
    Info().IncPlayersGeneration();
    Info().IncPlayersGeneration();
    ASSERT_GE(Info().PlayersGeneration(), 3);
    // Starting from a limit of 1 shows that the 3 below comes from CorrectLimitEquipEnchant.
    Access::SetEnchant(*player, Set(1, {}));
    player->CorrectLimitEquipEnchant();
    EXPECT_EQ(player->LimitEquipEnchant(), 3);
    player->RemoveEnchantAll();
    EXPECT_NE(Access::StoredEnchant(*player), nullptr) << "the player keeps his set";
}

TEST_F(AbilitiesTest, ARivalBehindThePlayerCatchesUpOneLevelPerPartOfTheDay)
{
    SetHour(GameDate::Hour::Morning);
    auto player = AddCitizen("Pia");
    auto rival = AddCitizen("Rex");
    Info().SetPlayerId(player->ManId());
    SetLevels(*player, 100, 100, 100);
    // The rival's total of 90 is far below the player's 300. One point of experience cannot pay
    // the 1030 that level 30 costs, so the levels gained in this test come from the catch-up.
    SetLevels(*rival, 30, 30, 30);
    WorldData::Companys()->Rivals = std::make_shared<RivalData>();
    WorldData::Companys()->Rivals->FightRivals() = std::vector<std::optional<ManID>>{ManID(rival->ManId())};
    ASSERT_TRUE(WorldData::Companys()->Rivals->IsFightRival(rival.get()));

    // Three gains in one morning lift the total once, from 90 to 91, because the flag set by the
    // first holds back the other two.
    for (int i = 0; i < 3; ++i) {
        rival->AddParamExp(Code::Spirit, 1);
    }
    EXPECT_EQ(rival->TotalValue3S(), 91);
    EXPECT_TRUE(rival->isRivalMorningEnd());

    SetHour(GameDate::Hour::Evening);
    rival->AddParamExp(Code::Spirit, 1);
    EXPECT_EQ(rival->TotalValue3S(), 92);
    EXPECT_TRUE(rival->chkBasicFlags(Flag::RivalEvening));
    EXPECT_FALSE(rival->chkBasicFlags(Flag::RivalAfternoon));

    // Clearing the flags lets the same evening grant a catch-up again, which the last step of this
    // test needs.
    rival->ToZeroImpression();
    for (Flag flag : {Flag::RivalMorning, Flag::RivalAfternoon, Flag::RivalEvening, Flag::RivalNight}) {
        EXPECT_FALSE(rival->chkBasicFlags(flag));
    }

    // At the ceiling the catch-up is used up without a level.
    SetLevels(*rival, 30, 30, 30, 30);
    rival->AddParamExp(Code::Spirit, 1);
    EXPECT_EQ(rival->TotalValue3S(), 90);
    EXPECT_TRUE(rival->chkBasicFlags(Flag::RivalEvening));
}

TEST_F(AbilitiesTest, ThePlayerSharesHisGainWithADrawnCitizen)
{
    SetHour(GameDate::Hour::Morning);
    auto player = AddCitizen("Pia");
    auto other = AddCitizen("Ole");
    player->Profile()->SetIsGraduation(true);
    other->Profile()->SetIsGraduation(true);
    Info().SetPlayerId(player->ManId());
    ASSERT_TRUE(other->IsAdult());
    SetLevels(*player, 30, 30, 30);
    SetLevels(*other, 30, 30, 30);
    // Draws that pick the player share nothing; every draw is the player or Ole.
    int32_t shared = 0;
    // The player keeps his full 7 per call, 70 in all, and a drawn citizen gets another 7 rather
    // than a part of it. The bounds below demand that some of the ten draws, but not all, went to
    // Ole.
    for (int i = 0; i < 10; ++i) {
        const int32_t before = other->GetParam(Code::Strength).Exp;
        player->AddParamExp(Code::Strength, 7);
        const int32_t gain = other->GetParam(Code::Strength).Exp - before;
        EXPECT_TRUE(gain == 0 || gain == 7) << gain;
        shared += gain;
    }
    EXPECT_EQ(player->GetParam(Code::Strength).Exp, 70);
    EXPECT_GT(shared, 0);
    EXPECT_LT(shared, 70);
    EXPECT_EQ(other->GetParam(Code::Agility).Exp, 0);
}

TEST_F(AbilitiesTest, RaisingLevelsStopsAtTheTop)
{
    auto man = AddCitizen("Ole");
    SetLevels(*man, 10, 10, 10);
    man->AddParamLevel(Code::Agility, 3);
    EXPECT_EQ(man->AgilityNow(), 13);
    EXPECT_EQ(man->GetParam(Code::Agility).Exp, 0);
    // Levels 199 and 200 have a row and 201 has none, so two of the five levels are granted and
    // the other three are dropped.
    Access::SetParam(*man, Code::Strength, Param(199, 255, 0, 0, 0));
    man->AddParamLevel(Code::Strength, 5);
    EXPECT_EQ(man->StrengthNow(), 201) << "no cost row above 200";
}

} // namespace
} // namespace kingdom::animal_data_abilities_test
