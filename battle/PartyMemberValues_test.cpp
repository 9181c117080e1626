// Tests of a party member's run values: the parameters with their boosts, hit and skill points with their previous values, and the gathered experience by dungeon category and boost.
#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "testing/WorldFixture.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterTrap.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "platform/codec/Json.h"
#include "platform/engine/Random.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::party_member_values_test {
namespace {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyData::PartyMember;
using Code = AnimalData::ParamCode;
// The trap test names this item by its number as well, in the value "700" of its boost item case.
constexpr uint32_t ExpBoostItem = 700;
constexpr uint32_t StatusBoostItem = 701;

// Supplies the master rows that the expected numbers rest on, and parties led by a citizen with
// chosen parameters.
class PartyMemberValuesTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // The fraction in 20.7 is deliberate: the status boost test expects 20 to be added, which
        // shows that the value is cut and not rounded.
        for (const auto& [id, type, value] : {std::tuple{ExpBoostItem, "ExpBoost", "50"}, std::tuple{StatusBoostItem, "StatusBoost", "20.7"}}) {
            std::optional<MasterItem> item =
                MasterItem::FromJson({{"item_id", std::to_string(id)}, {"type", type}, {"effect_value", value}});
            ASSERT_TRUE(item);
            Master::AddItemRecord(*item);
        }
        // dungeon_1 is a North forest dungeon, dungeon_1_s a Mountain one, dungeon_1_m an Old city one.
        uint32_t id = 5;
        // Dungeon and stage rows share the id, 5 to 7 in the order of the areas. The exit rate of
        // 60 is what the retire rate test calculates with.
        for (AreaName area : {AreaName::dungeon_1, AreaName::dungeon_1_s, AreaName::dungeon_1_m}) {
            auto row = MasterDungeon::FromJson(
                {{"id", std::to_string(id)}, {"area", std::string(EnumUtility::GetName(area))}, {"first_stage_id", "1"}});
            ASSERT_TRUE(row);
            Master::AddDungeonRecord(*row);
            auto stage = MasterDungeonStage::FromJson(
                {{"dungeon_id", std::to_string(id)}, {"stage_id", "1"}, {"step", "10"}, {"exit_rate", "60"}});
            ASSERT_TRUE(stage);
            Master::AddDungeonStageRecord(*stage);
            ++id;
        }
        // The two defences lie on either side of the halving limit for 100 damage: two thirds of
        // 30 is 20, below 50, and two thirds of 300 is 200, far above it.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", "50"}, {"attribute", "Slash"}, {"defense", "30"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", "51"}, {"attribute", "Slash"}, {"defense", "300"}}));
    }
    void TearDown() override
    {
        // Master is reached through static calls and is shared by the tests, so it is initialised
        // again at both ends of each one.
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // A party on the first stage of the dungeon of area, led by a citizen with these parameters.
    std::shared_ptr<PartyData> Party(AreaName area, int32_t agility, int32_t strength, int32_t spirit)
    {
        man = AddCitizen("Member", 0, 20 * 30);
        man->Profile()->IncDay();
        // The order must match the ParamCode values 0, 1 and 2, since the loop index is cast to a
        // code.
        const int32_t values[] = {agility, strength, spirit};
        for (int32_t i = 0; i < 3; ++i) {
            AnimalData::Param p;
            p.Now = static_cast<uint16_t>(values[i]);
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*man, static_cast<Code>(i), p);
        }
        auto party = std::make_shared<PartyData>(area, *man);
        // Stage 1 is the one for which SetUp adds a row.
        party->ChangeStage(1);
        return party;
    }

    // Looks up the citizen of the latest Party call and dereferences the result unchecked, so pass
    // the party which that call returned.
    PartyMember& Member(PartyData& party) { return *party.FindMember(man->ManId()); }

    // Replaced by each call of Party.
    std::shared_ptr<HumanData> man;
};

TEST_F(PartyMemberValuesTest, HitAndSkillPointsFollowTheParameters)
{
    auto party = Party(AreaName::dungeon_1, 100, 50, 70);
    PartyMember& m = Member(*party);
    EXPECT_EQ(m.MaxHP(), (100 + 70 + 150) * 4 / 5);
    EXPECT_EQ(m.MaxSP(), 220 / 6 + 75);
    // 220 / 3 rounded down.
    EXPECT_EQ(m.GetAverageValue3S(true), 73);

    m.SetNowHP(1000);
    EXPECT_EQ(m.NowHP(), m.MaxHP()) << "never above the maximum";
    EXPECT_TRUE(m.IsMaxHP());
    // Read after the first change, so that the repeated set below can be shown to leave it alone.
    const int32_t prev = m.PrevHP();
    m.SetNowHP(m.MaxHP());
    EXPECT_EQ(m.PrevHP(), prev) << "an unchanged value keeps the previous one";
    // 256 - 172 = 84 lands exactly on the verge of death limit, and one point more, below, leaves
    // it.
    m.AddHP(-172);
    EXPECT_EQ(m.NowHP(), 84);
    EXPECT_EQ(m.PrevHP(), 256);
    EXPECT_EQ(m.NowHPPersent(), 32);
    EXPECT_TRUE(m.IsVergeOfDeath()) << "256 x 33 / 100 = 84";
    m.AddHP(1);
    EXPECT_FALSE(m.IsVergeOfDeath());
    // Takes far more than the 85 points left, so the result must stop at 0.
    m.AddHP(-1000);
    EXPECT_TRUE(m.IsEmptyHP());
    EXPECT_EQ(m.NowHPPersent(), 0);
    EXPECT_EQ(m.NowHPPersentF(), 0.0f);

    // Again beyond the maximum, here 111.
    m.AddSP(1000);
    EXPECT_EQ(m.NowSP(), m.MaxSP());
    EXPECT_EQ(m.NowSPPersent(), 100);
    m.SetNowSP(-5);
    EXPECT_EQ(m.NowSP(), 0);
}

TEST_F(PartyMemberValuesTest, TheStatusBoostCountsWhereAskedAndNeverBeyond384)
{
    auto party = Party(AreaName::dungeon_1, 250, 250, 250);
    PartyMember& m = Member(*party);
    // Read before the boost item is used, to compare with the maximum afterwards.
    const int32_t maxHP = m.MaxHP();
    party->Data()->UseBoostItem(StatusBoostItem);
    ASSERT_TRUE(party->Data()->IsStatusBoost());
    EXPECT_EQ(m.GetAgility(), 270) << "the effect value truncated";
    EXPECT_EQ(m.GetParamValue(0, false), 250);
    EXPECT_EQ(m.MaxHP(), maxHP) << "the maximum ignores the status boost";
    // Index 3 is past the last parameter; the answer is 0 even though a boost of 20 is active.
    EXPECT_EQ(m.GetParamValue(3, true), 0);
}

TEST_F(PartyMemberValuesTest, ExperienceByTheDungeonsCategoryAndTheBoost)
{
    struct Case {
        AreaName area;
        bool boost;
        int32_t agility;
        int32_t strength;
        int32_t spirit;
    };
    // Every parameter gets 10, so each figure is ten times its factor. In the boosted case half of
    // the scaled amount comes on top: 8 + 4, 12 + 6 and 10 + 5.
    const Case cases[] = {
        {AreaName::dungeon_1, false, 12, 10, 8},    // North forest
        {AreaName::dungeon_1_s, false, 8, 12, 10},  // Mountain
        {AreaName::dungeon_1_s, true, 12, 18, 15},  // Mountain with an experience boost of 50
        {AreaName::dungeon_1_m, false, 10, 8, 12},  // Old city
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtility::GetName(c.area));
        // A new party for each case, so that no experience carries over from the one before.
        auto party = Party(c.area, 10, 10, 10);
        if (c.boost) {
            party->Data()->UseBoostItem(ExpBoostItem);
        }
        PartyMember& m = Member(*party);
        for (const Code code : AnimalData::ParamCodes) {
            m.AddRewardExp(static_cast<int32_t>(code), 10);
        }
        // Zero and negative amounts must be ignored; a -5 that counted would show in the strength
        // figure.
        m.AddRewardExp(0, 0);
        m.AddRewardExp(1, -5);
        EXPECT_EQ(m.GetRewardExp(0), c.agility);
        EXPECT_EQ(m.GetRewardExp(1), c.strength);
        EXPECT_EQ(m.GetRewardExp(2), c.spirit);
    }
}

TEST_F(PartyMemberValuesTest, TrapsAreAvoidedByTheirParameterAndCutByDefence)
{
    struct Case {
        const char* what;
        TrapType type;
        const char* value;
        TrapParamator paramator;
        int32_t difficulty;
        uint32_t weapon; // 0: none; 50: defence 30; 51: defence 300
        int32_t result;
    };
    // The avoidable cases do not hang on the draw: agility 100 against 20 gives 130, clamped to
    // 100, and the mean 73 against 300 gives -177, clamped to 0. Luck, worth 25, would not change
    // either.
    const Case cases[] = {
        {"damage against defence 30", TrapType::AddHPVal, "-100", TrapParamator::Unavoidable, 0, 50, -80},
        {"damage against defence 300, never below half", TrapType::AddHPVal, "-100", TrapParamator::Unavoidable, 0, 51, -50},
        {"damage without a weapon", TrapType::AddHPVal, "-100", TrapParamator::Unavoidable, 0, 0, -100},
        {"a share of the maximum", TrapType::AddHPPer, "-0.5", TrapParamator::Unavoidable, 0, 0, -128},
        {"healing is not cut", TrapType::AddHPVal, "40", TrapParamator::Unavoidable, 0, 51, 40},
        {"skill points", TrapType::AddSPVal, "-20.9", TrapParamator::Unavoidable, 0, 0, -20},
        {"a share of the skill points' maximum", TrapType::AddSPPer, "-0.5", TrapParamator::Unavoidable, 0, 0, -55},
        {"an avoidable trap of difficulty 0", TrapType::AddHPVal, "-100", TrapParamator::Agility, 0, 0, 0},
        {"agility far above the difficulty", TrapType::AddHPVal, "-100", TrapParamator::Agility, 20, 0, 0},
        {"all three far below the difficulty", TrapType::AddHPVal, "-100", TrapParamator::All, 300, 0, -100},
        {"an encounter", TrapType::Encounter, "7", TrapParamator::Unavoidable, 0, 0, -1},
        {"a boost item without a row", TrapType::BoostItem, "999", TrapParamator::Unavoidable, 0, 0, 0},
        {"a boost item", TrapType::BoostItem, "700", TrapParamator::Unavoidable, 0, 0, -1},
    };
    // A fixed seed makes the draws repeatable from run to run.
    engine::Random::InitState(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // MaxHP (100 + 70 + 3 x 50) x 4 / 5 = 256; MaxSP 220 / 6 + 75 = 111.
        auto party = Party(AreaName::dungeon_1, 100, 50, 70);
        if (c.weapon != 0) {
            AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(c.weapon, 0, 0));
        }
        std::optional<MasterTrap> trap = MasterTrap::FromJson({{"id", "1"},
                                                               {"type", std::string(EnumUtility::GetName(c.type))},
                                                               {"value", c.value},
                                                               {"difficulty", std::to_string(c.difficulty)},
                                                               {"paramator", std::string(EnumUtility::GetName(c.paramator))}});
        ASSERT_TRUE(trap);
        PartyMember& m = Member(*party);
        // Both values start below their maximum of 256 and 111, so healing by 40 shows as fully as
        // damage does.
        m.SetNowHP(200);
        m.SetNowSP(100);
        // The test call comes first, so that the unchanged points can be checked before the real
        // call alters them.
        EXPECT_EQ(m.Trap(*trap, true), c.result);
        EXPECT_EQ(m.NowHP(), 200) << "a test has no effect";
        EXPECT_EQ(m.Trap(*trap, false), c.result);
        // Only traps of the matching kind may move a value; the -1 of an encounter must not cost a
        // hit point.
        EXPECT_EQ(m.NowHP(), trap->IsAddHP() ? std::min(200 + c.result, m.MaxHP()) : 200);
        EXPECT_EQ(m.NowSP(), trap->IsAddSP() ? std::min(100 + c.result, m.MaxSP()) : 100);
    }
}

TEST_F(PartyMemberValuesTest, TheRetireRateGrowsWithWoundsAndTheStagesExitRate)
{
    engine::Random::InitState(5);
    // Three times 40 gives a mean of 40 and a maximum of (40 + 40 + 120) x 4 / 5 = 160 hit points.
    auto party = Party(AreaName::dungeon_1, 40, 40, 40);
    PartyMember& m = Member(*party);
    // The personality gives up at 28 - 2 x 3 - 4 x 3 = 10.
    HumanDataTestAccess::personality(*man) =
        std::make_shared<PersonalityData>(PersonalityData::Rank::VeryHigh, PersonalityData::Rank::Low, PersonalityData::Rank::VeryHigh);
    ASSERT_EQ(m.GetDungeonAbortValue(), 10);
    // Rounds today down to a multiple of 16; the assertion below confirms that this is not after
    // midnight.
    const int32_t morning = Today() / 16 * 16;
    Info().Today()->Set(morning, 0.0f);
    ASSERT_FALSE(Info().Today()->IsMidNight());
    // Each update draws anew, so the bounds are checked over many rounds.
    for (int32_t i = 0; i < 20; ++i) {
        m.SetNowHP(m.MaxHP());
        m.UpdateRetireRate(false);
        // Exit rate 60 against the mean 40, less a draw of 0..9.
        EXPECT_GE(m.RetireRate(), 11);
        EXPECT_LE(m.RetireRate(), 20);
        m.UpdateRetireRate(true);
        EXPECT_EQ(m.RetireRate(), 0) << "a member kept on does not give up";
        // 30 % HP: (50 - 30) / (50 - 10) x 100 = 50.
        m.SetNowHP(m.MaxHP() * 30 / 100 + 1);
        // 160 x 30 / 100 + 1 = 49 points, which is 30.6 percent and rounds down to 30. The extra
        // point keeps the value clear of the edge.
        ASSERT_EQ(m.NowHPPersent(), 30);
        m.UpdateRetireRate(false);
        // Exact despite the draw: the larger of the two rates wins, and the exit rate's part is at
        // most 20 here.
        EXPECT_EQ(m.RetireRate(), 50);
    }
    Info().Today()->Set(morning + 3 * 4 + 2, 0.0f); // night, third period
    ASSERT_TRUE(Info().Today()->IsMidNight());
    // Asks to keep the member on, to show that midnight takes precedence.
    m.UpdateRetireRate(true);
    EXPECT_EQ(m.RetireRate(), 100) << "nobody goes on after midnight";
}

} // namespace
} // namespace kingdom::party_member_values_test
